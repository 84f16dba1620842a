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
#include <climits>
#include <queue>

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
    FCheckedFolderList.SetCaseSensitive(true); // paths: "Data" and "data" are two folders
    FCheckedFolderList.SetDuplicates(TDuplicates::dupIgnore);
    FDesktop = SHGetDesktopFolder();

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
        FNodesByPath.clear();
    });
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
        if (n->StateIndex() == csChecked)
            ++count;
    return count;
}

bool TVelCheckFolder::IsFolderNode(const TTreeNode* node) const
{
    // The root's path is the Desktop folder's, but the root shows the special folders, not the
    // Desktop's own: it is no node of that folder.
    return node && node->Parent() && node->Data() && (node->ShellAttributes() & SFGAO_FILESYSTEM);
}

QList<TTreeNode*> TVelCheckFolder::FolderNodes(TTreeNode* node) const
{
    if (!IsFolderNode(node))
        return {node};
    QList<TTreeNode*> nodes;
    for (TTreeNode* n : FNodesByPath.value(GetNodePath(node)))
        if (IsFolderNode(n))
            nodes << n;
    if (!nodes.contains(node))
        nodes << node;
    return nodes;
}

void TVelCheckFolder::InitState(TTreeNode* node, std::uint32_t attributes, const QString& path)
{
    if (!(attributes & SFGAO_FILESYSTEM)) {
        node->SetStateIndex(csNoCheckBox);
        FSortChildren = false; // the shell's own order of virtual items stays
    } else if (IsExcludedFolder(path)) {
        node->SetStateIndex(csExcluded);
    } else if (node->Parent() && node->Parent()->StateIndex() == csChecked) {
        node->SetStateIndex(csChecked);
    } else {
        // A folder already shown under another branch keeps its check here too.
        int state = csUnchecked;
        for (const TTreeNode* twin : FNodesByPath.value(path))
            if (IsFolderNode(twin)) {
                state = twin->StateIndex();
                break;
            }
        node->SetStateIndex(state);
    }
}

void TVelCheckFolder::InitNodeState(TTreeNode* node, std::uint32_t attributes)
{
    if (!node)
        return;
    InitState(node, attributes, GetNodePath(node));
    Recount();
}

std::vector<TTreeNode*> TVelCheckFolder::ApplyChecks(
    const std::vector<TTreeNode*>& nodes, int state, bool down, bool up)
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
    FItems->BeginStateBatch();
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
        if (FLinkedList && !given.contains(n) && n->Selected())
            FLinkedList->CheckAllFiles(state, false);
        for (TTreeNode* twin : FolderNodes(n))
            if (!visited.contains(twin))
                pending.emplace_back(twin, true);
        if (down)
            for (int i = n->Count() - 1; i >= 0; --i)
                pending.emplace_back(n->Item(i), false);
    }
    if (up)
        RecomputeAncestors(entries, visited, changed);
    FItems->EndStateBatch();
    Recount();
    return changed;
}

namespace {

// Folders nearer the file system's root have fewer separators in their paths: recomputing the
// deepest first recomputes each ancestor after all of its sub-folders, whatever branch they
// are on.
int PathDepth(const QString& path)
{
    return path == QLatin1String("/") ? 0 : static_cast<int>(path.count(QLatin1Char('/')));
}

} // namespace

