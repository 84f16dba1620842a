/*
 * Each setter stores a value only when it differs and then tells the owning TTreeNodes, which
 * emits dataChanged for the roles that value feeds; a state change goes through StateChanged
 * instead, so the model can keep its checked count and batch the signal. Navigation walks parent
 * pointers and the owner's child vectors by FIndex, so a node not yet added (FIndex -1) has no
 * siblings and no absolute index. Operations that need a view forward to the owner's view and
 * answer false, an empty rectangle or nothing without one.
 */
#include "TreeNode.h"

#include "TreeNodeView.h"
#include "TreeNodes.h"

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent)
    : FOwner(owner)
    , FParent(parent)
{
}

TTreeNode::~TTreeNode() = default;

void TTreeNode::SetText(const QString& text)
{
    // An equal value returns here, so setting the same caption emits no signal.
    if (FText == text)
        return;
    FText = text;
    FOwner->Changed(this, {Qt::DisplayRole, Qt::EditRole});
}

void TTreeNode::SetStateIndex(int state)
{
    if (FStateIndex == state)
        return;
    // The old state lets the model correct its checked count: csChecked to csUnchecked lowers it
    // by one.
    const int old = FStateIndex;
    FStateIndex = state;
    FOwner->StateChanged(this, old);
}

void TTreeNode::SetImageIndex(int index)
{
    if (FImageIndex == index)
        return;
    FImageIndex = index;
    FOwner->Changed(this, {Qt::DecorationRole, TTreeNodes::ImageIndexRole});
}

void TTreeNode::SetSelectedIndex(int index)
{
    if (FSelectedIndex == index)
        return;
    FSelectedIndex = index;
    FOwner->Changed(this, {TTreeNodes::SelectedIndexRole});
}

void TTreeNode::SetOverlayIndex(int index)
{
    if (FOverlayIndex == index)
        return;
    FOverlayIndex = index;
    FOwner->Changed(this, {TTreeNodes::OverlayIndexRole});
}

void TTreeNode::SetHasChildren(bool value)
{
    if (FHasChildren == value)
        return;
    FHasChildren = value;
    // The view learns from dataChanged whether the row still has an expand button.
    FOwner->Changed(this, {});
}

// Counts ancestors on each call, so the cost grows with depth: a grandchild of a top-level node
// gives 2.
int TTreeNode::Level() const
{
    int level = 0;
    for (const TTreeNode* p = FParent; p; p = p->FParent)
        ++level;
    return level;
}

TTreeNode* TTreeNode::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FChildren[static_cast<std::size_t>(index)].get();
}

TTreeNode* TTreeNode::getNextSibling() const
{
    if (FIndex < 0)
        return nullptr;
    // A top-level node's parent is nullptr, which ChildrenOf maps to the top-level list.
    const auto& siblings = FOwner->ChildrenOf(FParent);
    const std::size_t next = static_cast<std::size_t>(FIndex) + 1;
    return next < siblings.size() ? siblings[next].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const
{
    // FIndex 0 is the first child, and -1 means not added; neither has a previous sibling.
    if (FIndex <= 0)
        return nullptr;
    return FOwner->ChildrenOf(FParent)[static_cast<std::size_t>(FIndex) - 1].get();
}

TTreeNode* TTreeNode::GetNext() const
{
    if (!FChildren.empty())
        return FChildren.front().get();
    return GetNextAfterSubtree();
}

TTreeNode* TTreeNode::GetNextAfterSubtree() const
{
    // Starts at this node itself, so its own next sibling comes before any ancestor's; past the
    // last node of the tree every level lacks one and the loop ends with nullptr.
    for (const TTreeNode* n = this; n; n = n->FParent)
        if (TTreeNode* sibling = n->getNextSibling())
            return sibling;
    return nullptr;
}

int TTreeNode::AbsoluteIndex() const
{
    if (FIndex < 0)
        return -1;
    // The index is cached for every node at once and rebuilt lazily after any insertion, deletion
    // or sort.
    if (FOwner->FFlatDirty)
        FOwner->RebuildFlat();
    return FAbsoluteIndex;
}

bool TTreeNode::HasAsParent(const TTreeNode* ancestor) const
{
    if (!ancestor)
        return false;
    for (const TTreeNode* p = FParent; p; p = p->FParent)
        if (p == ancestor)
            return true;
    return false;
}

bool TTreeNode::Expanded() const
{
    return FOwner->View() && FOwner->View()->IsNodeExpanded(this);
}

void TTreeNode::Expand(bool recursive)
{
    TTreeNodeView* view = FOwner->View();
    if (!view)
        return;
    view->ExpandNode(this);
    if (!recursive)
        return;
    // Children are read by index: an expansion never changes the nodes, but a refusing view
    // may let events run, so nothing is held across calls.
    for (int i = 0; i < Count(); ++i)
        Item(i)->Expand(true);
}

void TTreeNode::Collapse(bool recursive)
{
    TTreeNodeView* view = FOwner->View();
    if (!view)
        return;
    // Descendants are collapsed before this node, the reverse of Expand's order.
    if (recursive)
        for (int i = 0; i < Count(); ++i)
            Item(i)->Collapse(true);
    view->CollapseNode(this);
}

bool TTreeNode::IsVisible() const
{
    for (const TTreeNode* p = FParent; p; p = p->FParent)
        if (!p->Expanded())
            return false;
    // With no parent the loop does nothing, so a top-level node counts as visible once it is
    // added.
    return FIndex >= 0;
}

bool TTreeNode::Selected() const
{
    return FOwner->View() && FOwner->View()->IsNodeSelected(this);
}

void TTreeNode::MakeVisible()
{
    if (FOwner->View())
        FOwner->View()->MakeNodeVisible(this);
}

QRect TTreeNode::DisplayRect(bool textOnly) const
{
    return FOwner->View() ? FOwner->View()->NodeDisplayRect(this, textOnly) : QRect();
}

void TTreeNode::Delete()
{
    FOwner->Delete(this);
}
