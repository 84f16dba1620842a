#include "VelCheckFiles12.h"
#include "rtl/Allocator.h"
#include "rtl/FileNames.h"

#include "CheckFolderResources.h"
#include "FileDetails.h"
#include "FileListAccessible.h"
#include "FileListModel.h"
#include "FileRecDelegate.h"
#include "ReadFilesThread.h"
#include "SelectionFile.h"
#include "app/Screen.h"
#include "shell/ShellFileInfo.h"
#include "shell/ShellFolder.h"
#include "shell/ShellImageList.h"
#include "shell/Volumes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

using namespace rtl;

namespace {
// The one direction of every list in the program (true: ascending).
std::atomic<bool> sortAscending {true};

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation

TVelCheckFiles::TVelCheckFiles(QWidget* parent)
    : QTreeView(parent)
{
    // Before anything here is announced to a screen reader: the first announcement fixes the
    // interface it sees.
    InstallFileListAccessibility();
    setObjectName(QStringLiteral("VelCheckFiles"));
    setAccessibleName(QStringLiteral("Files"));
    FModel = new TFileListModel(this);
    setModel(FModel);
    setItemDelegate(new TFileRecDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // 100,000 rows need no per-row measuring
    setAllColumnsShowFocus(true);
    setSortingEnabled(false); // a column click sorts the records themselves (ColClick)
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(TSystemImageList::kIconSize, TSystemImageList::kIconSize));
    setMouseTracking(true);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) { ColClick(section); });

    QFont f(QStringLiteral("arial"));
    f.setPointSize(8);
    setFont(f);
    resize(260, 180);
    FCheckedFiles.SetSorted(true);
    FCheckedFiles.SetCaseSensitive(true); // paths: "a.txt" and "A.txt" are two files
    FCheckedFiles.SetDuplicates(TDuplicates::dupIgnore);
    FFolderPath = SystemDriveRoot();
    RegisterCursor(crPencil, LoadResourceCursor(QStringLiteral("LV_PENCIL"), QPoint(19, 25)));
    CreateStateImages();
    if (FDelayKeyUpShow == 0)
        FDelayKeyUpShow = 600;
    FDelayTimer = new QTimer(this);
    FDelayTimer->setSingleShot(false);
    connect(FDelayTimer, &QTimer::timeout, this, &TVelCheckFiles::DelayedRead);
    sortAscending.store(true);
}

TVelCheckFiles::~TVelCheckFiles()
{
    if (FCheckFolder)
        FCheckFolder->UnlinkCheckFiles(this);
    try {
        StopReading();
    } catch (const Exception&) {
        // The worker was freed all the same; a destructor has no one to tell.
    }
    FreeFileRecs();
}

void TVelCheckFiles::CreateStateImages()
{
    for (int n = 1; n <= 4; ++n)
        FStateImageList.append(LoadResourceBitmap(QStringLiteral("LV_STATUS") + QString::number(n)));
}

QPixmap TVelCheckFiles::StatePicture(int state) const
{
    if (!FCheckBoxes || state < 1 || state > FStateImageList.size())
        return {};
    return FStateImageList.at(state - 1);
}

void TVelCheckFiles::HandleNeeded()
{
    if (!FWndCreated)
        CreateWnd();
}

void TVelCheckFiles::showEvent(QShowEvent* event)
{
    HandleNeeded();
    QTreeView::showEvent(event);
}

void TVelCheckFiles::CreateWnd()
{
    FWndCreated = true;
    if (FLoading)
        return;
    CreateColumns();
    ReadInitialFolder();
}

