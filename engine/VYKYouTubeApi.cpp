#include "engine/VYKYouTubeApi.h"

#include "engine/EngineKit.h"
#include "engine/EngineErrorText.h"
#include "engine/EngineWords.h"
#include "engine/ListingParser.h"
#include "engine/ProgressParser.h"
#include "engine/QueueFile.h"
#include "engine/SiteAddress.h"
#include "engine/UpdateParser.h"
#include "platform/CommandLine.h"
#include "platform/EngineProcess.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessKiller.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <exception>

QString ytexe = EngineWords::ExeName;
bool cancelado = false;
VYKYouTubeApi *FVYKYouTubeApi = nullptr;

namespace {

// An address is handed to the engine only when it is one: text such as
// "--exec=... #http://x" must never become an engine run.
bool looksLikeAddress(const QString &url)
{
    return url.startsWith(QStringLiteral("http://")) || url.startsWith(QStringLiteral("https://"));
}

int httpPositions(const QString &text)
{
    return XPos2(QStringLiteral("http://"), text) + XPos2(QStringLiteral("https://"), text);
}

// Cuts text so that its first n characters remain.
QString cutAt(const QString &text, int n)
{
    return text.left(qMax(0, n));
}

} // namespace

VYKYouTubeApi::VYKYouTubeApi(QObject *owner) : QObject(owner)
{
    mypath = GetUserProfile();
    myappexe = GetUserProfile() + QStringLiteral("Downloads");
    myexe = GetUserProfile();
    kitFolder = EngineKit::defaultFolder();

    YoutubedlProcess = new EngineProcess(this);
    connect(YoutubedlProcess, &EngineProcess::read, this, &VYKYouTubeApi::onRead);
    connect(YoutubedlProcess, &EngineProcess::terminated, this, &VYKYouTubeApi::onTerminated);
    connect(YoutubedlProcess, &EngineProcess::failedToStart, this, &VYKYouTubeApi::onFailedToStart);
    m_pauseTimer = new QTimer(this);
    m_pauseTimer->setSingleShot(true);
    connect(m_pauseTimer, &QTimer::timeout, this, &VYKYouTubeApi::pauseTick);

    KillTask(ytexe);
    FVYKYouTubeApi = this;
}

VYKYouTubeApi::~VYKYouTubeApi()
{
    if (FVYKYouTubeApi == this)
        FVYKYouTubeApi = nullptr;
}

void VYKYouTubeApi::DoMyYoutubeEvent(int downloading, int Percent, const QString &Estado,
                                     const QString &Title, const QString &version)
{
    if (MyYoutubeEvent)
        MyYoutubeEvent(downloading, Percent, Estado, Title, version);
}

void VYKYouTubeApi::DoMyYoutubeSingleEvent(int downloading, int Percent, const QString &Estado,
                                           const QString &Title, const QString &version)
{
    if (MyYoutubeSingleEvent)
        MyYoutubeSingleEvent(downloading, Percent, Estado, Title, version);
}

void VYKYouTubeApi::DoMyYoutubeSearch(const VYKYTitem &myItem, bool fin)
{
    if (MyYoutubeSearch)
        MyYoutubeSearch(myItem, fin);
}

// ---------------------------------------------------------------- queries

ListVYKYTitem VYKYouTubeApi::search(const QString &txtbuscar, int results)
{
    cancelado = false;
    clearModeFlags();
    getfilenameproccess = true;
    const QString count = QString::number(results);
    Porcentaje = 0;
    // Blanks alone would search for "ytsearch20:" itself.
    if (txtbuscar.trimmed().isEmpty()) {
        getfilenameproccess = false;
        emit warning(EngineWords::EmptySearch);
        return {};
    }
    fcancel = false;
    if (!yieldOnce())
        return {};
    getfilenameproccess = true;
    launch(EngineWords::queryPrefix(true) + EngineWords::FlatListing
           + CommandLine::quote(EngineWords::SearchKey + count + QLatin1Char(':') + txtbuscar));
    return {};
}

// The common start of the two address queries: clears what the last one
// found and sets the flags of the single-address or listing-address mode.
QString VYKYouTubeApi::beginAddressQuery(const QString &url, bool asListing)
{
    idyt.clear();
    titleyt.clear();
    pageyt.clear();
    cancelado = false;
    const QString address = url.trimmed();
    txtlinktext = address;
    getversionProccess = getfilenameproccess = getdownloadproccess = false;
    getUpdateProccess = getdownloadsingleproccess = false;
    getfilenamesingleprogress = !asListing;
    getfilenamesingleprogressF = asListing;
    return address;
}

