#include "engine/Download.h"

#include "engine/ChapterParts.h"
#include "engine/EngineArgs.h"
#include "engine/EngineErrorText.h"
#include "engine/EngineLaunch.h"
#include "engine/EngineWords.h"
#include "engine/ListingParser.h"
#include "engine/NormalizeHook.h"
#include "engine/Normalizer.h"
#include "engine/ProgressParser.h"
#include "engine/QueueFile.h"
#include "platform/EngineProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// A stopped engine that has not ended this long after the polite signal is
// killed.
constexpr int kStopGraceMs = 3000;

int stageCode(Download::Stage stage, int percent, bool alreadyThere)
{
    switch (stage) {
    case Download::Stage::Waiting:
        return StageCode::Waiting;
    case Download::Stage::Downloading:
        return percent;
    case Download::Stage::Extracting:
        return StageCode::ExtractingAudio;
    case Download::Stage::Tagging:
        return StageCode::WritingTags;
    case Download::Stage::Cover:
        return StageCode::CoverArt;
    case Download::Stage::Normalising:
        return StageCode::Normalizing + percent;
    case Download::Stage::Finished:
        return alreadyThere ? StageCode::AlreadyThere : StageCode::Done;
    case Download::Stage::Failed:
        return StageCode::Failed;
    case Download::Stage::NotNormalised:
        return StageCode::NotNormalized;
    case Download::Stage::DownloadedBefore:
        return StageCode::DownloadedBefore;
    }
    return StageCode::Waiting;
}

bool countsAsDownloaded(Download::Stage stage)
{
    return stage == Download::Stage::Finished || stage == Download::Stage::NotNormalised
        || stage == Download::Stage::DownloadedBefore;
}

} // namespace

Download::Download(quint64 id, const VYKYTitem &item, QObject *parent)
    : QObject(parent), m_id(id), m_item(item)
{
    // A row comes back in the state its code tells (a kept row waits,
    // finished, failed or was not normalised).
    const int code = item.percentaje;
    if (code == StageCode::Failed) {
        m_stage = Stage::Failed;
    } else if (code == StageCode::NotNormalized) {
        m_stage = Stage::NotNormalised;
    } else if (code == StageCode::DownloadedBefore) {
        m_stage = Stage::DownloadedBefore;
    } else if (code == StageCode::AlreadyThere || (code == StageCode::Done && item.Downloaded)) {
        m_alreadyThere = code == StageCode::AlreadyThere;
        m_stage = Stage::Finished;
    } else if (code > 0 && code < StageCode::Done) {
        m_stage = Stage::Downloading;
        m_percent = code;
    } else if (code == StageCode::ExtractingAudio) {
        m_stage = Stage::Extracting;
    } else if (code == StageCode::WritingTags) {
        m_stage = Stage::Tagging;
    } else if (code == StageCode::CoverArt) {
        m_stage = Stage::Cover;
    } else if (code > StageCode::Normalizing && code <= StageCode::Normalizing + 100) {
        m_stage = Stage::Normalising;
        m_percent = code - StageCode::Normalizing;
    } else {
        m_stage = item.Downloaded ? Stage::Finished : Stage::Waiting;
    }
    m_item.percentaje = stageCode(m_stage, m_percent, m_alreadyThere);
    m_item.Downloaded = countsAsDownloaded(m_stage);

    m_process = new EngineProcess(this);
    connect(m_process, &EngineProcess::read, this, &Download::onRead);
    connect(m_process, &EngineProcess::terminated, this, &Download::onTerminated);
    connect(m_process, &EngineProcess::stopped, this, &Download::onStopped);
    connect(m_process, &EngineProcess::failedToStart, this, &Download::onFailedToStart);
    m_stopGrace = new QTimer(this);
    m_stopGrace->setSingleShot(true);
    m_stopGrace->setInterval(kStopGraceMs);
    connect(m_stopGrace, &QTimer::timeout, m_process, &EngineProcess::terminate);
    m_pauseTimer = new QTimer(this);
    m_pauseTimer->setSingleShot(true);
    connect(m_pauseTimer, &QTimer::timeout, this, &Download::pauseTick);
}

Download::~Download() = default;

bool Download::ended() const
{
    return countsAsDownloaded(m_stage) || m_stage == Stage::Failed;
}

