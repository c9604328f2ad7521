#include "frontend/QueueKeeper.h"

#include "engine/QueueFile.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "frontend/DownloadListModel.h"

#include <QDir>
#include <QFile>

namespace {
// Changes that come in a burst (a row's stages, a clear) give one write.
constexpr int kSaveDelayMs = 100;
} // namespace

QueueKeeper::QueueKeeper(DownloadListModel *model, const QString &folder, QObject *parent)
    : QObject(parent), m_model(model),
      m_path(QDir(folder).filePath(QString::fromLatin1(QueueFile::FileName))),
      m_archive(DownloadArgs::archiveFile(folder))
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(kSaveDelayMs);
    connect(&m_pending, &QTimer::timeout, this, &QueueKeeper::saveNow);
    const auto later = [this]() { m_pending.start(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::rowsRemoved, this, later);
    connect(model, &QAbstractItemModel::modelReset, this, later);
    connect(model, &QAbstractItemModel::dataChanged, this, later);
    // A file the engine names is written into at once: a kill right after
    // must find it in the list, so that the next start removes it.
    connect(model->queue(), &DownloadQueue::fileNamed, this, &QueueKeeper::saveNow);
}

QString QueueKeeper::restore()
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return tr("The kept download list \"%1\" could not be read: %2")
            .arg(QDir::toNativeSeparators(m_path), file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();

    const QueueFile::Loaded loaded = QueueFile::loadQueue(bytes);
    if (!loaded.ok) {
        const QString aside = m_path + QLatin1String(QueueFile::DamagedSuffix);
        QFile::remove(aside);
        const bool moved = QFile::rename(m_path, aside);
        return tr("The kept download list could not be read (%1). %2 The download list starts empty.")
            .arg(loaded.error,
                 moved ? tr("It was set aside as \"%1\".").arg(QDir::toNativeSeparators(aside))
                       : tr("It could not be set aside."));
    }
    for (const QString &half : loaded.halfWritten)
        QFile::remove(half);
    int refused = 0;
    for (const VYKYTitem &item : loaded.rows) {
        // The arguments are run as they stand: only the program's own shapes.
        if (!DownloadArgs::isOwnArguments(item, item.Sufijo, m_archive)) {
            ++refused;
            continue;
        }
        m_model->queue()->add(item);
    }
    saveNow();
    if (refused == 0)
        return {};
    return tr("%n row(s) of the kept download list were left out: their download commands are not "
              "ones this program makes.",
              nullptr, refused);
}

bool QueueKeeper::saveNow()
{
    m_pending.stop();
    QVector<QueueFile::KeptRow> rows;
    for (const Download *d : m_model->queue()->rows())
        rows.append({d->item(), d->engineRunning(), d->filesBeingWritten()});
    const QByteArray bytes = QueueFile::saveQueue(rows);
    if (bytes == m_written)
        return true;
    QString error;
    if (!QueueFile::writeQueueFile(m_path, bytes, &error)) {
        if (!m_failing)
            emit cannotSave(tr("The download list could not be saved to \"%1\": %2. The list in this "
                               "window goes on as it is, but it comes back at the next start only once "
                               "that folder can be written again.")
                                .arg(QDir::toNativeSeparators(m_path), error));
        m_failing = true;
        return false;
    }
    m_failing = false;
    m_written = bytes;
    return true;
}
