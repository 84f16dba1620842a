// Filling TVelCheckFolder from the shell's namespace: the root, the three special nodes and the
// volumes (FillTree), sub-folders loaded on demand (LoadChildren, LoadChildrenByPath), the chain
// of folders down to a path (ExpandToPath, ShowDirectory, LoadFolderChain), the network walk
// (LoadNetwork, LoadSubtree), node paths and icons from the shell. Each node added takes its
// first state (FolderChecks.h) and is indexed by its path (FolderIndex.h).
//
// GUI thread only. Loading lets pending events run at fixed points, so a program stays
// responsive while a network branch loads; the tree may be refilled meanwhile, so nodes are
// looked up again afterwards.

#include "VelCheckFolder12.h"

#include "FolderChecks.h"
#include "LoadingCursor.h"
#include "rtl/SysUtils.h"
#include "shell/ShellConstants.h"
#include "shell/ShellFileInfo.h"
#include "shell/VolumeWatcher.h"
#include "shell/Volumes.h"

#include <QDir>

using namespace rtl;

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
    root->SetStateIndex(csNoCheckBox);

    static constexpr int kSpecial[] = {CSIDL_PERSONAL, CSIDL_DRIVES, CSIDL_NETWORK};
    TTreeNode* computer = nullptr;
    for (std::size_t i = 1; i <= 3; ++i) {
        if (i == 2 && FShowHome)
            AddHomeNode(root);
        PItemIdList list = Own(SHGetSpecialFolderLocation(kSpecial[i - 1]));
        if (!list)
            continue; // the shell cannot locate it: no node
        TTreeNode* node = FItems->AddChild(root, GetDisplayName(*FDesktop, list, SHGDN_NORMAL), list);
        node->SetHasChildren(true);
        SetIcons(node);
        FSpecialNames[i] = node->Text();
        node->SetShellAttributes(i == 1 ? SFGAO_FILESYSTEM | SFGAO_FOLDER : SFGAO_FOLDER);
        node->SetStateIndex(i == 1 ? csUnchecked : csNoCheckBox);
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

void TVelCheckFolder::AddHomeNode(TTreeNode* root)
{
    PItemIdList list = Own(SHGetSpecialFolderLocation(CSIDL_PROFILE));
    if (!list)
        return;
    // Set up before it is added, so that it takes no state from itself as its own twin.
    std::unique_ptr<TTreeNode> node = FItems->NewNode(root, GetDisplayName(*FDesktop, list, SHGDN_NORMAL), list);
    node->SetHasChildren(true);
    SetIcons(node.get());
    constexpr std::uint32_t kAttributes = SFGAO_FILESYSTEM | SFGAO_FOLDER;
    node->SetShellAttributes(kAttributes);
    InitState(node.get(), kAttributes, GetNodePath(node.get()));
    std::vector<std::unique_ptr<TTreeNode>> nodes;
    nodes.push_back(std::move(node));
    FItems->AppendChildren(root, std::move(nodes));
}

TTreeNode* TVelCheckFolder::ComputerNode() const
{
    const TTreeNode* root = FItems->GetFirstNode();
    if (!root || FSpecialNames[2].isEmpty())
        return nullptr;
    for (int i = 0; i < root->Count(); ++i)
        if (root->Item(i)->Text() == FSpecialNames[2] && root->Item(i)->StateIndex() == csNoCheckBox)
            return root->Item(i);
    return nullptr;
}

void TVelCheckFolder::SetWatchVolumes(bool value)
{
    if (value == WatchVolumes())
        return;
    if (!value) {
        delete FVolumeWatcher;
        FVolumeWatcher = nullptr;
        return;
    }
    FVolumeWatcher = new TVolumeWatcher(this);
    connect(FVolumeWatcher, &TVolumeWatcher::MountTableChanged, this, &TVelCheckFolder::SyncVolumes);
}

void TVelCheckFolder::SyncVolumes()
{
    if (FHoldingNodes) {
        FVolumeSyncPending = true;
        return;
    }
    FVolumeSyncPending = false;
    TTreeNode* computer = ComputerNode();
    if (!computer)
        return;
    const std::unique_ptr<TShellFolder> folder = FDesktop->BindToObject(computer->Data());
    if (!folder)
        return;
    QSet<QString> mounted;
    if (const std::unique_ptr<TEnumIdList> items = folder->EnumObjects(SHCONTF_FOLDERS)) {
        while (const TIdListPtr item = items->Next())
            mounted.insert(GetDisplayName(*folder, item.get(), SHGDN_FORPARSING));
    }
    QSet<QString> shown;
    bool selectionGone = false;
    for (int i = computer->Count() - 1; i >= 0; --i) {
        TTreeNode* volume = computer->Item(i);
        const QString path = GetNodePath(volume);
        if (mounted.contains(path)) {
            shown.insert(path);
            continue;
        }
        const TTreeNode* selected = Selected();
        selectionGone = selectionGone || (selected && (selected == volume || selected->HasAsParent(volume)));
        volume->Delete(); // its identifier list stays owned until the next filling
    }
    if (selectionGone && !Selected()) {
        // The view drops a selection whose ancestor goes without telling: the Computer takes
        // it, as a selection change, so that a program and a linked list follow.
        FAllowChange = true;
        SetSelected(computer);
    }
    if (shown.size() < mounted.size()) {
        AddChildNodesExcept(*folder, false, computer, shown);
        FItems->CustomSort(computer, [this](TTreeNode* a, TTreeNode* b) { return CompareDrives(a, b); });
    }
    Recount();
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
    return AddChildNodesExcept(folder, allItems, parent, {});
}

bool TVelCheckFolder::AddChildNodesExcept(
    const TShellFolder& folder, bool allItems, TTreeNode* parent, const QSet<QString>& skip)
{
    bool result = false;
    FSortChildren = true;
    if (!parent)
        return false;
    const std::uint32_t flags = SHCONTF_FOLDERS | (FShowHidden ? SHCONTF_INCLUDEHIDDEN : 0);
    const std::unique_ptr<TEnumIdList> items = folder.EnumObjects(flags);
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
        const QString path = GetDisplayName(folder, item.get(), SHGDN_FORPARSING);
        if (skip.contains(path))
            continue;
        PItemIdList list = Own(ConcatIdLists(parent->Data(), item.get()));
        if (!list)
            continue; // out of memory for this one: leave it out
        std::unique_ptr<TTreeNode> node = FItems->NewNode(parent, caption, list);
        // A link to a folder is shown as a link and never opened: what it leads to is no part of
        // this folder (it may be the whole file system, or a loop back up).
        if ((attributes & SFGAO_HASSUBFOLDER) && !(attributes & SFGAO_LINK))
            node->SetHasChildren(true);
        // The folder answers for its own items: the same indices as GetSmallIconIndex and
        // GetOpenIconIndex of the absolute list, without walking that list from the Desktop.
        node->SetImageIndex(folder.GetIconOf(item.get(), false).value_or(-1));
        node->SetSelectedIndex(folder.GetIconOf(item.get(), true).value_or(-1));
        if (attributes & SFGAO_SHARE)
            node->SetOverlayIndex(0);
        else if (attributes & SFGAO_LINK)
            node->SetOverlayIndex(1); // the link emblem: neither opened, checked nor walked
        node->SetShellAttributes(attributes);
        node->SetCached(path);
        InitState(node.get(), attributes, node->Cached());
        nodes.push_back(std::move(node));
        result = true;
    }
    std::vector<TTreeNode*> added;
    added.reserve(nodes.size());
    for (const auto& node : nodes)
        added.push_back(node.get());
    FItems->AppendChildren(parent, std::move(nodes));
    // A folder already shown under another branch: one check for all its nodes, and the
    // ancestors on this branch follow it.
    FChecks->FollowTwins(added);
    Recount();
    return result;
}