void TVelCheckFolder::RecomputeAncestors(
    const std::vector<TTreeNode*>& from, const QSet<TTreeNode*>& fixed, std::vector<TTreeNode*>& changed)
{
    std::priority_queue<std::pair<int, TTreeNode*>> queue;
    QSet<TTreeNode*> queued;
    auto queueAncestor = [&](const TTreeNode* node) {
        for (TTreeNode* a = node->Parent(); a && a->Parent(); a = a->Parent()) { // never the root
            const int s = a->StateIndex();
            // Passed over: those without a box, excluded ones, and those this change set.
            if (s < 0 || s == csExcluded || fixed.contains(a))
                continue;
            if (!queued.contains(a)) {
                queued.insert(a);
                queue.emplace(PathDepth(GetNodePath(a)), a);
            }
            return;
        }
    };
    for (const TTreeNode* n : from)
        queueAncestor(n);
    QSet<TTreeNode*> done;
    while (!queue.empty()) {
        TTreeNode* a = queue.top().second;
        queue.pop();
        if (done.contains(a))
            continue;
        const int s = AllChildrenChecked(a) ? csChecked : FSomeChildChecked ? csPartlyChecked : csUnchecked;
        for (TTreeNode* t : FolderNodes(a)) {
            done.insert(t);
            if (t->StateIndex() < 0 || t->StateIndex() == csExcluded || fixed.contains(t))
                continue;
            if (t->StateIndex() != s) {
                t->SetStateIndex(s);
                changed.push_back(t);
            }
            queueAncestor(t);
        }
    }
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
        changed = ApplyChecks({node}, state, true, true);
    }
    if (state == csUnchecked)
        DropUnrestoredLinesBelow(GetNodePath(node));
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
    if (node)
        ApplyChecks({node}, csChecked, true, true);
}

void TVelCheckFolder::UpdateChildren(TTreeNode* node)
{
    if (node)
        ApplyChecks({node}, node->StateIndex(), true, false);
}

bool TVelCheckFolder::AllChildrenChecked(TTreeNode* node)
{
    FSomeChildChecked = false;
    bool result = true;
    if (!node)
        return result;
    // The sub-folders loaded under any node of the folder.
    for (const TTreeNode* n : FolderNodes(node)) {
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

void TVelCheckFolder::UpdateParents(TTreeNode* node)
{
    if (!node)
        return;
    FItems->BeginStateBatch();
    std::vector<TTreeNode*> changed;
    const QList<TTreeNode*> nodes = FolderNodes(node);
    RecomputeAncestors(std::vector<TTreeNode*>(nodes.begin(), nodes.end()), {}, changed);
    FItems->EndStateBatch();
    Recount();
}

void TVelCheckFolder::SetFolderCheck(TTreeNode* node, int state)
{
    if (!node || node->StateIndex() == csExcluded)
        return;
    FItems->BeginStateBatch();
    for (TTreeNode* n : FolderNodes(node))
        if (n->StateIndex() != csExcluded)
            n->SetStateIndex(state);
    FItems->EndStateBatch();
    Recount();
}

bool TVelCheckFolder::HasCheckedDescendant(TTreeNode* node) const
{
    if (!node)
        return false;
    for (const TTreeNode* f : FolderNodes(node)) {
        const TTreeNode* end = NextAfterSubtree(f);
        for (const TTreeNode* n = f->getFirstChild(); n && n != end; n = n->GetNext())
            if (n->StateIndex() == csChecked || n->StateIndex() == csPartlyChecked)
                return true;
    }
    return false;
}

void TVelCheckFolder::ResetChecks()
{
    FCheckedFolderList.Clear();
    FUnrestoredLines.clear();
    FItems->BeginStateBatch();
    for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->GetNext())
        if (n->StateIndex() >= csUnchecked && n->StateIndex() <= csPartlyChecked)
            n->SetStateIndex(csUnchecked);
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

// Paths sort as people read names, ignoring case, and differ exactly: "Data" and "data" are two
// folders.
int ComparePaths(const QString& a, const QString& b)
{
    const int byName = AnsiCompareText(a, b);
    return byName != 0 ? byName : QString::compare(a, b, Qt::CaseSensitive);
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
    // other folder is, hidden ones included, except excluded ones: those are never checked, and
    // nor is anything below them (the rule matches the whole path).
    walk.EnterFolder
        = [](const QString& folder, const TWalkEntry& entry) { return !IsExcludedFolder(folder + entry.Name); };
    walk.OnEntry = [&lines](const QString& folder, const TWalkEntry& entry) {
        if (entry.IsFolder && !entry.IsSymlink && !entry.IsSystem && !IsExcludedFolder(folder + entry.Name))
            lines << folder + entry.Name + QLatin1Char('/') + kAllFiles;
    };
    walk.Walk(path);
}

TStringList& TVelCheckFolder::CheckedFolderList()
{
    QStringList lines;
    if (FItems->Count() >= 2) {
        for (TTreeNode* n = FItems->Item(1); n; n = n->GetNext()) {
            if (n->StateIndex() != csChecked || (n->Parent() && n->Parent()->StateIndex() == csChecked))
                continue;
            const QString path = GetNodePath(n);
            lines << SelectionLine(path);
            AddSubFolders(path, lines);
        }
    }
    // Sorted once here, so the sorted list appends each line instead of inserting it: a walk
    // over tens of thousands of folders stays linear. A folder shown under two branches is
    // walked twice; the list keeps one line of it, and of every folder below it.
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return ComparePaths(a, b) < 0; });
    FCheckedFolderList.Assign(lines);
    return FCheckedFolderList;
}

