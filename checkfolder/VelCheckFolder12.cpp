#include "VelCheckFolder12.h"
#include "FileNames.h"

#include "Application.h"
#include "CheckFolderResources.h"
#include "Dialogs.h"
#include "FileSearch.h"
#include "FolderNodeDelegate.h"
#include "Screen.h"
#include "ShellConstants.h"
#include "ShellFileInfo.h"
#include "SysUtils.h"
#include "TreeSelectionModel.h"
#include "Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QProxyStyle>

#include <algorithm>

namespace {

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

// The hourglass while loading; afterwards the default cursor, as the loading operations leave
// it (also when they stop early or fail).
class TLoadingCursor {
public:
    TLoadingCursor() { SetScreenCursor(crHourGlass); }
    ~TLoadingCursor() { SetScreenCursor(crDefault); }
    TLoadingCursor(const TLoadingCursor&) = delete;
    TLoadingCursor& operator=(const TLoadingCursor&) = delete;
};

// The node after the last node of node's subtree, in tree order.
TTreeNode* NextAfterSubtree(const TTreeNode* node)
{
    for (const TTreeNode* n = node; n; n = n->Parent())
        if (TTreeNode* sibling = n->getNextSibling())
            return sibling;
    return nullptr;
}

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

void ProcessMessages()
{
    TApplication::ProcessMessages();
}

} // namespace

TVelCheckFolder::TVelCheckFolder(QWidget* parent)
    : QTreeView(parent)
    , FItems(new TTreeNodes(this))
    , FDelegate(new TFolderNodeDelegate(this))
    , FStartDirectory(SystemDriveRoot())
    , FCurrentPath(SystemDriveRoot())
{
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
    FCheckedFolderList.SetDuplicates(TDuplicates::dupIgnore);
    FDesktop = SHGetDesktopFolder();

    connect(selection, &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current, const QModelIndex& previous) {
            Change();
            if (FAutoExpand)
                AutoExpandSelection(NodeOf(current), NodeOf(previous));
        });
    connect(FItems, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TVelCheckFolder::NodesAboutToBeRemoved);
    connect(FItems, &QAbstractItemModel::modelAboutToBeReset, this, [this] { FHotNode = nullptr; });
}

TVelCheckFolder::~TVelCheckFolder()
{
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
    return FHotNode ? FHotNode->StateIndex() : 1;
}

void TVelCheckFolder::SetNodeChecked(int value)
{
    TTreeNode* node = Selected();
    if (node && node->AbsoluteIndex() != 0)
        node->SetStateIndex(value);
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

// --- Checks ---

bool TVelCheckFolder::IsExcludedFolder(const QString& path)
{
    const QString lower = LowerCase(path);
    for (const char* word : {"recycled", "temp", "cache"})
        if (lower.contains(QLatin1String(word)))
            return !lower.contains(QLatin1String("driver cache"));
    return false;
}

void TVelCheckFolder::Recount()
{
    // The model keeps the number of nodes in state 2 as states change, so a recount after
    // every change costs nothing; CountCheckedNodes gives the same by walking.
    FCheckedCount = FItems->CheckedCount();
}

int TVelCheckFolder::CountCheckedNodes() const
{
    int count = 0;
    for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->GetNext())
        if (n->StateIndex() == 2)
            ++count;
    return count;
}

void TVelCheckFolder::InitState(TTreeNode* node, std::uint32_t attributes, const QString& path)
{
    if (!(attributes & SFGAO_FILESYSTEM)) {
        node->SetStateIndex(-1);
        FSortChildren = false; // the shell's own order of virtual items stays
    } else if (IsExcludedFolder(path)) {
        node->SetStateIndex(4);
    } else {
        node->SetStateIndex(node->Parent() && node->Parent()->StateIndex() == 2 ? 2 : 1);
    }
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
    if (!node)
        return false;
    bool result = false;
    {
        // The node's own change repaints nothing by itself: only its box is repainted below.
        TFlagScope quiet(FSuppressStateRepaint, true);
        switch (node->StateIndex()) {
        case 1:
        case 3:
            node->SetStateIndex(2);
            result = true;
            break;
        case 2: node->SetStateIndex(1); break;
        default: // 4 is excluded; -1 and 0 have no box
            return false;
        }
    }
    TTreeNode* first = node->getFirstChild();
    if (first && first->IsVisible()) {
        // Many rows change: the changes repaint nothing and the client area is painted once.
        {
            TFlagScope quiet(FSuppressStateRepaint, true);
            UpdateParents(node);
            UpdateChildren(node);
        }
        viewport()->update();
    } else {
        viewport()->update(StateBoxRect(node));
        UpdateParents(node); // the ancestors that change repaint their own rows
        TFlagScope quiet(FSuppressStateRepaint, true); // the descendants are hidden
        UpdateChildren(node);
    }
    return result;
}

