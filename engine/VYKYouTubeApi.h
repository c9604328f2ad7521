#pragma once
// The engine driver: runs yt-dlp for every query and download, one run at a
// time, and turns its output into the three events of VYKYTitem.h.
// Knows no widgets: warnings and errors leave as signals, which the window
// turns into message boxes.
#include "engine/VYKYTitem.h"

#include <QObject>
#include <QString>
#include <functional>

class EngineProcess;

// What the queue hands to the normaliser after an MP3 item's run ended well.
struct NormalizeJob {
    int index = -1;           // queue index of the item
    VYKYTitem item;           // the item as it stands
    QString extractedPath;    // "[ExtractAudio] Destination: " of this run, or empty
    bool alreadyDownloaded = false; // the engine said "has already been downloaded"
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
    void downloadNext();
    int downloadsingle(const QString &cmdline);
    QString updateversion(bool update);
    int cancelar();
    int ClearAll();
    int ClearDownloaded();

    // Process handlers (cancelar also calls the second one directly).
    void YoutubedlProcessRead(QObject *Sender, const QString &S, bool StartsOnNewLine,
                              bool completeLine = true);
    void YoutubedlProcessTerminate(QObject *Sender, int ExitCode);

    // True while a run is live, a start operation is yielding or the end
    // handler is normalising: every starter must cancel first.
    bool busy() const;

    // Filled by the program: normalises the MP3 of a finished queue item.
    std::function<void(const NormalizeJob &)> normalizeHook;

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

signals:
    // A validation message for the user ("WARNING" boxes of the queries).
    void warning(const QString &caption, const QString &text);
    // An error met while output was handled, or an engine that would not
    // start; shown after the delivery has returned, one box at a time.
    void errorRaised(const QString &text);

private:
    EngineProcess *YoutubedlProcess = nullptr;
};

// Unit-level state shared by all drivers (there is one per program).
extern QString ytexe;
extern bool cancelado;
extern VYKYouTubeApi *FVYKYouTubeApi;

// Ends engine processes left by this program or by earlier copies of it.
int KillTask(const QString &ExeFileName);
