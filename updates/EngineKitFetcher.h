#pragma once
// Fetches the engine kit: the official yt-dlp release build and Deno's Linux
// build, each checked against the SHA-256 list published with its release.
// A file is written to a temporary file beside its place in the kit and made
// executable; the new files are renamed over the old ones together, once
// every part asked for is whole, matches its digest and (for the engine)
// runs, so the engine and Deno in use always come from one fetch or both
// from before. Anything else leaves the kit as it was.
// Needs no window: the program's window and `clipvane --get-engine` both
// drive it and show its progress their own way.
#include <QCryptographicHash>
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QProcess;
class StagedFile;

class EngineKitFetcher : public QObject {
    Q_OBJECT
public:
    enum Part { EnginePart = 1, JsRuntimePart = 2 };
    Q_DECLARE_FLAGS(Parts, Part)

    // Asks the system's python3 for its version (a few hundred milliseconds)
    // to choose the engine build.
    explicit EngineKitFetcher(const QString &kitFolder, QObject *parent = nullptr);
    ~EngineKitFetcher() override;

    QString kitFolder() const { return m_kitFolder; }
    // The release assets chosen for this machine; empty when none fits.
    QString engineAsset() const { return m_engineAsset; }
    QString jsRuntimeAsset() const { return m_jsRuntimeAsset; }
    // Which engine build was chosen and why, in one sentence.
    QString engineChoiceText() const;
    // What start(parts) would download, and where to, for the user.
    QString planText(Parts parts) const;

    // Starts the fetch; finished() always follows, once. False (and nothing
    // started) when a fetch is already running.
    bool start(Parts parts);
    // Stops a running fetch; finished(false, ...) follows at once.
    void cancel();
    bool running() const { return m_running; }
    // The version the new engine reported when it was tried, after a fetch
    // that put one in place; empty otherwise.
    QString engineVersion() const { return m_engineVersion; }

signals:
    // text: what is being done; total is -1 while unknown.
    void progress(const QString &text, qint64 received, qint64 total);
    // ok: every part asked for is in place and the engine runs. message says
    // what was installed, or why not.
    void finished(bool ok, const QString &message);

private:
    using Step = std::function<void()>;
    struct Transfer;

    void runNext();
    void fail(const QString &why);
    void fetchList(const QUrl &url, const QString &assetName, QByteArray *digest);
    void download(const QUrl &url, const QString &label, const QByteArray *digest,
                  std::function<void(StagedFile &)> whole);
    void onTransferEnded();
    void installEngine(StagedFile &file);
    void installJsRuntime(StagedFile &zip);
    bool jsRuntimeUpToDate(const QByteArray &digest) const;
    bool makeExecutable(StagedFile &file, const QString &name);
    bool placeReady();
    std::unique_ptr<StagedFile> newKitFile(const QString &name);

    QString m_kitFolder;
    QString m_engineAsset;
    QString m_jsRuntimeAsset;
    QString m_pythonVersion;
    QNetworkAccessManager *m_manager = nullptr;
    std::unique_ptr<Transfer> m_transfer;
    QPointer<QProcess> m_check;
    QList<Step> m_steps;
    // Files fetched and checked, each waiting to replace its namesake in the
    // kit when the last step is done.
    struct Ready {
        std::unique_ptr<StagedFile> file;
        QString name;
    };
    std::vector<Ready> m_ready;
    QByteArray m_engineDigest;
    QByteArray m_jsRuntimeDigest;
    QStringList m_done;
    QString m_engineVersion;
    bool m_running = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EngineKitFetcher::Parts)