QStringList Download::filesBeingWritten() const
{
    QStringList files;
    if (!m_engineLive)
        return files;
    if (!m_downloadPath.isEmpty())
        files << m_downloadPath + QStringLiteral(".part") << m_downloadPath + QStringLiteral(".ytdl");
    if (m_extractPending && !m_extractPath.isEmpty())
        files << m_extractPath;
    return files;
}

bool Download::setStage(Stage stage, int percent)
{
    // Waiting for its next try, the row counts the seconds down.
    const int code = m_paused ? StageCode::Paused + percent : stageCode(stage, percent, m_alreadyThere);
    if (stage == m_stage && percent == m_percent && code == m_item.percentaje)
        return false;
    m_stage = stage;
    m_percent = percent;
    m_item.percentaje = code;
    m_item.Downloaded = countsAsDownloaded(stage);
    emit changed(m_id);
    return true;
}

void Download::start(const EngineLaunch &launch)
{
    if (m_engineLive || m_stage == Stage::Normalising)
        return;
    m_lastError.clear();
    m_cause.clear();
    m_extractPath.clear();
    m_extractPending = false;
    m_downloadPath.clear();
    m_alreadyThere = false;
    m_inArchive = false;
    m_item.parts.clear();
    m_lastSecond = false;
    m_startFailed = false;
    m_cancelling = false;
    m_item.errorText.clear();
    m_program = launch.program;
    setStage(Stage::Downloading, 0);
    if (!launch.ok()) {
        m_startFailed = true;
        fail(launch.problem);
        return;
    }
    m_engineLive = true;
    launch.start(m_process, m_item.Sufijo);
}

void Download::onFailedToStart(const QString &program, const QString &systemMessage)
{
    m_engineLive = false;
    m_startFailed = true;
    fail(EngineWords::shown(EngineWords::EngineNotStarted).arg(QDir::toNativeSeparators(program), systemMessage));
}

void Download::onRead(const QString &text, bool, bool complete, bool ended)
{
    if (text == QStringLiteral("\f") || m_cancelling)
        return;
    if (complete && text.startsWith(EngineWords::ErrorLineStart))
        m_lastError = text;
    else if (complete && m_cause.isEmpty() && EngineErrorText::isCauseWarning(text))
        m_cause = text;
    // Progress and stages count only from ended lines: an unfinished one may
    // still be overwritten (" 19" of " 10.0%" over " 9.5%" reads 19.5).
    if (!(complete || ended))
        return;
    const ProgressLine p = parseProgressLine(RemExcessSpaces(text));
    if (complete) {
        if (!p.extractDestination.isEmpty()) {
            m_extractPath = p.extractDestination;
            m_extractPending = true;
            // What the engine found there was only the file it converts
            // from (left by a stopped run); the audio is written anew.
            m_alreadyThere = false;
        } else if (p.endsExtraction) {
            m_extractPending = false;
        }
        if (p.alreadyDownloaded)
            m_alreadyThere = true;
        if (p.inArchive)
            m_inArchive = true;
        if (p.chapterNumber > 0)
            m_item.parts << p.chapterPart;
        if (p.downloadStarts) {
            // Another format of the video is fetched now.
            m_lastSecond = false;
            m_downloadPath = p.namedFile;
            if (!m_destinations.contains(p.namedFile))
                m_destinations << p.namedFile;
        }
        if (!p.namedFile.isEmpty() && p.namedFile != m_item.file) {
            m_item.file = p.namedFile;
            emit fileNamed(m_id);
        }
    }
    if (p.hasPercent) {
        // The estimate of a download's first bursts says nothing yet.
        const bool lastSecond = p.percent >= 100
            || (p.percent >= TrustEtaFrom && p.etaSeconds >= 0 && p.etaSeconds <= LastSecond);
        const bool newlyLast = lastSecond && !m_lastSecond;
        m_lastSecond = lastSecond;
        // The queue starts the next engine now, even when the row shows
        // nothing new.
        if (!setStage(Stage::Downloading, p.percent) && newlyLast)
            emit changed(m_id);
    }
    if (p.stageCode == StageCode::ExtractingAudio)
        setStage(Stage::Extracting);
    else if (p.stageCode == StageCode::WritingTags)
        setStage(Stage::Tagging);
    else if (p.stageCode == StageCode::CoverArt)
        setStage(Stage::Cover);
}

