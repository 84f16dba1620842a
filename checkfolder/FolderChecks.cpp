#include "FolderChecks.h"

#include "CheckStates.h"
#include "TreeNode.h"
#include "TreeNodes.h"
#include "rtl/SysUtils.h"
#include "shell/ShellConstants.h"
#include "shell/SystemFolders.h"
#include "shell/Volumes.h"

#include <QList>

#include <algorithm>
#include <queue>
#include <utility>

using namespace rtl;

namespace {

// Folders nearer the file system's root have fewer separators in their paths: recomputing the
// deepest first recomputes each ancestor after all of its sub-folders, whatever branch they
// are on.
int PathDepth(const QString& path)
{
    return path == QLatin1String("/") ? 0 : static_cast<int>(path.count(QLatin1Char('/')));
}

// Neither a node without a box nor an excluded one takes a state from propagation.
bool TakesNoState(const TTreeNode* node)
{
    return node->StateIndex() == csNoCheckBox || node->StateIndex() == csExcluded;
}

// A batch of state changes for the life of a scope: views hear of them once, at its end.
class TStateBatch : public TTreeNodesScope {
public:
    explicit TStateBatch(TTreeNodes& items)
        : TTreeNodesScope(items, &TTreeNodes::BeginStateBatch, &TTreeNodes::EndStateBatch)
    {
    }
};

} // namespace

bool IsExcludedFolderPath(const QString& path)
{
    const QString lower = LowerCase(path);
    for (const char* word : {"recycled", "temp", "cache"})
        if (lower.contains(QLatin1String(word)))
            return !lower.contains(QLatin1String("driver cache"));
    return false;
}

bool IsExcludedFolder(const QString& path)
{
    return IsExcludedFolderPath(path) || IsPseudoFileSystemPath(path) || IsTrashFolder(path)
        || IsInTaggedCacheFolder(path);
}

bool IsExcludedFolderBelowKeptByPath(const QString& path)
{
    return IsExcludedFolderPath(path) || IsTrashFolder(path);
}

bool IsExcludedFolderBelowKept(const QString& path)
{
    // The cheap tests first: the tag costs a look at the disk.
    return IsExcludedFolderBelowKeptByPath(path) || HoldsCacheDirTag(path);
}

int InitialFolderState(std::uint32_t attributes, const QString& path, int parentState, int twinState)
{
    if (!(attributes & SFGAO_FILESYSTEM))
        return csNoCheckBox;
    // A link to a folder is never part of a selection: checked, it would bring in what it leads
    // to, which may lie anywhere (the whole file system through a link to "/"). The folder it
    // leads to is checked where it is.
    if (attributes & SFGAO_LINK)
        return csExcluded;
    // A folder below an excluded one is excluded as the rule by name makes it: the tag of a
    // cache or the trash above it is not looked for again.
    if (parentState == csExcluded || (attributes & SFGAO_SYSTEM) || IsExcludedFolderBelowKept(path))
        return csExcluded;
    if (parentState == csChecked)
        return csChecked;
    // A folder already shown under another branch keeps its check here too.
    return twinState != 0 ? twinState : csUnchecked;
}

int TFilesCheckTally::State() const
{
    if (!FUnchecked)
        return csChecked;
    return FChecked ? csPartlyChecked : csUnchecked;
}

TFolderFromFiles FolderStateFromFiles(
    int filesState, int nodeState, bool hasChildren, const std::function<bool()>& hasCheckedDescendant, bool loading)
{
    if (loading && nodeState == csChecked)
        return {};
    switch (filesState) {
    case csChecked: return {true, hasChildren ? csPartlyChecked : csChecked, false};
    case csPartlyChecked: return {true, csPartlyChecked, true};
    default:
        if (hasCheckedDescendant && hasCheckedDescendant())
            return {true, csPartlyChecked, false};
        return {true, csUnchecked, true};
    }
}

TFolderChecks::TFolderChecks(TTreeNodes& items, const TFolderIndex& index, TFolderIndex::TPathOf pathOf)
    : FItems(items)
    , FIndex(index)
    , FPathOf(std::move(pathOf))
{
}

std::vector<TTreeNode*> TFolderChecks::Apply(const std::vector<TTreeNode*>& nodes, int state, bool down, bool up)
{
    std::vector<TTreeNode*> changed;
    QSet<TTreeNode*> visited;
    const QSet<TTreeNode*> given(nodes.begin(), nodes.end());
    // Nodes reached as a folder's node (not as someone's sub-folder): their ancestors are
    // recomputed.
    std::vector<TTreeNode*> entries;
    std::vector<std::pair<TTreeNode*, bool>> pending;
    for (TTreeNode* n : nodes)
        if (n && n->Parent()) // the root never changes
            pending.emplace_back(n, true);
    const TStateBatch batch(FItems);
    while (!pending.empty()) {
        const auto [n, entry] = pending.back();
        pending.pop_back();
        if (visited.contains(n))
            continue;
        visited.insert(n);
        if (n->StateIndex() == csExcluded)
            continue; // and so is everything below it
        if (entry)
            entries.push_back(n);
        if (n->StateIndex() != state) {
            n->SetStateIndex(state);
            changed.push_back(n);
        }
        if (FOnSelectedFollows && !given.contains(n) && n->Selected())
            FOnSelectedFollows(state);
        for (TTreeNode* twin : FIndex.FolderNodes(n))
            if (!visited.contains(twin))
                pending.emplace_back(twin, true);
        if (down)
            for (int i = n->Count() - 1; i >= 0; --i)
                pending.emplace_back(n->Item(i), false);
    }
    if (up)
        RecomputeAncestors(entries, visited, changed);
    return changed;
}

