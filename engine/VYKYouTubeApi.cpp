#include "engine/VYKYouTubeApi.h"

#include "engine/Download.h"
#include "engine/DownloadOptions.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "engine/EngineErrorText.h"
#include "engine/EngineKit.h"
#include "engine/EngineWords.h"
#include "engine/ListingParser.h"
#include "engine/SiteAddress.h"
#include "engine/UpdateParser.h"
#include "platform/EngineProcess.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessKiller.h"

#include <QDir>
#include <QFile>

#include <exception>

QString ytexe = EngineWords::ExeName;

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
    myexe = GetUserProfile();
    kitFolder = EngineKit::defaultFolder();

    YoutubedlProcess = new EngineProcess(this);
    connect(YoutubedlProcess, &EngineProcess::read, this,
            [this](const QString &text, bool, bool complete, bool ended) {
                YoutubedlProcessRead(text, complete, complete || ended);
            });
    connect(YoutubedlProcess, &EngineProcess::terminated, this, &VYKYouTubeApi::YoutubedlProcessTerminate);
    connect(YoutubedlProcess, &EngineProcess::failedToStart, this,
            [this](const QString &program, const QString &systemMessage) {
                startFailed(EngineWords::shown(EngineWords::EngineNotStarted)
                                .arg(QDir::toNativeSeparators(program), systemMessage));
            });

    DownloadList = new DownloadQueue([this] { return engineLaunch(); }, this);
    KillTask(ytexe);
}

VYKYouTubeApi::~VYKYouTubeApi() = default;

// ---------------------------------------------------------------- queries

void VYKYouTubeApi::search(const QString &txtbuscar, int results)
{
    cancelar();
    // Blanks alone would search for "ytsearch20:" itself.
    if (txtbuscar.trimmed().isEmpty()) {
        emit warning(EngineWords::shown(EngineWords::EmptySearch));
        return;
    }
    launch(RunKind::Search, QueryArgs::search(txtbuscar, results));
}

void VYKYouTubeApi::searchSingle(const QString &url)
{
    cancelar();
    idyt.clear();
    titleyt.clear();
    pageyt.clear();
    const QString address = url.trimmed();
    QString work = address;
    const int pl = XPos2(QStringLiteral("/playlist?"), work);
    const int lm = XPos2(QStringLiteral("?list"), work);
    if (lm > 0)
        work = cutAt(work, lm - 1);
    const int ix = XPos2(QStringLiteral("&index"), work);
    if (work.isEmpty() || httpPositions(work) == 0 || pl != 0 || !looksLikeAddress(address)) {
        emit warning(EngineWords::shown(EngineWords::NotValidUrl));
        return;
    }
    // The video alone: its place in a playlist goes.
    const QString target = lm > 0 && ix > 0 ? cutAt(address, qMin(lm, ix) - 1) : address;
    launch(RunKind::Check, QueryArgs::check(target));
}

void VYKYouTubeApi::searchSinglePL(const QString &url, bool Playlist)
{
    cancelar();
    const QString address = url.trimmed();
    QString work = address;
    if (work.isEmpty() || httpPositions(work) == 0 || !looksLikeAddress(address)) {
        emit warning(EngineWords::shown(EngineWords::NotValidUrl));
        return;
    }
    int lm = XPos2(QStringLiteral("?list"), work);
    if (lm > 0)
        work = cutAt(work, lm - 1);
    else
        lm = XPos2(QStringLiteral("&list"), work);
    int ix = XPos2(QStringLiteral("&index"), work);
    if (ix == 0)
        ix = XPos2(QStringLiteral("&start_radio"), work);

    QString target = address;
    // The whole playlist: its own address, built from the list id.
    if (Playlist && lm > 0 && ix > 0)
        target = SiteAddress::playlistPrefix() + address.mid(lm, qMax(0, ix - lm - 1));
    else if (Playlist && lm > 0)
        target = SiteAddress::playlistPrefix() + address.mid(lm);
    launch(RunKind::Listing, QueryArgs::listing(target, Playlist));
}

