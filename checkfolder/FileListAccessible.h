#pragma once
// What screen readers and other assistive technologies see of a TVelCheckFiles: a table laid out
// as Qt's own item views number it in their focus and selection events (the header's sections
// first, then the cells row by row: child (row + 1) * columns + column). A row's name cell is
// checkable while its box is shown and the entry can be changed, and checked when the box is;
// a locked entry is described as "locked". The name cell's toggle action does what a click on
// the box does (TVelCheckFiles::ToggleFileCheck): the folder in a linked tree follows. Check
// changes are announced as state changes of the name cells.
//
// GUI thread only.

#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <memory>

class TVelCheckFiles;

class TFileListAccessible : public QAccessibleWidget {
public:
    explicit TFileListAccessible(TVelCheckFiles* list);
    ~TFileListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The cell of a row and column (row -1: the column's header), created on first use and kept
    // until the rows are made anew; nullptr outside the table.
    QAccessibleInterface* Cell(int row, int column) const;

private:
    TVelCheckFiles* List() const;
    int Columns() const;
    int Rows() const;
    // Follows the list's model (connections, and no cells of another model's rows).
    void Watch() const;
    void DropCells() const;
    void StatesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) const;

    mutable std::unique_ptr<QObject> FWatch; // the context of the connections: they end with this
    mutable QPointer<QAbstractItemModel> FWatched;
    mutable QHash<qint64, QAccessible::Id> FCells; // (row + 1) * columns + column -> cell
};

// Makes every TVelCheckFiles use TFileListAccessible (once per program).
void InstallFileListAccessibility();
