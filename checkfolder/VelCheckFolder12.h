#pragma once
// TVelCheckFolder: a folder tree filled lazily from the shell namespace (the Desktop, the
// documents folder, the Computer with its volumes, the Network with its mounted shares) in which
// every file-system folder carries a check box.
//
// Check states (TTreeNode::StateIndex, CheckStates.h): csNoCheckBox (the Desktop root, Computer,
// Network), csUnchecked, csChecked, csPartlyChecked (some loaded descendant is checked or partly
// checked), csExcluded (IsExcludedFolder: the path holds "recycled", "temp" or "cache" and not
// "driver cache", in any case; or the folder is a system folder such as /proc, /sys, /dev and
// /run, the trash, or a cache with a CACHEDIR.TAG; or it lies in one of those; or it is a
// symbolic link to a folder: never checked or partly checked, by a click, propagation or the
// file list). State N
// shows state picture N. A click on a box cycles unchecked -> checked -> unchecked and makes
// partly checked into checked; the new state goes down to every loaded descendant that is not
// excluded and the ancestors are recomputed from their children. Only loaded nodes take part: a
// folder loaded later takes its first state from its parent.
//
// One folder, one check: the same folder may show under several nodes (the documents folder
// under Documents and under its volume, a volume under Computer and under "/"). Every node of a
// folder carries the same state: a change to one is made to all, each branch's ancestors are
// recomputed, an ancestor's state comes from the sub-folders loaded under any of its nodes, and
// a node loaded later takes the state of the others.
//
// Filling: FillTree at window creation (the first show, or HandleNeeded) builds the root, the
// three special nodes and the volumes, then selects the start folder ("/" unless ShowDirectory
// named another before). Sub-folders are loaded when the user opens a folder (a click on its
// button, icon or caption; the right arrow key) or when a path must be reached (ShowDirectory,
// ExpandToPath). A folder that cannot be read gets no children and no error.
//
// Links: a symbolic link to a folder shows with the link emblem and is excluded: it is never
// opened, checked, saved, restored, listed or counted, so the save, the checked-folder list and
// CheckedFolderCount agree, and no link brings a folder from elsewhere into a selection.
//
// Keyboard: Space toggles the selected folder's box as a click on it does. Screen readers see
// the folders as checkable tree items (FolderTreeAccessible.h).
//
// Pointer rules: the pointer's last move decides what a click does. On a check box the pencil
// cursor (screen cursor 5) shows, and a press neither selects, expands nor collapses; the click
// toggles the box. On the button, icon or caption a click loads the node's children.
//
// Paths are file-system paths without a trailing separator ("/" stays "/") and compare exactly
// (file names differ by letter case here); the Computer and Network nodes have their captions as
// paths. The tree owns the identifier list of every node
// (TTreeNode::Data) until the next filling; a linked file list may read them but never frees one.
//
// GUI thread only. No operation runs a nested event loop: a click, a key, loading a branch or a
// selection file end before any other event is handled, so nothing re-enters the tree midway.

#include "CheckFilesLink.h"
#include "CheckStates.h"
#include "TreeNodeView.h"
#include "TreeNodes.h"
#include "rtl/StringList.h"
#include "shell/ShellFolder.h"
#include "shell/ShellIdList.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeView>

class QTimer;
class TVolumeWatcher;
struct TCheckedFolderWalk;

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TFolderChecks;
class TFolderIndex;
class TFolderNodeDelegate;

class TVelCheckFolder : public QTreeView, public TTreeNodeView, public TCheckFilesOwner {
    Q_OBJECT
public:
    using TOnCheckFolderReady = std::function<void(int count)>;
    using TOnChangeFolderEvent = std::function<void(const QString& path)>;

    // The screen cursor number of the pencil shown over a check box.
    static constexpr int crPencil = 5;
    // The attribute bits AddChildNodes asks the shell for.
    static constexpr std::uint32_t kAttributeMask = 0xF60B0177u;

    // Hit test results of a point in the viewport (flags).
    enum THitTest {
        htNowhere = 0x01,
        htOnItemIcon = 0x02,
        htOnItemLabel = 0x04,
        htOnItemIndent = 0x08,
        htOnItemButton = 0x10,
        htOnItemRight = 0x20,
        htOnItemStateIcon = 0x40,
    };