bool TVelCheckFolder::LoadChildren(TTreeNode* node, bool allItems)
{
    if (!node || (node->ShellAttributes() & SFGAO_LINK))
        return false;
    bool reload = false;
    // The last branch of the tree (the network's) may hold a stale placeholder when its object
    // could not be reached before: it is dropped and the node loaded again.
    if (GetShellAttributes(node->Data()) == 0) {
        TTreeNode* first = node->getFirstChild();
        if (first && first->StateIndex() == csNoCheckBox && first == FItems->GetLastNode()) {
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
    if (!start)
        return -1;
    if (text.startsWith(QLatin1Char('/'))) // paths compare exactly: the index holds every node by its path
        return FIndex->FirstIndexOf(text, start->AbsoluteIndex());
    // Captions: an exact match wins; the first match that differs in case only is the answer
    // when there is none.
    const QString lowerKey = LowerCase(text);
    int caseless = -1;
    for (TTreeNode* n = start; n; n = n->GetNext()) {
        if (n->Text() == text)
            return n->AbsoluteIndex();
        if (caseless < 0 && LowerCase(n->Text()) == lowerKey)
            caseless = n->AbsoluteIndex();
    }
    return caseless;
}

TTreeNode* TVelCheckFolder::FindFolderNode(const QString& path) const
{
    return FIndex->FindFolderNode(path);
}

void TVelCheckFolder::IndexNodes(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last; ++row)
        FIndex->AddSubtree(NodeOf(FItems->index(row, 0, parent)));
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
        // A linked list shows the folder's files as after a click on it, not an empty list.
        if (Selected() == FItems->Item(i))
            ReadSelectedFolder();
    }
}

bool TVelCheckFolder::LoadNetwork()
{
    const QString name = FSpecialNames[3];
    const int i = FindNodeIndex(FItems->GetFirstNode(), name);
    if (name.isEmpty() || i < 0)
        return false;
    TTreeNode* network = FItems->Item(i);
    LoadSubtree(network, 4);
    network->Expand(true);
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

void TVelCheckFolder::LoadFolderChain(const QString& folder)
{
    // From the drive (the volume holding the folder, as a person finds it under Computer or
    // Network) down to the folder. Each prefix is made when it is needed, so a deep line costs
    // memory for itself only; a prefix that no node has ends the chain, as nothing below it
    // can have a node either.
    const QString drive = VolumeRootOf(folder);
    const qsizetype minimum = drive.isEmpty() ? 2 : drive.size();
    const qsizetype end = folder.size() + (folder.endsWith(QLatin1Char('/')) ? 0 : 1);
    for (qsizetype i = 0; i < end; ++i) {
        if (i < folder.size() && folder.at(i) != QLatin1Char('/'))
            continue;
        const QString prefix = i == 0 ? QStringLiteral("/") : folder.left(i);
        if (prefix.size() < minimum)
            continue;
        TTreeNode* node = FindFolderNode(prefix);
        if (!node)
            return;
        if (node->getFirstChild() || !node->HasChildren())
            continue;
        if (const std::unique_ptr<TShellFolder> shell = FDesktop->BindToObject(node->Data())) {
            AddChildNodes(*shell, false, node);
            if (FSortChildren)
                FItems->AlphaSort(node);
        }
    }
}
