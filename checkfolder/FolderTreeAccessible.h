#pragma once
// What screen readers and other assistive technologies see of a TVelCheckFolder: a tree whose
// children are the rows on show (expanded order, after the hidden header, as Qt's own views
// number them in their focus events), each a tree item with its caption as name. A folder with
// a check box is checkable, and checked or partly checked (mixed) as its box shows; an excluded
// folder is described as "excluded". A checkable item's toggle action does what a click on its
// box does (TVelCheckFolder::ClickCheckBox), propagation included; Space does the same on the
// selected folder. Check changes are announced as state changes of the items.
//
// GUI thread only.

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>

#include <memory>
#include <vector>

class TTreeNode;
class TVelCheckFolder;

class TFolderTreeAccessible : public QAccessibleWidget {
public:
    explicit TFolderTreeAccessible(TVelCheckFolder* tree);
    ~TFolderTreeAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The item of a row's index (created on first use, kept while its node lives); nullptr for
    // an invalid index.
    QAccessibleInterface* Item(const QModelIndex& index) const;

private:
    TVelCheckFolder* Tree() const;
    const std::vector<QPersistentModelIndex>& Rows() const;
    void RowsChanged();
    void NodesGone();
    void StatesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    std::unique_ptr<QObject> FWatch; // the context of the connections: they end with this
    mutable std::vector<QPersistentModelIndex> FRows;
    mutable bool FRowsValid = false;
    mutable QHash<const TTreeNode*, QAccessible::Id> FItems;
};

// Makes every TVelCheckFolder use TFolderTreeAccessible (once per program).
void InstallFolderTreeAccessibility();
