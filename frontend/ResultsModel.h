#pragma once
// The results list: a table over the window's SearchList, row i showing
// entry i, with a tick box in the first column. The ticks live here, beside
// the entries, so the two can never drift apart.
#include "engine/VYKYTitem.h"

#include <QAbstractTableModel>
#include <QVector>

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TitleColumn = 0, DurationColumn = 1, ColumnCount };

    // The list is owned by the window and outlives the model; every change to
    // it goes through the model.
    explicit ResultsModel(ListVYKYTitem &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Appends a copy of item with its tick cleared; counter becomes its row.
    void appendEntry(const VYKYTitem &item, int &counter);
    void clearEntries();

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);
    bool anyChecked() const;
    // Ticked rows from the top.
    QVector<int> checkedRows() const;
    // Removes the ticked rows and their entries; the others keep their order.
    void removeCheckedRows();

    const ListVYKYTitem &entries() const { return SearchList; }

private:
    ListVYKYTitem &SearchList;
    QVector<bool> ticks;
};