void TVelCheckFolder::SaveChecksToDisk(const QString& fileName)
{
    TStringList lines;
    QSet<QString> written; // a folder shown under two branches is one line
    for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->GetNext()) {
        if (n->Level() < 1 || n->StateIndex() != csChecked)
            continue;
        const TTreeNode* first = n->getFirstChild();
        if (!first || first->StateIndex() != csChecked) {
            const QString line = SelectionLine(GetNodePath(n));
            if (!written.contains(line)) {
                written.insert(line);
                lines.Add(line);
            }
        }
    }
    // What the last load could not restore goes back as it came, so an unplugged drive's
    // folders are still selected when it comes back.
    for (const QString& line : std::as_const(FUnrestoredLines))
        if (!written.contains(line))
            lines.Add(line);
    lines.SaveToFile(fileName); // beside the file, then renamed over it
    if (FLinkedList)
        FLinkedList->SaveFileChecks(fileName);
}

bool TVelCheckFolder::IsBeyondPathLimit(const QString& text)
{
    // No path the system can open is PATH_MAX bytes long (the limit counts the closing zero),
    // so none has more than PATH_MAX / 2 components either. Cheap first: a UTF-16 unit is at
    // least one byte.
    return text.size() >= PATH_MAX || EncodeFileName(text).size() >= PATH_MAX;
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

void TVelCheckFolder::DropUnrestoredLinesBelow(const QString& path)
{
    if (FUnrestoredLines.isEmpty() || path.isEmpty())
        return;
    const QString below = AddTrailingBackslash(path);
    FUnrestoredLines.removeIf([&](const QString& line) { return line.startsWith(below); });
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
            std::vector<std::pair<int, QString>> folders; // line index, folder
            for (int k = 0; k < lines.Count() && !networkFailure; ++k) {
                const QString& line = lines[k];
                if (IsBeyondPathLimit(line)) {
                    FUnrestoredLines << line; // names nothing that can be reached
                    continue;
                }
                if (FileExists(line))
                    continue; // a file line: the file list's
                const QString folder = SelectionLineFolder(line);
                if (folder.isEmpty())
                    continue;
                folders.emplace_back(k, folder);
                if ((IsNetworkPath(folder) || IsUncStylePath(folder)) && !networkLoaded) {
                    if (LoadNetwork()) {
                        networkLoaded = true;
                    } else {
                        networkFailure = true;
                        break;
                    }
                }
                LoadFolderChain(folder);
            }
            // Second pass: check every listed folder at once; the ancestors follow by one
            // propagation at the end.
            std::vector<TTreeNode*> found;
            if (!networkFailure) {
                for (const auto& [k, folder] : folders) {
                    TTreeNode* node = FindFolderNode(folder);
                    if (node && node->StateIndex() != csExcluded)
                        found.push_back(node);
                    else
                        FUnrestoredLines << lines[k];
                }
            } else {
                // Nothing is checked: every folder line waits for the next save.
                FUnrestoredLines.clear();
                for (const QString& line : lines.Lines())
                    if (IsBeyondPathLimit(line) || (!SelectionLineFolder(line).isEmpty() && !FileExists(line)))
                        FUnrestoredLines << line;
            }
            ApplyChecks(found, csChecked, true, true);
        }
        ProcessMessages();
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
    std::vector<TTreeNode*> added;
    added.reserve(nodes.size());
    for (const auto& node : nodes)
        added.push_back(node.get());
    FItems->AppendChildren(parent, std::move(nodes));
    // A folder already shown under another branch: one check for all its nodes, and the
    // ancestors on this branch follow it. Under a checked parent the folder is checked
    // everywhere.
    std::vector<TTreeNode*> fromTwin;
    for (TTreeNode* node : added) {
        const QList<TTreeNode*> twins = FolderNodes(node);
        if (twins.size() < 2)
            continue;
        const int state = node->StateIndex();
        if (std::any_of(twins.begin(), twins.end(), [state](const TTreeNode* t) { return t->StateIndex() != state; }))
            ApplyChecks({node}, state, true, true);
        else if (state == csChecked || state == csPartlyChecked)
            fromTwin.push_back(node);
    }
    if (!fromTwin.empty()) {
        std::vector<TTreeNode*> changed;
        FItems->BeginStateBatch();
        RecomputeAncestors(fromTwin, {}, changed);
        FItems->EndStateBatch();
    }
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

namespace {

// Whether a comes before b in tree order.
bool Precedes(const TTreeNode* a, const TTreeNode* b)
{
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
    if (ia == pathA.rend())
        return ib != pathB.rend(); // a is an ancestor of b
    if (ib == pathB.rend())
        return false;
    return (*ia)->Index() < (*ib)->Index();
}

} // namespace

int TVelCheckFolder::FindNodeIndex(TTreeNode* start, const QString& text) const
{
    if (!start)
        return -1;
    if (text.startsWith(QLatin1Char('/'))) {
        // Paths compare exactly: the index holds every node by its path.
        const QList<TTreeNode*> nodes = FNodesByPath.value(StripTrailingBackslash(text));
        if (nodes.isEmpty())
            return -1;
        const int from = start->AbsoluteIndex();
        int best = -1;
        for (const TTreeNode* n : nodes) {
            const int i = n->AbsoluteIndex();
            if (i >= from && (best < 0 || i < best))
                best = i;
        }
        return best;
    }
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
    TTreeNode* best = nullptr;
    for (TTreeNode* n : FNodesByPath.value(StripTrailingBackslash(path)))
        if (IsFolderNode(n) && (!best || Precedes(n, best)))
            best = n;
    return best;
}

void TVelCheckFolder::IndexNodes(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        TTreeNode* top = NodeOf(FItems->index(row, 0, parent));
        const TTreeNode* end = NextAfterSubtree(top);
        for (TTreeNode* n = top; n && n != end; n = n->GetNext())
            if (n->Data())
                FNodesByPath[GetNodePath(n)].append(n);
    }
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
        const TTreeNode* end = NextAfterSubtree(gone);
        for (TTreeNode* n = gone; n && n != end; n = n->GetNext()) {
            if (!n->Data())
                continue;
            const auto found = FNodesByPath.find(GetNodePath(n));
            if (found == FNodesByPath.end())
                continue;
            found->removeOne(n);
            if (found->isEmpty())
                FNodesByPath.erase(found);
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
    // Every key that expands loads the sub-folders first.
    if ((key == Qt::Key_Right || key == Qt::Key_Plus || key == Qt::Key_Asterisk) && Selected())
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
    TTreeNode* node = Selected();
    const int key = event->key();
    if (node && !node->Expanded() && (key == Qt::Key_Right || key == Qt::Key_Plus || key == Qt::Key_Asterisk)
        && node->HasChildren() && !node->getFirstChild()) {
        event->accept(); // nothing to show: the node stays closed with its button
        return;
    }
    if (node && key == Qt::Key_Asterisk) {
        // Every loaded folder below opens; one whose sub-folders are not loaded stays closed.
        node->Expand(true);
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
