#pragma once
// One download: a queue row or the single download, from its engine run to
// its finished (and, when asked, normalised) file. It owns its engine
// process and reports every change by signals; nothing needs to ask it.
//
// The item holds what the row shows and what the kept list stores; its
// percentaje is the stage code the list draws (StageCode), kept in step
// with stage() and percent().
#include "engine/VYKYTitem.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>

#include <memory>

class EngineProcess;
class NormalizeRun;
class QTimer;
struct EngineLaunch;

class Download : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        Waiting,
        Downloading,
        Extracting,
        Tagging,
        Cover,
        Normalising,
        Finished,
        Failed,
        NotNormalised,
        // The download archive lists it: the engine fetched nothing.
        DownloadedBefore,
    };

    // The item's Sufijo is what the engine is run with (between the
    // launch's own arguments); its percentaje is the state it starts in.
    Download(quint64 id, const VYKYTitem &item, QObject *parent = nullptr);
    ~Download() override;

    quint64 id() const { return m_id; }
    const VYKYTitem &item() const { return m_item; }
    QStringList arguments() const { return m_item.Sufijo; }
    Stage stage() const { return m_stage; }
    // The download's percentage, or the normalisation's while it runs.
    int percent() const { return m_percent; }
    // The finished file as the engine named it; empty until it named one.
    QString file() const { return m_item.file; }
    // Why the download failed or was not normalised; empty otherwise.
    QString error() const { return m_item.errorText; }
    // It finished without fetching: the file was in the folder already.
    bool alreadyThere() const { return m_alreadyThere; }
    // The engine could not be started at all (no engine, not executable).
    bool startFailed() const { return m_startFailed; }
    // Its engine runs, or is being stopped.
    bool engineRunning() const { return m_engineLive; }
    // The engine expects to fetch for no longer than this (in seconds), about
    // what the next engine takes to get going: that one may start now.
    static constexpr int LastSecond = 1;
    // The percentage from which the engine's estimate is believed.
    static constexpr int TrustEtaFrom = 50;
    // Its engine still fetches, with more than LastSecond to go: it has not
    // got to converting or tagging yet.
    bool fetching() const
    {
        return m_engineLive
            && (m_stage == Stage::Waiting || (m_stage == Stage::Downloading && !m_lastSecond));
    }
    // Its file waits for the normaliser or is being normalised.
    bool normalising() const { return m_stage == Stage::Normalising; }
    // A cancel was asked for and has not completed yet.
    bool cancelling() const { return m_cancelling; }
    // Counts as done for the queue: finished, not normalised, downloaded
    // before, or failed.
    bool ended() const;
    // The files its live engine run is writing: what a stop now leaves
    // half-written.
    QStringList filesBeingWritten() const;

    // Runs the engine (from Waiting or Failed). The stage moves on as the
    // engine reports; engineEnded() follows.
    void start(const EngineLaunch &launch);
    // Asks the download to stop. An engine run is stopped and its unfinished
    // files removed, and the row waits again; a normalisation ends as "not
    // normalised". canceled() follows once that is done; nothing happens for
    // a download that neither runs nor normalises.
    void cancel();
    // Makes a failed row waiting again.
    void makeWaiting();
    // A row downloaded before waits again, to be fetched without the
    // download archive.
    bool makeWaitingWithoutArchive();
    // A failed row waits ms, counting down, before it may run once more;
    // retryDue() follows. A cancel ends the wait (the row waits as before).
    void pauseBeforeRetry(int ms);
    // Milliseconds left of that wait; 0 when the row is not waiting for it.
    int pausedFor() const;
    // The file of a finished MP3 row is to be normalised: false when there is
    // nothing to normalise (WAV, video, a file that was already there).
    bool wantsNormalising() const;
    // Marks the row as waiting for the normaliser (percentage 0).
    void awaitNormaliser();
    // Normalises the finished file on worker threads; normaliseEnded() follows.
    void normalise();
    // A "not normalised" row is normalised again.
    bool canNormaliseAgain() const;
    // Removes what its runs left unfinished in its folder (partial download,
    // fragments, the thumbnail, audio being converted). Never a finished file.
    void removeLeftovers();

signals:
    // The stage, percentage, file or error changed, or the row stopped
    // fetching (fetching()) while it shows the same.
    void changed(quint64 id);
    // The engine named the file being written (the kept list stores it at once).
    void fileNamed(quint64 id);
    // The engine run ended: the stage says how (Finished, Failed; Waiting when
    // cancelled).
    void engineEnded(quint64 id);
    // A normalisation ended (Finished or NotNormalised).
    void normaliseEnded(quint64 id);
    // A cancel completed.
    void canceled(quint64 id);
    // The wait before the next try is over: the row may run again.
    void retryDue(quint64 id);

private:
    void onRead(const QString &text, bool startsOnNewLine, bool complete, bool ended);
    void onTerminated(int exitCode, bool crashed);
    void onStopped();
    void onFailedToStart(const QString &program, const QString &systemMessage);
    // False when nothing the row shows changed.
    bool setStage(Stage stage, int percent = 0);
    void fail(const QString &why);
    void removeBrokenAudio(bool runCutOff);
    void normaliseNext();
    void normaliseDone(bool ok, const QString &message);
    void pauseTick();

    quint64 m_id;
    VYKYTitem m_item;
    Stage m_stage = Stage::Waiting;
    int m_percent = 0;
    EngineProcess *m_process = nullptr;
    QTimer *m_stopGrace = nullptr;
    QTimer *m_pauseTimer = nullptr;
    QDeadlineTimer m_pauseEnds{QDeadlineTimer::Forever};
    bool m_paused = false;
    NormalizeRun *m_normalizer = nullptr;
    // The files being normalised one after another, and the one at hand.
    QStringList m_normaliseFiles;
    int m_normaliseIndex = 0;
    bool m_engineLive = false;
    bool m_lastSecond = false; // this run's download has LastSecond or less to go
    bool m_cancelling = false;
    bool m_startFailed = false;
    bool m_alreadyThere = false;
    bool m_inArchive = false;
    // This run's reading of the engine's lines.
    QString m_program;
    QString m_lastError;
    QString m_cause;            // a warning that tells why the run fails
    QString m_extractPath;      // "[ExtractAudio] Destination: " of this run
    bool m_extractPending = false;
    QString m_downloadPath;     // the last "[download] Destination: " of this run
    // Every destination its runs named, for removeLeftovers().
    QStringList m_destinations;
};