    explicit TVelCheckFolder(QWidget* parent = nullptr);
    ~TVelCheckFolder() override;

    // Makes the window now (fills the tree) if the first show has not done it yet, for programs
    // that use the nodes before the tree is shown.
    void HandleNeeded();

    // --- Nodes ---
    TTreeNodes& Items() { return *FItems; }
    const TTreeNodes& Items() const { return *FItems; }
    // The selected node (the current one); nullptr when none.
    TTreeNode* Selected() const;
    // Selects a node and scrolls it into view; the changing rule (AllowChange) may refuse.
    void SetSelected(TTreeNode* node);

    // --- Properties ---
    // Check boxes shown (default true). Without them no box can be hit; states stay.
    bool CheckBoxes() const { return FBoxesShown; }
    void SetCheckBoxes(bool value);
    // Reading: the state of the node under the pointer at the last move (or made current by
    // the last selection change); 1 when there is none. Writing: the state of the selected
    // node (SetFolderCheck), unless none is selected or the root is; nothing is propagated.
    int NodeChecked() const;
    void SetNodeChecked(int value);
    // Loaded nodes in state 2, as last counted.
    int CheckedFolderCount() const { return FCheckedCount; }
    TOnCheckFolderReady OnCheckFolderReady() const { return FOnCheckFolderReady; }
    void SetOnCheckFolderReady(TOnCheckFolderReady handler) { FOnCheckFolderReady = std::move(handler); }
    // Raised by each selection change of a node that has an identifier list, with CurrentPath().
    TOnChangeFolderEvent OnChangeFolder() const { return FChangeFolderEvent; }
    void SetOnChangeFolder(TOnChangeFolderEvent handler) { FChangeFolderEvent = std::move(handler); }
    // Captions cannot be edited (default false: F2 or a click on the selected caption edits it;
    // the folder on disk is never renamed).
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Selecting a node expands it and collapses the node selected before (default false).
    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool value) { FAutoExpand = value; }
    // --- What the tree shows beyond the designed namespace (all off by default) ---
    // A Home node (the user's home folder) under the root, after the documents node (default
    // false). Read when the tree is filled: set it before the first show.
    bool ShowHome() const { return FShowHome; }
    void SetShowHome(bool value) { FShowHome = value; }
    // Folders whose names begin with "." are shown (default true). Read whenever sub-folders
    // are loaded: set it before the first show. The list of checked folders holds them either
    // way, as it holds every folder below a checked one on disk.
    bool ShowHidden() const { return FShowHidden; }
    void SetShowHidden(bool value) { FShowHidden = value; }
    // The Computer node follows the volumes mounted and unmounted while the program runs
    // (default false): a watch on the mount table (TVolumeWatcher) calls SyncVolumes after each
    // change. A volume that goes takes its nodes, and their checks, with it; one that comes is
    // added in mount-point order and takes its first state as any loaded folder does.
    bool WatchVolumes() const { return FVolumeWatcher != nullptr; }
    void SetWatchVolumes(bool value);
    // Brings the Computer node's volumes in line with the mount table now. The identifier lists
    // of nodes that go stay owned by the tree until the next filling, as a linked file list may
    // still read one.
    void SyncVolumes();
    // The selected caption is highlighted only while the tree has the focus (default true).
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    // The linked file list (none by default); see TCheckFilesLink. The list talks back through
    // TCheckFilesOwner only (below).
    TCheckFilesLink* LinkToCheckFiles() const { return FLinkedList; }
    void SetLinkToCheckFiles(TCheckFilesLink* list);

    // --- TCheckFilesOwner: what the linked file list asks ---
    PCItemIdList LinkedFolderId() const override { return FCurrentFolderId; }
    // The selected node follows its files (FolderStateFromFiles), set as NodeChecked sets it.
    void FolderFollowsFiles(int filesState, bool loading) override;
    // Loads the chain to the folder when its drive is in the tree, then marks every node of the
    // folder partly checked (an excluded one stays excluded) and recomputes the ancestors.
    void MarkFolderOfCheckedFile(const QString& folder) override;
    int FolderCheckState(const QString& folder) const override;
    void UnlinkCheckFiles(TCheckFilesLink* list) override;
    // The selected folder: its identifier list (owned by the tree) and its path (the caption for
    // a node without check box).
    PItemIdList CurrentFolderId() const { return FCurrentFolderId; }
    const QString& CurrentPath() const { return FCurrentPath; }
    // The folder selected after filling; ShowDirectory sets it.
    const QString& StartDirectory() const { return FStartDirectory; }
    // Captions of the documents, Computer and Network nodes (index 1..3; empty when absent).
    QString SpecialName(int index) const;
    // The checked folders with every folder below them on disk, one line each, the folder's
    // path followed by "/*.*" (IncludeTrailingPathDelimiter(path) + "*.*": the root gives
    // "/*.*"), sorted ignoring case, duplicates dropped. Reading rebuilds it (a disk walk below
    // each topmost checked folder); the tree owns it. ResetChecks empties it.
    rtl::TStringList& CheckedFolderList();
    // The list as the last reading or walk left it, not rebuilt.
    rtl::TStringList& LastCheckedFolderList() { return FCheckedFolderList; }
    // Replaces the lines of the list the tree holds (the next reading rebuilds it).
    void SetCheckedFolderList(const rtl::TStringList& list) { FCheckedFolderList.Assign(list); }

    // --- The list of checked folders, built on a worker ---
    // The walk below a checked disk root can take minutes; this one runs on a worker and the
    // window keeps answering. Start takes the topmost checked folders as they are now (later
    // clicks do not change this walk), cancels a walk still running (silently: its result is
    // dropped) and returns at once. While it runs, OnCheckedFolderListProgress is told the number
    // of folders found so far, at most about ten times a second. When it ends,
    // CheckedFolderList() holds the result (as its reading would build it) and
    // OnCheckedFolderListDone is called with true. CancelCheckedFolderList stops it: the list is
    // left as it was and OnCheckedFolderListDone is called with false at once (the worker may
    // still take a moment to notice; nothing of it is used). ResetChecks cancels as well.
    // Callbacks run on the GUI thread.
    using TOnFolderListProgress = std::function<void(int found)>;
    using TOnFolderListDone = std::function<void(bool completed)>;
    void StartCheckedFolderList();
    void CancelCheckedFolderList();
    bool CheckedFolderListRunning() const { return FWalk != nullptr; }
    void SetOnCheckedFolderListProgress(TOnFolderListProgress handler) { FOnListProgress = std::move(handler); }
    void SetOnCheckedFolderListDone(TOnFolderListDone handler) { FOnListDone = std::move(handler); }

    // What the pointer's last move found (read by the click handling; public for embedders).
    TTreeNode* HotNode() const { return FHotNode; }
    bool AllowChange() const { return FAllowChange; }
    bool AllowCollapse() const { return FAllowCollapse; }
    bool HitOnStateIcon() const { return FHitOnStateIcon; }
    bool HitOnIcon() const { return FHitOnIcon; }
    bool HitOnButton() const { return FHitOnButton; }
    bool HitOnLabel() const { return FHitOnLabel; }
    bool ExpandedByClick() const { return FExpandedByClick; }

    // --- Checks ---
    // A click on the node's check box; true when the node became checked. Repaints only the
    // box of a collapsed node (and the ancestors that change), the client area once for an
    // expanded one.
    bool ToggleCheck(TTreeNode* node);
    // What a click on the node's check box does: ToggleCheck, then a linked file list follows
    // when the node is the selected one. Space does it for the selected node, an assistive
    // technology's toggle action for any node with a box.
    void ClickCheckBox(TTreeNode* node);
    // Checked, then UpdateParents, then UpdateChildren; nothing for an excluded folder.
    void CheckNode(TTreeNode* node);
    // Every loaded descendant (of every node of the folder) that is not excluded takes the
    // node's state.
    void UpdateChildren(TTreeNode* node);
    // Recomputes the ancestors on every branch the folder shows in, from their loaded
    // sub-folders; passes over those without a box and excluded ones, never changes the root.
    void UpdateParents(TTreeNode* node);
    // Sets the state of a folder on every node that shows it; nothing is propagated. An
    // excluded folder keeps its state.
    void SetFolderCheck(TTreeNode* node, int state);
    // The node and every other loaded node of the same file-system folder, in no particular
    // order; only the node itself for a node that is no file-system folder.
    QList<TTreeNode*> FolderNodes(TTreeNode* node) const;
    // True when no direct child is unchecked or partly checked; SomeChildChecked() tells
    // whether one is checked or partly checked.
    bool AllChildrenChecked(TTreeNode* node);
    bool SomeChildChecked() const;
    // Some loaded descendant is in state 2 or 3.
    bool HasCheckedDescendant(TTreeNode* node) const;
    // Loaded nodes in state 2 (a walk over all nodes).
    int CountCheckedNodes() const;
    // Empties the checked-folder list; every node in state 1, 2 or 3 becomes 1.
    void ResetChecks();
    // The first state of a node just added, from its shell attribute bits and its parent.
    void InitNodeState(TTreeNode* node, std::uint32_t attributes);
    // The exclusion rule (see the check states above); looks at the disk for cache tags.
    static bool IsExcludedFolder(const QString& path);

    // --- Selection files ---
    // The selection file's line of a folder: "/usr" gives "/usr/*.*", "/" gives "/*.*".
    static QString SelectionLine(const QString& folder);
    // The folder a selection file's line names: the text before its first "/*.*" ("/" for the
    // root's line); empty for a line without "*.*" after a separator.
    static QString SelectionLineFolder(const QString& line);
    // Appends to lines every folder below path on disk (hidden ones included), each as its
    // selection line. Never follows a symbolic link, never enters a system folder (one of a
    // pseudo file system) and leaves out excluded ones with all below them (IsExcludedFolder);
    // a folder that cannot be read adds nothing.
    static void AddSubFolders(const QString& path, QStringList& lines);
    // Writes the deepest checked folders (a checked folder whose first child is checked is
    // represented by its checked descendants), then the checked files of a linked file list, to
    // the file in one write, replacing it atomically (written beside it, then renamed over it: a
    // failed write leaves the old file whole). Raises EInOutError when the file cannot be written.
    // A folder whose line would not read back as the folder (a line break in a name, a file
    // named "*.*" in it) is represented by its nearest checked ancestor whose line does, which
    // a load checks with all below it (TSelectionSave). Checked folders a load of the file would
    // still not check again are named by UnsavedFolders().
    void SaveChecksToDisk(const QString& fileName);
    // The checked folders the last save could not store, in tree order; empty when the next
    // load restores them all. They stay checked in the tree. A program tells the user, e.g. with UnsavedFoldersText
    // (SelectionFile.h), since the next load cannot restore them.
    const QStringList& UnsavedFolders() const { return FUnsavedFolders; }
    // The same for the checked files of a linked file list.
    const QStringList& UnsavedFiles() const { return FUnsavedFiles; }
    // Resets the checks, reads the file (CR, LF or CR LF end a line; UTF-8 or, after a
    // byte-order mark, UTF-16 too), loads the folders its lines name into the tree and checks
    // them (their ancestors follow by propagation), shows the first line's drive; then a linked
    // file list reads its file lines. A line on the network while no network can be reached:
    // nothing is checked and "There is no Network !" is shown. Raises EInOutError when the file
    // cannot be read (the checks are reset by then). Lines that cannot be restored, whatever
    // their form (the folder is missing or excluded, the line is longer than a path can be, no
    // network, a Windows path, a file that is gone, a file's line without a linked list), are
    // kept: UnrestoredLines().
    void LoadChecksFromDisk(const QString& fileName);
    // The lines of the last loaded selection that nothing could take, in file order.
    // The next save writes them again, after the checked folders; a line goes when the user
    // unchecks a folder it lies in (or resets the checks).
    const QStringList& UnrestoredLines() const { return FUnrestoredLines; }
    // Scrolls the drive of the selection's first line into view.
    void RevealSelectionDrive(const QString& firstLine);

    // --- Filling ---
    // Rebuilds the tree: root, the special nodes, the volumes; then ShowDirectory of the start
    // folder unless it is the system drive.
    void FillTree();
    // Adds the folder's sub-folders (with allItems: every folder item, also those outside the
    // file system) as children of parent, in the folder's order; true if one was added.
    bool AddChildNodes(const TShellFolder& folder, bool allItems, TTreeNode* parent);
    // Loads a node's children on demand; true if loading took place.
    bool LoadChildren(TTreeNode* node, bool allItems);
    // LoadChildren-like loading of the node found for a path.
    bool LoadChildrenByPath(const QString& path, bool allItems);
    // Absolute index of the first node from start on (tree order) whose path (for a text
    // beginning with "/", one trailing separator ignored; exactly) or caption is the text (a
    // caption that matches exactly wins over an earlier one that differs in letter case only).
    // -1 if none.
    int FindNodeIndex(TTreeNode* start, const QString& text) const;
    // The first file-system folder node of a path in tree order (never the root); nullptr.
    TTreeNode* FindFolderNode(const QString& path) const;
    // The prefixes of a path from its drive (the volume holding it) down to the path itself:
    // "/usr/share" gives "/", "/usr", "/usr/share".
    static void SplitPathPrefixes(const QString& path, QStringList& list);
    // Loads the chain of folders of a path; with makeVisible scrolls its node into view.
    void ExpandToPath(const QString& path, bool makeVisible);
    // Remembers the path as the start folder, loads the folders above it and selects it; a
    // linked file list then reads it at once (ReadSelectedFolder).
    void ShowDirectory(const QString& path);
    // When the selection moved since the last click, a linked file list reads the selected folder
    // now, with its state, as after a click on it (a list is emptied by every move and reads
    // only when told).
    void ReadSelectedFolder();
    // Loads the Network node's subtree (four levels) and expands it; false without one.
    bool LoadNetwork();
    // The network walk below start, down to maxLevel.
    void LoadSubtree(TTreeNode* start, int maxLevel);
    // Frees every identifier list the tree owns and deletes every node.
    void FreeNodes();
    // Order of the Computer node's children: volumes in mount-point order.
    int CompareDrives(TTreeNode* node1, TTreeNode* node2) const;
    // The path of a node: the parse name of its list; the caption for Computer and Network.
    QString GetNodePath(const TTreeNode* node) const;

    // --- Shell helpers ---
    // Display name by SHGDN flags, one trailing separator removed; empty when the shell fails.
    static QString GetDisplayName(const TShellFolder& folder, PCItemIdList item, std::uint32_t flags);
    // Attribute bits of an absolute list from the file information service; 0 when it fails.
    static std::uint32_t GetShellAttributes(PCItemIdList absolute);
    static int GetSmallIconIndex(PCItemIdList absolute);
    static int GetOpenIconIndex(PCItemIdList absolute);

    // --- Hit testing ---
    int GetHitTestInfoAt(int x, int y) const;
    TTreeNode* GetNodeAt(int x, int y) const;
    // The node's state picture in the viewport; empty when it shows none or has no row.
    QRect StateBoxRect(const TTreeNode* node) const;

    // TTreeNodeView
    bool IsNodeExpanded(const TTreeNode* node) const override;
    void ExpandNode(TTreeNode* node) override;
    void CollapseNode(TTreeNode* node) override;
    bool IsNodeSelected(const TTreeNode* node) const override;
    void MakeNodeVisible(TTreeNode* node) override;
    QRect NodeDisplayRect(const TTreeNode* node, bool textOnly) const override;
    void SetNodesUpdating(bool updating) override;

