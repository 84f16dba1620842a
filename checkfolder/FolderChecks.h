#pragma once
// TFolderChecks: the three-state checks of the folder tree, as plain functions over its nodes.
// A new state goes down to every loaded descendant that is not excluded, and the ancestors are
// recomputed from their loaded sub-folders (all checked or excluded: checked; some checked or
// partly checked: partly checked; else unchecked). Every node of one folder (its twin nodes,
// FolderIndex.h) carries the same state, and an ancestor's state comes from the sub-folders
// loaded under any of its nodes. Excluded folders are never checked by any path, and the root
// never changes.
//
// The tree owns it and gives it the nodes, the index of their paths and a way to ask a path. A
// batch of state changes is announced to views as one change per parent (TTreeNodes).
//
// GUI thread only (the tree's).

#include "CheckStates.h"
#include "FolderIndex.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TTreeNode;
class TTreeNodes;

// The exclusion rule by name: the path holds "recycled", "temp" or "cache" (in any case) and not
// "driver cache". It matches the whole path, so everything below an excluded folder is excluded.
bool IsExcludedFolderPath(const QString& path);

// Folders excluded for what they are on this platform, beyond the rule by name: the trash (as
// the recycle folder), a cache tagged with CACHEDIR.TAG (as a cache folder), and system folders
// (a pseudo file system's, as /proc; see Volumes.h and SystemFolders.h). Nothing below one of
// them is ever checked either.
//
// The whole rule for any path: by name, a system folder, the trash, or the tag in the folder or
// in one above it (a look at the disk for each).
bool IsExcludedFolder(const QString& path);
// The rule for a folder whose parent is known to be neither excluded nor a system folder (a walk
// or a tree that goes down from a folder it has already judged): by name, the trash, or the tag
// in the folder itself. The caller knows about system folders from its own listing.
bool IsExcludedFolderBelowKept(const QString& path);
// The same rule without the tag: what the path alone tells (no look at the disk).
bool IsExcludedFolderBelowKeptByPath(const QString& path);

// The first state of a node just added: no box outside the file system; excluded when it is a
// symbolic link (the attributes' link bit), when its parent is excluded, when it is a system
// folder (the attributes' system bit) or by IsExcludedFolderBelowKept; checked under a checked parent; else the state
// the folder has on its other nodes (twinState; 0 when it has none) or unchecked.
int InitialFolderState(std::uint32_t attributes, const QString& path, int parentState, int twinState);

// A folder's state follows its files (a linked file list's entries): the files' state, tallied
// over their states, is checked when no file is unchecked (also with no file at all, or only
// locked ones: locked files count for nothing), partly checked when some are checked and some
// not, else unchecked.
class TFilesCheckTally {
public:
    void Add(int fileState)
    {
        FUnchecked = FUnchecked || fileState == csUnchecked;
        FChecked = FChecked || fileState == csChecked;
    }
    int State() const;

private:
    bool FUnchecked = false;
    bool FChecked = false;
};

// What the selected folder's node becomes when its files stand in filesState (TFilesCheckTally):
// all files checked: checked, or partly checked when the folder has sub-folders (they may not
// all be); some: partly checked, and the ancestors follow; none: unchecked and the ancestors
// follow, unless a loaded descendant is checked or partly checked, which keeps it partly
// checked. Right after a selection file was loaded (loading) a checked folder stays checked.
struct TFolderFromFiles {
    bool change = false; // false: the node keeps its state
    int state = 0;
    bool updateParents = false;
};
// hasCheckedDescendant is asked for unchecked files only.
TFolderFromFiles FolderStateFromFiles(
    int filesState, int nodeState, bool hasChildren, const std::function<bool()>& hasCheckedDescendant, bool loading);

class TFolderChecks {
public:
    TFolderChecks(TTreeNodes& items, const TFolderIndex& index, TFolderIndex::TPathOf pathOf);

    // Called with the new state when the selected node takes it as someone's sub-folder or twin
    // (not as one of the nodes given), so that a linked file list follows.
    void SetOnSelectedFollows(std::function<void(int state)> handler) { FOnSelectedFollows = std::move(handler); }

    // Sets state on the folders of nodes (every node of each) and, with down, on their loaded
    // sub-folders on every branch; with up, recomputes the ancestors of what changed. Returns
    // the nodes whose state changed.
    std::vector<TTreeNode*> Apply(const std::vector<TTreeNode*>& nodes, int state, bool down, bool up);
    // Recomputes the ancestors of from on every branch, deepest first; the nodes in fixed keep
    // their state. What changed is appended to changed.
    void RecomputeAncestors(
        const std::vector<TTreeNode*>& from, const QSet<TTreeNode*>& fixed, std::vector<TTreeNode*>& changed);
    // Recomputes the ancestors of every node of the node's folder.
    void UpdateParents(TTreeNode* node);
    // True when no sub-folder loaded under any node of the folder is unchecked or partly
    // checked; SomeChildChecked() then tells whether one is checked or partly checked.
    bool AllChildrenChecked(TTreeNode* node);
    bool SomeChildChecked() const { return FSomeChildChecked; }
    // Sets the state of a folder on every node that shows it; nothing is propagated. An
    // excluded folder keeps its state.
    void SetFolderCheck(TTreeNode* node, int state);
    // Some loaded descendant of any node of the folder is checked or partly checked.
    bool HasCheckedDescendant(TTreeNode* node) const;
    // Every checked or partly checked node becomes unchecked.
    void Reset();
    // Loaded nodes in state checked (a walk over all nodes).
    int CountChecked() const;
    // After nodes were added under one parent: a folder already shown elsewhere has one state
    // on all its nodes, and the ancestors on the new branch follow it.
    void FollowTwins(const std::vector<TTreeNode*>& added);

private:
    TTreeNodes& FItems;
    const TFolderIndex& FIndex;
    TFolderIndex::TPathOf FPathOf;
    std::function<void(int)> FOnSelectedFollows;
    bool FSomeChildChecked = false;
};
