/*
 * Exposes the folder tree to Qt's accessibility layer. The tree's interface lists the header as
 * child 0, then every row that indexBelow reaches; these rows are cached in FRows until a model
 * signal, or an expand or collapse, marks the cache stale. Item creates each row's interface on
 * first use and registers it with the accessibility cache. FItems remembers its Id by node
 * address, so a node keeps one item across queries. Items hold a QPointer to the tree and a
 * persistent index, so they turn invalid once either goes. NodesGone and the destructor unregister
 * them.
 */
#include "FolderTreeAccessible.h"
#include "app/AccessibleFactory.h"

#include "CheckStates.h"
#include "TreeNodes.h"
#include "VelCheckFolder12.h"
#include "shell/ShellConstants.h"

#include <QHeaderView>
#include <QPointer>
#include <QWindow>

namespace {

// One row of the tree: no QObject of its own, so it is registered with the accessibility
// cache, which owns it; the tree's interface deletes it when its node goes.
class TFolderItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TFolderItemAccessible(TVelCheckFolder* tree, const QModelIndex& index)
        : FTree(tree)
        , FIndex(index)
    {
    }

    // Most queries check this first and answer empty or invalid when the tree or the row has gone.
    bool isValid() const override { return FTree && FIndex.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FTree ? FTree->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FTree); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: return FIndex.data(Qt::DisplayRole).toString();
        case QAccessible::Description:
            // The checkerboard box says it to the eye: this folder is never checked; the emblem
            // says that it is a link.
            if (State() != csExcluded)
                return {};
            // The node's link attribute chooses between the two descriptions.
            return TTreeNodes::NodeOf(FIndex)->ShellAttributes() & SFGAO_LINK ? QStringLiteral("excluded link")
                                                                              : QStringLiteral("excluded");
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = FTree->visualRect(FIndex);
        // visualRect is in viewport coordinates, while accessibility expects screen coordinates.
        return QRect(FTree->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QRect r = FTree->visualRect(FIndex);
        // Rows with an empty rectangle, or scrolled out of the viewport, are reported as invisible
        // and offscreen.
        if (r.isEmpty() || !FTree->viewport()->rect().intersects(r))
            s.invisible = s.offscreen = true;
        s.selectable = s.focusable = true;
        s.selected = FTree->selectionModel()->isSelected(FIndex);
        s.focused = FTree->hasFocus() && FTree->currentIndex() == FIndex;
        s.expandable = FTree->model()->hasChildren(FIndex);
        s.expanded = FTree->isExpanded(FIndex);
        const int state = State();
        s.checkable = Checkable();
        s.checked = state == csChecked;
        // Excluded and other states leave both checked and mixed unset.
        s.checkStateMixed = state == csPartlyChecked;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // Items that cannot be toggled list no action at all.
        return isValid() && Checkable() ? QStringList {toggleAction()} : QStringList {};
    }
    void doAction(const QString& actionName) override
    {
        // Validity and checkability are tested again, since the row may change between listing the
        // action and running it.
        if (actionName == toggleAction() && isValid() && Checkable())
            FTree->ClickCheckBox(TTreeNodes::NodeOf(FIndex));
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return actionName == toggleAction() ? QStringList {QStringLiteral("Space")} : QStringList {};
    }

private:
    int State() const { return FIndex.data(TTreeNodes::StateRole).toInt(); }
    // A box the user can change: shown, and not excluded.
    bool Checkable() const
    {
        const int state = State();
        // While check boxes are hidden, no item is checkable, whatever its state.
        return FTree->CheckBoxes() && (state == csUnchecked || state == csChecked || state == csPartlyChecked);
    }

    QPointer<TVelCheckFolder> FTree;
    QPersistentModelIndex FIndex;
};

} // namespace

TFolderTreeAccessible::TFolderTreeAccessible(TVelCheckFolder* tree)
    : QAccessibleWidget(tree, QAccessible::Tree)
    , FWatch(std::make_unique<QObject>())
{
    QAbstractItemModel* model = &tree->Items();
    QObject* watch = FWatch.get();
    auto rows = [this] { RowsChanged(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, watch, rows);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, watch, rows);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, watch, rows);
    QObject::connect(tree, &QTreeView::expanded, watch, rows);
    QObject::connect(tree, &QTreeView::collapsed, watch, rows);
    // Removals and resets may free nodes, so unlike the other signals these also purge stale item
    // interfaces.
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, watch, [this] { NodesGone(); });
    QObject::connect(model, &QAbstractItemModel::modelReset, watch, [this] { NodesGone(); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, watch,
        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            StatesChanged(topLeft, bottomRight, roles);
        });
}

