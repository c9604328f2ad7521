#pragma once
// The engine driver: runs yt-dlp for every query and download, one run at a
// time, and turns its output into the three events of VYKYTitem.h.
// Knows no widgets: warnings and errors leave as signals, which the window
// turns into message boxes (EngineErrorReporter keeps those to one at a time).
//
// How the window uses it:
//  - Before any start operation (and before editing DownloadList) test
//    busy(), not `running`: a start operation's yield and the end handler's
//    normalisation count as busy too. When busy, call cancelar() first.
//  - warning(text): show a warning box ("Empty search string...",
//    "Not a valid URL"). Emitted synchronously by the
//    start operation that refused its input; nothing was launched.
//  - errorRaised(text): connect to an EngineErrorReporter whose box is a
//    QMessageBox::critical. Always arrives queued (after the delivery that met
//    it). A missing or unstartable engine gives one such text naming the file.
//  - queryFailed(text): a search or listing failed with no entry; show text
//    in the status label. The listing's end event (fin, or "FILENAMEF") follows.
//  - updateEnded(status): a self-update ended by itself; show status in the
//    status label (it replaces "Checking Version"). If the run found no
//    version, the version query starts right after (its -1 events follow).
//  - Queue rows: a failed run sends (index, 700, error line) and leaves the
//    item with percentaje 700, Downloaded false and errorText set. A run the
//    site refused for asking too much waits instead (busy() stays true): its
//    row counts down (index, 1000 + seconds left, the wait in words) and is
//    tried once more, then the queue goes on. A single
//    download that failed sends (101, Porcentaje, "FAILED", error line, "").
#include "engine/QueueRetry.h"
#include "engine/SiteAccess.h"
#include "engine/VYKYTitem.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class EngineProcess;
struct ListingLine;
class QTemporaryDir;
class QTimer;

// What the queue hands to the normaliser after an MP3 item's run ended well.
struct NormalizeJob {
    int index = -1;           // queue index of the item; unused for the single download
    bool single = false;      // the single download's file, reported by single events
    VYKYTitem item;           // the item as it stands
    QString extractedPath;    // "[ExtractAudio] Destination: " of this run, or empty
    QString folder;           // the folder the item was queued with
};

class VYKYouTubeApi : public QObject {
    Q_OBJECT
public:
    explicit VYKYouTubeApi(QObject *owner = nullptr);
    ~VYKYouTubeApi() override;

    // Bound callbacks; called only when assigned.
    TYoutubeEvent MyYoutubeEvent;
    TYoutubeEvent MyYoutubeSingleEvent;
    TYoutubeSearch MyYoutubeSearch;

    void DoMyYoutubeEvent(int downloading, int Percent, const QString &Estado,
                          const QString &Title, const QString &version);
    void DoMyYoutubeSingleEvent(int downloading, int Percent, const QString &Estado,
                                const QString &Title, const QString &version);
    void DoMyYoutubeSearch(const VYKYTitem &myItem, bool fin);

    // Start operations: each returns at once; results arrive as events.
    ListVYKYTitem search(const QString &txtbuscar, int results);
    int searchSingle(const QString &url, bool asListing);
    int searchSinglePL(const QString &url, bool asListing, bool Playlist);
    QString checkurl(const QString &url);
    int downloadall();
    // As downloadall, but the scan begins at index: a queue that was stopped
    // goes on where it was, without first retrying failed rows above it.
    int downloadFrom(int index);
    void downloadNext();
    int downloadsingle(const QString &cmdline);
    // As above, for the file item describes (its Sufijo the command line):
    // with its Normalize mark set, the MP3 of a run that ended well is
    // normalised before the end event, its stages sent as single events.
    int downloadsingle(const VYKYTitem &item);
    QString updateversion(bool update);
    int cancelar();
    int ClearAll();
    int ClearDownloaded();

    // Parsers of one delivery in the download and update modes.
    // complete: the delivery ended with a line feed (file names are taken
    // only then); ended: complete or ended by a carriage return. Progress and
    // stages count only from ended lines: an unfinished one may still be
    // overwritten (" 19" of " 10.0%" over " 9.5%" reads 19.5).
    void getPercentageLog(const QString &Text, bool complete = true, bool ended = true);
    void getPercentageSingleLog(const QString &Text, bool complete = true, bool ended = true);
    void getupdatelog(const QString &Text);

