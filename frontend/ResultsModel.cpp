#include "frontend/ResultsModel.h"

namespace {

// A row is one line: a title's line breaks show as blanks, as a web page
// shows them; the tooltip shows the title as it is.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}
} // namespace

ResultsModel::ResultsModel(ListVYKYTitem &list, QObject *parent)
    : QAbstractTableModel(parent), SearchList(list), ticks(list.size(), false)
{
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SearchList.size();
}

int ResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= SearchList.size())
        return {};
    const VYKYTitem &entry = SearchList.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == TitleColumn ? oneLine(entry.title) : entry.duration;
    case Qt::ToolTipRole:
        return index.column() == TitleColumn ? entry.title : entry.duration;
    case Qt::CheckStateRole:
        if (index.column() == TitleColumn)
            return ticks.at(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool ResultsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != TitleColumn
        || index.row() >= SearchList.size())
        return false;
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == TitleColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Five leading blanks leave room for the header's tick box.
    return section == TitleColumn ? QStringLiteral("     ") + tr("Title") : tr("Duration");
}

void ResultsModel::appendEntry(const VYKYTitem &item, int &counter)
{
    const int row = SearchList.size();
    beginInsertRows({}, row, row);
    appendItem(SearchList, counter, item);
    ticks.append(false);
    endInsertRows();
}

void ResultsModel::clearEntries()
{
    beginResetModel();
    SearchList.clear();
    ticks.clear();
    endResetModel();
}

bool ResultsModel::isChecked(int row) const
{
    return row >= 0 && row < ticks.size() && ticks.at(row);
}

void ResultsModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= ticks.size() || ticks.at(row) == checked)
        return;
    ticks[row] = checked;
    const QModelIndex cell = index(row, TitleColumn);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

void ResultsModel::setAllChecked(bool checked)
{
    if (ticks.isEmpty())
        return;
    ticks.fill(checked);
    emit dataChanged(index(0, TitleColumn), index(ticks.size() - 1, TitleColumn),
                     {Qt::CheckStateRole});
}

bool ResultsModel::anyChecked() const
{
    return ticks.contains(true);
}

QVector<int> ResultsModel::checkedRows() const
{
    QVector<int> rows;
    for (int i = 0; i < ticks.size(); ++i)
        if (ticks.at(i))
            rows.append(i);
    return rows;
}

void ResultsModel::removeCheckedRows()
{
    // From the bottom up, so the rows still to remove keep their numbers;
    // runs of neighbouring rows go in one step.
    int i = ticks.size() - 1;
    while (i >= 0) {
        if (!ticks.at(i)) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && ticks.at(first - 1))
            --first;
        beginRemoveRows({}, first, i);
        SearchList.remove(first, i - first + 1);
        ticks.remove(first, i - first + 1);
        endRemoveRows();
        i = first - 1;
    }
}
