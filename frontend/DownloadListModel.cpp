#include "frontend/DownloadListModel.h"

#include "engine/EngineErrorText.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/StatusDelegate.h"

DownloadListModel::DownloadListModel(VYKYouTubeApi *driver, QObject *parent)
    : QAbstractTableModel(parent), m_driver(driver)
{
}

int DownloadListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_driver->DownloadList.size());
}

int DownloadListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DownloadListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_driver->DownloadList.size())
        return {};
    const VYKYTitem &item = m_driver->DownloadList.at(index.row());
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
    case Type: return item.AudioorVideo;
    case Quality: return item.FormatAudio + item.FormatVideo;
    case Normalize: return item.Normalize;
    case Cover: return item.Cover;
    case Status: return QString(); // drawn by the delegate
    default: return {};
    }
}

QVariant DownloadListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const captions[ColumnCount] = {"Title",     "Duration", "Type",  "Quality",
                                                      "Normalize", "Cover",    "Status"};
    if (section < 0 || section >= ColumnCount)
        return {};
    return QString::fromLatin1(captions[section]);
}

int DownloadListModel::appendItem(const VYKYTitem &item)
{
    const int row = int(m_driver->DownloadList.size());
    beginInsertRows(QModelIndex(), row, row);
    ::appendItem(m_driver->DownloadList, m_driver->DownloadItemsCount, item);
    endInsertRows();
    return row;
}

bool DownloadListModel::removeItemAt(int index)
{
    if (index >= 0 && index == m_driver->runningQueueRow())
        m_driver->cancelar();
    if (!m_driver->canRemoveQueueItem(index))
        return false;
    beginRemoveRows(QModelIndex(), index, index);
    m_driver->removeQueueItem(index);
    endRemoveRows();
    return true;
}

void DownloadListModel::clearAll()
{
    beginResetModel();
    m_driver->ClearAll();
    endResetModel();
}

void DownloadListModel::clearDownloaded()
{
    beginResetModel();
    m_driver->ClearDownloaded();
    endResetModel();
}

void DownloadListModel::itemChanged(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}