    // Process handlers (cancelar also calls the second one directly).
    // completeLine: the delivery ended with a line feed or is the run's last
    // line; the listing, address and update modes act on such lines only.
    // endedLine: completeLine, or the line was ended by a carriage return.
    void YoutubedlProcessRead(QObject *Sender, const QString &S, bool StartsOnNewLine,
                              bool completeLine = true, bool endedLine = true);
    // crashed: the engine died by a signal. A run failed when it crashed or
    // its exit code is not 0; a cancelled run never counts as failed.
    void YoutubedlProcessTerminate(QObject *Sender, int ExitCode, bool crashed = false);

    // True while a run is live, a start operation is yielding or the end
    // handler is normalising: every starter must cancel first.
    bool busy() const;

    // The queue row being fetched or normalised now, or -1.
    int runningQueueRow() const;
    // True while a queue row or a single download is being fetched.
    bool downloadRunning() const;
    // Rows the queue still has to fetch: while it runs, the running row and
    // the waiting ones below it; otherwise every row a start would fetch.
    int pendingCount() const;
    // The unfinished files of the run now live (partial download, audio
    // being extracted): what is left half-written if the program stops now.
    QStringList filesBeingWritten() const;
    // Whether queue item index may be removed now: not the running row
    // (cancel it first), and no row above the running one while that one is
    // being normalised (the normaliser reports to its row by index).
    bool canRemoveQueueItem(int index) const;
    // Normalises the file of a "Not normalized" row again (when idle).
    bool normalizeAgain(int index);
    // Removes queue item index when it may be; the queue's place moves with
    // the rows, so a running queue goes on with the same next row.
    bool removeQueueItem(int index);

    // Where the engine the next launch uses comes from.
    enum class EngineSource { None, BesideProgram, Kit, System };

    // The engine file the next launch uses: "yt-dlp" in the program folder,
    // else the one in the engine kit (kitFolder), else the one on PATH;
    // empty when there is none.
    QString enginePath() const;
    EngineSource engineSource() const;
    // "beside the program", "engine kit", "system (/usr/bin/yt-dlp)", ...
    QString engineSourceText() const;
    // The engine's working folder: a folder of the program's own, so that no
    // configuration file of the user's current folder reaches the engine.
    QString engineWorkingFolder() const;

    // The last line beginning "ERROR:" of the run launched last.
    QString lastErrorLine() const;

    // Filled by the program: normalises the MP3 of a finished queue item or
    // single download.
    // It runs on the user-interface thread and may let events run; it
    // returns when the file is done or fcancel is set.
    std::function<void(const NormalizeJob &)> normalizeHook;

    // How long the queue waits before it tries a row the site limited once
    // more (tests shorten it).
    int siteLimitPauseMs = QueueRetry::SiteLimitPauseMs;