int VYKYouTubeApi::searchSingle(const QString &url, bool asListing)
{
    const QString address = beginAddressQuery(url, asListing);
    QString work = address;

    const int pl = XPos2(QStringLiteral("/playlist?"), work);
    const int lm = XPos2(QStringLiteral("?list"), work);
    if (lm > 0)
        work = cutAt(work, lm - 1);
    const int ix = XPos2(QStringLiteral("&index"), work);
    if (work.isEmpty() || httpPositions(work) == 0 || pl != 0 || !looksLikeAddress(address)) {
        emit warning(EngineWords::NotValidUrl);
        return 0;
    }
    if (lm > 0 && ix > 0)
        txtlinktext = cutAt(txtlinktext, qMin(lm, ix) - 1);

    fcancel = false;
    if (!yieldOnce())
        return 0;
    fcancel = false;
    launch(QLatin1Char(' ') + CommandLine::quote(txtlinktext) + QLatin1Char(' ')
           + EngineWords::queryPrefix() + EngineWords::NoPlaylist);
    return 0;
}

int VYKYouTubeApi::searchSinglePL(const QString &url, bool asListing, bool Playlist)
{
    const QString address = beginAddressQuery(url, asListing);
    QString work = address;

    if (work.isEmpty() || httpPositions(work) == 0 || !looksLikeAddress(address)) {
        emit warning(EngineWords::NotValidUrl);
        return 0;
    }
    int lm = XPos2(QStringLiteral("?list"), work);
    if (lm > 0)
        work = cutAt(work, lm - 1);
    else
        lm = XPos2(QStringLiteral("&list"), work);
    int ix = XPos2(QStringLiteral("&index"), work);
    if (ix == 0)
        ix = XPos2(QStringLiteral("&start_radio"), work);

    if (Playlist) {
        QString target = txtlinktext;
        if (lm > 0 && ix > 0)
            target = SiteAddress::playlistPrefix() + txtlinktext.mid(lm, qMax(0, ix - lm - 1));
        else if (lm > 0)
            target = SiteAddress::playlistPrefix() + txtlinktext.mid(lm);
        txtlinktext = EngineWords::queryPrefix() + EngineWords::FlatListing
            + CommandLine::quote(target) + QLatin1Char(' ') + EngineWords::YesPlaylist;
    } else {
        txtlinktext = EngineWords::queryPrefix() + CommandLine::quote(txtlinktext)
            + QLatin1Char(' ') + EngineWords::NoPlaylist;
    }

    fcancel = false;
    if (!yieldOnce())
        return 0;
    fcancel = false;
    launch(txtlinktext);
    return 0;
}

QString VYKYouTubeApi::checkurl(const QString &url)
{
    const QString address = url.trimmed();
    txtlinktext = address;
    cancelado = false;
    QString work = address;
    getversionProccess = false;
    getfilenameproccess = true;
    getdownloadproccess = false;
    getUpdateProccess = false;
    estado.clear();
    titulo.clear();
    Porcentaje = 0;

    const int pl = XPos2(QStringLiteral("/playlist?"), work);
    const int lm = XPos2(QStringLiteral("?list"), work);
    if (lm > 0)
        work = cutAt(work, lm - 1);
    const int ix = XPos2(QStringLiteral("&index"), work);
    if (work.isEmpty() || httpPositions(work) == 0 || pl != 0 || !looksLikeAddress(address)) {
        getfilenameproccess = false;
        emit warning(EngineWords::NotValidUrl);
        return {};
    }
    if (lm > 0 && ix > 0)
        txtlinktext = cutAt(txtlinktext, qMin(lm, ix) - 1);

    fcancel = false;
    if (!yieldOnce())
        return {};
    single = true;
    launch(EngineWords::queryPrefix() + EngineWords::NoPlaylist + CommandLine::quote(txtlinktext));
    return {};
}

// ---------------------------------------------------------------- downloads

int VYKYouTubeApi::downloadall()
{
    return downloadFrom(0);
}

int VYKYouTubeApi::downloadFrom(int index)
{
    cancelado = false;
    clearModeFlags();
    downloaded = qMax(0, index);
    fcancel = false;
    downloadNext();
    return 0;
}

int VYKYouTubeApi::runningQueueRow() const
{
    return getdownloadproccess && busy() && queueIndexValid(downloaded) ? downloaded : -1;
}

bool VYKYouTubeApi::downloadRunning() const
{
    return busy() && (getdownloadproccess || getdownloadsingleproccess);
}

int VYKYouTubeApi::pendingCount() const
{
    const int from = getdownloadproccess ? qMax(0, downloaded) : 0;
    int count = 0;
    for (int i = from; i < DownloadList.size(); ++i) {
        const VYKYTitem &item = DownloadList.at(i);
        if (!item.Downloaded && !item.Sufijo.isEmpty())
            ++count;
    }
    return count;
}