void Download::onTerminated(int exitCode, bool crashed)
{
    m_engineLive = false;
    if (crashed || exitCode != 0) {
        const QString program = QDir::toNativeSeparators(m_program);
        const QString endReason = crashed ? EngineWords::shown(EngineWords::EngineCrashed).arg(program).arg(exitCode)
                                          : EngineWords::shown(EngineWords::EngineExitCode).arg(program).arg(exitCode);
        removeBrokenAudio(false);
        fail(EngineErrorText::failureText(m_lastError, m_cause, endReason));
        return;
    }
    // A run that ended well wrote its file whole.
    m_extractPending = false;
    m_item.pausedOnce = false;
    for (int i = 0; i < m_item.parts.size(); ++i)
        ChapterParts::tagPart(m_item.parts.at(i), i + 1, int(m_item.parts.size()));
    // The archive listed it and nothing was written: no file of this run.
    setStage(m_inArchive && m_downloadPath.isEmpty() && m_extractPath.isEmpty() ? Stage::DownloadedBefore
                                                                           : Stage::Finished);
    emit engineEnded(m_id);
}

void Download::fail(const QString &why)
{
    m_item.errorText = why.isEmpty() ? EngineWords::shown(EngineWords::Failed) : why;
    // A new reason for a row that had failed already is a change too.
    if (!setStage(Stage::Failed))
        emit changed(m_id);
    emit engineEnded(m_id);
}

void Download::cancel()
{
    if (m_paused) {
        // The wait ends unused: the row waits as any other.
        m_paused = false;
        m_pauseTimer->stop();
        m_item.pausedOnce = false;
        m_item.errorText.clear();
        setStage(Stage::Waiting);
        emit canceled(m_id);
        return;
    }
    if (m_cancelling)
        return;
    if (m_engineLive) {
        m_cancelling = true;
        m_process->closeApplication();
        m_stopGrace->start();
        return;
    }
    if (m_stage != Stage::Normalising)
        return;
    if (m_normalizer) {
        m_cancelling = true;
        m_normalizer->cancel();
        return;
    }
    // Still waiting for the normaliser: the file stays as it was.
    normaliseDone(false, normalizeMessage(NormalizeOutcome::Cancelled));
    emit canceled(m_id);
}

void Download::onStopped()
{
    m_stopGrace->stop();
    m_engineLive = false;
    // The engine is gone now; what it was writing is not a finished file.
    removeBrokenAudio(true);
    m_cancelling = false;
    m_item.errorText.clear();
    setStage(Stage::Waiting);
    emit engineEnded(m_id);
    emit canceled(m_id);
}

void Download::makeWaiting()
{
    if (m_stage != Stage::Failed)
        return;
    // A new try of its own: a site that limits it again gets a pause again.
    m_item.pausedOnce = false;
    m_item.errorText.clear();
    setStage(Stage::Waiting);
}

bool Download::makeWaitingWithoutArchive()
{
    if (m_stage != Stage::DownloadedBefore || m_engineLive)
        return false;
    m_item.Sufijo = DownloadArgs::withoutArchive(m_item.Sufijo);
    m_item.errorText.clear();
    setStage(Stage::Waiting);
    return true;
}

void Download::pauseBeforeRetry(int ms)
{
    if (m_stage != Stage::Failed)
        return;
    m_item.pausedOnce = true;
    m_paused = true;
    m_pauseEnds.setRemainingTime(ms);
    m_stage = Stage::Waiting;
    pauseTick();
}

int Download::pausedFor() const
{
    return m_paused ? qMax(1, int(m_pauseEnds.remainingTime())) : 0;
}

void Download::pauseTick()
{
    if (!m_paused)
        return;
    const int left = int(m_pauseEnds.remainingTime());
    if (left <= 0) {
        m_paused = false;
        setStage(Stage::Waiting);
        emit retryDue(m_id);
        return;
    }
    setStage(Stage::Waiting, (left + 999) / 1000);
    // The next tick when the shown second changes.
    m_pauseTimer->start(left % 1000 == 0 ? 1000 : left % 1000);
}

void Download::removeBrokenAudio(bool runCutOff)
{
    // A run stopped while it still added tags or the cover leaves its audio
    // without them; kept under its final name, the next run of the row would
    // take it as already downloaded and neither finish nor normalise it.
    if (m_extractPath.isEmpty() || !(m_extractPending || runCutOff))
        return;
    m_extractPending = false;
    const QFileInfo file(m_extractPath);
    if (!m_item.folder.isEmpty() && !QueueFile::insideFolder(file.filePath(), m_item.folder))
        return;
    QFile::remove(file.filePath());
    // The engine rewrites the audio through "<name>.temp.<ext>" beside it.
    QFile::remove(file.dir().filePath(file.completeBaseName() + QStringLiteral(".temp.") + file.suffix()));
}

