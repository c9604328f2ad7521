/*
 * Chooses the MP3 to normalise, then runs the work on a separate thread. The worker reaches the
 * object only through queued calls, so m_thread and the signals stay on the object's own thread,
 * which needs a running event loop to receive them. The cancel flag is shared by both threads, and
 * the worker polls it through the options.
 */
#include "engine/NormalizeHook.h"

#include "engine/Normalizer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

namespace {

bool isWavItem(const VYKYTitem &item)
{
    return item.FormatAudio.startsWith(QStringLiteral("WAV"), Qt::CaseInsensitive);
}

} // namespace

NormalizeTarget chooseNormalizeTarget(const VYKYTitem &item, const QString &extractedPath)
{
    NormalizeTarget t;
    if (isWavItem(item))
        return t;
    if (!extractedPath.isEmpty()) {
        // Case is ignored: song.MP3 is taken, while song.m4a leaves the action at Skip.
        if (QFileInfo(extractedPath).suffix().compare(QStringLiteral("mp3"), Qt::CaseInsensitive) != 0)
            return t;
        t.action = NormalizeTarget::Normalize;
        t.path = extractedPath;
        return t;
    }
    // Without the engine's word on it, the file is the one the output
    // template names; a title that would lead out of the folder names none.
    const QString &title = item.title;
    if (title.contains(QLatin1Char('/')) || title.contains(QLatin1Char('\\'))) {
        t.action = NormalizeTarget::Unknown;
        t.reason = QCoreApplication::translate("NormalizeHook", "Not normalized: the title holds a path separator");
        return t;
    }
    // Folder /music and title Song give /music/Song.mp3; an empty folder leaves a relative path.
    QString folder = item.folder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    t.action = NormalizeTarget::Normalize;
    t.path = folder + title + QStringLiteral(".mp3");
    return t;
}

NormalizeRun::NormalizeRun(QObject *parent) : QObject(parent) {}

NormalizeRun::~NormalizeRun()
{
    // The flag is set first to cut the wait short; a completion still queued is dropped with the
    // object, so finished() is not emitted.
    if (m_thread) {
        m_cancel->store(true);
        m_thread->wait();
    }
}

void NormalizeRun::start(const QString &path)
{
    if (m_thread)
        return;
    const QPointer<NormalizeRun> self(this);
    const auto cancel = m_cancel;
    m_thread = QThread::create([self, cancel, path] {
        NormalizeOptions options;
        options.cancelled = [cancel] { return cancel->load(); };
        // Reports reach this object on its own thread, in order.
        options.progress = [self](int stage) {
            QMetaObject::invokeMethod(self, [self, stage] {
                if (self)
                    emit self->progress(stage);
            }, Qt::QueuedConnection);
        };
        const NormalizeResult result = normalizeFile(path, path, options);
        QMetaObject::invokeMethod(self, [self, result] {
            if (!self)
                return;
            // This call was posted from inside the thread's function, so the thread may still be
            // ending and must stop before it is deleted. Clearing m_thread before the signal lets
            // a slot call start() again.
            self->m_thread->wait();
            self->m_thread->deleteLater();
            self->m_thread = nullptr;
            emit self->finished(result.ok(), result.message);
        }, Qt::QueuedConnection);
    });
    m_thread->start();
}

void NormalizeRun::cancel()
{
    m_cancel->store(true);
}