QStringList VYKYouTubeApi::filesBeingWritten() const
{
    QStringList files;
    if (!busy())
        return files;
    if (!m_run.downloadPath.isEmpty())
        files << m_run.downloadPath + QStringLiteral(".part") << m_run.downloadPath + QStringLiteral(".ytdl");
    if (m_run.extractPending && !m_run.extractPath.isEmpty())
        files << m_run.extractPath;
    return files;
}

bool VYKYouTubeApi::canRemoveQueueItem(int index) const
{
    return queueIndexValid(index) && index != runningQueueRow()
        && !(m_normalizing && index < downloaded);
}

bool VYKYouTubeApi::removeQueueItem(int index)
{
    if (!canRemoveQueueItem(index))
        return false;
    DownloadList.remove(index);
    if (getdownloadproccess && index < downloaded)
        --downloaded;
    return true;
}

void VYKYouTubeApi::downloadNext()
{
    for (;;) {
        if (downloaded < 0 || downloaded > DownloadItemsCount || downloaded >= DownloadList.size()) {
            // A row above that was made waiting again (a retry) while the
            // queue ran is fetched before the queue ends.
            const auto again = std::find_if(DownloadList.cbegin(), DownloadList.cend(), [](const VYKYTitem &i) {
                return !i.Downloaded && !i.Sufijo.isEmpty() && i.percentaje == StageCode::Waiting;
            });
            const int row = int(again - DownloadList.cbegin());
            if (downloaded > 0 && row < qMin(downloaded, int(DownloadList.size()))) {
                downloaded = row;
                continue;
            }
            getdownloadproccess = false;
            return;
        }
        const VYKYTitem &item = DownloadList.at(downloaded);
        if (item.Sufijo.isEmpty() || item.Downloaded) {
            ++downloaded;
            continue;
        }
        cancelado = false;
        if (!yieldOnce())
            return;
        // The queue may have been edited while events ran: look again.
        if (!queueIndexValid(downloaded) || DownloadList.at(downloaded).Sufijo.isEmpty()
            || DownloadList.at(downloaded).Downloaded)
            continue;
        getdownloadproccess = true;
        launch(DownloadList.at(downloaded).Sufijo);
        return;
    }
}

int VYKYouTubeApi::downloadsingle(const QString &cmdline)
{
    VYKYTitem item;
    item.Sufijo = cmdline;
    return downloadsingle(item);
}

int VYKYouTubeApi::downloadsingle(const VYKYTitem &item)
{
    cancelado = false;
    clearModeFlags();
    if (!yieldOnce())
        return 0;
    m_single = item;
    getdownloadsingleproccess = true;
    launch(item.Sufijo);
    return 0;
}

int VYKYouTubeApi::ClearAll()
{
    DownloadList.clear();
    downloaded = 0;
    return 0;
}

int VYKYouTubeApi::ClearDownloaded()
{
    if (DownloadList.isEmpty())
        return 0;
    DownloadList.erase(std::remove_if(DownloadList.begin(), DownloadList.end(),
                                      [](const VYKYTitem &i) { return i.Downloaded; }),
                       DownloadList.end());
    DownloadItemsCount = int(DownloadList.size());
    return 0;
}

void VYKYouTubeApi::getPercentageLog(const QString &Text, bool complete, bool ended)
{
    progressLine(Text, complete, ended, true);
}

void VYKYouTubeApi::getPercentageSingleLog(const QString &Text, bool complete, bool ended)
{
    progressLine(Text, complete, ended, false);
}

void VYKYouTubeApi::progressLine(const QString &Text, bool complete, bool ended, bool queue)
{
    if (cancelado || !ended)
        return;
    const ProgressLine p = parseProgressLine(RemExcessSpaces(Text));
    if (complete) {
        if (!p.extractDestination.isEmpty()) {
            m_run.extractPath = p.extractDestination;
            m_run.extractPending = true;
            // What the engine found there was only the file it converts
            // from (left by a stopped run); the audio is written anew.
            m_run.alreadyDownloaded = false;
        } else if (p.endsExtraction) {
            m_run.extractPending = false;
        }
        if (p.alreadyDownloaded)
            m_run.alreadyDownloaded = true;
        if (p.downloadStarts)
            m_run.downloadPath = p.namedFile;
        if (!p.namedFile.isEmpty() && queue && queueIndexValid(downloaded)) {
            DownloadList[downloaded].file = p.namedFile;
            emit queueFileNamed(downloaded);
        }
    }
    const auto send = [this, queue](int code, const QString &text) {
        if (queue && queueIndexValid(downloaded))
            DownloadList[downloaded].percentaje = code;
        Porcentaje = code;
        if (queue)
            DoMyYoutubeEvent(downloaded, code, text, titulo, versiondl);
        else
            DoMyYoutubeSingleEvent(downloaded, code, text, titulo, versiondl);
    };
    if (p.hasPercent)
        send(p.percent, QString::number(p.percent) + EngineWords::Downloading);
    if (p.stageCode == StageCode::ExtractingAudio)
        send(p.stageCode, EngineWords::ExtractingAudio);
    else if (p.stageCode == StageCode::WritingTags)
        send(p.stageCode, EngineWords::UpdatingId3);
    else if (p.stageCode == StageCode::CoverArt)
        send(p.stageCode, EngineWords::UpdatingCover);
}

