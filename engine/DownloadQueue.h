#pragma once
// The download queue: the downloads in their order, each known by its id.
// While it runs it starts the next waiting download whenever fewer than
// atOnce() fetch (a row in its download's last second, or whose engine only
// converts or tags its file, does not count: the next one gets going
// meanwhile, up to twice atOnce() engines), lets at most one file be normalised at a time (the
// normaliser uses every core) and ends when nothing is left to start.
// Listeners learn everything from its signals; nothing needs to poll it.
#include "engine/Download.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <functional>

struct EngineLaunch;

class DownloadQueue : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxAtOnce = 4;
    static constexpr int DefaultAtOnce = 2;

    // launch: how the next engine run is started, asked for at every start.
    explicit DownloadQueue(std::function<EngineLaunch()> launch, QObject *parent = nullptr);
    ~DownloadQueue() override;

    // 1..MaxAtOnce; a lower number lets the running ones finish.
    void setAtOnce(int count);
    int atOnce() const { return m_atOnce; }
    // How long the queue waits before it tries a row the site limited once
    // more (QueueRetry::SiteLimitPauseMs unless set).
    void setSiteLimitPause(int ms) { m_siteLimitPauseMs = ms; }

    // Appends a download of item (its Sufijo the engine's arguments);
    // returns its id.
    quint64 add(const VYKYTitem &item);
    int count() const { return int(m_rows.size()); }
    Download *at(int row) const { return m_rows.at(row); }
    Download *find(quint64 id) const;
    int rowOf(quint64 id) const;
    const QVector<Download *> &rows() const { return m_rows; }

    // Starts the waiting rows, in order (a cancelled row too); when the queue
    // was not running, the failed rows are fetched again as well. False when
    // there was nothing to start.
    bool start();
    // Stops every running row (they wait again) and starts no more.
    void stop();
    // The queue is working: rows run, wait for the normaliser or are started.
    bool isRunning() const { return m_running; }
    // Rows whose engine runs or whose file is being normalised.
    int activeCount() const;
    // Rows a start would fetch: waiting, failed, running or being normalised.
    int pendingCount() const;

    // Removes the row: a running one is stopped first and its unfinished
    // files removed; the queue goes on with the next waiting row.
    void remove(quint64 id);
    // Removes every row / the finished ones (never while the queue runs).
    void clearAll();
    void clearFinished();
    // A failed row waits again and the queue fetches it.
    void retry(quint64 id);
    // Every failed row waits again and the queue fetches them.
    void retryFailed();
    // A row the download archive listed is fetched at once without it.
    void downloadAgain(quint64 id);
    // Normalises the file of a "not normalised" row again.
    bool normaliseAgain(quint64 id);
    // Cancels one row: it waits again and is not started until the next start.
    void cancel(quint64 id);
    // Normalises d's file when no other file is being normalised (rows of the
    // queue and the single download take turns).
    void normaliseInTurn(Download *d);

signals:
    // Before a row is appended at row, and after.
    void aboutToAdd(int row);
    void added(quint64 id, int row);
    void changed(quint64 id);
    // Before the row goes (it is still at row).
    void aboutToRemove(quint64 id, int row);
    void removed(quint64 id);
    // The engine named the file a row writes (keep it at once).
    void fileNamed(quint64 id);
    void started();
    // Nothing is left to start and nothing runs.
    void ended();
    // The engine could not be started at all: the queue has stopped, as every
    // further row would fail the same way. text names the file and the reason.
    void engineFailed(const QString &text);

private:
    // Runs the waiting rows as they are.
    bool run();
    void fill();
    void onEngineEnded(Download *d);
    void onNormaliseEnded();
    void startNormaliser();
    bool startable(const Download *d) const;
    bool sameFileRunning(const Download *d) const;
    // A removed download goes once nothing of it runs any more.
    bool letGo(Download *d);
    void endIfIdle();

    std::function<EngineLaunch()> m_launch;
    QVector<Download *> m_rows;
    QVector<Download *> m_leaving;       // removed, still stopping
    QVector<QPointer<Download>> m_normaliseWaiting; // in the order they finished
    QPointer<Download> m_normalising;               // the one being normalised
    QSet<quint64> m_held;                // cancelled: not started again until the next start
    quint64 m_nextId = 1;
    int m_atOnce = DefaultAtOnce;
    int m_siteLimitPauseMs;
    bool m_running = false;
    bool m_stopping = false;
};
