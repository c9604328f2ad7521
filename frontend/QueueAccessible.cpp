#include "frontend/QueueAccessible.h"

#include "frontend/DownloadListModel.h"
#include "frontend/StatusDelegate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

namespace {

// How full the status cell's bar is drawn, in hundredths.
int progressOf(const QModelIndex &index)
{
    return qRound(statusLook(index.data(DownloadListModel::StatusCodeRole).toInt()).fraction * 100);
}

// A column's caption over the rows.
class HeaderCell : public QAccessibleInterface {
public:
    HeaderCell(QTreeView *view, int column) : m_view(view), m_column(column) {}

    int column() const { return m_column; }

    bool isValid() const override
    {
        return m_view && m_view->model() && m_column < m_view->model()->columnCount();
    }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return m_view->model()->headerData(m_column, Qt::Horizontal).toString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QHeaderView *header = m_view->header();
        if (!header->isVisible() || header->isSectionHidden(m_column))
            return {};
        const QPoint left = header->mapToGlobal(QPoint(header->sectionViewportPosition(m_column), 0));
        return {left, QSize(header->sectionSize(m_column), header->height())};
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = rect().isEmpty();
        return s;
    }

private:
    QPointer<QTreeView> m_view;
    int m_column;
};

// One cell of a row: its words and why the row failed come from the model;
// the status cell is also a value, the share its bar shows done.
class RowCell : public QAccessibleInterface,
                public QAccessibleTableCellInterface,
                public QAccessibleValueInterface,
                public QAccessibleActionInterface {
public:
    RowCell(QTreeView *view, const QModelIndex &index)
        : m_view(view), m_index(index), m_told(progressOf(index))
    {
    }

    QModelIndex index() const { return m_index; }

    // Whether the bar moved since a screen reader was last told.
    bool takeProgressMove()
    {
        const int now = progressOf(m_index);
        const bool moved = now != m_told;
        m_told = now;
        return moved;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        switch (t) {
        case QAccessible::TableCellInterface:
            return static_cast<QAccessibleTableCellInterface *>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface *>(this);
        case QAccessible::ValueInterface:
            return m_index.column() == DownloadListModel::Status
                       ? static_cast<QAccessibleValueInterface *>(this)
                       : nullptr;
        default:
            return nullptr;
        }
    }

    bool isValid() const override { return m_view && m_index.isValid(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return table(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return m_index.data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description: return m_index.data(Qt::AccessibleDescriptionRole).toString();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QRect shown = m_view->visualRect(m_index);
        if (!m_view->isVisible() || !shown.intersects(m_view->viewport()->rect()))
            return {};
        return shown.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = rect().isEmpty();
        s.focusable = m_view->focusPolicy() != Qt::NoFocus;
        s.focused = s.focusable && m_view->hasFocus() && m_view->currentIndex() == m_index;
        s.selectable = m_view->selectionMode() != QAbstractItemView::NoSelection;
        s.selected = isSelected();
        return s;
    }

    bool isSelected() const override
    {
        return m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        QAccessibleInterface *list = table();
        QAccessibleInterface *header = list ? list->child(m_index.column()) : nullptr;
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_index.column(); }
    int rowIndex() const override { return m_index.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return QAccessible::queryAccessibleInterface(m_view); }

    QVariant currentValue() const override { return progressOf(m_index); }
    void setCurrentValue(const QVariant &) override {} // shows progress, takes none
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

    // Toggle chooses the cell's row or lets it go, as a click with Ctrl does.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &actionName) override
    {
        QAccessibleInterface *list = table();
        if (actionName != toggleAction() || !list)
            return;
        if (isSelected())
            list->tableInterface()->unselectRow(m_index.row());
        else
            list->tableInterface()->selectRow(m_index.row());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTreeView> m_view;
    QPersistentModelIndex m_index;
    int m_told; // the progress a screen reader was last told of
};

// The list itself. Its children are numbered as the view numbers them in
// its focus and selection events: the column captions first, then each row
// from left to right.
class QueueAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit QueueAccessible(QTreeView *view) : QAccessibleWidget(view, QAccessible::Tree)
    {
        // From the model itself: the view leaves out its own notice of
        // changed data while its rows wait to be laid out again, as they
        // do just after a row has gone.
        m_dataChanged = QObject::connect(
            view->model(), &QAbstractItemModel::dataChanged, view,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (topLeft.column() <= DownloadListModel::Status
                    && DownloadListModel::Status <= bottomRight.column())
                    announceProgress(topLeft.row(), bottomRight.row());
            });
    }

    ~QueueAccessible() override
    {
        QObject::disconnect(m_dataChanged);
        for (QAccessible::Id id : std::as_const(m_headers))
            QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0)
            return nullptr;
        if (index < columns)
            return headerCell(index);
        return cellAt(index / columns - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->parent() != this)
            return -1;
        if (const auto *header = dynamic_cast<const HeaderCell *>(child))
            return header->column();
        if (const auto *cell = dynamic_cast<const RowCell *>(child))
            return cell->isValid()
                       ? (cell->index().row() + 1) * columnCount() + cell->index().column()
                       : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        if (view()->hasFocus() && current.isValid())
            return cellAt(current.row(), current.column());
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const QModelIndex index = model()->index(row, column, view()->rootIndex());
        if (!index.isValid())
            return nullptr;
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(m_cells.value(index)))
            return known;
        auto *cell = new RowCell(view(), index);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return int(selection()->selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &index : selection()->selectedIndexes())
            cells << cellAt(index.row(), index.column());
        return cells;
    }
    QString columnDescription(int column) const override
    {
        return model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return model()->columnCount(view()->rootIndex()); }
    int rowCount() const override { return model()->rowCount(view()->rootIndex()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (const QModelIndex &index : selection()->selectedColumns())
            columns << index.column();
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex &index : selection()->selectedRows())
            rows << index.row();
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        return selection()->isColumnSelected(column, view()->rootIndex());
    }
    bool isRowSelected(int row) const override
    {
        return selection()->isRowSelected(row, view()->rootIndex());
    }
    bool selectRow(int row) override
    {
        const QModelIndex index = model()->index(row, 0, view()->rootIndex());
        if (!index.isValid() || view()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        if (view()->selectionMode() == QAbstractItemView::SingleSelection)
            view()->clearSelection();
        selection()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectRow(int row) override
    {
        const QModelIndex index = model()->index(row, 0, view()->rootIndex());
        if (!index.isValid())
            return false;
        selection()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    // The list chooses whole rows, never columns.
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent *) override
    {
        // A cell follows its row as rows come and go; the cells of rows
        // that went go with them.
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (it.key().isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_cells.erase(it);
        }
    }

private:
    QTreeView *view() const { return static_cast<QTreeView *>(widget()); }
    QAbstractItemModel *model() const { return view()->model(); }
    QItemSelectionModel *selection() const { return view()->selectionModel(); }

    QAccessibleInterface *headerCell(int column) const
    {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(m_headers.value(column)))
            return known;
        auto *header = new HeaderCell(view(), column);
        m_headers.insert(column, QAccessible::registerAccessibleInterface(header));
        return header;
    }

    // A status cell a screen reader knows of says so when its bar moves;
    // one it never met is read as it is when it is reached.
    void announceProgress(int firstRow, int lastRow)
    {
        for (int row = firstRow; row <= lastRow; ++row) {
            const QModelIndex index =
                model()->index(row, DownloadListModel::Status, view()->rootIndex());
            auto *cell =
                static_cast<RowCell *>(QAccessible::accessibleInterface(m_cells.value(index)));
            if (!cell || !cell->takeProgressMove())
                continue;
            QAccessibleValueChangeEvent moved(cell, cell->currentValue());
            QAccessible::updateAccessibility(&moved);
        }
    }

    // By model index, so that a cell stays with its row when rows above it
    // come or go.
    mutable QHash<QPersistentModelIndex, QAccessible::Id> m_cells;
    mutable QHash<int, QAccessible::Id> m_headers;
    QMetaObject::Connection m_dataChanged;
};

QAccessibleInterface *queueAccessible(const QString &className, QObject *object)
{
    auto *view = qobject_cast<QTreeView *>(object);
    if (className == QLatin1String("QTreeView") && view
        && qobject_cast<DownloadListModel *>(view->model()))
        return new QueueAccessible(view);
    return nullptr;
}

} // namespace

void installQueueAccessible()
{
    QAccessible::installFactory(queueAccessible);
}