// ---------------------------------------------------------------- version and update

QString VYKYouTubeApi::updateversion(bool update)
{
    // A cancel before this launch is over: the end of this run is a real end
    // (late deliveries of the cancelled run never reach the driver).
    cancelado = false;
    getfilenameproccess = false;
    getdownloadproccess = false;
    getdownloadsingleproccess = false;
    getfilenamesingleprogress = false;
    getfilenamesingleprogressF = false;
    getversionProccess = !update;
    getUpdateProccess = update;
    launch(update ? EngineWords::UpdateArgs : EngineWords::VersionArgs);
    return {};
}

void VYKYouTubeApi::getupdatelog(const QString &Text)
{
    const UpdateLine u = parseUpdateLine(Text, versiondl);
    estado = u.estado;
    versiondl = u.versiondl;
    if (u.versionSet)
        m_run.versionSet = true;
    DoMyYoutubeEvent(-2, Porcentaje, estado, titulo, versiondl);
}

// ---------------------------------------------------------------- cancel

int VYKYouTubeApi::cancelar()
{
    // The engine is stopped before its run ended, not during a normalisation.
    const bool cutOff = running;
    ++m_generation;
    cancelado = true;
    running = false;
    // A normalisation in progress stops at its next check.
    if (m_normalizing)
        fcancel = true;
    // A row waiting for its next try goes back to waiting, its pause unused.
    if (m_pausing) {
        m_pausing = false;
        m_pauseTimer->stop();
        if (queueIndexValid(downloaded))
            DownloadList[downloaded].pausedOnce = false;
    }
    YoutubedlProcessTerminate(this, 99);
    if (YoutubedlProcess->isWaiting()) {
        YoutubedlProcess->closeApplication();
        QThread::msleep(100);
        YoutubedlProcess->terminate();
        QThread::msleep(100);
    }
    KillTask(ytexe);
    QThread::msleep(100);
    // The engine is gone now; what it was writing is not a finished file.
    removeBrokenFile(cutOff);
    clearModeFlags();
    running = false;
    return 3;
}

int KillTask(const QString &ExeFileName)
{
    return ProcessKiller::killOwnedEngines(ExeFileName);
}

// ---------------------------------------------------------------- process handlers

bool VYKYouTubeApi::busy() const
{
    return running || m_yielding > 0 || m_normalizing || m_pausing;
}

void VYKYouTubeApi::onRead(const QString &text, bool startsOnNewLine, bool complete, bool ended)
{
    YoutubedlProcessRead(YoutubedlProcess, text, startsOnNewLine, complete, ended);
}

void VYKYouTubeApi::onTerminated(int exitCode, bool crashed)
{
    YoutubedlProcessTerminate(YoutubedlProcess, exitCode, crashed);
}

void VYKYouTubeApi::onFailedToStart(const QString &program, const QString &systemMessage)
{
    startFailed(EngineWords::EngineNotStarted.arg(QDir::toNativeSeparators(program), systemMessage));
}