void TVelCheckFiles::CreateColumns()
{
    if (!FModel->ColumnTitles().isEmpty())
        return;
    FModel->SetColumnTitles({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Date")});
    setColumnWidth(0, 250);
    setColumnWidth(1, kSizeColumnWidth);
    setColumnWidth(2, 120);
}

void TVelCheckFiles::SetCheckBoxes(bool value)
{
    FCheckBoxes = value;
    viewport()->update();
}

void TVelCheckFiles::SetViewStyle(TViewStyle value)
{
    if (value != FViewStyle) {
        FViewStyle = value;
        // The list style shows the names only.
        const bool list = value == TViewStyle::vsList;
        header()->setVisible(!list);
        setColumnHidden(1, list);
        setColumnHidden(2, list);
    }
    if (value == TViewStyle::vsList) {
        StopReading();
        sortAscending.store(true);
        SortFileRecs(FFileList, 0, true);
    }
}

bool TVelCheckFiles::SortAscending()
{
    return sortAscending.load();
}

void TVelCheckFiles::SetSortAscending(bool value)
{
    sortAscending.store(value);
}

// ---------------------------------------------------------------------------------------------
// Reading

void TVelCheckFiles::ReadFolder(PCItemIdList folder, const QString& path, bool readNow, int state)
{
    FDelayTimer->stop();
    StopReading();
    FFolderPath = path;
    FFolderState = state;
    FFolderId.reset();
    if (readNow) {
        if (!path.isEmpty() && FolderHasEntries(path)) {
            SetScreenCursor(crHourGlass);
            FreeFileRecs();
            FFolderId = CopyIdList(folder);
            FFilesReady = false;
            StartWorker(state);
        } else {
            ClearFiles();
        }
        return;
    }
    // Deferred: the entries shown so far stay until the delay ends; a larger folder (whose
    // reading takes longer) gets the shorter delay.
    FFolderId = CopyIdList(folder);
    int interval = FDelayKeyUpShow;
    if (IsLargeFolder(path))
        interval = std::max(0, interval - 100);
    FDelayTimer->setInterval(interval);
    FDelayTimer->start();
}

void TVelCheckFiles::DelayedRead()
{
    FDelayTimer->stop();
    if (FFolderPath.isEmpty()) {
        FReadPath.clear();
        ClearFiles();
        return;
    }
    if (FFolderPath == FReadPath)
        return; // the folder shown is the one asked for
    StopReading();
    FreeFileRecs();
    FFilesReady = false;
    StartWorker(FFolderState);
}

void TVelCheckFiles::RereadFolder()
{
    if (FCheckFolder)
        FFolderId = CopyIdList(FCheckFolder->LinkedFolderId());
    if (!FFolderPath.isEmpty() && PathIsFolder(FFolderPath) && FFolderId) {
        SetScreenCursor(crHourGlass);
        FreeFileRecs();
        FFilesReady = false;
        StartWorker(FFolderState);
        SetScreenCursor(crDefault);
    } else {
        ClearFiles();
    }
}

void TVelCheckFiles::StartWorker(int folderState)
{
    StopReading();
    // Copies of everything the worker reads, so it never reads a field this thread may change.
    TReadRequest request;
    request.folderId = CopyIdList(FFolderId.get());
    request.folderPath = FFolderPath;
    request.fileMask = FFileMask;
    request.showFolder = FShowFolder;
    request.viewList = FViewStyle == TViewStyle::vsList;
    request.folderState = folderState;
    if (folderState == csPartlyChecked)
        for (const QString& path : FCheckedFiles.Lines())
            request.checkedFiles.insert(path);
    request.sortAscending = &TVelCheckFiles::SortAscending;
    request.firstScreen = FirstScreenCount({});
    // The memory of the read before, filled again by this one.
    request.spareBlocks = std::move(FSpareBlocks);
    FSpareBlocks.clear();
    if (FFileList.empty())
        request.spareList = std::move(FFileList);
    FFileList.clear();
    auto* worker = new TReadFilesThread(std::move(request));
    FReadThread = worker;
    const std::uint64_t ticket = ++FReadTicket;
    FThreadDone = false;
    FReadCompleted = false;
    // What the worker posts, taken in on this thread while it is the current worker.
    connect(worker, &TReadFilesThread::CursorWanted, this, [this, ticket](int cursor) {
        if (IsCurrent(ticket))
            SetScreenCursor(cursor);
    });
    connect(worker, &TReadFilesThread::Enumerated, this, [this, ticket](const QString& longest) {
        if (!IsCurrent(ticket))
            return;
        if (FReadThread->ViewList())
            SetListColumnWidth(longest, 26);
        FReadThread->SetFirstScreen(FirstScreenCount(longest));
    });
    connect(worker, &TReadFilesThread::Shown, this, [this, ticket](qint64 largestKB) {
        if (IsCurrent(ticket))
            TakeShown(largestKB);
    });
    connect(worker, &TReadFilesThread::Completed, this, [this, ticket](qint64 largestKB) {
        if (!IsCurrent(ticket))
            return;
        FReadCompleted = true;
        FReadPath = FReadThread->FolderPath();
        FitSizeColumn(largestKB);
    });
    connect(worker, &TReadFilesThread::Ended, this, [this, ticket] {
        if (IsCurrent(ticket))
            FThreadDone = true;
    });
    worker->Start();
}

void TVelCheckFiles::TakeShown(qint64 largestKB)
{
    TFileRecList list;
    TFileRecBlocks blocks;
    FReadThread->TakeShown(list, blocks);
    ShowFiles(list, blocks);
    FitSizeColumn(largestKB);
}

void TVelCheckFiles::StopReading()
{
    if (!FReadThread)
        return;
    // From here on nothing the worker posts is taken in.
    TReadFilesThread* worker = std::exchange(FReadThread, nullptr);
    worker->disconnect(this);
    const bool ended = FThreadDone;
    FThreadDone = true;
    // A read that was stopped before its end shows no folder completely.
    if (!FReadCompleted)
        FReadPath.clear();
    worker->Terminate();
    // The worker waits for nothing of this thread: it ends as soon as it sees the request. Its
    // done flag, set last, makes what it wrote visible here.
    if (!worker->Wait(QDeadlineTimer(FStopTimeout)) || !worker->Done()) {
        // It does not react (a folder on a network that does not answer, say). It frees itself
        // when it ends, with the records it may still be filling in: the list lets go of them.
        worker->Adopt(std::move(FBlocks));
        FBlocks.clear();
        FSpareBlocks.clear();
        ReleaseRecords({});
        FFilesReady = false;
        SetItemCount(0);
        // Freed on this thread when it has ended, whether the list is still there or not.
        if (!worker->Abandon())
            delete worker; // it ended in between
        SetScreenCursor(crDefault);
        throw ExceptionThread(QStringLiteral("Can't terminate \"ReadFilesThread\" !"));
    }
    // The blocks of a read stopped before it was shown, or left spare, are kept for reuse.
    for (std::unique_ptr<TFileRecBlock>& block : worker->TakeBlocks())
        FSpareBlocks.push_back(std::move(block));
    delete worker;
    // What the worker's end would have done.
    if (!ended)
        SetScreenCursor(crDefault);
}

void TVelCheckFiles::ClearFiles()
{
    FreeFileRecs();
    // Nothing is shown: the memory of a large folder read before is not kept for later, and
    // goes back to the system (the allocator would keep it).
    if (!FSpareBlocks.empty()) {
        FSpareBlocks.clear();
        ReleaseFreeMemory();
    }
    SetItemCount(0);
    if (FOnReadFilesReady)
        FOnReadFilesReady(static_cast<int>(FFileList.size()));
}

void TVelCheckFiles::FreeFileRecs()
{
    StopReading();
    ReleaseRecords({});
}

void TVelCheckFiles::ReleaseRecords(const TFileRecList& keep)
{
    // Records of blocks are let go of with their blocks, which the next read fills again: a
    // million of them cost no more than a few hundred blocks handed on.
    if (FHasOwnRecords)
        for (TFileRec* rec : FFileList)
            if (!rec->InBlock() && std::find(keep.begin(), keep.end(), rec) == keep.end())
                delete rec;
    FHasOwnRecords = false;
    FFileList.clear(); // its memory stays for the next read's list
    for (std::unique_ptr<TFileRecBlock>& block : FBlocks)
        FSpareBlocks.push_back(std::move(block));
    FBlocks.clear();
}

void TVelCheckFiles::ShowFiles(TFileRecList& list)
{
    StopReading();
    ReleaseRecords(list);
    FFileList = list;
    FHasOwnRecords = true;
    FFilesReady = true;
    SetItemCount(static_cast<int>(FFileList.size()));
    if (FOnReadFilesReady)
        FOnReadFilesReady(static_cast<int>(FFileList.size()));
}

void TVelCheckFiles::ShowFiles(TFileRecList& list, TFileRecBlocks& blocks)
{
    ReleaseRecords(list);
    FFileList.swap(list);
    list.clear();
    for (std::unique_ptr<TFileRecBlock>& block : blocks)
        FBlocks.push_back(std::move(block));
    blocks.clear();
    FFilesReady = true;
    SetItemCount(static_cast<int>(FFileList.size()));
    if (FOnReadFilesReady)
        FOnReadFilesReady(static_cast<int>(FFileList.size()));
}

void TVelCheckFiles::SetItemCount(int count)
{
    FModel->SetCount(count);
}

void TVelCheckFiles::RefreshView()
{
    FModel->RowsChanged(0, FModel->Count() - 1);
    viewport()->update();
}

TFileRec* TVelCheckFiles::RecordAtRow(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= FFileList.size())
        return nullptr;
    return FFileList[static_cast<std::size_t>(row)];
}

int TVelCheckFiles::FirstScreenCount(const QString&) const
{
    // Every style shows the entries one per row (the list style hides the other columns), and a
    // row is at least an icon high: the rows the client area can show, the last one partly.
    return viewport()->height() / TSystemImageList::kIconSize + 1;
}

void TVelCheckFiles::SetListColumnWidth(const QString& longest, int extra)
{
    setColumnWidth(0, std::max(124, fontMetrics().horizontalAdvance(longest) + extra));
}

void TVelCheckFiles::FitSizeColumn(std::int64_t largestKB)
{
    if (FModel->ColumnTitles().size() < 2)
        return;
    // The cell's text with the margins the view draws around it, and a little air.
    const QString text = QString::number(largestKB) + QStringLiteral(" KB");
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    setColumnWidth(1, std::max(kSizeColumnWidth, fontMetrics().horizontalAdvance(text) + 2 * margin + 6));
}

void TVelCheckFiles::ReadInitialFolder()
{
    StopReading();
    const QString path = SystemDriveRoot();
    const QString prefix = IncludeTrailingPathDelimiter(path);
    DIR* dir = ::opendir(EncodeFileName(path).constData());
    QString longest;
    std::int64_t largestKB = 0;
    if (dir) {
        const int fd = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray raw(entry->d_name);
            if (raw == "." || raw == "..")
                continue;
            struct stat own {
            }, st {};
            if (::fstatat(fd, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (::fstatat(fd, entry->d_name, &st, 0) != 0)
                st = own; // a dangling link: itself
            const bool folder = S_ISDIR(st.st_mode);
            if (folder && !FShowFolder)
                continue;
            const QString name = DecodeFileName(raw);
            const QString full = prefix + name;
            TShFileInfo info;
            SHGetFileInfo(full, 0, SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_DISPLAYNAME, info);
            auto* rec = new TFileRec;
            rec->IsLink.store(S_ISLNK(own.st_mode));
            rec->IsFolder.store(folder);
            rec->State = folder && IsPseudoMountPoint(full) ? 4 : 1;
            rec->SizeKB.store(folder ? 0 : SizeToKB(static_cast<std::int64_t>(st.st_size)));
            largestKB = std::max(largestKB, rec->SizeKB.load());
            rec->Date.store(::LocalDateOfSeconds(st.st_mtim.tv_sec));
            const QString& shown = S_ISLNK(own.st_mode) || info.szDisplayName.isEmpty() ? name : info.szDisplayName;
            rec->SetName(shown);
            rec->IconIndex.store(info.iIcon);
            FFileList.push_back(rec);
            FHasOwnRecords = true;
            if (shown.size() > longest.size())
                longest = shown;
        }
        ::closedir(dir);
    }
    SortFileRecs(FFileList, 0, sortAscending.load());
    if (FViewStyle == TViewStyle::vsList)
        SetListColumnWidth(longest, 24);
    FitSizeColumn(largestKB);
    FReadPath = path;
    FFilesReady = true;
    SetItemCount(static_cast<int>(FFileList.size()));
    RefreshView();
    if (FOnReadFilesReady)
        FOnReadFilesReady(static_cast<int>(FFileList.size()));
}

// ---------------------------------------------------------------------------------------------
// Plain helpers

bool TVelCheckFiles::FolderHasEntries(const QString& path)
{
    return ::FolderHasEntries(path);
}

bool TVelCheckFiles::IsLargeFolder(const QString& path)
{
    DIR* dir = ::opendir(EncodeFileName(path).constData());
    if (!dir)
        return false;
    const int fd = ::dirfd(dir);
    int count = 0;
    bool large = false;
    while (const dirent* entry = ::readdir(dir)) {
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st { };
            folder = ::fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (folder)
            continue;
        if (count > kLargeFolder) {
            large = true; // the 302nd file
            break;
        }
        ++count;
    }
    ::closedir(dir);
    return large;
}

void TVelCheckFiles::SetScreenCursor(int cursor)
{
    ::SetScreenCursor(cursor);
    // Moving the pointer to where it is makes the new shape show at once.
    SetPointerPos(PointerPos());
}

QString TVelCheckFiles::GetItemName(const TShellFolder& folder, PCItemIdList item, std::uint32_t flags)
{
    return ItemDisplayName(folder, item, flags);
}

std::int64_t TVelCheckFiles::GetItemSizeKB(const TShellFolder& folder, PCItemIdList item)
{
    return ItemSizeKB(folder, item);
}

TDateTime TVelCheckFiles::GetItemDate(const TShellFolder& folder, PCItemIdList item)
{
    return ItemDate(folder, item);
}

TDateTime TVelCheckFiles::LocalDateOfSeconds(std::int64_t secondsUtc)
{
    return ::LocalDateOfSeconds(secondsUtc);
}

TDateTime TVelCheckFiles::LocalDate(const QDateTime& utc)
{
    return LocalDateOf(utc);
}

int TVelCheckFiles::GetSmallIconIndex(PCItemIdList absolute)
{
    return SmallIconIndexOf(absolute);
}

TIdListPtr TVelCheckFiles::ConcatIdLists(PCItemIdList first, PCItemIdList second)
{
    return AbsoluteItemIdList(first, second);
}

QString TVelCheckFiles::FullPathOf(const TFileRec& rec) const
{
    return IncludeTrailingPathDelimiter(FFolderPath) + rec.Name();
}

// ---------------------------------------------------------------------------------------------
// View: pointer, keys, columns

QRect TVelCheckFiles::StateBoxRect(int row) const
{
    if (!FCheckBoxes || row < 0 || row >= FModel->Count())
        return {};
    const QRect cell = visualRect(FModel->index(row, 0));
    if (!cell.isValid())
        return {};
    return QRect(cell.left(), cell.top(), TFileRecDelegate::kStateWidth, cell.height());
}

void TVelCheckFiles::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    MouseMove(event->modifiers(), p.x(), p.y());
}

void TVelCheckFiles::MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    if (ScreenCursor() == crHourGlass)
        return;
    const int row = indexAt(QPoint(x, y)).row();
    const bool onBox = row >= 0 && StateBoxRect(row).contains(x, y);
    ::SetScreenCursor(onBox ? crPencil : crDefault);
}

void TVelCheckFiles::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TVelCheckFiles::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    if (!FCheckBoxes)
        return;
    const int row = indexAt(QPoint(x, y)).row();
    if (row >= 0 && StateBoxRect(row).contains(x, y))
        ToggleFileCheck(row);
}

void TVelCheckFiles::keyPressEvent(QKeyEvent* event)
{
    QTreeView::keyPressEvent(event);
    KeyDown(event->key(), event->modifiers());
}

void TVelCheckFiles::KeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F5)
        RereadFolder();
}

void TVelCheckFiles::ColClick(int column)
{
    sortAscending.store(!sortAscending.load());
    if (!FFilesReady)
        return; // the worker's records are not the view's yet
    SortFileRecs(FFileList, column, sortAscending.load());
    RefreshView();
}