void TVelCheckFolder::CheckNode(TTreeNode* node)
{
    if (!node)
        return;
    node->SetStateIndex(2);
    UpdateParents(node);
    UpdateChildren(node);
}

void TVelCheckFolder::UpdateChildren(TTreeNode* node)
{
    if (!node)
        return;
    const int state = node->StateIndex();
    const TTreeNode* end = NextAfterSubtree(node);
    FItems->BeginStateBatch();
    for (TTreeNode* n = node->getFirstChild(); n && n != end; n = n->GetNext()) {
        if (n->StateIndex() == 4)
            continue;
        n->SetStateIndex(state);
        if (FLinkedList && n->Selected())
            FLinkedList->CheckAllFiles(state, false);
    }
    FItems->EndStateBatch();
    Recount();
}

bool TVelCheckFolder::AllChildrenChecked(TTreeNode* node)
{
    FSomeChildChecked = false;
    bool result = true;
    if (!node)
        return result;
    for (int i = 0; i < node->Count(); ++i) {
        switch (node->Item(i)->StateIndex()) {
        case 2: FSomeChildChecked = true; break;
        case 3: FSomeChildChecked = true; return false;
        case 1: result = false; break;
        default: // excluded and box-less children neither block nor count
            break;
        }
    }
    return result;
}

void TVelCheckFolder::UpdateParents(TTreeNode* node)
{
    if (!node)
        return;
    for (TTreeNode* a = node->Parent(); a && a->Parent(); a = a->Parent()) { // never the root
        if (a->StateIndex() < 0)
            continue;
        if (AllChildrenChecked(a))
            a->SetStateIndex(2);
        else
            a->SetStateIndex(FSomeChildChecked ? 3 : 1);
    }
    Recount();
}

bool TVelCheckFolder::HasCheckedDescendant(TTreeNode* node) const
{
    if (!node)
        return false;
    const TTreeNode* end = NextAfterSubtree(node);
    for (TTreeNode* n = node->getFirstChild(); n && n != end; n = n->GetNext())
        if (n->StateIndex() == 2 || n->StateIndex() == 3)
            return true;
    return false;
}

void TVelCheckFolder::ResetChecks()
{
    FCheckedFolderList.Clear();
    FItems->BeginStateBatch();
    for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->GetNext())
        if (n->StateIndex() >= 1 && n->StateIndex() <= 3)
            n->SetStateIndex(1);
    FItems->EndStateBatch();
    Recount();
}

// --- Checked folders and selection files ---

namespace {

const QLatin1String kAllFiles("*.*");

// The update of the tree's nodes for the life of a scope: no repaint until its end.
class TNodesUpdate {
public:
    explicit TNodesUpdate(TTreeNodes& items)
        : FItems(items)
    {
        FItems.BeginUpdate();
    }
    ~TNodesUpdate() { FItems.EndUpdate(); }
    TNodesUpdate(const TNodesUpdate&) = delete;
    TNodesUpdate& operator=(const TNodesUpdate&) = delete;

private:
    TTreeNodes& FItems;
};

bool FileExists(const QString& path)
{
    return PathIsFile(path);
}

} // namespace

QString TVelCheckFolder::SelectionLine(const QString& folder)
{
    return IncludeTrailingPathDelimiter(folder) + kAllFiles;
}

QString TVelCheckFolder::SelectionLineFolder(const QString& line)
{
    const qsizetype pos = line.indexOf(QLatin1Char('/') + kAllFiles);
    if (pos < 0)
        return {};
    // The root keeps its only separator.
    return pos == 0 ? QStringLiteral("/") : line.left(pos);
}

void TVelCheckFolder::AddSubFolders(const QString& path, QStringList& lines)
{
    TFileSearch walk;
    // Links are never followed and system folders never entered (the walk's own rules); every
    // other folder is, hidden ones included.
    walk.EnterFolder = [](const QString&, const TWalkEntry&) { return true; };
    walk.OnEntry = [&lines](const QString& folder, const TWalkEntry& entry) {
        if (entry.IsFolder && !entry.IsSymlink && !entry.IsSystem)
            lines << folder + entry.Name + QLatin1Char('/') + kAllFiles;
    };
    walk.Walk(path);
}

