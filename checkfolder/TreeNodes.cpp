/*
 * Nodes live in nested vectors of unique_ptr (FTop for the top level), and each node's FIndex is
 * its row, so a model index is (FIndex, 0, node pointer). A flat list in tree order is rebuilt
 * lazily after StructureChanged and serves Count, Item and AbsoluteIndex. Insertions, deletions
 * and sorts wrap the vector changes in Qt's begin/end or layout signals. FCheckedCount follows
 * every add, delete and state change, and a state batch collects one row range per parent and
 * announces them all at the outermost EndStateBatch.
 */
#include "TreeNodes.h"
#include "CheckStates.h"

#include "TreeNodeView.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"
#include "shell/ShellImageList.h"

#include <algorithm>

using namespace rtl;

TTreeNodes::TTreeNodes(QObject* parent)
    : QAbstractItemModel(parent)
{
}

TTreeNodes::~TTreeNodes() = default;

std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::ChildrenOf(TTreeNode* parent)
{
    return parent ? parent->FChildren : FTop;
}

const std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::ChildrenOf(const TTreeNode* parent) const
{
    return parent ? parent->FChildren : FTop;
}

void TTreeNodes::RebuildFlat() const
{
    FFlat.clear();
    for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) {
        n->FAbsoluteIndex = static_cast<int>(FFlat.size());
        FFlat.push_back(n);
    }
    FFlatDirty = false;
}

int TTreeNodes::Count() const
{
    if (FFlatDirty)
        RebuildFlat();
    return static_cast<int>(FFlat.size());
}

TTreeNode* TTreeNodes::Item(int absoluteIndex) const
{
    if (FFlatDirty)
        RebuildFlat();
    if (absoluteIndex < 0 || absoluteIndex >= static_cast<int>(FFlat.size()))
        return nullptr;
    return FFlat[static_cast<std::size_t>(absoluteIndex)];
}

TTreeNode* TTreeNodes::GetLastNode() const
{
    if (FTop.empty())
        return nullptr;
    // Follows last children down from the last top-level node, which is the last node in tree
    // order.
    TTreeNode* n = FTop.back().get();
    while (TTreeNode* last = n->GetLastChild())
        n = last;
    return n;
}

