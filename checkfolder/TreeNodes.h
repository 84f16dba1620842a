#pragma once
// TTreeNodes: the nodes of a folder tree (the tree's "Items") and the item model a QTreeView
// shows them through. It owns every node.
//
// The model has one column. Roles: DisplayRole / EditRole the caption, DecorationRole the icon
// of ImageIndex, CheckStateRole the check state for nodes with a box (so screen readers read
// it), and the node's numbers under StateRole, ImageIndexRole, SelectedIndexRole and
// OverlayIndexRole. Caption editing through setData is allowed while Editable().
//
// Change signals follow the tree: a row is inserted, removed, sorted or changed under its own
// parent, and a batch of state changes (BeginStateBatch / EndStateBatch) is announced as one
// dataChanged per parent whose children changed, never as one range across parents.
//
// GUI thread only.

#include "TreeNode.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TTreeNodeView;

class TTreeNodes : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        StateRole = Qt::UserRole + 1,
        ImageIndexRole,
        SelectedIndexRole,
        OverlayIndexRole,
    };

    explicit TTreeNodes(QObject* parent = nullptr);
    ~TTreeNodes() override;

    // Every node, expanded or not.
    int Count() const;
    // The node at an absolute index (tree order), nullptr out of range.
    TTreeNode* Item(int absoluteIndex) const;
    TTreeNode* GetFirstNode() const { return FTop.empty() ? nullptr : FTop.front().get(); }
    // The last node in tree order (the deepest last one).
    TTreeNode* GetLastNode() const;
    int TopCount() const { return static_cast<int>(FTop.size()); }
    TTreeNode* TopItem(int index) const;

    // Adds a node as the last child of parent (nullptr: as the last top-level node).
    TTreeNode* AddChild(TTreeNode* parent, const QString& text, PItemIdList data = nullptr);
    // A node for parent that is not yet added: it may be set up (its Parent() is parent) and is
    // then added, with others, by AppendChildren in one insertion.
    std::unique_ptr<TTreeNode> NewNode(TTreeNode* parent, const QString& text, PItemIdList data = nullptr);
    void AppendChildren(TTreeNode* parent, std::vector<std::unique_ptr<TTreeNode>> nodes);
    // Deletes a node and its descendants.
    void Delete(TTreeNode* node);
    // Deletes every node.
    void Clear();

    // Sorts parent's children (nullptr: the top-level nodes), one level: by caption, ignoring
    // case by the locale's rules (the tree control's own sort), or by a comparison giving <0, 0
    // or >0. Both are stable.
    void AlphaSort(TTreeNode* parent);
    void CustomSort(TTreeNode* parent, const std::function<int(TTreeNode*, TTreeNode*)>& compare);

    // Nodes in state csChecked, kept as states change (so counting costs nothing).
    int CheckedCount() const { return FCheckedCount; }

    // While a batch is open, state changes are collected and announced by the outermost
    // EndStateBatch, once per parent whose children changed.
    void BeginStateBatch();
    void EndStateBatch();

    // While updating (nested calls count), the view does not repaint: a batch of node changes is
    // drawn once, at the end.
    void BeginUpdate();
    void EndUpdate();

    QModelIndex IndexOf(const TTreeNode* node) const;
    static TTreeNode* NodeOf(const QModelIndex& index);

    void SetView(TTreeNodeView* view) { FView = view; }
    TTreeNodeView* View() const { return FView; }
    bool Editable() const { return FEditable; }
    void SetEditable(bool value) { FEditable = value; }

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    friend class TTreeNode;
    std::vector<std::unique_ptr<TTreeNode>>& ChildrenOf(TTreeNode* parent);
    const std::vector<std::unique_ptr<TTreeNode>>& ChildrenOf(const TTreeNode* parent) const;
    void Changed(TTreeNode* node, const QList<int>& roles);
    void StateChanged(TTreeNode* node, int oldState);
    void SortChildren(TTreeNode* parent, const std::function<bool(TTreeNode*, TTreeNode*)>& less, bool stable);
    void Reorder(TTreeNode* parent, std::vector<std::unique_ptr<TTreeNode>> sorted);
    void StructureChanged() { FFlatDirty = true; }
    void RebuildFlat() const;
    static int CountChecked(const TTreeNode* node);

    std::vector<std::unique_ptr<TTreeNode>> FTop;
    TTreeNodeView* FView = nullptr;
    int FCheckedCount = 0;
    int FBatchDepth = 0;
    QHash<TTreeNode*, std::pair<int, int>> FBatchRows; // parent -> first, last changed row
    bool FBatchHasTop = false;
    std::pair<int, int> FBatchTopRows {0, 0};
    int FUpdateDepth = 0;
    bool FEditable = false;
    mutable bool FFlatDirty = true;
    mutable std::vector<TTreeNode*> FFlat;
};

// Holds an update (BeginUpdate / EndUpdate) or a state batch (BeginStateBatch / EndStateBatch)
// of a TTreeNodes open for the life of a scope.
class TTreeNodesScope {
public:
    using TCall = void (TTreeNodes::*)();
    TTreeNodesScope(TTreeNodes& items, TCall begin, TCall end)
        : FItems(items)
        , FEnd(end)
    {
        (FItems.*begin)();
    }
    ~TTreeNodesScope() { (FItems.*FEnd)(); }
    TTreeNodesScope(const TTreeNodesScope&) = delete;
    TTreeNodesScope& operator=(const TTreeNodesScope&) = delete;

private:
    TTreeNodes& FItems;
    TCall FEnd;
};
