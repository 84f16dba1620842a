/*
 * Exposes a TVelCheckFiles to Qt's accessibility layer as a table whose cells are made only when
 * asked for. TFileListAccessible maps a child index to a row and column, creates a
 * TFileCellAccessible on first request and keeps its registered id in FCells under that same
 * index. Every query goes through Columns or Rows, which call Watch to follow the list's current
 * model: a reset or a removal of rows or columns deletes all cells, and a data change of name
 * cells is announced as a checked-state change. Cells read everything live from the model and the
 * list, so a cell outside the current table reports itself invalid.
 */
#include "FileListAccessible.h"
#include "app/AccessibleFactory.h"

#include "CheckStates.h"
#include "VelCheckFiles12.h"

#include <QHeaderView>
#include <QPointer>
#include <QWindow>

namespace {

// One cell of the list, or one section of its header (row -1). No QObject of its own: it is
// registered with the accessibility cache, which owns it; the list's interface deletes it when
// the rows are made anew.
class TFileCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TFileCellAccessible(TVelCheckFiles* list, int row, int column)
        : FList(list)
        , FRow(row)
        , FColumn(column)
    {
    }

    bool isValid() const override
    {
        // Row -1 is the header. The QPointer turns null once the list is destroyed, so a cell kept
        // by a client after that answers as invalid instead of touching the list.
        return FList && FList->model() && FColumn >= 0 && FColumn < FList->model()->columnCount() && FRow >= -1
            && FRow < FList->model()->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FList); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return FRow < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return FRow < 0 ? FList->model()->headerData(FColumn, Qt::Horizontal).toString()
                            : Index().data(Qt::DisplayRole).toString();
        case QAccessible::Description:
            // The grey box says it to the eye: this entry's check cannot be changed.
            return FRow >= 0 && FColumn == 0 && State() == csExcluded ? QStringLiteral("locked") : QString();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (FRow < 0) {
            const QHeaderView* header = FList->header();
            if (header->isHidden() || header->isSectionHidden(FColumn))
                return {};
            // sectionViewportPosition already allows for horizontal scrolling; the rectangle is
            // then taken to screen coordinates through the header's viewport.
            const QRect r(header->sectionViewportPosition(FColumn), 0, header->sectionSize(FColumn), header->height());
            return QRect(header->viewport()->mapToGlobal(r.topLeft()), r.size());
        }
        const QRect r = FList->visualRect(Index());
        return QRect(FList->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (FRow < 0) {
            s.invisible = FList->header()->isHidden() || FList->header()->isSectionHidden(FColumn);
            return s;
        }
        const QModelIndex index = Index();
        const QRect r = FList->visualRect(index);
        // A cell scrolled out of the viewport, or one with an empty rectangle, counts as both
        // invisible and offscreen.
        if (r.isEmpty() || !FList->viewport()->rect().intersects(r))
            s.invisible = s.offscreen = true;
        s.selectable = s.focusable = true;
        s.selected = FList->selectionModel()->isSelected(index);
        s.focused = FList->hasFocus() && FList->currentIndex() == index;
        if (FColumn == 0) {
            s.checkable = Checkable();
            // Checked needs the boxes shown: with CheckBoxes off, a csChecked entry reads as not
            // checked.
            s.checked = FList->CheckBoxes() && State() == csChecked;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() && Checkable() ? QStringList {toggleAction()} : QStringList {};
    }
    void doAction(const QString& actionName) override
    {
        // Checked again when the action runs, since the rows may have been made anew after the
        // client read actionNames.
        if (actionName == toggleAction() && isValid() && Checkable())
            FList->ToggleFileCheck(FRow);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QModelIndex Index() const { return FList->model()->index(FRow, FColumn); }
    // The entry's state while its records are the view's (nothing while a read runs).
    int State() const
    {
        const QVariant state = FList->model()->index(FRow, 0).data(Qt::UserRole);
        // While a read runs the model answers nothing, so the entry reads as having no box and is
        // not checkable.
        return state.isValid() ? state.toInt() : csNoCheckBox;
    }
    // A box the user can change: shown, on the name cell, of an entry that is not locked.
    bool Checkable() const
    {
        if (FRow < 0 || FColumn != 0 || !FList->CheckBoxes())
            return false;
        const int state = State();
        return state == csUnchecked || state == csChecked;
    }

    QPointer<TVelCheckFiles> FList;
    int FRow;
    int FColumn;
};

} // namespace

TFileListAccessible::TFileListAccessible(TVelCheckFiles* list)
    : QAccessibleWidget(list, QAccessible::Table)
{
}

void TFileListAccessible::Watch() const
{
    // The interface may be made while the list is being built, before it has its model.
    QAbstractItemModel* model = List()->model();
    // Called from every query, so the usual case costs one pointer comparison; a new model, or the
    // old one destroyed (the QPointer turned null), falls through.
    if (model == FWatched)
        return;
    DropCells();
    // Replacing the context object destroys the old one, which ends every connection to the
    // previous model.
    FWatch = std::make_unique<QObject>();
    FWatched = model;
    if (!model)
        return;
    QObject* watch = FWatch.get();
    auto drop = [this] { DropCells(); };
    QObject::connect(model, &QAbstractItemModel::modelReset, watch, drop);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, watch, drop);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, watch, drop);
    QObject::connect(model, &QAbstractItemModel::dataChanged, watch,
        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) { StatesChanged(topLeft, bottomRight); });
}