    // Mode flags and status fields, under their established names.
    QString versiondl;
    QString estado;
    QString titulo;
    int Porcentaje = 0;
    bool getfilenameproccess = false;
    bool getdownloadproccess = false;
    bool getdownloadsingleproccess = false;
    bool getUpdateProccess = false;
    bool getversionProccess = false;
    bool getfilenamesingleprogress = false;
    bool getsingledownloadProccess = false;
    bool getfilenamesingleprogressF = false;
    bool normalizar = false;
    bool fcancel = false;
    bool single = false;
    ListVYKYTitem MyListVYKYTitem;
    int itemscount = 0;
    QString myappexe;
    QString mypath;
    QString myexe;
    bool running = false;
    ListVYKYTitem DownloadList;
    int DownloadItemsCount = 0;
    int downloaded = 0;
    QString txtlinktext;
    QString idyt;
    QString titleyt;
    // The program's own engine kit; first on the engine's PATH, so that the
    // kit's Deno is found without any argument.
    QString kitFolder;
    // The checked video's own page (webpage_url), empty when none was given.
    QString pageyt;
    // The user's cookies and pause, given to every look-up and download.
    SiteAccess siteAccess;

signals:
    // A validation message for the user (warning boxes of the queries).
    void warning(const QString &text);
    // An error met while output was handled, or an engine that would not
    // start. Always emitted queued: it arrives after the delivery returned.
    void errorRaised(const QString &text);
    // A search or listing (search, checkurl, searchSinglePL) ended with a
    // failed run and no entry: the engine's last "ERROR:" line, else "Failed".
    // Emitted just before the query's end event.
    void queryFailed(const QString &text);
    // A self-update run ended (not cancelled): the status to show, i.e. its
    // last "ERROR:" line, else the engine's own status word. When the run
    // set no version, the version query is launched right after.
    void updateEnded(const QString &status);
    // A version query ended (not cancelled); ok when it gave a version.
    void versionEnded(bool ok);
    // A run ended or was cancelled, after its end was handled (a queue may
    // have gone on with its next row): busy() and the mode flags tell what
    // is running now.
    void runEnded();
    // The engine named the file of queue row index (its `file` changed).
    void queueFileNamed(int index);

private:
    QString beginAddressQuery(const QString &url, bool asListing);
    struct RunState {
        QString lastError;       // last complete line beginning "ERROR:"
        QString program;         // the engine file launched
        QString endReason;       // how a failed run ended (signal, exit code)
        QString extractPath;     // "[ExtractAudio] Destination: " of this run
        QString downloadPath;    // the last "[download] Destination: " of this run
        QString cause;           // a warning line that tells why the run failed
        bool extractPending = false; // that file is still being written
        bool alreadyDownloaded = false;
        bool versionSet = false; // the update or version run gave a version
        bool startFailed = false;
        int entries = 0;         // listing entries accepted
    };

    void onRead(const QString &text, bool startsOnNewLine, bool complete, bool ended);
    void onTerminated(int exitCode, bool crashed);
    void onFailedToStart(const QString &program, const QString &systemMessage);
    void dispatch(const QString &S, bool complete, bool ended);
    void noteCompleteLine(const QString &S);
    void handleEnd(bool failed);
    void handleCancel();
    void listingLine(const QString &S);
    void addressLine(const QString &S);
    void acceptEntry(const VYKYTitem &item);
    bool checkListingLine(const ListingLine &l, bool errorLine);
    void progressLine(const QString &Text, bool complete, bool ended, bool queue);
    bool yieldOnce();
    // Runs the normaliser on queue row index; false when it was cancelled or
    // something else was started meanwhile.
    bool normalizeRow(int index, const QString &extractedPath);
    // Runs the normaliser on job; the same answer as normalizeRow.
    bool runNormalizer(const NormalizeJob &job);
    void launch(const QString &arguments);
    // A folder of this driver's own, readable by its owner only.
    QString privateFolder() const;
    void startFailed(const QString &message);
    QString engineMissingMessage() const;
    // Removes the audio file this run was writing; runCutOff: the engine was
    // stopped before its run ended, so its audio is unfinished even when the
    // conversion itself was over.
    void removeBrokenFile(bool runCutOff = false);
    void reportError(const QString &text);
    // Queue row index waits siteLimitPauseMs, counted down, before its next try.
    void pauseRow(int index, const QString &why);
    void pauseTick();
    void clearModeFlags();
    bool queueIndexValid(int index) const;
    QString failureText() const;
    QStringList jsRuntimeArguments();

    EngineProcess *YoutubedlProcess = nullptr;
    RunState m_run;
    // Bumped by every launch, cancel, yield and normalisation: work that
    // let events run goes on only when nothing else started meanwhile.
    quint64 m_generation = 0;
    int m_yielding = 0;
    bool m_normalizing = false;
    // A queue row waits for its next try.
    bool m_pausing = false;
    QTimer *m_pauseTimer = nullptr;
    QDeadlineTimer m_pauseEnds;
    // What the single download running now fetches.
    VYKYTitem m_single;
    mutable std::unique_ptr<QTemporaryDir> m_privateFolder;
    // The runtime arguments worked out for one engine version.
    QString m_jsRuntimeFor;
    QStringList m_jsRuntimeArgs;
};

// Unit-level state shared by all drivers (there is one per program).
extern QString ytexe;
extern bool cancelado;
extern VYKYouTubeApi *FVYKYouTubeApi;

// Ends engine processes left by this program or by earlier copies of it
// (never a yt-dlp started elsewhere). Returns the number of process groups ended.
int KillTask(const QString &ExeFileName);