// ---------------------------------------------------------------- downloads

bool VYKYouTubeApi::downloadall()
{
    return DownloadList->start();
}

void VYKYouTubeApi::downloadsingle(const VYKYTitem &item)
{
    cancelar();
    VYKYTitem single = item;
    single.percentaje = StageCode::Waiting;
    single.Downloaded = false;
    auto *d = new Download(0, single, this);
    m_single = d;
    m_kind = RunKind::Single;
    emit runStarted();
    connect(d, &Download::changed, this, [this, d] {
        if (d == m_single && d->stage() != Download::Stage::Failed && d->stage() != Download::Stage::Finished)
            emit singleChanged(d->item().percentaje, d->error());
    });
    connect(d, &Download::engineEnded, this, [this, d] {
        if (d != m_single) {
            d->deleteLater();
            return;
        }
        if (d->stage() == Download::Stage::Waiting) // stopped
            return;
        if (d->stage() == Download::Stage::Failed) {
            endSingle(false, d->error());
            return;
        }
        // The download is still the work under way while its file is
        // normalised; a file that was in the folder already is left as it is.
        if (d->wantsNormalising()) {
            DownloadList->normaliseInTurn(d);
            return;
        }
        const bool before = d->stage() == Download::Stage::DownloadedBefore;
        endSingle(true, before || d->alreadyThere()
                            ? EngineWords::shown(before ? EngineWords::DownloadedBefore : EngineWords::AlreadyThere)
                            : QString());
    });
    connect(d, &Download::normaliseEnded, this, [this, d] {
        if (d != m_single) {
            d->deleteLater();
            return;
        }
        // A file that could not be normalised is downloaded all the same;
        // the reason was told as the single download's status.
        endSingle(true, QString());
    });
    d->start(engineLaunch());
}

void VYKYouTubeApi::endSingle(bool ok, const QString &text)
{
    if (m_startFailed || (m_single && m_single->startFailed()))
        reportError(text);
    if (m_single)
        m_single->deleteLater();
    m_single = nullptr;
    m_kind = RunKind::None;
    emit singleEnded(ok, text);
    emit runEnded();
}

bool VYKYouTubeApi::downloadRunning() const
{
    return m_kind == RunKind::Single || DownloadList->isRunning();
}

// ---------------------------------------------------------------- version and update

void VYKYouTubeApi::updateversion(bool update)
{
    cancelar();
    launch(update ? RunKind::Update : RunKind::Version, update ? QueryArgs::update() : QueryArgs::version());
}

void VYKYouTubeApi::updateLine(const QString &S)
{
    const UpdateLine u = parseUpdateLine(S, versiondl);
    if (u.estado != m_estado) {
        m_estado = u.estado;
        // Our own status words in the user's language; the engine's lines
        // as it wrote them.
        emit updateStatus(EngineWords::shown(m_estado));
    }
    if (u.versionSet)
        m_versionSet = true;
    if (u.versiondl != versiondl) {
        versiondl = u.versiondl;
        emit versionChanged(versiondl);
    }
}

// ---------------------------------------------------------------- cancel

void VYKYouTubeApi::cancelar()
{
    const RunKind kind = m_kind;
    if (kind == RunKind::None)
        return;
    m_kind = RunKind::None;
    if (kind == RunKind::Single) {
        // The download completes its stop on its own: its unfinished files
        // go, and it is deleted when its engine has ended.
        if (Download *d = m_single) {
            m_single = nullptr;
            if (d->engineRunning() || d->normalising()) {
                m_stopping.append(d);
                connect(d, &Download::canceled, this, [this, d] {
                    m_stopping.removeAll(d);
                    d->deleteLater();
                    emit runEnded();
                });
                d->cancel();
            } else {
                d->deleteLater();
            }
        }
        emit singleCancelled();
    } else {
        YoutubedlProcess->closeApplication();
    }
    emit runEnded();
}

int KillTask(const QString &ExeFileName)
{
    return ProcessKiller::killOwnedEngines(ExeFileName);
}