void VYKYouTubeApi::YoutubedlProcessRead(QObject *, const QString &S, bool, bool completeLine,
                                         bool endedLine)
{
    if (!running)
        return;
    if (S == QStringLiteral("\f"))
        return;
    // An error inside a handler is shown once the delivery has returned; the
    // reader goes on with the next line.
    try {
        if (completeLine)
            noteCompleteLine(S);
        dispatch(S, completeLine, completeLine || endedLine);
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
}

void VYKYouTubeApi::noteCompleteLine(const QString &S)
{
    if (S.startsWith(EngineWords::ErrorLineStart))
        m_run.lastError = S;
    // The engine warns of the cause (no JavaScript runtime, a challenge it
    // could not solve) before the error it ends with (no formats): the
    // warning says what to do.
    else if (m_run.cause.isEmpty() && S.startsWith(EngineWords::WarningLineStart)
             && EngineErrorText::guidanceFor(S).remedy != EngineErrorText::Remedy::None)
        m_run.cause = S;
}

void VYKYouTubeApi::dispatch(const QString &S, bool complete, bool ended)
{
    if (S.isEmpty()) {
        if (getUpdateProccess && complete)
            getupdatelog(S);
        return;
    }
    if (getfilenameproccess) {
        if (complete)
            listingLine(S);
    } else if (getdownloadproccess) {
        getPercentageLog(S, complete, ended);
    } else if (getUpdateProccess) {
        if (complete)
            getupdatelog(S);
    } else if (getversionProccess) {
        if (complete) {
            versiondl = S;
            m_run.versionSet = true;
            DoMyYoutubeEvent(-1, Porcentaje, estado, titulo, versiondl);
        }
    } else if (getdownloadsingleproccess) {
        getPercentageSingleLog(S, complete, ended);
    } else if (getfilenamesingleprogress || getfilenamesingleprogressF) {
        if (complete)
            addressLine(S);
    } else {
        getPercentageLog(S, complete, ended);
    }
}

// What the two listing modes share: an error line gives the "not found"
// notice, a duration that is not a number a queued error; true when the line
// is an entry to go on with (a private or deleted one is not: it cannot be
// downloaded, and the listing goes on without it).
bool VYKYouTubeApi::checkListingLine(const ListingLine &l, bool errorLine)
{
    if (!l.isEntry) {
        if (errorLine) {
            titulo = EngineWords::VideoNotFound;
            DoMyYoutubeEvent(-1, Porcentaje, estado, titulo, versiondl);
        }
        return false;
    }
    if (!l.durationValid) {
        reportError(EngineWords::BadDuration.arg(l.durationText));
        return false;
    }
    return !l.unavailable;
}

void VYKYouTubeApi::listingLine(const QString &S)
{
    const ListingLine l = parseListingLine(S);
    if (!checkListingLine(l, !l.isEntry && isListingErrorLine(S)))
        return;
    if (l.item.videoId.isEmpty() || l.item.title.isEmpty() || l.durationText.isEmpty())
        return;
    acceptEntry(l.item);
}

void VYKYouTubeApi::addressLine(const QString &S)
{
    const ListingLine l = parseListingLine(S);
    if (getfilenamesingleprogressF) {
        const bool errorLine = !l.isEntry
            && (XPos(QStringLiteral("error"), S) > 0 || XPos(QStringLiteral("WARNING"), S) > 0);
        if (!checkListingLine(l, errorLine))
            return;
        if (l.item.title.isEmpty() || l.durationText.isEmpty())
            return;
        acceptEntry(l.item);
        return;
    }
    if (!l.isEntry) {
        if (XPos(QStringLiteral("error"), S) > 0) {
            DoMyYoutubeSingleEvent(-1, Porcentaje, EngineWords::FileName, S, versiondl);
            fcancel = true;
        }
        return;
    }
    if (!l.durationValid) {
        reportError(EngineWords::BadDuration.arg(l.durationText));
        return;
    }
    idyt = l.item.videoId;
    titleyt = l.item.title;
    pageyt = l.item.webpage;
    ++m_run.entries;
    DoMyYoutubeSingleEvent(-1, Porcentaje, EngineWords::FileName, l.item.title, l.item.videoId);
}

void VYKYouTubeApi::acceptEntry(const VYKYTitem &item)
{
    appendItem(MyListVYKYTitem, itemscount, item);
    titulo = item.title;
    ++m_run.entries;
    DoMyYoutubeSearch(item, false);
    DoMyYoutubeEvent(-1, Porcentaje, estado, titulo, versiondl);
}

void VYKYouTubeApi::YoutubedlProcessTerminate(QObject *, int ExitCode, bool crashed)
{
    try {
        if (cancelado) {
            handleCancel();
        } else {
            const bool failed = crashed || ExitCode != 0 || m_run.startFailed;
            if (failed && !m_run.startFailed) {
                const QString program = QDir::toNativeSeparators(m_run.program);
                m_run.endReason = crashed ? EngineWords::EngineCrashed.arg(program).arg(ExitCode)
                                          : EngineWords::EngineExitCode.arg(program).arg(ExitCode);
            }
            handleEnd(failed);
        }
        emit runEnded();
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
}

void VYKYouTubeApi::handleCancel()
{
    if (getdownloadproccess) {
        running = false;
        cancelado = false;
        // While the finished item is being normalised it stays downloaded;
        // the normaliser reports how far it got.
        if (!m_normalizing && queueIndexValid(downloaded)) {
            DownloadList[downloaded].Downloaded = false;
            DownloadList[downloaded].percentaje = StageCode::Waiting;
        }
        if (!m_normalizing)
            DoMyYoutubeEvent(downloaded, 0, estado, titulo, versiondl);
    } else if (getdownloadsingleproccess) {
        running = false;
        cancelado = false;
        getdownloadsingleproccess = false;
        DoMyYoutubeSingleEvent(0, 0, EngineWords::Ready, QString(), QString());
    } else {
        running = false;
    }
}

void VYKYouTubeApi::handleEnd(bool failed)
{
    // The flags as the run left them: a handler below may launch again.
    const bool listing = getfilenameproccess;
    const bool version = getversionProccess;
    const bool queue = getdownloadproccess;
    const bool update = getUpdateProccess;
    const bool singleDownload = getdownloadsingleproccess;
    const bool address = getfilenamesingleprogress || getfilenamesingleprogressF;
    const bool listingAddress = getfilenamesingleprogressF;
    // A run that ended well wrote its file whole: a later cancel (during the
    // normalisation) must not take it for a cut-off one.
    if (!failed)
        m_run.extractPending = false;
    const RunState run = m_run;

    if (listing) {
        running = false;
        getfilenameproccess = false;
        if (failed && run.entries == 0)
            emit queryFailed(failureText());
        DoMyYoutubeSearch(VYKYTitem(), true);
    }
    if (version) {
        running = false;
        getversionProccess = false;
        DoMyYoutubeEvent(-1, Porcentaje, estado, titulo, versiondl);
        emit versionEnded(!failed && run.versionSet);
    }
    if (update) {
        running = false;
        getUpdateProccess = false;
        QString status = run.lastError;
        if (status.isEmpty() && run.startFailed)
            status = EngineWords::Failed;
        if (status.isEmpty())
            status = (estado == EngineWords::IsUpdated || estado == EngineWords::HasBeenUpdated)
                ? estado
                : (failed ? EngineWords::Failed : EngineWords::IsUpdated);
        emit updateEnded(status);
    }
    if (singleDownload) {
        running = false;
        if (failed) {
            getdownloadsingleproccess = false;
            removeBrokenFile();
            DoMyYoutubeSingleEvent(101, Porcentaje, EngineWords::FailedWord, failureText(), QString());
        } else {
            // The download is still the work under way while its file is
            // normalised: a starter asks before stopping it, as for the queue.
            // A file that was in the folder already is left as it is.
            if (!m_single.Normalize.isEmpty() && normalizeHook && !run.alreadyDownloaded) {
                NormalizeJob job;
                job.single = true;
                job.item = m_single;
                job.extractedPath = run.extractPath;
                job.folder = m_single.folder;
                if (!runNormalizer(job))
                    return; // cancelled, or something else was started
            }
            getdownloadsingleproccess = false;
            DoMyYoutubeSingleEvent(101, Porcentaje, EngineWords::Finalizado,
                                   run.alreadyDownloaded ? EngineWords::AlreadyThere : QString(), QString());
        }
    }
    if (address) {
        running = false;
        getfilenamesingleprogress = false;
        if (listingAddress && !listing && failed && run.entries == 0)
            emit queryFailed(failureText());
        DoMyYoutubeSingleEvent(101, Porcentaje,
                               listingAddress ? EngineWords::FileNameF : EngineWords::FileName,
                               titleyt, idyt);
    }
    if (queue) {
        running = false;
        const int index = downloaded;
        if (failed) {
            removeBrokenFile();
            const QString why = failureText();
            if (!run.startFailed && queueIndexValid(index)
                && QueueRetry::pauseAndRetry(why, DownloadList.at(index).pausedOnce)) {
                pauseRow(index, why);
                return;
            }
            if (queueIndexValid(index)) {
                DownloadList[index].pausedOnce = false;
                DownloadList[index].Downloaded = false;
                DownloadList[index].percentaje = StageCode::Failed;
                DownloadList[index].errorText = why;
            }
            Porcentaje = StageCode::Failed;
            DoMyYoutubeEvent(index, StageCode::Failed, why, titulo, versiondl);
            if (run.startFailed) {
                // Every further item would fail the same way.
                getdownloadproccess = false;
                return;
            }
        } else {
            const int code = run.alreadyDownloaded ? StageCode::AlreadyThere : StageCode::Done;
            if (queueIndexValid(index)) {
                DownloadList[index].pausedOnce = false;
                DownloadList[index].Downloaded = true;
                DownloadList[index].percentaje = code;
            }
            DoMyYoutubeEvent(index, code, estado, titulo, versiondl);
            // A file that was in the folder already is left as it is, and
            // its row keeps saying so.
            if (queueIndexValid(index) && !DownloadList.at(index).Normalize.isEmpty()
                && normalizeHook && !run.alreadyDownloaded) {
                if (!normalizeRow(index, run.extractPath))
                    return; // cancelled, or something else was started
            }
        }
        downloaded = index + 1;
        downloadNext();
        return;
    }
    // A self-update that gave no version is followed by the version query,
    // so that the version label still shows what is installed.
    if (update && !run.versionSet && !run.startFailed)
        updateversion(false);
}

bool VYKYouTubeApi::normalizeRow(int index, const QString &extractedPath)
{
    NormalizeJob job;
    job.index = index;
    job.item = DownloadList.at(index);
    job.extractedPath = extractedPath;
    job.folder = job.item.folder;
    return runNormalizer(job);
}

bool VYKYouTubeApi::runNormalizer(const NormalizeJob &job)
{
    const quint64 generation = ++m_generation;
    fcancel = false;
    m_normalizing = true;
    try {
        normalizeHook(job);
    } catch (...) {
        m_normalizing = false;
        throw;
    }
    m_normalizing = false;
    return generation == m_generation;
}

bool VYKYouTubeApi::normalizeAgain(int index)
{
    if (busy() || !queueIndexValid(index) || !normalizeHook
        || DownloadList.at(index).percentaje != StageCode::NotNormalized)
        return false;
    clearModeFlags();
    // The row is queue work while it is normalised: it cannot be removed
    // from under the normaliser, and a cancel stops it.
    downloaded = index;
    getdownloadproccess = true;
    normalizeRow(index, DownloadList.at(index).file);
    getdownloadproccess = false;
    return true;
}

// ---------------------------------------------------------------- launching

bool VYKYouTubeApi::yieldOnce()
{
    const quint64 generation = ++m_generation;
    ++m_yielding;
    QCoreApplication::processEvents();
    --m_yielding;
    return generation == m_generation;
}

namespace {
bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// An installed program shares its folder (/usr/bin, ~/.local/bin) with the
// system's programs: an engine there is the system's, not one of its own.
bool sharedProgramFolder(const QString &folder)
{
    const QString own = QFileInfo(folder).canonicalFilePath();
    const QStringList searched = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(searched.begin(), searched.end(), [&](const QString &entry) {
        return QFileInfo(entry).canonicalFilePath() == own;
    });
}
} // namespace

VYKYouTubeApi::EngineSource VYKYouTubeApi::engineSource() const
{
    if (isExecutableFile(myexe + ytexe) && !sharedProgramFolder(myexe))
        return EngineSource::BesideProgram;
    if (!kitFolder.isEmpty() && isExecutableFile(QDir(kitFolder).filePath(EngineKit::EngineFile)))
        return EngineSource::Kit;
    if (!QStandardPaths::findExecutable(ytexe).isEmpty())
        return EngineSource::System;
    return EngineSource::None;
}

QString VYKYouTubeApi::enginePath() const
{
    switch (engineSource()) {
    case EngineSource::BesideProgram:
        return myexe + ytexe;
    case EngineSource::Kit:
        return QDir(kitFolder).filePath(EngineKit::EngineFile);
    case EngineSource::System:
        return QStandardPaths::findExecutable(ytexe);
    case EngineSource::None:
        break;
    }
    return {};
}

QString VYKYouTubeApi::engineSourceText() const
{
    switch (engineSource()) {
    case EngineSource::BesideProgram:
        return QStringLiteral("beside the program");
    case EngineSource::Kit:
        return QStringLiteral("engine kit");
    case EngineSource::System:
        return QStringLiteral("system (%1)").arg(QDir::toNativeSeparators(enginePath()));
    case EngineSource::None:
        break;
    }
    return QStringLiteral("none");
}

QString VYKYouTubeApi::engineWorkingFolder() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!base.isEmpty()) {
        const QString folder = base + QStringLiteral("/work");
        if (QDir().mkpath(folder))
            return folder;
    }
    const QString own = privateFolder();
    return own.isEmpty() ? QDir::rootPath() : own;
}