void Download::removeLeftovers()
{
    if (m_stage == Stage::Finished || m_stage == Stage::NotNormalised)
        return;
    for (const QString &destination : std::as_const(m_destinations)) {
        const QFileInfo info(destination);
        if (!QueueFile::insideFolder(info.absoluteFilePath(), m_item.folder))
            continue;
        const QDir folder = info.absoluteDir();
        const QString name = info.fileName();
        // "<file>.part", "<file>.ytdl", "<file>.part-Frag12", and the
        // thumbnail fetched beside it, "<stem>.webp" / ".jpg" / ".png".
        QStringList patterns{name + QStringLiteral(".part"), name + QStringLiteral(".ytdl"),
                             name + QStringLiteral(".part-Frag*")};
        for (const char *picture : {"webp", "jpg", "jpeg", "png"})
            patterns << info.completeBaseName() + QLatin1Char('.') + QLatin1String(picture);
        for (const QString &left : folder.entryList(patterns, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(left));
        // The download itself, when the engine had got as far as naming it
        // but the row did not finish.
        QFile::remove(info.absoluteFilePath());
    }
    removeBrokenAudio(true);
}

bool Download::wantsNormalising() const
{
    return m_stage == Stage::Finished && !m_alreadyThere && !m_item.Normalize.isEmpty();
}

void Download::awaitNormaliser()
{
    setStage(Stage::Normalising, 0);
}

bool Download::canNormaliseAgain() const
{
    return m_stage == Stage::NotNormalised && !m_engineLive && !m_item.Normalize.isEmpty();
}

void Download::normalise()
{
    if (m_normalizer)
        return;
    // The audio the engine extracted; again after a restart, the file the
    // row names.
    const NormalizeTarget target
        = chooseNormalizeTarget(m_item, m_extractPath.isEmpty() ? m_item.file : m_extractPath);
    switch (target.action) {
    case NormalizeTarget::Skip:
        setStage(Stage::Finished);
        emit normaliseEnded(m_id);
        return;
    case NormalizeTarget::Unknown:
        normaliseDone(false, target.reason);
        return;
    case NormalizeTarget::Normalize:
        break;
    }
    // A download split by its chapters: its parts after the whole file.
    m_normaliseFiles = QStringList{target.path} + m_item.parts;
    m_normaliseIndex = 0;
    setStage(Stage::Normalising, 0);
    normaliseNext();
}

void Download::normaliseNext()
{
    const int count = int(m_normaliseFiles.size());
    m_normalizer = new NormalizeRun(this);
    connect(m_normalizer, &NormalizeRun::progress, this, [this, count](int stage) {
        const int percent = qBound(0, stage - StageCode::Normalizing, 100);
        setStage(Stage::Normalising, (m_normaliseIndex * 100 + percent) / count);
    });
    connect(m_normalizer, &NormalizeRun::finished, this, [this, count](bool ok, const QString &message) {
        m_normalizer->deleteLater();
        m_normalizer = nullptr;
        const bool wasCancelled = m_cancelling;
        if (ok)
            ++m_normaliseIndex;
        if (ok && !wasCancelled && m_normaliseIndex < count) {
            normaliseNext();
            return;
        }
        m_cancelling = false;
        if (m_normaliseIndex > 0 && m_normaliseIndex < count) {
            // Stopped between the files of a split download: those before
            // are normalised already, and the row must not say that all
            // were kept as they came.
            const QString why = ok ? normalizeMessage(NormalizeOutcome::Cancelled) : message;
            normaliseDone(false, QStringLiteral("%1 (normalized: %2 of %3 files)")
                                     .arg(why)
                                     .arg(m_normaliseIndex)
                                     .arg(count));
        } else {
            normaliseDone(ok, message);
        }
        if (wasCancelled)
            emit canceled(m_id);
    });
    m_normalizer->start(m_normaliseFiles.at(m_normaliseIndex));
}

void Download::normaliseDone(bool ok, const QString &message)
{
    if (ok) {
        m_item.errorText.clear();
        setStage(Stage::Finished);
    } else {
        m_item.errorText = message;
        setStage(Stage::NotNormalised);
    }
    emit normaliseEnded(m_id);
}