void TFolderChecks::RecomputeAncestors(
    const std::vector<TTreeNode*>& from, const QSet<TTreeNode*>& fixed, std::vector<TTreeNode*>& changed)
{
    std::priority_queue<std::pair<int, TTreeNode*>> queue;
    QSet<TTreeNode*> queued;
    auto queueAncestor = [&](const TTreeNode* node) {
        for (TTreeNode* a = node->Parent(); a && a->Parent(); a = a->Parent()) { // never the root
            // Passed over: those without a box, excluded ones, and those this change set.
            if (TakesNoState(a) || fixed.contains(a))
                continue;
            if (!queued.contains(a)) {
                queued.insert(a);
                queue.emplace(PathDepth(FPathOf(a)), a);
            }
            return;
        }
    };
    for (const TTreeNode* n : from)
        queueAncestor(n);
    const TStateBatch batch(FItems);
    QSet<TTreeNode*> done;
    while (!queue.empty()) {
        TTreeNode* a = queue.top().second;
        queue.pop();
        if (done.contains(a))
            continue;
        const int s = AllChildrenChecked(a) ? csChecked : FSomeChildChecked ? csPartlyChecked : csUnchecked;
        for (TTreeNode* t : FIndex.FolderNodes(a)) {
            done.insert(t);
            if (TakesNoState(t) || fixed.contains(t))
                continue;
            if (t->StateIndex() != s) {
                t->SetStateIndex(s);
                changed.push_back(t);
            }
            queueAncestor(t);
        }
    }
}

void TFolderChecks::UpdateParents(TTreeNode* node)
{
    if (!node)
        return;
    std::vector<TTreeNode*> changed;
    const QList<TTreeNode*> nodes = FIndex.FolderNodes(node);
    RecomputeAncestors(std::vector<TTreeNode*>(nodes.begin(), nodes.end()), {}, changed);
}

bool TFolderChecks::AllChildrenChecked(TTreeNode* node)
{
    FSomeChildChecked = false;
    bool result = true;
    if (!node)
        return result;
    // The sub-folders loaded under any node of the folder.
    for (const TTreeNode* n : FIndex.FolderNodes(node)) {
        for (int i = 0; i < n->Count(); ++i) {
            switch (n->Item(i)->StateIndex()) {
            case csChecked: FSomeChildChecked = true; break;
            case csPartlyChecked: FSomeChildChecked = true; return false;
            case csUnchecked: result = false; break;
            default: // excluded and box-less children neither block nor count
                break;
            }
        }
    }
    return result;
}

void TFolderChecks::SetFolderCheck(TTreeNode* node, int state)
{
    if (!node || node->StateIndex() == csExcluded)
        return;
    const TStateBatch batch(FItems);
    for (TTreeNode* n : FIndex.FolderNodes(node))
        if (n->StateIndex() != csExcluded)
            n->SetStateIndex(state);
}

bool TFolderChecks::HasCheckedDescendant(TTreeNode* node) const
{
    if (!node)
        return false;
    for (const TTreeNode* f : FIndex.FolderNodes(node)) {
        const TTreeNode* end = f->GetNextAfterSubtree();
        for (const TTreeNode* n = f->getFirstChild(); n && n != end; n = n->GetNext())
            if (n->StateIndex() == csChecked || n->StateIndex() == csPartlyChecked)
                return true;
    }
    return false;
}

void TFolderChecks::Reset()
{
    const TStateBatch batch(FItems);
    for (TTreeNode* n = FItems.GetFirstNode(); n; n = n->GetNext())
        if (n->StateIndex() == csChecked || n->StateIndex() == csPartlyChecked)
            n->SetStateIndex(csUnchecked);
}

int TFolderChecks::CountChecked() const
{
    int count = 0;
    for (const TTreeNode* n = FItems.GetFirstNode(); n; n = n->GetNext())
        if (n->StateIndex() == csChecked)
            ++count;
    return count;
}

void TFolderChecks::FollowTwins(const std::vector<TTreeNode*>& added)
{
    // Under a checked parent the folder is checked everywhere; else its nodes agree already and
    // only the ancestors on the new branch follow a checked or partly checked one.
    std::vector<TTreeNode*> fromTwin;
    for (TTreeNode* node : added) {
        const QList<TTreeNode*> twins = FIndex.FolderNodes(node);
        if (twins.size() < 2)
            continue;
        const int state = node->StateIndex();
        if (std::any_of(twins.begin(), twins.end(), [state](const TTreeNode* t) { return t->StateIndex() != state; }))
            Apply({node}, state, true, true);
        else if (state == csChecked || state == csPartlyChecked)
            fromTwin.push_back(node);
    }
    if (!fromTwin.empty()) {
        std::vector<TTreeNode*> changed;
        RecomputeAncestors(fromTwin, {}, changed);
    }
}
