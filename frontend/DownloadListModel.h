#pragma once
// The download queue as a table: row i is the queue's download i, always.
// The model follows the queue's signals (added, changed, removed by id);
// it never asks the queue how it is doing.
#include "engine/VYKYTitem.h"

#include <QAbstractTableModel>

class Download;
class DownloadQueue;

class DownloadListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Title, Duration, Type, Quality, Normalize, Cover, Status, ColumnCount };
    // Column Status: the item's percentaje code.
    static constexpr int StatusCodeRole = Qt::UserRole + 1;
    // The row's download id (a quint64).
    static constexpr int IdRole = Qt::UserRole + 2;

    explicit DownloadListModel(DownloadQueue *queue, QObject *parent = nullptr);

    DownloadQueue *queue() const { return m_queue; }
    // The download shown at row, or null.
    Download *downloadAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static QString shownType(const QString &kind);

    DownloadQueue *m_queue;
};