TStringList& TVelCheckFolder::CheckedFolderList()
{
    QStringList lines;
    if (FItems->Count() >= 2) {
        for (TTreeNode* n = FItems->Item(1); n; n = n->GetNext()) {
            if (n->StateIndex() != 2 || (n->Parent() && n->Parent()->StateIndex() == 2))
                continue;
            const QString path = GetNodePath(n);
            lines << SelectionLine(path);
            AddSubFolders(path, lines);
        }
    }
    // Sorted once here, so the sorted list appends each line instead of inserting it: a walk
    // over tens of thousands of folders stays linear.
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return AnsiCompareText(a, b) < 0; });
    FCheckedFolderList.Assign(lines);
    return FCheckedFolderList;
}

void TVelCheckFolder::SaveChecksToDisk(const QString& fileName)
{
    TStringList lines;
    for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->GetNext()) {
        if (n->Level() < 1 || n->StateIndex() != 2)
            continue;
        const TTreeNode* first = n->getFirstChild();
        if (!first || first->StateIndex() != 2)
            lines.Add(SelectionLine(GetNodePath(n)));
    }
    lines.SaveToFile(fileName); // beside the file, then renamed over it
    if (FLinkedList)
        FLinkedList->SaveFileChecks(fileName);
}

void TVelCheckFolder::LoadChecksFromDisk(const QString& fileName)
{
    bool networkFailure = false;
    TStringList lines;
    {
        TLoadingCursor cursor;
        ResetChecks();
        lines.LoadFromFile(fileName);
        ProcessMessages();
        {
            TNodesUpdate update(*FItems);
            // First pass: load the chain of folders above each listed folder.
            bool networkLoaded = false;
            QString previous;
            for (int k = 0; k < lines.Count() && !networkFailure; ++k) {
                const QString& line = lines[k];
                if (FileExists(line))
                    continue; // a file line: the file list's
                const QString folder = SelectionLineFolder(line);
                if (folder.isEmpty())
                    continue;
                if ((IsNetworkPath(folder) || IsUncStylePath(folder)) && !networkLoaded) {
                    if (LoadNetwork())
                        networkLoaded = true;
                    else
                        networkFailure = true;
                }
                QStringList prefixes;
                SplitPathPrefixes(folder, prefixes);
                for (const QString& prefix : prefixes) {
                    if (networkFailure)
                        break;
                    if (prefix != previous)
                        LoadChildrenByPath(prefix, false);
                    previous = prefix;
                }
            }
            // Second pass: check each folder; its ancestors follow by propagation.
            if (!networkFailure) {
                const QString desktop = GetNodePath(FItems->GetFirstNode());
                for (int k = 0; k < lines.Count(); ++k) {
                    const QString folder = SelectionLineFolder(lines[k]);
                    if (folder.isEmpty())
                        continue;
                    const int i = FindNodeIndex(FItems->GetFirstNode(), folder);
                    if (i > 0)
                        CheckNode(FItems->Item(i));
                    // The root's path is the Desktop folder's: a folder there is found again
                    // under its drive, and checked there too.
                    if (i >= 0 && !desktop.isEmpty() && folder.contains(desktop, Qt::CaseInsensitive)) {
                        const int j = FindNodeIndex(FItems->Item(i)->GetNext(), folder);
                        if (j > 0)
                            CheckNode(FItems->Item(j));
                    }
                }
            }
        }
        ProcessMessages();
        if (lines.Count() > 0)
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

// --- Shell helpers ---

QString TVelCheckFolder::GetDisplayName(const TShellFolder& folder, PCItemIdList item, std::uint32_t flags)
{
    if (!item)
        return {};
    return StripTrailingBackslash(folder.GetDisplayNameOf(item, flags).value_or(QString()));
}

std::uint32_t TVelCheckFolder::GetShellAttributes(PCItemIdList absolute)
{
    TShFileInfo info;
    info.dwAttributes = 0;
    if (!absolute || !SHGetFileInfo(absolute, SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_ATTRIBUTES, info))
        return 0;
    return info.dwAttributes;
}

int TVelCheckFolder::GetSmallIconIndex(PCItemIdList absolute)
{
    TShFileInfo info;
    if (!absolute || !SHGetFileInfo(absolute, SHGFI_SYSICONINDEX | SHGFI_PIDL | SHGFI_SMALLICON, info))
        return -1;
    return info.iIcon;
}

int TVelCheckFolder::GetOpenIconIndex(PCItemIdList absolute)
{
    TShFileInfo info;
    if (!absolute || !SHGetFileInfo(absolute, SHGFI_SYSICONINDEX | SHGFI_PIDL | SHGFI_SMALLICON | SHGFI_OPENICON, info))
        return -1;
    return info.iIcon;
}

QString TVelCheckFolder::GetNodePath(const TTreeNode* node) const
{
    if (!node || !node->Data())
        return {};
    // A node's list never changes, nor does the path it names: asked once, then kept, so walks
    // that compare paths (FindNodeIndex) do not resolve every list from the Desktop again.
    if (node->Cached().isEmpty())
        node->SetCached(GetDisplayName(*FDesktop, node->Data(), SHGDN_FORPARSING));
    return node->Cached();
}

void TVelCheckFolder::SetIcons(TTreeNode* node)
{
    node->SetImageIndex(GetSmallIconIndex(node->Data()));
    node->SetSelectedIndex(GetOpenIconIndex(node->Data()));
}

bool TVelCheckFolder::IsDriveOrVirtualPath(const QString& path) const
{
    return !path.startsWith(QLatin1Char('/')) || VolumeRootOf(path) == QDir::cleanPath(path);
}

// --- Filling ---

void TVelCheckFolder::FreeNodes()
{
    FHotNode = nullptr;
    FCurrentFolderId = nullptr; // its list is freed below
    FItems->Clear();
    for (PItemIdList list : FIdLists)
        ShellAllocator().Free(list);
    FIdLists.clear();
    Recount();
}

void TVelCheckFolder::FillTree()
{
    FreeNodes();
    FSpecialNames = {};
    FDesktop = SHGetDesktopFolder();

    PItemIdList rootList = Own(SHGetSpecialFolderLocation(CSIDL_DESKTOP));
    if (!rootList)
        return;
    TTreeNode* root = FItems->AddChild(nullptr, GetDisplayName(*FDesktop, rootList, SHGDN_NORMAL), rootList);
    SetIcons(root);
    root->SetStateIndex(-1);

    static constexpr int kSpecial[] = {CSIDL_PERSONAL, CSIDL_DRIVES, CSIDL_NETWORK};
    TTreeNode* computer = nullptr;
    for (std::size_t i = 1; i <= 3; ++i) {
        PItemIdList list = Own(SHGetSpecialFolderLocation(kSpecial[i - 1]));
        if (!list)
            continue; // the shell cannot locate it: no node
        TTreeNode* node = FItems->AddChild(root, GetDisplayName(*FDesktop, list, SHGDN_NORMAL), list);
        node->SetHasChildren(true);
        SetIcons(node);
        FSpecialNames[i] = node->Text();
        node->SetShellAttributes(i == 1 ? SFGAO_FILESYSTEM | SFGAO_FOLDER : SFGAO_FOLDER);
        node->SetStateIndex(i == 1 ? 1 : -1);
        if (i == 2)
            computer = node;
    }
    Recount();

    if (computer) {
        if (const std::unique_ptr<TShellFolder> folder = FDesktop->BindToObject(computer->Data()))
            AddChildNodes(*folder, false, computer);
        FItems->CustomSort(computer, [this](TTreeNode* a, TTreeNode* b) { return CompareDrives(a, b); });
    }
    if (FStartDirectory != SystemDriveRoot())
        ShowDirectory(FStartDirectory);
}

int TVelCheckFolder::CompareDrives(TTreeNode* node1, TTreeNode* node2) const
{
    const QString path1 = GetNodePath(node1);
    const QString path2 = GetNodePath(node2);
    const QString drive1 = VolumeRootOf(path1);
    if (drive1.isEmpty() || drive1 != QDir::cleanPath(path1))
        return 1; // not a volume: after the volumes, in no particular order
    return ::CompareDrives(drive1, VolumeRootOf(path2));
}

bool TVelCheckFolder::AddChildNodes(const TShellFolder& folder, bool allItems, TTreeNode* parent)
{
    bool result = false;
    FSortChildren = true;
    if (!parent)
        return false;
    const std::unique_ptr<TEnumIdList> items = folder.EnumObjects(SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN);
    if (!items)
        return false;
    // The children are made first and added in one insertion, so a view lays out once.
    std::vector<std::unique_ptr<TTreeNode>> nodes;
    while (const TIdListPtr item = items->Next()) {
        const QString caption = GetDisplayName(folder, item.get(), SHGDN_NORMAL);
        // The system bit too: walks never enter a pseudo file system's folder.
        const std::uint32_t attributes = folder.GetAttributesOf(item.get(), kAttributeMask | SFGAO_SYSTEM);
        const bool take = allItems || ((attributes & SFGAO_FILESYSTEM) && (attributes & SFGAO_FOLDER));
        if (!take)
            continue;
        PItemIdList list = Own(ConcatIdLists(parent->Data(), item.get()));
        if (!list)
            continue; // out of memory for this one: leave it out
        std::unique_ptr<TTreeNode> node = FItems->NewNode(parent, caption, list);
        if (attributes & SFGAO_HASSUBFOLDER)
            node->SetHasChildren(true);
        // The folder answers for its own items: the same indices as GetSmallIconIndex and
        // GetOpenIconIndex of the absolute list, without walking that list from the Desktop.
        node->SetImageIndex(folder.GetIconOf(item.get(), false).value_or(-1));
        node->SetSelectedIndex(folder.GetIconOf(item.get(), true).value_or(-1));
        if (attributes & SFGAO_SHARE)
            node->SetOverlayIndex(0);
        else if (attributes & SFGAO_LINK)
            node->SetOverlayIndex(1); // the link emblem: a walk never follows this folder
        node->SetShellAttributes(attributes);
        node->SetCached(GetDisplayName(folder, item.get(), SHGDN_FORPARSING)); // its path
        InitState(node.get(), attributes, node->Cached());
        nodes.push_back(std::move(node));
        result = true;
    }
    FItems->AppendChildren(parent, std::move(nodes));
    Recount();
    return result;
}

bool TVelCheckFolder::LoadChildren(TTreeNode* node, bool allItems)
{
    if (!node)
        return false;
    bool reload = false;
    // The last branch of the tree (the network's) may hold a stale placeholder when its object
    // could not be reached before: it is dropped and the node loaded again.
    if (GetShellAttributes(node->Data()) == 0) {
        TTreeNode* first = node->getFirstChild();
        if (first && first->StateIndex() == -1 && first == FItems->GetLastNode()) {
            first->Delete();
            reload = true;
        }
    }
    if ((!node->HasChildren() || node->getFirstChild()) && !reload)
        return false;

    TLoadingCursor cursor;
    if (const std::unique_ptr<TShellFolder> folder = FDesktop->BindToObject(node->Data()))
        AddChildNodes(*folder, allItems, node);
    if (FSortChildren)
        FItems->AlphaSort(node);
    if (node->HasChildren() && !node->getFirstChild()) {
        // Nothing came: a network folder (slow to ask again) and the Desktop's own folder lose
        // their button; a local folder keeps it.
        const QString desktop = GetNodePath(FItems->GetFirstNode());
        if (IsNetworkPath(FCurrentPath) || (!desktop.isEmpty() && FCurrentPath.contains(desktop, Qt::CaseInsensitive)))
            node->SetHasChildren(false);
    }
    return true;
}

bool TVelCheckFolder::LoadChildrenByPath(const QString& path, bool allItems)
{
    const int i = FindNodeIndex(FItems->GetFirstNode(), path);
    if (i <= 0)
        return false;
    TTreeNode* node = FItems->Item(i);
    if (node->getFirstChild() || !node->HasChildren())
        return false;
    const std::unique_ptr<TShellFolder> folder = FDesktop->BindToObject(node->Data());
    if (!folder)
        return false;
    const bool result = AddChildNodes(*folder, allItems, node);
    if (FSortChildren)
        FItems->AlphaSort(node);
    return result;
}

int TVelCheckFolder::FindNodeIndex(TTreeNode* start, const QString& text) const
{
    const bool byPath = text.startsWith(QLatin1Char('/'));
    const QString key = byPath ? StripTrailingBackslash(text) : text;
    const QString lowerKey = LowerCase(key);
    // File names differ by letter case here: an exact match wins; the first match that differs
    // in case only is the answer when there is none.
    int caseless = -1;
    for (TTreeNode* n = start; n; n = n->GetNext()) {
        const QString nodeKey = byPath ? GetNodePath(n) : n->Text();
        if (nodeKey == key)
            return n->AbsoluteIndex();
        if (caseless < 0 && LowerCase(nodeKey) == lowerKey)
            caseless = n->AbsoluteIndex();
    }
    return caseless;
}

void TVelCheckFolder::SplitPathPrefixes(const QString& path, QStringList& list)
{
    if (path.isEmpty())
        return;
    const QString withSeparator = AddTrailingBackslash(path);
    // Prefixes start at the drive: the volume holding the path, as a person finds it under the
    // Computer or the Network node.
    const QString drive = VolumeRootOf(path);
    const qsizetype minimum = drive.isEmpty() ? 2 : drive.size();
    for (qsizetype i = 0; i < withSeparator.size(); ++i) {
        if (withSeparator.at(i) != QLatin1Char('/'))
            continue;
        const QString prefix = i == 0 ? QStringLiteral("/") : withSeparator.left(i);
        if (prefix.size() >= minimum && (list.isEmpty() || list.last() != prefix))
            list << prefix;
    }
}

void TVelCheckFolder::ExpandToPath(const QString& path, bool makeVisible)
{
    if (path.contains(QLatin1Char('/'))) {
        QStringList prefixes;
        SplitPathPrefixes(path, prefixes);
        for (const QString& prefix : prefixes)
            LoadChildrenByPath(prefix, true);
    }
    if (makeVisible) {
        const int i = FindNodeIndex(FItems->GetFirstNode(), path);
        if (i > 0)
            FItems->Item(i)->MakeVisible();
    }
}

void TVelCheckFolder::ShowDirectory(const QString& path)
{
    FStartDirectory = path;
    if (FItems->Count() == 0)
        return;
    TLoadingCursor cursor;
    if (IsNetworkPath(path) && !LoadNetwork())
        return;
    QStringList prefixes;
    SplitPathPrefixes(path, prefixes);
    for (qsizetype i = 0; i + 1 < prefixes.size(); ++i)
        LoadChildrenByPath(prefixes.at(i), true);
    const int i = FindNodeIndex(FItems->GetFirstNode(), path);
    if (i > 0) {
        FAllowChange = true;
        SetSelected(FItems->Item(i));
    }
}

bool TVelCheckFolder::LoadNetwork()
{
    const QString name = FSpecialNames[3];
    if (name.isEmpty() || FindNodeIndex(FItems->GetFirstNode(), name) < 0)
        return false;
    ProcessMessages();
    // Pending events may have refilled the tree: the node is looked up again each time.
    int i = FindNodeIndex(FItems->GetFirstNode(), name);
    if (i < 0)
        return false;
    LoadSubtree(FItems->Item(i), 4);
    ProcessMessages();
    i = FindNodeIndex(FItems->GetFirstNode(), name);
    if (i >= 0)
        FItems->Item(i)->Expand(true);
    return true;
}

void TVelCheckFolder::LoadSubtree(TTreeNode* start, int maxLevel)
{
    if (!start)
        return;
    const int startLevel = start->Level();
    TTreeNode* current = start;
    for (;;) {
        // A linked folder is shown but never entered by a walk (links can make cycles), nor is
        // a system folder (a pseudo file system's).
        if (!current->getFirstChild() && !(current->ShellAttributes() & (SFGAO_LINK | SFGAO_SYSTEM))) {
            if (const std::unique_ptr<TShellFolder> folder = FDesktop->BindToObject(current->Data()))
                AddChildNodes(*folder, true, current);
        }
        if (current == FItems->GetLastNode())
            return;
        const int level = current->Level();
        if (level < maxLevel) {
            current = current->GetNext();
        } else if (TTreeNode* sibling = current->getNextSibling()) {
            current = sibling;
        } else {
            TTreeNode* ancestor = current;
            while (ancestor->Level() > startLevel + 1)
                ancestor = ancestor->Parent();
            current = ancestor->getNextSibling();
            if (!current)
                return;
        }
        if (!current || current->Level() <= startLevel)
            return;
    }
}

// --- Hit testing ---

TTreeNode* TVelCheckFolder::GetNodeAt(int x, int y) const
{
    return NodeOf(indexAt(QPoint(x, y)));
}

int TVelCheckFolder::GetHitTestInfoAt(int x, int y) const
{
    const QModelIndex index = indexAt(QPoint(x, y));
    if (!index.isValid())
        return htNowhere;
    const TTreeNode* node = NodeOf(index);
    const QRect cell = visualRect(index);
    if (x < cell.left()) {
        // The expand button lies in the last indentation step before the cell.
        const bool hasButton = node->HasChildren() && (rootIsDecorated() || node->Parent());
        return hasButton && x >= cell.left() - indentation() ? htOnItemButton : htOnItemIndent;
    }
    const TFolderNodeDelegate::TLayout l = TFolderNodeDelegate::Layout(
        cell, FDelegate->ShowsState(node->StateIndex()), fontMetrics().horizontalAdvance(node->Text()));
    if (!l.state.isEmpty() && x >= l.state.left() && x <= l.state.right())
        return htOnItemStateIcon;
    if (x >= l.icon.left() && x <= l.icon.right())
        return htOnItemIcon;
    if (x >= l.icon.right() && x <= l.label.right())
        return htOnItemLabel;
    return htOnItemRight;
}

QRect TVelCheckFolder::StateBoxRect(const TTreeNode* node) const
{
    if (!node || !node->IsVisible())
        return {};
    const QRect cell = visualRect(FItems->IndexOf(node));
    if (cell.isEmpty())
        return {};
    return TFolderNodeDelegate::Layout(cell, FDelegate->ShowsState(node->StateIndex()), 0).state;
}

// --- TTreeNodeView ---

bool TVelCheckFolder::IsNodeExpanded(const TTreeNode* node) const
{
    return node && isExpanded(FItems->IndexOf(node));
}

void TVelCheckFolder::ExpandNode(TTreeNode* node)
{
    if (node && !isExpanded(FItems->IndexOf(node)) && CanExpand(node))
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
    if (!FHotNode)
        return;
    for (int row = first; row <= last; ++row) {
        const TTreeNode* gone = NodeOf(FItems->index(row, 0, parent));
        if (FHotNode == gone || FHotNode->HasAsParent(gone)) {
            FHotNode = nullptr;
            return;
        }
    }
}

void TVelCheckFolder::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // A state change alters no size; ToggleCheck repaints what it changed itself.
    if (FSuppressStateRepaint && roles.contains(TTreeNodes::StateRole))
        return;
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

// --- Hooks ---

bool TVelCheckFolder::TreeChanging(TTreeNode*)
{
    return FAllowChange;
}

bool TVelCheckFolder::CanExpand(TTreeNode*)
{
    return FAllowChange;
}

bool TVelCheckFolder::CanCollapse(TTreeNode*)
{
    return FAllowCollapse;
}

void TVelCheckFolder::MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    FAllowChange = true;
    FAllowCollapse = true;
    FHitOnStateIcon = FHitOnIcon = FHitOnButton = FHitOnLabel = false;
    if (ScreenCursor() == crHourGlass)
        return;
    FHotNode = GetNodeAt(x, y);
    const int hit = GetHitTestInfoAt(x, y);
    if (hit & htOnItemStateIcon) {
        FAllowChange = false;
        FAllowCollapse = false;
        FHitOnStateIcon = true;
        SetScreenCursor(crPencil);
    } else {
        SetScreenCursor(crDefault);
    }
    FHitOnIcon = hit & htOnItemIcon;
    FHitOnButton = hit & htOnItemButton;
    FHitOnLabel = hit & htOnItemLabel;
}

void TVelCheckFolder::Change()
{
    if (!FFirstChange) {
        FFolderChanged = true;
        if (FLinkedList)
            FLinkedList->ClearFiles();
    }
    FFirstChange = false;
    TTreeNode* node = Selected();
    if (!node)
        return;
    FHotNode = node;
    FCurrentFolderId = node->Data();
    if (node->Data()) {
        FCurrentPath = node->StateIndex() >= 0 ? GetNodePath(node) : node->Text();
        if (FChangeFolderEvent)
            FChangeFolderEvent(FCurrentPath);
    }
}

void TVelCheckFolder::AutoExpandSelection(TTreeNode* now, TTreeNode* before)
{
    if (before && before != now && !(now && now->HasAsParent(before)))
        before->Collapse(false);
    if (now)
        now->Expand(false);
}

void TVelCheckFolder::Click()
{
    FExpandedByClick = false;
    if (FHotNode) {
        if (FHitOnButton || FHitOnIcon || FHitOnLabel) {
            TTreeNode* hot = FHotNode;
            const bool onButton = FHitOnButton;
            // Volumes and virtual folders show all their items; folders only their folders.
            const bool allItems = IsDriveOrVirtualPath(GetNodePath(hot));
            if (!hot->getFirstChild() && LoadChildren(hot, allItems)) {
                FExpandedByClick = true;
                // Pending events may move the pointer or even refill the tree.
                const QPersistentModelIndex keep(FItems->IndexOf(hot));
                ProcessMessages();
                if (onButton && keep.isValid())
                    NodeOf(keep)->Expand(false);
            }
        } else if (FHitOnStateIcon) {
            ToggleCheck(FHotNode);
            if (FLinkedList && FHotNode && FHotNode->Selected())
                FLinkedList->CheckAllFiles(NodeChecked(), false);
        }
        if (FFolderChanged && FLinkedList)
            FLinkedList->ReadFolder(FCurrentFolderId, FCurrentPath, true, NodeChecked());
    }
    ProcessMessages();
    FFolderChanged = false;
}

void TVelCheckFolder::DblClick()
{
    FDblClickExpanded = false;
    if ((FHitOnIcon || FHitOnLabel) && FExpandedByClick && FHotNode) {
        FHotNode->Expand(false);
        FDblClickExpanded = FHotNode->Expanded();
    }
}

void TVelCheckFolder::KeyDown(int key, Qt::KeyboardModifiers)
{
    FAllowChange = false;
    if (key == Qt::Key_Right && Selected())
        LoadChildren(Selected(), true);
    ProcessMessages();
    FAllowChange = true;
}

void TVelCheckFolder::KeyUp(int, Qt::KeyboardModifiers)
{
    if (FAllowChange && FLinkedList)
        FLinkedList->ReadFolder(FCurrentFolderId, FCurrentPath, false, NodeChecked());
}

// --- Qt events to hooks ---

void TVelCheckFolder::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    MouseMove(event->modifiers(), pos.x(), pos.y());
    QTreeView::mouseMoveEvent(event);
}