TFolderTreeAccessible::~TFolderTreeAccessible()
{
    // The connections end before the items are deleted, so no signal reaches this object during
    // teardown.
    FWatch.reset();
    for (const QAccessible::Id id : std::as_const(FItems))
        QAccessible::deleteAccessibleInterface(id);
}

TVelCheckFolder* TFolderTreeAccessible::Tree() const
{
    return static_cast<TVelCheckFolder*>(widget());
}

void TFolderTreeAccessible::RowsChanged()
{
    FRowsValid = false;
}

void TFolderTreeAccessible::NodesGone()
{
    FRowsValid = false;
    // Items of deleted nodes go; their nodes' addresses may be taken by new ones.
    for (auto it = FItems.begin(); it != FItems.end();) {
        QAccessibleInterface* item = QAccessible::accessibleInterface(*it);
        if (!item || !item->isValid()) {
            QAccessible::deleteAccessibleInterface(*it);
            it = FItems.erase(it);
        } else {
            ++it;
        }
    }
}

const std::vector<QPersistentModelIndex>& TFolderTreeAccessible::Rows() const
{
    if (!FRowsValid) {
        FRows.clear();
        const TVelCheckFolder* tree = Tree();
        // indexBelow steps through the rows on show in display order, skipping collapsed subtrees,
        // and gives an invalid index after the last row.
        for (QModelIndex i = tree->model()->index(0, 0); i.isValid(); i = tree->indexBelow(i))
            FRows.emplace_back(i);
        FRowsValid = true;
    }
    return FRows;
}

QAccessibleInterface* TFolderTreeAccessible::Item(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    const TTreeNode* node = TTreeNodes::NodeOf(index);
    // A stale entry for this node address is unregistered and replaced by a fresh item below.
    if (const auto it = FItems.constFind(node); it != FItems.constEnd()) {
        QAccessibleInterface* item = QAccessible::accessibleInterface(*it);
        if (item && item->isValid())
            return item;
        QAccessible::deleteAccessibleInterface(*it);
        FItems.remove(node);
    }
    auto* item = new TFolderItemAccessible(Tree(), index);
    // Registering hands ownership to the cache; the Id kept here is what NodesGone and the
    // destructor delete.
    FItems.insert(node, QAccessible::registerAccessibleInterface(item));
    return item;
}

int TFolderTreeAccessible::childCount() const
{
    // The header counts as child 0, so 3 rows give a count of 4.
    return 1 + static_cast<int>(Rows().size());
}

QAccessibleInterface* TFolderTreeAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(Tree()->header());
    const auto& rows = Rows();
    // Row children are numbered from 1. With 3 rows, child(3) is rows[2], while child(4) and
    // negative indices give nullptr.
    if (index < 1 || index > static_cast<int>(rows.size()))
        return nullptr;
    return Item(rows[index - 1]);
}

int TFolderTreeAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    if (child->object() == Tree()->header())
        return 0;
    const auto& rows = Rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Only items already created can match, so a child not in FItems gives -1.
        const auto it = FItems.constFind(TTreeNodes::NodeOf(rows[r]));
        if (it != FItems.constEnd() && QAccessible::accessibleInterface(*it) == child)
            return static_cast<int>(r) + 1;
    }
    return -1;
}

QAccessibleInterface* TFolderTreeAccessible::childAt(int x, int y) const
{
    const TVelCheckFolder* tree = Tree();
    // The screen point is mapped into the viewport. Off any row, indexAt gives an invalid index,
    // which Item turns into nullptr.
    return Item(tree->indexAt(tree->viewport()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* TFolderTreeAccessible::focusChild() const
{
    const TVelCheckFolder* tree = Tree();
    // While the tree lacks focus, no item is reported as focused.
    return tree->hasFocus() ? Item(tree->currentIndex()) : nullptr;
}

void TFolderTreeAccessible::StatesChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // An empty roles list means every role may have changed, so it is handled like a change of
    // StateRole.
    if (!roles.isEmpty() && !roles.contains(TTreeNodes::StateRole))
        return;
    QAccessible::State changed;
    changed.checked = true;
    changed.checkStateMixed = true;
    // The changed rows share topLeft's parent; siblingAtRow keeps topLeft's column.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = topLeft.siblingAtRow(row);
        const auto it = FItems.constFind(TTreeNodes::NodeOf(index));
        if (it == FItems.constEnd())
            continue; // no one has asked about it: no one to tell
        if (QAccessibleInterface* item = QAccessible::accessibleInterface(*it)) {
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void InstallFolderTreeAccessibility()
{
    // Registers the factory so that every TVelCheckFolder gets this interface.
    InstallAccessibleFactory<TVelCheckFolder, TFolderTreeAccessible>();
}
