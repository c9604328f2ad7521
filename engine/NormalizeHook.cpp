#include "engine/NormalizeHook.h"

#include "engine/Normalizer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

namespace {

const QString NormalizingText = QStringLiteral("NORMALIZING...");
// The finished row stays on screen this long before the queue moves on.
constexpr int FinishedPauseMs = 500;

bool isWavItem(const VYKYTitem &item)
{
    return item.FormatAudio.startsWith(QStringLiteral("WAV"), Qt::CaseInsensitive);
}

VYKYTitem *itemAt(VYKYouTubeApi *api, int index)
{
    // The list may have changed while events ran.
    if (!api || index < 0 || index >= api->DownloadList.size())
        return nullptr;
    return &api->DownloadList[index];
}

} // namespace

NormalizeTarget chooseNormalizeTarget(const NormalizeJob &job)
{
    NormalizeTarget t;
    if (isWavItem(job.item))
        return t;
    if (!job.extractedPath.isEmpty()) {
        if (QFileInfo(job.extractedPath).suffix().compare(QStringLiteral("mp3"), Qt::CaseInsensitive) != 0)
            return t;
        t.action = NormalizeTarget::Normalize;
        t.path = job.extractedPath;
        return t;
    }
    // Without the engine's word on it, the file is the one the output
    // template names; a title that would lead out of the folder names none.
    const QString &title = job.item.title;
    if (title.contains(QLatin1Char('/')) || title.contains(QLatin1Char('\\'))) {
        t.action = NormalizeTarget::Unknown;
        t.reason = QStringLiteral("Not normalized: the title holds a path separator");
        return t;
    }
    QString folder = job.folder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    t.action = NormalizeTarget::Normalize;
    t.path = folder + title + QStringLiteral(".mp3");
    return t;
}

// A stage of the normalisation told where the file came from: its queue row
// (the item and the queue event) or the single download (the single event,
// with the driver's counter as a progress event carries it).
static void sendStage(VYKYouTubeApi *api, int index, bool single, int code, const QString &text)
{
    if (single) {
        api->DoMyYoutubeSingleEvent(api->downloaded, code, text, api->titulo, api->versiondl);
        return;
    }
    if (VYKYTitem *item = itemAt(api, index))
        item->percentaje = code;
    api->DoMyYoutubeEvent(index, code, text, api->titulo, api->versiondl);
}

static void reportNotNormalized(VYKYouTubeApi *api, int index, bool single, const QString &reason)
{
    if (VYKYTitem *item = single ? nullptr : itemAt(api, index)) {
        item->Downloaded = true;
        item->errorText = reason;
    }
    api->Porcentaje = StageCode::NotNormalized;
    sendStage(api, index, single, StageCode::NotNormalized, reason);
}

void normalizo(VYKYouTubeApi *api, const QString &innorma, const QString &outnorma, int index,
               bool single)
{
    if (!api)
        return;
    if (index < 0)
        index = api->downloaded;
    // A cancel meant for the download that just ended must not stop this run.
    api->fcancel = false;

    QPointer<VYKYouTubeApi> guard(api);
    NormalizeOptions options;
    options.cancelled = [guard] { return !guard || guard->fcancel; };
    options.progress = [guard, index, single](int stage) {
        if (!guard)
            return;
        guard->Porcentaje = stage;
        sendStage(guard, index, single, stage, NormalizingText);
        QCoreApplication::processEvents();
    };

    const NormalizeResult result = normalizeFile(innorma, outnorma, options);
    if (!guard)
        return;
    if (!result.ok()) {
        reportNotNormalized(api, index, single, result.message);
        return;
    }
    if (VYKYTitem *item = single ? nullptr : itemAt(api, index)) {
        item->Downloaded = true;
        item->errorText.clear();
    }
    sendStage(api, index, single, StageCode::Done, api->estado);
    QThread::msleep(FinishedPauseMs);
}

void installNormalizer(VYKYouTubeApi *api)
{
    QPointer<VYKYouTubeApi> guard(api);
    api->normalizeHook = [guard](const NormalizeJob &job) {
        if (!guard)
            return;
        const NormalizeTarget target = chooseNormalizeTarget(job);
        switch (target.action) {
        case NormalizeTarget::Skip:
            return;
        case NormalizeTarget::Unknown:
            reportNotNormalized(guard, job.index, job.single, target.reason);
            return;
        case NormalizeTarget::Normalize:
            normalizo(guard, target.path, target.path, job.index, job.single);
            return;
        }
    };
}