void TVelCheckFolder::PressOrMove(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    // A press is judged where it happens: the tree may have scrolled under a resting pointer
    // since its last move, and a stale hot node would toggle the wrong box.
    MouseMove(modifiers, pos.x(), pos.y());
}

void TVelCheckFolder::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        PressOrMove(pos, event->modifiers());
        FLeftPressed = true;
        FInDoubleClick = false;
    }
    if (FHitOnStateIcon) {
        // A press on a check box neither selects, expands nor collapses.
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (FHitOnButton && FHotNode && !(FHotNode->Expanded() ? CanCollapse(FHotNode) : CanExpand(FHotNode)))
        return;
    QTreeView::mousePressEvent(event);
}

void TVelCheckFolder::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !std::exchange(FLeftPressed, false))
        return;
    if (std::exchange(FInDoubleClick, false))
        return; // the release that ends a double-click is no click of its own
    if (viewport()->rect().contains(event->position().toPoint()))
        Click();
}

void TVelCheckFolder::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    PressOrMove(pos, event->modifiers());
    FLeftPressed = true;
    if (FHitOnStateIcon) {
        // Each click on a box toggles it, however fast the clicks come.
        FInDoubleClick = false;
        return;
    }
    FInDoubleClick = true;
    DblClick();
    // The double-click's own expansion toggle would undo the expansion just made.
    const bool toggles = expandsOnDoubleClick();
    if (FDblClickExpanded)
        setExpandsOnDoubleClick(false);
    else if (FHotNode && (FHotNode->Expanded() ? !CanCollapse(FHotNode) : !CanExpand(FHotNode)))
        setExpandsOnDoubleClick(false);
    QTreeView::mouseDoubleClickEvent(event);
    setExpandsOnDoubleClick(toggles);
}

bool TVelCheckFolder::GateExpansionKey(QKeyEvent* event)
{
    TTreeNode* node = Selected();
    if (!node)
        return true;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
    case Qt::Key_Asterisk: return node->Expanded() || !node->HasChildren() || CanExpand(node);
    case Qt::Key_Left:
    case Qt::Key_Minus: return !node->Expanded() || CanCollapse(node);
    default: return true;
    }
}

void TVelCheckFolder::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event->key(), event->modifiers());
    if (!GateExpansionKey(event)) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TVelCheckFolder::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        KeyUp(event->key(), event->modifiers());
    QTreeView::keyReleaseEvent(event);
}