TFileListAccessible::~TFileListAccessible()
{
    // The connections end first, so no model signal reaches this object while it is being
    // destroyed and its cells are deleted.
    FWatch.reset();
    DropCells();
}

TVelCheckFiles* TFileListAccessible::List() const
{
    return static_cast<TVelCheckFiles*>(widget());
}

int TFileListAccessible::Columns() const
{
    Watch();
    return FWatched ? FWatched->columnCount() : 0;
}

int TFileListAccessible::Rows() const
{
    Watch();
    return FWatched ? FWatched->rowCount() : 0;
}

void TFileListAccessible::DropCells() const
{
    for (const QAccessible::Id id : std::as_const(FCells))
        QAccessible::deleteAccessibleInterface(id);
    FCells.clear();
}

QAccessibleInterface* TFileListAccessible::Cell(int row, int column) const
{
    const int columns = Columns();
    // Row -1 is allowed for the header sections. Columns runs Watch first, so the cells of an old
    // model are gone before the key is formed.
    if (column < 0 || column >= columns || row < -1 || row >= Rows())
        return nullptr;
    // This is the same numbering as the child indexes: with 3 columns, the header's third section
    // (row -1, column 2) is key 2, and row 0, column 0 is key 3.
    const qint64 key = static_cast<qint64>(row + 1) * columns + column;
    if (const auto it = FCells.constFind(key); it != FCells.constEnd())
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(*it))
            return cell;
    auto* cell = new TFileCellAccessible(List(), row, column);
    // The cache owns the cell from here; DropCells deletes it by its id.
    FCells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int TFileListAccessible::childCount() const
{
    // The header counts whether shown or not, as in the views' own numbering.
    return (Rows() + 1) * Columns();
}

QAccessibleInterface* TFileListAccessible::child(int index) const
{
    const int columns = Columns();
    if (index < 0 || columns == 0)
        return nullptr;
    // The first row of children is the header: with 3 columns, index 5 gives row 5 / 3 - 1 = 0,
    // column 2, and index 1 gives row -1, column 1. Indexes past the table get nullptr from Cell.
    return Cell(index / columns - 1, index % columns);
}

int TFileListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    for (auto it = FCells.constBegin(); it != FCells.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return child->isValid() ? static_cast<int>(it.key()) : -1;
    return -1;
}

QAccessibleInterface* TFileListAccessible::childAt(int x, int y) const
{
    const TVelCheckFiles* list = List();
    // Screen coordinates are mapped to the viewport's; a point where the view finds no item gives
    // nullptr.
    const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TFileListAccessible::focusChild() const
{
    const TVelCheckFiles* list = List();
    const QModelIndex current = list->currentIndex();
    return list->hasFocus() && current.isValid() ? Cell(current.row(), current.column()) : nullptr;
}

void TFileListAccessible::StatesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) const
{
    // A change that does not start at column 0 touches no name cell, and with no cells made, no
    // client has asked about any.
    if (topLeft.column() > 0 || FCells.isEmpty())
        return;
    const int columns = Columns();
    // Only the name cells someone has asked about have someone to tell; a change of every row
    // of a large folder is not walked row by row.
    QList<QAccessibleInterface*> told;
    for (auto it = FCells.constBegin(); it != FCells.constEnd(); ++it) {
        // Keys decode as in Cell: key / columns - 1 is the row, and key % columns == 0 marks a
        // name cell.
        const qint64 row = it.key() / columns - 1;
        if (it.key() % columns == 0 && row >= topLeft.row() && row <= bottomRight.row())
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(it.value()))
                told << cell;
    }
    QAccessible::State changed;
    // Only the checked flag is named as changed; texts and other states are read live when asked.
    changed.checked = true;
    // Collected before any event goes out, since clients handling the events may ask for cells,
    // and Cell inserts into FCells.
    for (QAccessibleInterface* cell : told) {
        QAccessibleStateChangeEvent event(cell, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void InstallFileListAccessibility()
{
    // Qt then creates a TFileListAccessible for each TVelCheckFiles whose interface is asked for.
    InstallAccessibleFactory<TVelCheckFiles, TFileListAccessible>();
}
