/*
 * Keeps a hash from each node's path to the loaded nodes with that path. The hash is filled and
 * emptied subtree by subtree through the tree's pre-order walk, from a top node up to the one
 * GetNextAfterSubtree returns. Every look-up except FirstIndexOf filters the hashed nodes with
 * IsFolderNode. FindFolderNode ranks its candidates by their ancestor chains through Precedes.
 */
#include "FolderIndex.h"

#include "TreeNode.h"
#include "rtl/SysUtils.h"
#include "shell/ShellConstants.h"

#include <utility>
#include <vector>

using namespace rtl;

namespace {

// Whether a comes before b in tree order.
bool Precedes(const TTreeNode* a, const TTreeNode* b)
{
    // Both chains run from the node up to the root. Walked from the root end, the first pair that
    // differs are siblings, so their Index decides. Example: a under R/x (x Index 0) and b = R/z
    // (Index 2) part at x and z, and 0 < 2 gives true.
    std::vector<const TTreeNode*> pathA, pathB;
    for (const TTreeNode* n = a; n; n = n->Parent())
        pathA.push_back(n);
    for (const TTreeNode* n = b; n; n = n->Parent())
        pathB.push_back(n);
    auto ia = pathA.rbegin(), ib = pathB.rbegin();
    while (ia != pathA.rend() && ib != pathB.rend() && *ia == *ib) {
        ++ia;
        ++ib;
    }
    // a's chain ended first, so a is either b itself (false) or an ancestor of b (true).
    if (ia == pathA.rend())
        return ib != pathB.rend(); // a is an ancestor of b
    // b is a proper ancestor of a, and an ancestor comes first.
    if (ib == pathB.rend())
        return false;
    return (*ia)->Index() < (*ib)->Index();
}

} // namespace

TFolderIndex::TFolderIndex(TPathOf pathOf)
    : FPathOf(std::move(pathOf))
{
}

void TFolderIndex::AddSubtree(TTreeNode* top)
{
    // The null test stops the walk when the subtree is the tree's last, where no node follows it.
    const TTreeNode* end = top->GetNextAfterSubtree();
    for (TTreeNode* n = top; n && n != end; n = n->GetNext())
        if (n->Data())
            FNodesByPath[FPathOf(n)].append(n);
}

void TFolderIndex::RemoveSubtree(TTreeNode* top)
{
    const TTreeNode* end = top->GetNextAfterSubtree();
    for (TTreeNode* n = top; n && n != end; n = n->GetNext()) {
        if (!n->Data())
            continue;
        // A path with no entry, or a node missing from its list, is skipped without error.
        const auto found = FNodesByPath.find(FPathOf(n));
        if (found == FNodesByPath.end())
            continue;
        found->removeOne(n);
        // Empty lists are erased, so the hash holds only paths that still have a node.
        if (found->isEmpty())
            FNodesByPath.erase(found);
    }
}

bool TFolderIndex::IsFolderNode(const TTreeNode* node)
{
    return node && node->Parent() && node->Data() && (node->ShellAttributes() & SFGAO_FILESYSTEM);
}

QList<TTreeNode*> TFolderIndex::FolderNodes(TTreeNode* node) const
{
    if (!IsFolderNode(node))
        return {node};
    QList<TTreeNode*> nodes;
    for (TTreeNode* n : FNodesByPath.value(FPathOf(node)))
        if (IsFolderNode(n))
            nodes << n;
    // The node is added when the index does not hold it yet, so the result always contains it.
    if (!nodes.contains(node))
        nodes << node;
    return nodes;
}

int TFolderIndex::FolderState(const QString& path) const
{
    // Twins share one check, so the first folder node found in the list gives the state for all of
    // them.
    for (const TTreeNode* twin : FNodesByPath.value(path))
        if (IsFolderNode(twin))
            return twin->StateIndex();
    return 0;
}

TTreeNode* TFolderIndex::FindFolderNode(const QString& path) const
{
    TTreeNode* best = nullptr;
    for (TTreeNode* n : FNodesByPath.value(StripTrailingBackslash(path)))
        if (IsFolderNode(n) && (!best || Precedes(n, best)))
            best = n;
    return best;
}

int TFolderIndex::FirstIndexOf(const QString& path, int fromIndex) const
{
    int best = -1;
    for (const TTreeNode* n : FNodesByPath.value(StripTrailingBackslash(path))) {
        // Unlike the other look-ups, any node of the path counts here, including the root.
        const int i = n->AbsoluteIndex();
        if (i >= fromIndex && (best < 0 || i < best))
            best = i;
    }
    return best;
}