protected:
    // Window creation: the font, then FillTree and the selection of the start folder.
    virtual void CreateWnd();
    virtual void DestroyWnd() { }

    // The control's hooks, called from Qt's events.
    virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    virtual void Click();
    virtual void DblClick();
    virtual void Change();
    virtual void KeyDown(int key, Qt::KeyboardModifiers shift);
    virtual void KeyUp(int key, Qt::KeyboardModifiers shift);
    virtual bool CanExpand(TTreeNode* node);
    virtual bool CanCollapse(TTreeNode* node);
    // The changing handler: refuses every selection change while AllowChange is false.
    bool TreeChanging(TTreeNode* target);

    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

private:
    TTreeNode* NodeOf(const QModelIndex& index) const { return TTreeNodes::NodeOf(index); }
    // Sets the node's state from its attributes and path; the caller recounts.
    void InitState(TTreeNode* node, std::uint32_t attributes, const QString& path);
    void SetIcons(TTreeNode* node);
    // Volumes and virtual folders (whose whole content is loaded by a click), not folders.
    bool IsDriveOrVirtualPath(const QString& path) const;
    void Recount();
    // Loads the chain of folders down to a selection line's folder, stopping at the first that
    // no node has.
    void LoadFolderChain(const QString& folder);
    void IndexNodes(const QModelIndex& parent, int first, int last);
    void PressOrMove(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    bool GateExpansionKey(QKeyEvent* event);
    void AutoExpandSelection(TTreeNode* now, TTreeNode* before);
    void NodesAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    PItemIdList Own(TIdListPtr list);
    // AddChildNodes, leaving out the items whose paths are in skip.
    bool AddChildNodesExcept(const TShellFolder& folder, bool allItems, TTreeNode* parent, const QSet<QString>& skip);
    void AddHomeNode(TTreeNode* root);
    TTreeNode* ComputerNode() const;
    QStringList TopmostCheckedPaths() const;
    void WalkEnded(const TCheckedFolderWalk* walk);
    // The list is kept as the tree sets it up: sorted, case-sensitive, one line per folder.
    bool KeepsOneLinePerFolder() const;
    // Sorted lines of a walk into the list (their repeats dropped when KeepsOneLinePerFolder).
    void TakeFolderLines(const QStringList& lines);
    void ReportWalkProgress();
    void ReportWalkProgressOf(const TCheckedFolderWalk& walk);

    TTreeNodes* FItems;
    TFolderNodeDelegate* FDelegate;
    QList<QPixmap> FStateImageList;
    std::unique_ptr<TShellFolder> FDesktop;
    std::vector<PItemIdList> FIdLists;
    std::array<QString, 4> FSpecialNames; // 1..3 used
    rtl::TStringList FCheckedFolderList;
    // Walks not yet joined (the current one last); the current one, null when none runs.
    std::vector<std::shared_ptr<TCheckedFolderWalk>> FWalks;
    std::shared_ptr<TCheckedFolderWalk> FWalk;
    QTimer* FWalkProgressTimer = nullptr;
    int FWalkReported = -1;
    TOnFolderListProgress FOnListProgress;
    TOnFolderListDone FOnListDone;
    std::unique_ptr<TFolderIndex> FIndex; // every node with an identifier list, by its path
    std::unique_ptr<TFolderChecks> FChecks;
    QStringList FUnrestoredLines;
    QStringList FUnsavedFolders;
    QStringList FUnsavedFiles;

    int FCheckedCount = 0;
    bool FBoxesShown = true;
    TTreeNode* FHotNode = nullptr;
    bool FHitOnStateIcon = false;
    bool FHitOnIcon = false;
    bool FHitOnButton = false;
    bool FHitOnLabel = false;
    bool FAllowChange = true;
    bool FAllowCollapse = true;
    bool FSortChildren = true;
    QString FStartDirectory;
    bool FExpandedByClick = false;
    QString FCurrentPath;
    PItemIdList FCurrentFolderId = nullptr;
    bool FFirstChange = true;
    bool FFolderChanged = false;
    TCheckFilesLink* FLinkedList = nullptr;
    TOnCheckFolderReady FOnCheckFolderReady;
    TOnChangeFolderEvent FChangeFolderEvent;
    bool FReadOnly = false;
    bool FAutoExpand = false;
    bool FHideSelection = true;
    bool FShowHome = false;
    bool FShowHidden = true;
    TVolumeWatcher* FVolumeWatcher = nullptr;
    // While a selection loads, its nodes are held across pending events: a volume that goes
    // meanwhile is taken away afterwards.
    bool FHoldingNodes = false;
    bool FVolumeSyncPending = false;

    bool FWndCreated = false;
    bool FSuppressStateRepaint = false; // state changes announce no repaint of their own
    bool FLeftPressed = false;
    bool FInDoubleClick = false;
    bool FDblClickExpanded = false;
    bool FSpaceToggled = false; // its release reads no folder: a click on a box reads none
};
