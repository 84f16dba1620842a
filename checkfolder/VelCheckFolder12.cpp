#include "VelCheckFolder12.h"
#include "rtl/FileNames.h"

#include "CheckedFolders.h"
#include "FolderChecks.h"
#include "SelectionFile.h"

#include "CheckFolderResources.h"
#include "FolderNodeDelegate.h"
#include "FolderTreeAccessible.h"
#include "LoadingCursor.h"
#include "TreeSelectionModel.h"
#include "app/Dialogs.h"
#include "app/Screen.h"
#include "rtl/SysUtils.h"
#include "shell/Volumes.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace rtl;

// One walk of the list of checked folders: the values it took in, its worker, its result.
struct TCheckedFolderWalk {
    QStringList topmost; // set before the worker starts
    bool dropRepeated = false; // likewise: the list keeps one line of each folder
    TFolderWalkControl control;
    // The worker's until it was joined; the tree reads them only after that.
    QStringList lines;
    bool completed = false;
    std::unique_ptr<QThread> thread;
};

namespace {

// Drops the later of equal neighbours of sorted lines: a folder reached twice (shown under two
// branches) keeps one line. Lines without repeats are left as they are, not copied.
void DropRepeatedLines(QStringList& lines)
{
    const auto repeat = std::adjacent_find(lines.cbegin(), lines.cend());
    if (repeat == lines.cend())
        return;
    const qsizetype first = repeat - lines.cbegin();
    lines.erase(std::unique(lines.begin() + first, lines.end()), lines.end());
}

// Sets a flag for the life of a scope and puts back what it was.
class TFlagScope {
public:
    TFlagScope(bool& flag, bool value)
        : FFlag(flag)
        , FSaved(flag)
    {
        FFlag = value;
    }
    ~TFlagScope() { FFlag = FSaved; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FSaved;
};

// The application's style, except that a selected node is highlighted on its caption only (as
// the shell's tree shows it), never across its indentation and expand button.
class TCaptionSelectionStyle : public QProxyStyle {
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ItemView_ShowDecorationSelected)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TVelCheckFolder::TVelCheckFolder(QWidget* parent)
    : QTreeView(parent)
    , FItems(new TTreeNodes(this))
    , FDelegate(new TFolderNodeDelegate(this))
    , FIndex(std::make_unique<TFolderIndex>([this](const TTreeNode* node) { return GetNodePath(node); }))
    , FChecks(std::make_unique<TFolderChecks>(
          *FItems, *FIndex, [this](const TTreeNode* node) { return GetNodePath(node); }))
    , FStartDirectory(SystemDriveRoot())
    , FCurrentPath(SystemDriveRoot())
{
    // Before anything here is announced to a screen reader: the first announcement fixes the
    // interface it sees.
    InstallFolderTreeAccessibility();
    setObjectName(QStringLiteral("VelCheckFolder"));
    resize(220, 140);
    // The state pictures, in resource order: picture N is drawn for state N, so the first one
    // never shows.
    for (int n = 1; n <= 5; ++n)
        FStateImageList << LoadResourceBitmap(QStringLiteral("TV_STATUS") + QString::number(n));
    RegisterCursor(crPencil, LoadResourceCursor(QStringLiteral("TV_PENCIL"), QPoint(19, 25)));

    FItems->SetView(this);
    setModel(FItems);
    // The changing handler: every selection move asks it first.
    auto* selection = new TTreeSelectionModel(
        FItems, [this](const QModelIndex& target) { return TreeChanging(NodeOf(target)); }, this);
    QItemSelectionModel* old = selectionModel();
    setSelectionModel(selection);
    delete old;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(FDelegate);
    FDelegate->SetStateImages(&FStateImageList);
    auto* style = new TCaptionSelectionStyle;
    style->setParent(this);
    setStyle(style);
    setHeaderHidden(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setUniformRowHeights(true);
    setIndentation(19);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    FItems->SetEditable(true);
    setAccessibleName(QStringLiteral("Folders"));

    FCheckedFolderList.SetSorted(true);
    FCheckedFolderList.SetCaseSensitive(true); // paths: "Data" and "data" are two folders
    FCheckedFolderList.SetDuplicates(TDuplicates::dupIgnore);
    FWalkProgressTimer = new QTimer(this);
    FWalkProgressTimer->setInterval(100);
    connect(FWalkProgressTimer, &QTimer::timeout, this, &TVelCheckFolder::ReportWalkProgress);
    FDesktop = SHGetDesktopFolder();
    // A selected folder that takes its state from another (its parent, a twin) tells the list.
    FChecks->SetOnSelectedFollows([this](int state) {
        if (FLinkedList)
            FLinkedList->CheckAllFiles(state, false);
    });

    connect(selection, &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current, const QModelIndex& previous) {
            Change();
            if (FAutoExpand)
                AutoExpandSelection(NodeOf(current), NodeOf(previous));
        });
    connect(FItems, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TVelCheckFolder::NodesAboutToBeRemoved);
    connect(FItems, &QAbstractItemModel::rowsInserted, this, &TVelCheckFolder::IndexNodes);
    connect(FItems, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        FHotNode = nullptr;
        FIndex->Clear();
    });
}

TVelCheckFolder::~TVelCheckFolder()
{
    // A worker still walking calls back into the tree when it ends: it must end first. No
    // callback runs now; the window that set them may be half gone.
    for (const auto& walk : FWalks)
        walk->control.stop.store(true, std::memory_order_relaxed);
    for (const auto& walk : FWalks)
        walk->thread->wait();
    if (FLinkedList)
        FLinkedList->SetCheckFolder(nullptr);
    FreeNodes();
}

PItemIdList TVelCheckFolder::Own(TIdListPtr list)
{
    PItemIdList raw = list.release();
    if (raw)
        FIdLists.push_back(raw);
    return raw;
}

QString TVelCheckFolder::SpecialName(int index) const
{
    return index >= 1 && index <= 3 ? FSpecialNames[static_cast<std::size_t>(index)] : QString();
}

// --- Window creation ---

void TVelCheckFolder::HandleNeeded()
{
    if (!FWndCreated)
        CreateWnd();
}

void TVelCheckFolder::showEvent(QShowEvent* event)
{
    HandleNeeded();
    QTreeView::showEvent(event);
}

void TVelCheckFolder::CreateWnd()
{
    FWndCreated = true;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    FillTree();
    const int i = FindNodeIndex(FItems->GetFirstNode(), FStartDirectory);
    if (i > 0)
        SetSelected(FItems->Item(i));
}

// --- Properties ---

TTreeNode* TVelCheckFolder::Selected() const
{
    return NodeOf(currentIndex());
}

void TVelCheckFolder::SetSelected(TTreeNode* node)
{
    if (!node) {
        if (TreeChanging(nullptr))
            selectionModel()->clearCurrentIndex();
        return;
    }
    const QModelIndex index = FItems->IndexOf(node);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (Selected() == node)
        MakeNodeVisible(node);
}

void TVelCheckFolder::SetCheckBoxes(bool value)
{
    FBoxesShown = value;
    FDelegate->SetStateImages(value ? &FStateImageList : nullptr);
    scheduleDelayedItemsLayout();
    viewport()->update();
}

int TVelCheckFolder::NodeChecked() const
{
    return FHotNode ? FHotNode->StateIndex() : csUnchecked;
}

void TVelCheckFolder::SetNodeChecked(int value)
{
    TTreeNode* node = Selected();
    if (node && node->AbsoluteIndex() != 0)
        SetFolderCheck(node, value);
}

void TVelCheckFolder::SetReadOnly(bool value)
{
    FReadOnly = value;
    FItems->SetEditable(!value);
    setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                          : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TVelCheckFolder::SetHideSelection(bool value)
{
    FHideSelection = value;
    FDelegate->SetHideSelection(value);
    viewport()->update();
}

void TVelCheckFolder::SetLinkToCheckFiles(TCheckFilesLink* list)
{
    if (FLinkedList)
        FLinkedList->SetCheckFolder(nullptr);
    FLinkedList = list;
    if (FLinkedList)
        FLinkedList->SetCheckFolder(this);
}

void TVelCheckFolder::UnlinkCheckFiles(TCheckFilesLink* list)
{
    if (FLinkedList == list)
        SetLinkToCheckFiles(nullptr);
}

void TVelCheckFolder::FolderFollowsFiles(int filesState, bool loading)
{
    TTreeNode* node = Selected();
    if (!node)
        return;
    const TFolderFromFiles to = FolderStateFromFiles(
        filesState, node->StateIndex(), node->HasChildren(), [this, node] { return HasCheckedDescendant(node); },
        loading);
    if (!to.change)
        return;
    SetNodeChecked(to.state);
    if (to.updateParents)
        UpdateParents(node);
}

void TVelCheckFolder::MarkFolderOfCheckedFile(const QString& folder)
{
    TTreeNode* first = FItems->GetFirstNode();
    if (FindNodeIndex(first, folder) < 0 && FindNodeIndex(first, VolumeRootOf(folder)) > 0)
        ExpandToPath(folder, false);
    const int i = FindNodeIndex(first, folder);
    if (i > 0) {
        TTreeNode* node = FItems->Item(i);
        SetFolderCheck(node, csPartlyChecked);
        UpdateParents(node);
    }
}

int TVelCheckFolder::FolderCheckState(const QString& folder) const
{
    const TTreeNode* node = FindFolderNode(folder);
    return node ? node->StateIndex() : 0;
}

// --- Checks ---

bool TVelCheckFolder::IsExcludedFolder(const QString& path)
{
    return ::IsExcludedFolder(path);
}

void TVelCheckFolder::Recount()
{
    // The model keeps the number of nodes in state 2 as states change, so a recount after
    // every change costs nothing; CountCheckedNodes gives the same by walking.
    FCheckedCount = FItems->CheckedCount();
}

int TVelCheckFolder::CountCheckedNodes() const
{
    return FChecks->CountChecked();
}

QList<TTreeNode*> TVelCheckFolder::FolderNodes(TTreeNode* node) const
{
    return FIndex->FolderNodes(node);
}

void TVelCheckFolder::InitState(TTreeNode* node, std::uint32_t attributes, const QString& path)
{
    const int parentState = node->Parent() ? node->Parent()->StateIndex() : csNoCheckBox;
    const int state = InitialFolderState(attributes, path, parentState, FIndex->FolderState(path));
    if (state == csNoCheckBox)
        FSortChildren = false; // the shell's own order of virtual items stays
    node->SetStateIndex(state);
}

void TVelCheckFolder::InitNodeState(TTreeNode* node, std::uint32_t attributes)
{
    if (!node)
        return;
    InitState(node, attributes, GetNodePath(node));
    Recount();
}

bool TVelCheckFolder::ToggleCheck(TTreeNode* node)
{
    if (!node || !node->Parent())
        return false;
    int state = 0;
    switch (node->StateIndex()) {
    case csUnchecked:
    case csPartlyChecked: state = csChecked; break;
    case csChecked: state = csUnchecked; break;
    default: // excluded; no box
        return false;
    }
    std::vector<TTreeNode*> changed;
    {
        // The changes repaint nothing by themselves: what changed on screen is repainted below.
        TFlagScope quiet(FSuppressStateRepaint, true);
        changed = FChecks->Apply({node}, state, true, true);
        Recount();
    }
    if (state == csUnchecked)
        DropLinesBelow(FUnrestoredLines, GetNodePath(node));
    TTreeNode* first = node->getFirstChild();
    if (first && first->IsVisible()) {
        // Many rows change: the client area is painted once.
        viewport()->update();
    } else {
        // The descendants are hidden: only the boxes that changed elsewhere (the node's, its
        // ancestors', the folder's other nodes') are repainted.
        viewport()->update(StateBoxRect(node));
        for (const TTreeNode* n : changed)
            if (n != node && !n->HasAsParent(node) && n->IsVisible())
                viewport()->update(visualRect(FItems->IndexOf(n)));
    }
    return state == csChecked;
}

void TVelCheckFolder::CheckNode(TTreeNode* node)
{
    if (!node)
        return;
    FChecks->Apply({node}, csChecked, true, true);
    Recount();
}

void TVelCheckFolder::UpdateChildren(TTreeNode* node)
{
    if (!node)
        return;
    FChecks->Apply({node}, node->StateIndex(), true, false);
    Recount();
}

bool TVelCheckFolder::AllChildrenChecked(TTreeNode* node)
{
    return FChecks->AllChildrenChecked(node);
}

bool TVelCheckFolder::SomeChildChecked() const
{
    return FChecks->SomeChildChecked();
}

void TVelCheckFolder::UpdateParents(TTreeNode* node)
{
    if (!node)
        return;
    FChecks->UpdateParents(node);
    Recount();
}

void TVelCheckFolder::SetFolderCheck(TTreeNode* node, int state)
{
    if (!node)
        return;
    FChecks->SetFolderCheck(node, state);
    Recount();
}

bool TVelCheckFolder::HasCheckedDescendant(TTreeNode* node) const
{
    return FChecks->HasCheckedDescendant(node);
}

void TVelCheckFolder::ResetChecks()
{
    CancelCheckedFolderList(); // its result would bring back the checks just cleared
    FCheckedFolderList.Clear();
    FUnrestoredLines.clear();
    FChecks->Reset();
    Recount();
}

// --- Checked folders and selection files ---

namespace {

// The update of the tree's nodes for the life of a scope: no repaint until its end.
class TNodesUpdate : public TTreeNodesScope {
public:
    explicit TNodesUpdate(TTreeNodes& items)
        : TTreeNodesScope(items, &TTreeNodes::BeginUpdate, &TTreeNodes::EndUpdate)
    {
    }
};

} // namespace

QString TVelCheckFolder::SelectionLine(const QString& folder)
{
    return ::SelectionLine(folder);
}

QString TVelCheckFolder::SelectionLineFolder(const QString& line)
{
    return ::SelectionLineFolder(line);
}

void TVelCheckFolder::AddSubFolders(const QString& path, QStringList& lines)
{
    AddSubFoldersOnDisk(path, lines);
}

QStringList TVelCheckFolder::TopmostCheckedPaths() const
{
    QStringList topmost;
    if (FItems->Count() >= 2) {
        for (TTreeNode* n = FItems->Item(1); n; n = n->GetNext())
            if (n->StateIndex() == csChecked && !(n->Parent() && n->Parent()->StateIndex() == csChecked))
                topmost << GetNodePath(n);
    }
    return topmost;
}

TStringList& TVelCheckFolder::CheckedFolderList()
{
    // A folder shown under two branches is walked twice; the list keeps one line of it, and of
    // every folder below it.
    QStringList lines = CheckedFolderLines(TopmostCheckedPaths());
    if (KeepsOneLinePerFolder())
        DropRepeatedLines(lines);
    TakeFolderLines(lines);
    return FCheckedFolderList;
}

bool TVelCheckFolder::KeepsOneLinePerFolder() const
{
    return FCheckedFolderList.Sorted() && FCheckedFolderList.CaseSensitive()
        && FCheckedFolderList.Duplicates() == TDuplicates::dupIgnore;
}

void TVelCheckFolder::TakeFolderLines(const QStringList& lines)
{
    // The walk's lines come sorted as paths are, which is the list's own order when it is kept as
    // the tree keeps it (sorted, letter case telling folders apart, one line per folder), and
    // with their repeats dropped: then the list takes them as they are, shared, instead of
    // looking for each line's place (a collation per step: seconds at 200,000 folders, with the
    // window waiting). A list its user set up otherwise takes them line by line.
    if (KeepsOneLinePerFolder())
        FCheckedFolderList.AssignSorted(lines);
    else
        FCheckedFolderList.Assign(lines);
}

void TVelCheckFolder::StartCheckedFolderList()
{
    if (FWalk) {
        FWalk->control.stop.store(true, std::memory_order_relaxed);
        FWalk.reset();
    }
    auto walk = std::make_shared<TCheckedFolderWalk>();
    walk->topmost = TopmostCheckedPaths();
    walk->dropRepeated = KeepsOneLinePerFolder();
    TCheckedFolderWalk* raw = walk.get();
    walk->thread.reset(QThread::create([this, raw] {
        raw->completed = CheckedFolderLines(raw->topmost, raw->lines, raw->control);
        if (raw->completed && raw->dropRepeated)
            DropRepeatedLines(raw->lines);
        // The worker's last step; the tree joins it before it reads the result, and waits for
        // it before it goes, so the tree is there to take this.
        QMetaObject::invokeMethod(
            this, [this, raw] { WalkEnded(raw); }, Qt::QueuedConnection);
    }));
    walk->thread->setObjectName(QStringLiteral("CheckedFolderList"));
    FWalks.push_back(walk);
    FWalk = walk;
    FWalkReported = -1;
    walk->thread->start();
    FWalkProgressTimer->start();
    ReportWalkProgress();
}

void TVelCheckFolder::CancelCheckedFolderList()
{
    if (!FWalk)
        return;
    // Not waited for: a worker stuck in one huge or slow folder must not freeze the window. It
    // stops at the next folder and is joined when it says it ended.
    FWalk->control.stop.store(true, std::memory_order_relaxed);
    FWalk.reset();
    FWalkProgressTimer->stop();
    if (FOnListDone)
        FOnListDone(false);
}

void TVelCheckFolder::WalkEnded(const TCheckedFolderWalk* walk)
{
    const auto it = std::find_if(FWalks.begin(), FWalks.end(), [walk](const auto& w) { return w.get() == walk; });
    if (it == FWalks.end())
        return;
    const std::shared_ptr<TCheckedFolderWalk> ended = *it;
    FWalks.erase(it);
    ended->thread->wait();
    if (ended != FWalk)
        return; // cancelled or replaced by a newer walk: its result is dropped
    FWalk.reset();
    FWalkProgressTimer->stop();
    ReportWalkProgressOf(*ended);
    if (ended->dropRepeated == KeepsOneLinePerFolder())
        TakeFolderLines(ended->lines);
    else
        FCheckedFolderList.Assign(ended->lines); // set up otherwise meanwhile: line by line
    if (FOnListDone)
        FOnListDone(true);
}

void TVelCheckFolder::ReportWalkProgress()
{
    if (FWalk)
        ReportWalkProgressOf(*FWalk);
}

void TVelCheckFolder::ReportWalkProgressOf(const TCheckedFolderWalk& walk)
{
    const int found = walk.control.found.load(std::memory_order_relaxed);
    if (found == FWalkReported)
        return;
    FWalkReported = found;
    if (FOnListProgress)
        FOnListProgress(found);
}

void TVelCheckFolder::SaveChecksToDisk(const QString& fileName)
{
    TSelectionSave save(PathIsFile);
    for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->GetNext())
        save.AddNode(n->Level(), n->StateIndex(), [this, n] { return GetNodePath(n); });
    TStringList lines;
    lines.AddStrings(save.Lines(FUnrestoredLines));
    QStringList unsavedFiles;
    if (FLinkedList)
        lines.AddStrings(FLinkedList->FileChecksToSave(lines.Lines(), unsavedFiles));
    FUnsavedFolders.clear();
    FUnsavedFiles.clear();
    lines.SaveToFile(fileName); // beside the file, then renamed over it
    // Only once the file holds the others.
    FUnsavedFolders = save.LeftOut();
    FUnsavedFiles = unsavedFiles;
}

void TVelCheckFolder::LoadChecksFromDisk(const QString& fileName)
{
    bool networkFailure = false;
    TStringList lines;
    {
        TLoadingCursor cursor;
        ResetChecks();
        lines.LoadFromFile(fileName, MaxSelectionFileBytes);
        {
            TNodesUpdate update(*FItems);
            // The nodes found are held while loading the network lets events run.
            TFlagScope holding(FHoldingNodes, true);
            // Every listed folder is checked at once; the ancestors follow by one propagation
            // at the end.
            std::vector<TTreeNode*> found;
            TSelectionLoadHooks hooks;
            hooks.fileExists = PathIsFile;
            hooks.filesTaken = FLinkedList != nullptr;
            hooks.loadNetwork = [this] { return LoadNetwork(); };
            hooks.loadFolderChain = [this](const QString& folder) { LoadFolderChain(folder); };
            hooks.restoreFolder = [&](const QString& folder) {
                TTreeNode* node = FindFolderNode(folder);
                if (!node || node->StateIndex() == csExcluded)
                    return false;
                found.push_back(node);
                return true;
            };
            const TSelectionLoadResult result = LoadSelectionLines(lines.Lines(), hooks);
            networkFailure = result.networkFailure;
            FUnrestoredLines = result.unrestored;
            FChecks->Apply(found, csChecked, true, true);
            Recount();
        }
        if (FVolumeSyncPending)
            SyncVolumes();
        if (lines.Count() > 0 && !IsBeyondPathLimit(lines[0]))
            RevealSelectionDrive(lines[0]);
    }
    if (networkFailure) {
        MessageBeep(TBeepKind::Asterisk);
        Dialogs().MessageBox(
            QStringLiteral("There is no Network !"), QStringLiteral("Error"), TMsgDlgType::mtError, mbOK);
    }
    if (FLinkedList)
        FLinkedList->LoadFileChecks(fileName);
}

void TVelCheckFolder::RevealSelectionDrive(const QString& firstLine)
{
    FAllowChange = true;
    // The drive a person finds the line's folder under (a volume shown under the Computer).
    const QString drive = VolumeRootOf(firstLine);
    if (drive.isEmpty())
        return;
    const int i = FindNodeIndex(FItems->GetFirstNode(), drive);
    if (i > 0)
        FItems->Item(i)->MakeVisible();
}

// --- TTreeNodeView ---

bool TVelCheckFolder::IsNodeExpanded(const TTreeNode* node) const
{
    return node && isExpanded(FItems->IndexOf(node));
}

void TVelCheckFolder::ExpandNode(TTreeNode* node)
{
    // A node whose sub-folders are not loaded would show as open with nothing inside and lose
    // its expand button for good: it stays closed until they are.
    if (node && node->getFirstChild() && !isExpanded(FItems->IndexOf(node)) && CanExpand(node))
        expand(FItems->IndexOf(node));
}

void TVelCheckFolder::CollapseNode(TTreeNode* node)
{
    if (node && isExpanded(FItems->IndexOf(node)) && CanCollapse(node))
        collapse(FItems->IndexOf(node));
}

bool TVelCheckFolder::IsNodeSelected(const TTreeNode* node) const
{
    return node && node == Selected();
}

void TVelCheckFolder::MakeNodeVisible(TTreeNode* node)
{
    if (!node)
        return;
    std::vector<TTreeNode*> ancestors;
    for (TTreeNode* p = node->Parent(); p; p = p->Parent())
        ancestors.push_back(p);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        ExpandNode(*it);
    if (node->IsVisible())
        scrollTo(FItems->IndexOf(node));
}

QRect TVelCheckFolder::NodeDisplayRect(const TTreeNode* node, bool textOnly) const
{
    if (!node || !node->IsVisible())
        return {};
    const QRect cell = visualRect(FItems->IndexOf(node));
    if (!textOnly || cell.isEmpty())
        return cell;
    return TFolderNodeDelegate::Layout(
        cell, FDelegate->ShowsState(node->StateIndex()), fontMetrics().horizontalAdvance(node->Text()))
        .label;
}

void TVelCheckFolder::SetNodesUpdating(bool updating)
{
    viewport()->setUpdatesEnabled(!updating);
}

void TVelCheckFolder::NodesAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        TTreeNode* gone = NodeOf(FItems->index(row, 0, parent));
        if (FHotNode && (FHotNode == gone || FHotNode->HasAsParent(gone)))
            FHotNode = nullptr;
        FIndex->RemoveSubtree(gone);
    }
}

void TVelCheckFolder::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // A state change alters no size; ToggleCheck repaints what it changed itself.
    if (FSuppressStateRepaint && roles.contains(TTreeNodes::StateRole))
        return;
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}