QString VYKYouTubeApi::privateFolder() const
{
    if (!m_privateFolder)
        m_privateFolder = std::make_unique<QTemporaryDir>();
    return m_privateFolder->isValid() ? m_privateFolder->path() : QString();
}

void VYKYouTubeApi::launch(const QString &arguments)
{
    ++m_generation;
    m_run = RunState();
    running = true;
    const QString program = enginePath();
    if (program.isEmpty()) {
        startFailed(engineMissingMessage());
        return;
    }
    m_run.program = program;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    if (!kitFolder.isEmpty()) {
        const QString path = qEnvironmentVariable("PATH");
        env.insert(QStringLiteral("PATH"), QDir::toNativeSeparators(kitFolder)
                       + (path.isEmpty() ? QString() : QDir::listSeparator() + path));
    }
    // Look-ups and downloads reach the site with the user's cookies and
    // pause; the version query and the self-update do not need them.
    const bool siteRun = !getversionProccess && !getUpdateProccess;
    QStringList args{EngineWords::IgnoreConfig};
    if (siteRun) {
        QString problem;
        args += siteAccessArguments(siteAccess, privateFolder(), &problem);
        if (!problem.isEmpty()) {
            startFailed(problem);
            return;
        }
    }
    args += CommandLine::split(arguments);
    if (siteRun)
        args += jsRuntimeArguments();
    YoutubedlProcess->setProgram(program);
    YoutubedlProcess->setArguments(args);
    YoutubedlProcess->setWorkingDirectory(engineWorkingFolder());
    YoutubedlProcess->setExtraEnvironment(env);
    YoutubedlProcess->start();
}