TTreeNode* TTreeNodes::TopItem(int index) const
{
    if (index < 0 || index >= TopCount())
        return nullptr;
    return FTop[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<TTreeNode> TTreeNodes::NewNode(TTreeNode* parent, const QString& text, PItemIdList data)
{
    // The node is not added yet (FIndex -1): its setters emit nothing and its state is not counted
    // until AppendChildren counts its whole subtree.
    std::unique_ptr<TTreeNode> node(new TTreeNode(this, parent));
    node->FText = text;
    node->FData = data;
    return node;
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const QString& text, PItemIdList data)
{
    std::vector<std::unique_ptr<TTreeNode>> one;
    // Goes through AppendChildren so that a single add emits the same signals and counts the same
    // way.
    one.push_back(NewNode(parent, text, data));
    TTreeNode* node = one.front().get();
    AppendChildren(parent, std::move(one));
    return node;
}

void TTreeNodes::AppendChildren(TTreeNode* parent, std::vector<std::unique_ptr<TTreeNode>> nodes)
{
    if (nodes.empty())
        return;
    auto& children = ChildrenOf(parent);
    // New rows follow the existing ones: with 3 children, 2 new nodes are announced as rows 3 to
    // 4.
    const int first = static_cast<int>(children.size());
    beginInsertRows(IndexOf(parent), first, first + static_cast<int>(nodes.size()) - 1);
    children.reserve(children.size() + nodes.size());
    for (auto& node : nodes) {
        node->FParent = parent;
        node->FIndex = static_cast<int>(children.size());
        // Counts the checked nodes of the whole subtree, since nodes set up before the add were
        // not counted.
        FCheckedCount += CountChecked(node.get());
        children.push_back(std::move(node));
    }
    // Set directly, without dataChanged: the row insertion already tells the view that the parent
    // has children.
    if (parent)
        parent->FHasChildren = true;
    // The flat list is marked stale before endInsertRows, so views reacting to the signal get
    // fresh absolute indexes.
    StructureChanged();
    endInsertRows();
}

int TTreeNodes::CountChecked(const TTreeNode* node)
{
    int count = node->FStateIndex == csChecked ? 1 : 0;
    for (const auto& child : node->FChildren)
        count += CountChecked(child.get());
    return count;
}

void TTreeNodes::Delete(TTreeNode* node)
{
    // Ignores null, not-yet-added nodes and nodes of another model.
    if (!node || node->FIndex < 0 || node->FOwner != this)
        return;
    TTreeNode* parent = node->FParent;
    auto& siblings = ChildrenOf(parent);
    const int row = node->FIndex;
    beginRemoveRows(IndexOf(parent), row, row);
    // Subtracts the checked nodes of the whole subtree, which is destroyed with the node.
    FCheckedCount -= CountChecked(node);
    if (FBatchDepth > 0) { // a batch must not name a parent that is gone
        for (auto it = FBatchRows.begin(); it != FBatchRows.end();)
            it = (it.key() == node || it.key()->HasAsParent(node)) ? FBatchRows.erase(it) : std::next(it);
    }
    siblings.erase(siblings.begin() + row);
    // Later siblings move up a row, so their FIndex is renumbered from the removed row on.
    for (std::size_t i = static_cast<std::size_t>(row); i < siblings.size(); ++i)
        siblings[i]->FIndex = static_cast<int>(i);
    StructureChanged();
    endRemoveRows();
}

void TTreeNodes::Clear()
{
    // A reset drops every node, count and pending batch range; FBatchDepth is kept, so an open
    // batch still closes normally.
    beginResetModel();
    FTop.clear();
    FCheckedCount = 0;
    FBatchRows.clear();
    FBatchHasTop = false;
    StructureChanged();
    endResetModel();
}

void TTreeNodes::AlphaSort(TTreeNode* parent)
{
    SortChildren(
        parent, [](TTreeNode* a, TTreeNode* b) { return AnsiCompareText(a->Text(), b->Text()) < 0; }, true);
}

void TTreeNodes::CustomSort(TTreeNode* parent, const std::function<int(TTreeNode*, TTreeNode*)>& compare)
{
    // An insertion sort: a comparison need not be a strict order (CompareDrives is not), and
    // the lists sorted this way are short.
    SortChildren(
        parent, [&compare](TTreeNode* a, TTreeNode* b) { return compare(a, b) < 0; }, false);
}

void TTreeNodes::SortChildren(
    TTreeNode* parent, const std::function<bool(TTreeNode*, TTreeNode*)>& less, bool strictOrder)
{
    auto& children = ChildrenOf(parent);
    if (children.size() < 2)
        return;
    // The children are moved out into sorted, which owns them during the sort; Reorder puts them
    // back.
    std::vector<std::unique_ptr<TTreeNode>> sorted = std::move(children);
    children.clear();
    auto byNode = [&less](const std::unique_ptr<TTreeNode>& a, const std::unique_ptr<TTreeNode>& b) {
        return less(a.get(), b.get());
    };
    if (strictOrder) {
        std::stable_sort(sorted.begin(), sorted.end(), byNode);
    } else {
        // A node moves left only while strictly less than its left neighbour, so equal nodes keep
        // their order and each comparison is between neighbours.
        for (std::size_t i = 1; i < sorted.size(); ++i)
            for (std::size_t j = i; j > 0 && byNode(sorted[j], sorted[j - 1]); --j)
                std::swap(sorted[j], sorted[j - 1]);
    }
    Reorder(parent, std::move(sorted));
}

void TTreeNodes::Reorder(TTreeNode* parent, std::vector<std::unique_ptr<TTreeNode>> sorted)
{
    QList<QPersistentModelIndex> parents;
    if (parent)
        parents << IndexOf(parent);
    emit layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes (the current node, expanded rows) of the moved children follow them.
    const QModelIndexList before = persistentIndexList();
    auto& children = ChildrenOf(parent);
    children = std::move(sorted);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->FIndex = static_cast<int>(i);
    QModelIndexList from, to;
    for (const QModelIndex& index : before) {
        TTreeNode* node = NodeOf(index);
        // Only the sorted parent's children change rows; persistent indexes elsewhere stay as they
        // are.
        if (node && node->FParent == parent) {
            from << index;
            to << createIndex(node->FIndex, index.column(), node);
        }
    }
    changePersistentIndexList(from, to);
    StructureChanged();
    emit layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

void TTreeNodes::BeginStateBatch()
{
    ++FBatchDepth;
}

void TTreeNodes::EndStateBatch()
{
    // An End without a Begin is ignored; nested Ends only lower the depth.
    if (FBatchDepth == 0 || --FBatchDepth > 0)
        return;
    static const QList<int> roles {StateRole, Qt::CheckStateRole};
    // FBatchRows is emptied before any signal, and the depth is already 0, so changes made while
    // handling the signals are announced at once.
    const auto pending = std::exchange(FBatchRows, {});
    // Rows deleted while the batch was open may have shortened a range.
    auto announce = [this](const QModelIndex& parentIndex, std::pair<int, int> rows) {
        rows.second = std::min(rows.second, rowCount(parentIndex) - 1);
        if (rows.first <= rows.second)
            emit dataChanged(index(rows.first, 0, parentIndex), index(rows.second, 0, parentIndex), roles);
    };
    // The top-level range is announced first, under the invalid parent index, and its flag is
    // reset.
    if (std::exchange(FBatchHasTop, false))
        announce({}, FBatchTopRows);
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        announce(IndexOf(it.key()), it.value());
}

void TTreeNodes::BeginUpdate()
{
    // Only the outermost Begin tells the view: after two Begins and one End, the view still holds
    // its repaint.
    if (FUpdateDepth++ == 0 && FView)
        FView->SetNodesUpdating(true);
}

void TTreeNodes::EndUpdate()
{
    if (FUpdateDepth == 0)
        return;
    if (--FUpdateDepth == 0 && FView)
        FView->SetNodesUpdating(false);
}

void TTreeNodes::Changed(TTreeNode* node, const QList<int>& roles)
{
    if (node->FIndex < 0)
        return; // not added yet: nobody shows it
    const QModelIndex i = IndexOf(node);
    emit dataChanged(i, i, roles);
}

void TTreeNodes::StateChanged(TTreeNode* node, int oldState)
{
    if (node->FIndex < 0)
        return; // counted when it is added
    // Adds the difference: unchecked to checked is +1, checked to partly checked -1, partly
    // checked to unchecked 0.
    FCheckedCount += (node->FStateIndex == csChecked ? 1 : 0) - (oldState == csChecked ? 1 : 0);
    if (FBatchDepth == 0) {
        Changed(node, {StateRole, Qt::CheckStateRole});
        return;
    }
    const int row = node->FIndex;
    // One range per parent covers every changed row: changes at rows 5 then 2 give 2 to 5,
    // unchanged rows between included.
    auto widen = [row](std::pair<int, int>& rows) {
        rows.first = std::min(rows.first, row);
        rows.second = std::max(rows.second, row);
    };
    // Top-level nodes have no parent to key the hash with, so their range is kept apart.
    if (!node->FParent) {
        if (FBatchHasTop)
            widen(FBatchTopRows);
        else
            FBatchTopRows = {row, row};
        FBatchHasTop = true;
        return;
    }
    auto it = FBatchRows.find(node->FParent);
    if (it == FBatchRows.end())
        FBatchRows.insert(node->FParent, {row, row});
    else
        widen(it.value());
}

QModelIndex TTreeNodes::IndexOf(const TTreeNode* node) const
{
    if (!node || node->FIndex < 0)
        return {};
    // The internal pointer is the node itself, which NodeOf reads back; createIndex takes a
    // non-const pointer.
    return createIndex(node->FIndex, 0, const_cast<TTreeNode*>(node));
}

TTreeNode* TTreeNodes::NodeOf(const QModelIndex& index)
{
    return static_cast<TTreeNode*>(index.internalPointer());
}

QModelIndex TTreeNodes::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 exists, and a parent in another column has no rows.
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const auto& children = ChildrenOf(parent.isValid() ? NodeOf(parent) : nullptr);
    if (row >= static_cast<int>(children.size()))
        return {};
    return createIndex(row, 0, children[static_cast<std::size_t>(row)].get());
}

QModelIndex TTreeNodes::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    // A top-level node's parent is nullptr, which IndexOf turns into the invalid index.
    return IndexOf(NodeOf(child)->FParent);
}

int TTreeNodes::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(ChildrenOf(parent.isValid() ? NodeOf(parent) : nullptr).size());
}

