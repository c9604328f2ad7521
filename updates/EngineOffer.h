#pragma once
// Offers the engine kit when the engine in use cannot do the job: none was
// found, its version is more than two months old, or it refuses to update
// itself because a package manager installed it. One question per round (the
// start-up checks, or one press of Update), with a "Don't ask again" choice
// that is kept in "engine.ini" beside cfg.txt and holds for the start-up round; then
// the download with its progress and a Cancel button. Nothing here blocks:
// the question and the progress are shown without a nested event loop.
#include <QMessageBox>
#include <QObject>
#include <QProgressDialog>
#include <QPointer>
#include <QString>

class EngineKitFetcher;
class QWidget;
class VYKYouTubeApi;

class EngineOffer : public QObject {
    Q_OBJECT
public:
    enum class Round { StartUp, UpdateButton };

    EngineOffer(VYKYouTubeApi *driver, QWidget *window);
    ~EngineOffer() override;

    // A new round: the next reason found asks again (unless the user said
    // "Don't ask again" and this is the start-up round).
    void beginRound(Round round);
    // Reasons; each asks at most once per round and only when no fetch runs.
    void engineMissing();
    void versionKnown(const QString &version);
    void updateRefused(const QString &line);
    // The Update button on the kit's engine also brings its Deno up to date.
    void refreshJsRuntime();
    // The user asked for the kit (the remedy of a failure the engine kit
    // mends): fetched now, without a question, with its progress.
    void fetchKit();

    // The choice behind "Don't ask again" (group "Engine", key "offerKit").
    static bool askingAllowed();
    static void setAskingAllowed(bool allowed);

    QMessageBox *question() const { return m_question; }
    QProgressDialog *progressDialog() const { return m_progress; }
    bool fetching() const;

signals:
    // The question is on screen.
    void questionShown();
    // A line for the status label.
    void status(const QString &text);
    // The kit was fetched and its engine runs: the window asks its version.
    void kitReady();
    // A fetch the user started failed or was cancelled; text says why.
    void fetchFailed(const QString &text);

private:
    void ask(const QString &finding);
    void startFetch(int parts, bool withProgress);
    QString foundText() const;

    VYKYouTubeApi *m_driver;
    QWidget *m_window;
    EngineKitFetcher *m_fetcher = nullptr;
    QPointer<QMessageBox> m_question;
    QPointer<QProgressDialog> m_progress;
    Round m_round = Round::StartUp;
    bool m_askedThisRound = false;
};
