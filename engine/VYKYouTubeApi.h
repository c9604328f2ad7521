#pragma once
// The engine driver: runs yt-dlp for the program's own queries and runs
// (search, listing, the check of one address, the single download, the
// version query and the self-update), one at a time, and owns the download
// queue, whose downloads run beside them, each with its own engine.
// Knows no widgets: everything it finds leaves as signals.
//
// How the window uses it:
//  - A new run of its own stops the one before (cancelar()); the queue is
//    not touched by that.
//  - warning(text): a start refused its input ("Empty search string...",
//    "Not a valid URL"); nothing was launched.
//  - errorRaised(text): an engine that is missing or would not start, or
//    output that could not be read; always queued.
//  - queryFailed(text): a search or listing ended in failure with no entry;
//    the search's end follows.
#include "engine/EngineLaunch.h"
#include "engine/SiteAccess.h"
#include "engine/VYKYTitem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

class Download;
class DownloadQueue;
class EngineProcess;
struct ListingLine;

class VYKYouTubeApi : public QObject {
    Q_OBJECT
public:
    // Which of its own runs the driver has under way.
    enum class RunKind { None, Search, Listing, Check, Single, Version, Update };
    using EngineSource = EngineLocation::Source;

    explicit VYKYouTubeApi(QObject *owner = nullptr);
    ~VYKYouTubeApi() override;

    // Start operations: each stops the run before it and returns at once.
    // A keyword search of the site, results entries long.
    void search(const QString &txtbuscar, int results);
    // The check of one video address; its title and id arrive by checkFound().
    void searchSingle(const QString &url);
    // A listing of an address into the results: the video alone, or the
    // whole playlist it belongs to.
    void searchSinglePL(const QString &url, bool Playlist);
    // Downloads one video outside the queue, described as a queue row (its
    // Sufijo the engine's arguments); with its Normalize mark set, its MP3 is
    // normalised when no queue row is.
    void downloadsingle(const VYKYTitem &item);
    // The engine's version, or its self-update followed by the version.
    void updateversion(bool update);
    // Stops the run of its own under way (the queue goes on).
    void cancelar();

    // The queue: its rows, their downloads and its start.
    DownloadQueue *DownloadList = nullptr;
    // Starts the waiting rows of the queue.
    bool downloadall();

    RunKind runKind() const { return m_kind; }
    // A run of its own is under way (the single download until its file is
    // normalised).
    bool busy() const { return m_kind != RunKind::None; }
    // The single download, or a queue row, is under way.
    bool downloadRunning() const;
    // A single download that was stopped has not ended yet; runEnded()
    // follows when it has.
    bool stopping() const { return !m_stopping.isEmpty(); }

    // Where the engine the next launch uses comes from: "yt-dlp" in the
    // program folder, else the engine kit's, else the one on PATH.
    EngineLocation location() const { return EngineLocation(myexe, kitFolder); }
    QString enginePath() const { return location().path(); }
    EngineSource engineSource() const { return location().source(); }
    QString engineSourceText() const { return location().sourceText(); }
    // How every engine run of the driver and of the queue is started.
    // siteRun: the run reaches the site (a look-up or a download), so the
    // user's cookies and pause go with it; the version query and the
    // self-update need neither.
    EngineLaunch engineLaunch(bool siteRun = true);

    // The user's cookies and pause, given to every look-up and download.
    SiteAccess siteAccess;
    // The proxy every run that reaches the site goes through (scheme://host:port),
    // and the speed limit of the driver's own look-ups; empty: none. A
    // download's speed limit is among its own options. A value OptionInput
    // refuses stops the run with its message before any engine starts.
    QString proxy;
    QString rateLimit;

    // The engine version text last received.
    QString versiondl;
    // The program folder: an engine there is used first.
    QString myexe;
    // The program's own engine kit; first on the engine's PATH, so that the
    // kit's Deno is found without any argument.
    QString kitFolder;
    // What the last check found: the video's id, title and own page.
    QString idyt;
    QString titleyt;
    QString pageyt;

    // The process handlers. completeLine: the delivery ended with a line
    // feed or is the run's last line; endedLine: completeLine, or ended by a
    // carriage return.
    void YoutubedlProcessRead(const QString &S, bool completeLine, bool endedLine);
    // crashed: the engine died by a signal. A run failed when it crashed or
    // its exit code is not 0.
    void YoutubedlProcessTerminate(int ExitCode, bool crashed);

signals:
    void warning(const QString &text);
    void errorRaised(const QString &text);
    void queryFailed(const QString &text);
    // A listing entry of a search or listing, as it arrives.
    void searchEntry(const VYKYTitem &item);
    // The search or listing ended (also after queryFailed()).
    void searchEnded();
    // The check found its video (idyt, titleyt, pageyt are set).
    void checkFound(const QString &title, const QString &id);
    // The check met an error line before any video.
    void checkFailed(const QString &line);
    // A listing of an address ended.
    void listingEnded();
    // The single download moved on: code is the stage code its bar shows.
    void singleChanged(int code, const QString &status);
    // The single download ended: ok with its file in place (text says so
    // when it was there already), or failed with the reason.
    void singleEnded(bool ok, const QString &text);
    // The single download was stopped; its bar goes back to empty.
    void singleCancelled();
    // A version text arrived (the version query or an update line).
    void versionChanged(const QString &version);
    // The update run's status word changed ("Checking Version", ...).
    void updateStatus(const QString &status);
    // A self-update run ended: the status to show (its last "ERROR:" line, or
    // the engine's own status word). With no version from it, the version
    // query starts right after.
    void updateEnded(const QString &status);
    // A version query ended; ok when it gave a version.
    void versionEnded(bool ok);
    // A run of its own started (runKind() tells which).
    void runStarted();
    // A run of its own ended or was stopped (busy() tells what runs now).
    void runEnded();

private:
    void launch(RunKind kind, const QStringList &arguments);
    void startFailed(const QString &message);
    void reportError(const QString &text);
    void listingLine(const QString &S);
    void checkLine(const QString &S);
    bool acceptListingLine(const ListingLine &l);
    void updateLine(const QString &S);
    void endRun(bool failed);
    void endSingle(bool ok, const QString &text);
    QString failureText() const;
    QStringList jsRuntimeArguments();

    EngineProcess *YoutubedlProcess = nullptr;
    RunKind m_kind = RunKind::None;
    QPointer<Download> m_single;
    QVector<Download *> m_stopping;
    // What the run under way found.
    QString m_lastError;
    QString m_cause;
    QString m_program;
    QString m_endReason;
    QString m_estado;
    bool m_versionSet = false;
    bool m_startFailed = false;
    int m_entries = 0;
    // Where the copies of the user's cookies file go, one folder per run
    // (owner-only).
    QTemporaryDir m_private;
    int m_runs = 0;
    // The runtime arguments worked out for one engine version.
    QString m_jsRuntimeFor;
    QStringList m_jsRuntimeArgs;
};

// The engine executable's base name.
extern QString ytexe;

// Ends engine processes left by this program or by earlier copies of it
// (never a yt-dlp started elsewhere). Returns the number of process groups ended.
int KillTask(const QString &ExeFileName);
