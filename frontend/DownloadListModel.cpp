#include "frontend/DownloadListModel.h"

#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "engine/EngineErrorText.h"
#include "frontend/StatusDelegate.h"

DownloadListModel::DownloadListModel(DownloadQueue *queue, QObject *parent)
    : QAbstractTableModel(parent), m_queue(queue)
{
    connect(queue, &DownloadQueue::aboutToAdd, this,
            [this](int row) { beginInsertRows(QModelIndex(), row, row); });
    connect(queue, &DownloadQueue::added, this, [this] { endInsertRows(); });
    connect(queue, &DownloadQueue::aboutToRemove, this, [this](quint64, int row) {
        beginRemoveRows(QModelIndex(), row, row);
    });
    connect(queue, &DownloadQueue::removed, this, [this](quint64) { endRemoveRows(); });
    connect(queue, &DownloadQueue::changed, this, [this](quint64 id) {
        const int row = m_queue->rowOf(id);
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    });
}

Download *DownloadListModel::downloadAt(int row) const
{
    return row >= 0 && row < m_queue->count() ? m_queue->at(row) : nullptr;
}

int DownloadListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_queue->count();
}

int DownloadListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DownloadListModel::data(const QModelIndex &index, int role) const
{
    const Download *download = index.isValid() ? downloadAt(index.row()) : nullptr;
    if (!download)
        return {};
    const VYKYTitem &item = download->item();
    if (role == IdRole)
        return QVariant::fromValue(download->id());
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        // Why a run failed or its file was left as it came, on pointing at
        // the row or on a screen reader's reaching it: what to do about a
        // failure the program knows, then the engine's own words.
        if (item.errorText.isEmpty())
            return {};
        if (item.percentaje == StageCode::Failed || item.percentaje >= StageCode::Paused)
            return EngineErrorText::explained(item.errorText);
        if (item.percentaje == StageCode::NotNormalized)
            return item.errorText;
        return {};
    }
    if (role == StatusCodeRole)
        return item.percentaje;
    if (role == Qt::AccessibleTextRole) {
        // What the row shows, the drawn status bar's words included.
        if (index.column() == Status)
            return shownStatus(item.percentaje);
        return data(index, Qt::DisplayRole);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Title: return item.title;
    case Duration: return item.duration;
    case Type: return shownType(item.AudioorVideo);
    case Quality: return DownloadArgs::shownAudioLabel(item.FormatAudio) + item.FormatVideo;
    case Normalize: return item.Normalize;
    case Cover: return item.Cover;
    case Status: return QString(); // drawn by the delegate
    default: return {};
    }
}

QString DownloadListModel::shownType(const QString &kind)
{
    // The row and the kept list hold the kind as these words; only the list
    // on screen says it in the user's language.
    for (const char *known : {QT_TR_NOOP("AUDIO"), QT_TR_NOOP("VIDEO")})
        if (kind == QLatin1String(known))
            return tr(known);
    return kind;
}

QVariant DownloadListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const captions[ColumnCount] = {
        QT_TR_NOOP("Title"),     QT_TR_NOOP("Duration"), QT_TR_NOOP("Type"),  QT_TR_NOOP("Quality"),
        QT_TR_NOOP("Normalize"), QT_TR_NOOP("Cover"),    QT_TR_NOOP("Status")};
    if (section < 0 || section >= ColumnCount)
        return {};
    return tr(captions[section]);
}