// An engine file that is there but may not be run is passed over by
// enginePath(); saying "not found" about it would send the user looking for
// a file that exists.
QString VYKYouTubeApi::engineMissingMessage() const
{
    QStringList candidates{myexe + ytexe};
    if (!kitFolder.isEmpty())
        candidates << QDir(kitFolder).filePath(EngineKit::EngineFile);
    for (const QString &file : candidates)
        if (QFileInfo(file).isFile())
            return EngineWords::EngineNotStarted.arg(QDir::toNativeSeparators(file),
                                                     EngineWords::NotExecutable);
    return EngineWords::EngineNotFound.arg(QDir::toNativeSeparators(myexe + ytexe), ytexe);
}

void VYKYouTubeApi::startFailed(const QString &message)
{
    m_run.startFailed = true;
    m_run.lastError = message;
    reportError(message);
    // The run ends here, as a failed one; the driver is idle afterwards.
    YoutubedlProcessTerminate(this, -1, false);
    clearModeFlags();
    running = false;
}

// ---------------------------------------------------------------- helpers

void VYKYouTubeApi::removeBrokenFile(bool runCutOff)
{
    // A run stopped while it still added tags or the cover leaves its audio
    // without them; kept under its final name, the next run of the row would
    // take it as already downloaded and neither finish nor normalise it.
    if (m_run.extractPath.isEmpty() || !(m_run.extractPending || runCutOff))
        return;
    m_run.extractPending = false;
    const QFileInfo file(m_run.extractPath);
    if (getdownloadproccess && queueIndexValid(downloaded)) {
        const QString folder = DownloadList.at(downloaded).folder;
        if (!folder.isEmpty() && !QueueFile::insideFolder(file.filePath(), folder))
            return;
    }
    QFile::remove(file.filePath());
    // The engine rewrites the audio through "<name>.temp.<ext>" beside it.
    QFile::remove(file.dir().filePath(file.completeBaseName() + QStringLiteral(".temp.") + file.suffix()));
}