int TTreeNodes::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() && parent.column() != 0 ? 0 : 1;
}

bool TTreeNodes::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return !FTop.empty();
    // True while FHasChildren is set even with no children loaded, so the view shows an expand
    // button before loading.
    return parent.column() == 0 && NodeOf(parent)->HasChildren();
}

QVariant TTreeNodes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TTreeNode* node = NodeOf(index);
    switch (role) {
    case Qt::DisplayRole: return DisplayFileName(node->Text());
    case Qt::EditRole: return node->Text();
    case Qt::DecorationRole: return node->ImageIndex() >= 0 ? SystemImageList().Icon(node->ImageIndex()) : QVariant();
    case Qt::CheckStateRole:
        switch (node->StateIndex()) {
        case csUnchecked:
        // An excluded node reads as unchecked to Qt; StateRole still tells it apart.
        case csExcluded: return Qt::Unchecked;
        case csChecked: return Qt::Checked;
        case csPartlyChecked: return Qt::PartiallyChecked;
        // Any other state (no box) gives no check state, so no check box is drawn.
        default: return {};
        }
    case StateRole: return node->StateIndex();
    case ImageIndexRole: return node->ImageIndex();
    case SelectedIndexRole: return node->SelectedIndex();
    case OverlayIndexRole: return node->OverlayIndex();
    default: return {};
    }
}

bool TTreeNodes::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole is handled here; any other role, CheckStateRole included, returns false.
    if (!index.isValid() || role != Qt::EditRole || !FEditable)
        return false;
    NodeOf(index)->SetText(value.toString());
    return true;
}

Qt::ItemFlags TTreeNodes::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FEditable)
        f |= Qt::ItemIsEditable;
    const int state = NodeOf(index)->StateIndex();
    // Only the three box states get a check box the user can click.
    if (state == csUnchecked || state == csChecked || state == csPartlyChecked)
        f |= Qt::ItemIsUserCheckable; // a click on the box changes it; an excluded one never
    return f;
}