// ---------------------------------------------------------------- process handlers

void VYKYouTubeApi::YoutubedlProcessRead(const QString &S, bool completeLine, bool)
{
    // The driver's own runs act on whole lines only.
    if (!completeLine || S == QStringLiteral("\f"))
        return;
    // An error inside a handler is shown once the delivery has returned; the
    // reader goes on with the next line.
    try {
        if (S.startsWith(EngineWords::ErrorLineStart))
            m_lastError = S;
        else if (m_cause.isEmpty() && EngineErrorText::isCauseWarning(S))
            m_cause = S;
        switch (m_kind) {
        case RunKind::Search:
        case RunKind::Listing:
            if (!S.isEmpty())
                listingLine(S);
            break;
        case RunKind::Check:
            if (!S.isEmpty())
                checkLine(S);
            break;
        case RunKind::Update:
            updateLine(S);
            break;
        case RunKind::Version:
            if (!S.isEmpty()) {
                versiondl = S;
                m_versionSet = true;
                emit versionChanged(versiondl);
            }
            break;
        case RunKind::Single:
        case RunKind::None:
            break;
        }
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
}

// A duration that is not a number is an error to report; true when the line
// is an entry to go on with (a private or deleted one is not: it cannot be
// downloaded, and the listing goes on without it).
bool VYKYouTubeApi::acceptListingLine(const ListingLine &l)
{
    if (!l.isEntry)
        return false;
    if (!l.durationValid) {
        reportError(EngineWords::shown(EngineWords::BadDuration).arg(l.durationText));
        return false;
    }
    return !l.unavailable;
}

void VYKYouTubeApi::listingLine(const QString &S)
{
    const ListingLine l = parseListingLine(S);
    if (!acceptListingLine(l) || l.item.title.isEmpty() || l.durationText.isEmpty())
        return;
    // The site's search always names its videos; a listed feed's entries may
    // have only their address.
    if (l.item.videoId.isEmpty() && (m_kind == RunKind::Search || l.item.webpage.isEmpty()))
        return;
    ++m_entries;
    emit searchEntry(l.item);
}

void VYKYouTubeApi::checkLine(const QString &S)
{
    const ListingLine l = parseListingLine(S);
    if (!l.isEntry) {
        if (XPos(QStringLiteral("error"), S) > 0 && idyt.isEmpty())
            emit checkFailed(S);
        return;
    }
    if (!acceptListingLine(l))
        return;
    idyt = l.item.videoId;
    titleyt = l.item.title;
    pageyt = l.item.webpage;
    ++m_entries;
    emit checkFound(titleyt, idyt);
}

void VYKYouTubeApi::YoutubedlProcessTerminate(int ExitCode, bool crashed)
{
    const bool failed = crashed || ExitCode != 0 || m_startFailed;
    if (failed && !m_startFailed) {
        const QString program = QDir::toNativeSeparators(m_program);
        m_endReason = crashed ? EngineWords::shown(EngineWords::EngineCrashed).arg(program).arg(ExitCode)
                              : EngineWords::shown(EngineWords::EngineExitCode).arg(program).arg(ExitCode);
    }
    try {
        endRun(failed);
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
}

void VYKYouTubeApi::endRun(bool failed)
{
    const RunKind kind = m_kind;
    m_kind = RunKind::None;
    switch (kind) {
    case RunKind::Search:
    case RunKind::Listing:
        if (failed && m_entries == 0)
            emit queryFailed(failureText());
        emit searchEnded();
        if (kind == RunKind::Listing)
            emit listingEnded();
        break;
    case RunKind::Version:
        emit versionEnded(!failed && m_versionSet);
        break;
    case RunKind::Update: {
        QString status = m_lastError;
        if (status.isEmpty() && m_startFailed)
            status = EngineWords::shown(EngineWords::Failed);
        if (status.isEmpty())
            status = EngineWords::shown(
                (m_estado == EngineWords::IsUpdated || m_estado == EngineWords::HasBeenUpdated)
                    ? m_estado
                    : (failed ? EngineWords::Failed : EngineWords::IsUpdated));
        emit updateEnded(status);
        break;
    }
    case RunKind::Check:
    case RunKind::Single:
    case RunKind::None:
        break;
    }
    emit runEnded();
    // A self-update that gave no version is followed by the version query,
    // so that the version label still shows what is installed.
    if (kind == RunKind::Update && !m_versionSet && !m_startFailed)
        updateversion(false);
}

// ---------------------------------------------------------------- launching

EngineLaunch VYKYouTubeApi::engineLaunch(bool siteRun)
{
    EngineLaunch launch;
    const EngineLocation where = location();
    launch.program = where.path();
    if (launch.program.isEmpty())
        launch.problem = where.missingMessage();
    launch.environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    if (!kitFolder.isEmpty()) {
        const QString path = qEnvironmentVariable("PATH");
        launch.environment.insert(QStringLiteral("PATH"), QDir::toNativeSeparators(kitFolder)
                                      + (path.isEmpty() ? QString() : QDir::listSeparator() + path));
    }
    launch.workingFolder = engineWorkingFolder();
    // A configuration file of the user's could silence the progress lines or
    // change the formats a choice fetches.
    launch.leading = {EngineWords::IgnoreConfig};
    if (!siteRun || !launch.ok())
        return launch;
    // Each run its own copy of the cookies: the engine writes its jar back.
    QString problem;
    QString folder;
    if (siteAccess.cookies == SiteAccess::Cookies::File && m_private.isValid()) {
        folder = m_private.filePath(QString::number(++m_runs));
        if (!QDir().mkpath(folder)
            || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            folder.clear();
    }
    launch.leading += siteAccessArguments(siteAccess, folder, &problem);
    if (problem.isEmpty())
        problem = OptionInput::proxyProblem(proxy);
    if (problem.isEmpty() && !proxy.trimmed().isEmpty())
        launch.leading << QStringLiteral("--proxy") << proxy.trimmed();
    if (!problem.isEmpty()) {
        launch.program.clear();
        launch.problem = problem;
        return launch;
    }
    launch.trailing = jsRuntimeArguments();
    return launch;
}

void VYKYouTubeApi::launch(RunKind kind, const QStringList &arguments)
{
    m_kind = kind;
    m_lastError.clear();
    m_cause.clear();
    m_endReason.clear();
    m_estado.clear();
    m_versionSet = false;
    m_startFailed = false;
    m_entries = 0;
    emit runStarted();
    EngineLaunch setup = engineLaunch(kind != RunKind::Version && kind != RunKind::Update);
    m_program = setup.program;
    // The look-ups keep to their own speed limit; a download has its own.
    const bool lookUp = kind == RunKind::Search || kind == RunKind::Listing || kind == RunKind::Check;
    if (setup.ok() && lookUp && !rateLimit.trimmed().isEmpty()) {
        setup.problem = OptionInput::rateLimitProblem(rateLimit);
        if (setup.problem.isEmpty())
            setup.leading << QStringLiteral("--limit-rate") << rateLimit.trimmed();
        else
            setup.program.clear();
    }
    if (!setup.ok()) {
        startFailed(setup.problem);
        return;
    }
    setup.start(YoutubedlProcess, arguments);
}

void VYKYouTubeApi::startFailed(const QString &message)
{
    m_startFailed = true;
    m_lastError = message;
    reportError(message);
    // The run ends here, as a failed one; the driver is idle afterwards.
    YoutubedlProcessTerminate(-1, false);
}

// ---------------------------------------------------------------- helpers

void VYKYouTubeApi::reportError(const QString &text)
{
    QMetaObject::invokeMethod(
        this, [this, text] { emit errorRaised(text); }, Qt::QueuedConnection);
}

QString VYKYouTubeApi::failureText() const
{
    return EngineErrorText::failureText(m_lastError, m_cause,
                                        m_endReason.isEmpty() ? EngineWords::shown(EngineWords::Failed) : m_endReason);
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