void VYKYouTubeApi::reportError(const QString &text)
{
    QMetaObject::invokeMethod(
        this, [this, text] { emit errorRaised(text); }, Qt::QueuedConnection);
}

void VYKYouTubeApi::clearModeFlags()
{
    getversionProccess = false;
    getfilenameproccess = false;
    getdownloadproccess = false;
    getUpdateProccess = false;
    getdownloadsingleproccess = false;
    getfilenamesingleprogress = false;
    getfilenamesingleprogressF = false;
}

bool VYKYouTubeApi::queueIndexValid(int index) const
{
    return index >= 0 && index < DownloadList.size();
}

QString VYKYouTubeApi::failureText() const
{
    QString why;
    if (!m_run.lastError.isEmpty())
        why = EngineErrorText::withoutReportAdvice(m_run.lastError);
    else
        why = m_run.endReason.isEmpty() ? EngineWords::Failed : m_run.endReason;
    if (!m_run.cause.isEmpty())
        why += QLatin1Char('\n') + EngineErrorText::withoutReportAdvice(m_run.cause);
    return why;
}

void VYKYouTubeApi::pauseRow(int index, const QString &why)
{
    DownloadList[index].pausedOnce = true;
    DownloadList[index].errorText = why;
    m_pausing = true;
    m_pauseEnds.setRemainingTime(siteLimitPauseMs);
    pauseTick();
}

void VYKYouTubeApi::pauseTick()
{
    if (!m_pausing)
        return;
    const int left = int(m_pauseEnds.remainingTime());
    if (left <= 0 || !queueIndexValid(downloaded)) {
        // The same row again: it is neither downloaded nor failed.
        m_pausing = false;
        downloadNext();
        return;
    }
    const int code = StageCode::Paused + (left + 999) / 1000;
    DownloadList[downloaded].percentaje = code;
    Porcentaje = code;
    DoMyYoutubeEvent(downloaded, code, EngineWords::SiteLimitWait.arg(QueueRetry::timeLeft(left)), titulo,
                     versiondl);
    // The next tick when the shown second changes.
    m_pauseTimer->start(left % 1000 == 0 ? 1000 : left % 1000);
}

QStringList VYKYouTubeApi::jsRuntimeArguments()
{
    // Worked out once per engine version: it asks the runtimes on PATH.
    if (versiondl != m_jsRuntimeFor) {
        m_jsRuntimeFor = versiondl;
        m_jsRuntimeArgs.clear();
        if (EngineKit::versionDate(versiondl) >= EngineKit::JsRuntimeNeededFrom) {
            EngineKit::JsRuntimeChoice c = EngineKit::probeJsRuntimes(kitFolder);
            c.engineVersion = versiondl;
            m_jsRuntimeArgs = EngineKit::jsRuntimeArguments(c);
        }
    }
    return m_jsRuntimeArgs;
}

QString VYKYouTubeApi::lastErrorLine() const
{
    return m_run.lastError;
}
