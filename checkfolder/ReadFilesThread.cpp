#include "ReadFilesThread.h"
#include "rtl/Allocator.h"
#include "rtl/FileNames.h"
#include "rtl/ScopeExit.h"

#include "CheckStates.h"
#include "EntryPipeline.h"
#include "ExtensionFilter.h"
#include "FileDetails.h"
#include "app/Screen.h"
#include "shell/ShellConstants.h"
#include "shell/ShellNamespace.h"
#include "shell/Volumes.h"

#include <QCoreApplication>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

using namespace rtl;

namespace {
// Entries from which a read gives its sort keys' memory back to the system once complete.
constexpr std::size_t kTrimKeysFrom = 256 * 1024;
std::atomic<int> liveWorkers {0};
std::function<void(TReadFilesThread*)> executeHook;
} // namespace

// The threads the workers run on. A read takes a thread that waits for one, or a new thread when
// every one is busy (a folder that does not answer keeps its thread until it does). The threads
// are never ended: one may be inside a read that does not answer when the program ends.
class TReaderThreads {
public:
    static TReaderThreads& Instance()
    {
        static TReaderThreads* const threads = new TReaderThreads;
        return *threads;
    }

    void Post(TReadFilesThread* worker)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FQueue.push_back(worker);
            if (FIdle < FQueue.size())
                std::thread([this] { Serve(); }).detach();
        }
        FReady.notify_one();
    }

private:
    void Serve()
    {
        for (;;) {
            TReadFilesThread* worker = nullptr;
            {
                std::unique_lock<std::mutex> lock(FMutex);
                ++FIdle;
                FReady.wait(lock, [this] { return !FQueue.empty(); });
                --FIdle;
                worker = FQueue.front();
                FQueue.pop_front();
            }
            worker->Run();
            worker->Release(); // the last touch: the list may free it from here on
        }
    }

    std::mutex FMutex;
    std::condition_variable FReady;
    std::deque<TReadFilesThread*> FQueue;
    std::size_t FIdle = 0; // threads waiting for a read; the queue's are not yet taken
};

TReadFilesThread::TReadFilesThread(TReadRequest request)
    : FRequest(std::move(request))
    , FFilter(FRequest.fileMask)
    , FPrefix(IncludeTrailingPathDelimiter(FRequest.folderPath))
    , FFirstScreen(FRequest.firstScreen)
{
    liveWorkers.fetch_add(1);
    FExecuteHook = executeHook;
}

TReadFilesThread::~TReadFilesThread()
{
    Wait();
    liveWorkers.fetch_sub(1);
}

void TReadFilesThread::Start()
{
    {
        const std::lock_guard<std::mutex> lock(FReleaseMutex);
        if (FStarted)
            return;
        FStarted = true;
    }
    TReaderThreads::Instance().Post(this);
}

bool TReadFilesThread::Wait(QDeadlineTimer deadline)
{
    std::unique_lock<std::mutex> lock(FReleaseMutex);
    const auto released = [this] { return !FStarted || FReleased; };
    if (deadline.isForever()) {
        FReleasedChanged.wait(lock, released);
        return true;
    }
    return FReleasedChanged.wait_until(lock, deadline.deadline<std::chrono::steady_clock>(), released);
}

bool TReadFilesThread::Abandon()
{
    const std::lock_guard<std::mutex> lock(FReleaseMutex);
    if (FReleased)
        return false;
    FAbandoned = true;
    return true;
}

void TReadFilesThread::Release()
{
    bool abandoned = false;
    {
        // Notified under the lock: a waiter may free this worker as soon as it sees the flag.
        const std::lock_guard<std::mutex> lock(FReleaseMutex);
        FReleased = true;
        abandoned = FAbandoned;
        FReleasedChanged.notify_all();
    }
    // Nobody else frees an abandoned worker; it is freed on the application's thread, where it
    // was made, whether its list is still there or not.
    if (abandoned) {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [this] { delete this; }, Qt::QueuedConnection);
    }
}

void TReadFilesThread::TakeShown(TFileRecList& list, TFileRecBlocks& blocks)
{
    if (!FShownReady.exchange(false, std::memory_order_acquire))
        return;
    list.swap(FShownList);
    FShownList.clear();
    for (std::unique_ptr<TFileRecBlock>& block : FShownBlocks)
        blocks.push_back(std::move(block));
    FShownBlocks.clear();
}

void TReadFilesThread::Adopt(TFileRecBlocks blocks)
{
    for (std::unique_ptr<TFileRecBlock>& block : blocks)
        FAdopted.push_back(std::move(block));
}

TFileRecBlocks TReadFilesThread::TakeBlocks()
{
    FRecs.clear(); // they point into the blocks
    FShownList.clear();
    TFileRecBlocks blocks = std::move(FBlocks);
    for (std::unique_ptr<TFileRecBlock>& shown : FShownBlocks)
        blocks.push_back(std::move(shown));
    FShownBlocks.clear();
    for (std::unique_ptr<TFileRecBlock>& spare : FRequest.spareBlocks)
        blocks.push_back(std::move(spare));
    FBlocks.clear();
    FRequest.spareBlocks.clear();
    return blocks;
}

int TReadFilesThread::LiveCount()
{
    return liveWorkers.load();
}

void TReadFilesThread::SetExecuteHook(std::function<void(TReadFilesThread*)> hook)
{
    executeHook = std::move(hook);
}

void TReadFilesThread::Run()
{
    try {
        Execute();
    } catch (...) {
        // A failure ends this read; what was handed to the list stays shown.
    }
    DoTerminate();
}

void TReadFilesThread::ShowFiles(TFileRecList& list)
{
    // Handed over whole: from here on the worker writes only the records' detail fields.
    FShownList.swap(list);
    list.clear();
    FShownBlocks = std::move(FBlocks);
    FBlocks.clear();
    FShown = true;
    FShownReady.store(true, std::memory_order_release);
    emit Shown(FLargestKB);
}

void TReadFilesThread::FillDetails(const TShellFolder& folder, int dirFd, TFileRec& rec)
{
    const PCItemIdList item = rec.ItemId;
    const auto* bytes = reinterpret_cast<const unsigned char*>(item);
    const int cb = ItemByteCount(item);
    constexpr int kHeader = 5; // byte count, kind, type, target: ShellNamespace.h
    const auto kindOf = [&](int at) { return static_cast<TEntryType>(bytes[at]); };
    // An entry of a folder on disk carries its types in its list (what readdir said), and its
    // name, closed by the list's zero, follows them: no need to resolve it through the shell.
    const bool entry = dirFd >= 0 && cb > kHeader && bytes[2] == static_cast<unsigned char>(TShellItemKind::Entry)
        && bytes[3] != static_cast<unsigned char>(TEntryType::Unknown)
        && bytes[3] <= static_cast<unsigned char>(TEntryType::Missing)
        && bytes[4] <= static_cast<unsigned char>(TEntryType::Missing);
    const std::uint32_t wanted = SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_LINK;
    std::uint32_t attributes = 0;
    if (entry) {
        attributes = SFGAO_FILESYSTEM;
        if (kindOf(3) == TEntryType::Link)
            attributes |= SFGAO_LINK;
        if (kindOf(4) == TEntryType::Folder)
            attributes |= SFGAO_FOLDER;
    } else {
        attributes = folder.GetAttributesOf(item, wanted);
    }
    const bool link = (attributes & SFGAO_LINK) != 0;
    int icon = -1;
    if (!(attributes & SFGAO_FILESYSTEM) || link || (attributes & SFGAO_FOLDER)) {
        const TIdListPtr absolute = AbsoluteItemIdList(FRequest.folderId.get(), item);
        icon = SmallIconIndexOf(absolute.get());
    } else {
        // A plain file: the icon of its type, from its name alone, once per suffix.
        const QByteArrayView name = rec.NameBytes();
        const qsizetype dot = name.indexOf('.');
        char lower[64];
        if (dot > 0 && name.size() - dot <= static_cast<qsizetype>(sizeof lower)) {
            const qsizetype n = name.size() - dot;
            for (qsizetype i = 0; i < n; ++i) {
                const char c = name[dot + i];
                lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
            }
            const QByteArray suffix = QByteArray::fromRawData(lower, n);
            const auto cached = FIconOfSuffix.constFind(suffix);
            if (cached != FIconOfSuffix.constEnd()) {
                icon = *cached;
            } else {
                icon = folder.GetIconOf(item, false).value_or(-1);
                FIconOfSuffix.insert(QByteArray(lower, n), icon);
            }
        } else {
            icon = folder.GetIconOf(item, false).value_or(-1);
        }
    }
    std::int64_t sizeKB = 0;
    TDateTime date = 0.0;
    struct stat st { };
    bool found = false;
    if (entry) {
        const char* name = reinterpret_cast<const char*>(bytes + kHeader);
        found = ::fstatat(dirFd, name, &st, 0) == 0 || ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    } else if (dirFd >= 0) {
        const std::optional<TShellItem> own = ReadItem(item);
        found = own && own->kind == TShellItemKind::Entry
            && (::fstatat(dirFd, own->data.constData(), &st, 0) == 0
                || ::fstatat(dirFd, own->data.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0);
    }
    if (found) {
        // What the find data says: a folder has no size, a link reports what it points at.
        sizeKB = S_ISDIR(st.st_mode) ? 0 : SizeToKB(static_cast<std::int64_t>(st.st_size));
        // Files of a folder often share their second: the local time is worked out once for it.
        if (st.st_mtim.tv_sec != FLastSeconds || !FHasLastDate) {
            FLastSeconds = st.st_mtim.tv_sec;
            FLastDate = LocalDateOfSeconds(st.st_mtim.tv_sec);
            FHasLastDate = true;
        }
        date = FLastDate;
    } else if (const std::optional<TFindData> data = folder.GetFindData(item)) {
        sizeKB = SizeToKB(data->size);
        date = LocalDateOf(data->lastWriteTime);
    }
    if (link)
        rec.IsLink.store(true, std::memory_order_release);
    rec.IconIndex.store(icon, std::memory_order_release);
    rec.SizeKB.store(sizeKB, std::memory_order_release);
    FLargestKB = std::max(FLargestKB, sizeKB);
    rec.Date.store(date, std::memory_order_release);
    if (rec.IsFolder.load(std::memory_order_relaxed) && sizeKB > 0)
        rec.IsFolder.store(false, std::memory_order_release);
}

void TReadFilesThread::Execute()
{
    if (FExecuteHook)
        FExecuteHook(this);
    if (!Terminated())
        emit CursorWanted(crHourGlass);

    std::unique_ptr<TShellFolder> folder;
    if (FRequest.folderId)
        folder = SHGetDesktopFolder()->BindToObject(FRequest.folderId.get());
    FRecs = std::move(FRequest.spareList);
    FRecs.clear();
    QString longest;
    if (folder)
        longest = EnumerateFolder(folder.get(), FRecs);
    // The list of a much larger folder read before is not kept for this one.
    if (FRecs.capacity() > 2 * FRecs.size() + TEntryPipeline::kBlockSize) {
        TFileRecList(FRecs.begin(), FRecs.end()).swap(FRecs);
        FFreedSpare = true;
    }
    if (!Terminated())
        emit Enumerated(longest);

    // Details: the first screen in display order (as long as the list has not told how many
    // entries fill it, the details go on in that order), then the list is shown and the rest follow
    // block by block, in the order their records lie in memory. Sizes and dates come from one
    // fstatat per entry relative to the open folder (no path walk per file), and a plain file's
    // icon, which depends on its name's type only, once per file-name suffix.
    const int dirFd
        = folder ? ::open(EncodeFileName(folder->Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    std::vector<TFileRecBlock*> blocks;
    for (const std::unique_ptr<TFileRecBlock>& block : FBlocks)
        blocks.push_back(block.get());
    for (std::size_t i = 0; folder && i < FRecs.size(); ++i) {
        FillDetails(*folder, dirFd, *FRecs[i]);
        const int n = FFirstScreen.load(std::memory_order_acquire);
        if (n >= 0 && i >= static_cast<std::size_t>(n)) {
            ShowFiles(FRecs);
            // Spare blocks of a larger folder read before are not kept, nor the sort's keys.
            FreeSpareBlocks();
            for (TFileRecBlock* block : blocks)
                block->ReleaseKeys();
            break;
        }
        if (Terminated())
            break;
    }
    if (FShown) {
        // The records of the first screen have their size; every other still shows -1.
        for (std::size_t b = 0; b < blocks.size() && !Terminated(); ++b) {
            const TFileRecBlock& block = *blocks[b];
            for (std::size_t r = 0; r < block.RecordCount(); ++r) {
                TFileRec& rec = *block.Record(r);
                if (rec.SizeKB.load(std::memory_order_relaxed) == -1)
                    FillDetails(*folder, dirFd, rec);
                if ((r & 63) == 0 && Terminated())
                    break;
            }
        }
    }
    if (dirFd >= 0)
        ::close(dirFd);
    if (Terminated())
        return;
    // Stopped before the list was shown: the records would be freed at once by the request that
    // stopped this read, so they stay here and are never handed over.
    if (!FShown)
        ShowFiles(FRecs);
    FreeSpareBlocks();
    for (TFileRecBlock* block : blocks)
        block->ReleaseKeys();
    emit Completed(FLargestKB);
    // Leaving a large folder for a smaller one: what its records took goes back to the system
    // (the allocator would keep it for good), once the list is complete and off the first
    // screen's path. So do the sort keys of a very large folder (24 bytes an entry, freed
    // above); a smaller folder's stay with the allocator for the next read.
    if (FFreedSpare || blocks.size() * TEntryPipeline::kBlockSize >= kTrimKeysFrom)
        ReleaseFreeMemory();
}

void TReadFilesThread::FreeSpareBlocks()
{
    FFreedSpare = FFreedSpare || !FRequest.spareBlocks.empty();
    FRequest.spareBlocks.clear();
}

void TReadFilesThread::DoTerminate()
{
    emit CursorWanted(crDefault);
    emit Ended();
    FDone.store(true, std::memory_order_release);
}

bool TReadFilesThread::MakeRecord(const TShellFolder& folder, TRecordDraft& draft) const
{
    const PCItemIdList id = draft.item;
    QString name;
    if (std::optional<QString> entryName = ReadEntryName(id)) {
        name = std::move(*entryName);
        draft.nameInItem = true;
    } else {
        name = ItemDisplayName(folder, id, SHGDN_NORMAL);
        if (!name.contains(u'.')) {
            // A display name without its extension: take it from the parsing name.
            const QString parsing = ItemDisplayName(folder, id, SHGDN_FORPARSING);
            name += ExtensionOf(parsing.mid(parsing.lastIndexOf(u'/') + 1));
        }
    }
    if (!FFilter.Passes(name))
        return false;
    bool isFolder = false;
    bool system = false;
    // A checked or excluded folder's entries start as it is; a partly checked one's as each was
    // remembered; any other folder's unchecked.
    const int folderState = FRequest.folderState;
    const bool lookUp = folderState == csPartlyChecked;
    int state = folderState == csChecked || folderState == csExcluded ? folderState : csUnchecked;
    if (FRequest.showFolder || lookUp) {
        const QString full = FPrefix + name;
        if (FRequest.showFolder) {
            struct stat st { };
            if (::stat(EncodeFileName(full).constData(), &st) != 0) {
                // Not found under that name: taken as a system folder.
                isFolder = true;
                system = true;
            } else if (S_ISDIR(st.st_mode)) {
                isFolder = true;
                system = IsPseudoMountPoint(full);
            }
        }
        if (lookUp && !system)
            state = FRequest.checkedFiles.contains(full) ? csChecked : csUnchecked;
    }
    draft.rec.IsFolder.store(isFolder, std::memory_order_relaxed);
    draft.rec.State = system ? csExcluded : state;
    draft.name = std::move(name);
    return true;
}

QString TReadFilesThread::EnumerateFolder(const TShellFolder* folder, TFileRecList& list)
{
    std::uint32_t flags = SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;
    if (FRequest.showFolder)
        flags |= SHCONTF_FOLDERS;
    const bool ascending = !FRequest.sortAscending || FRequest.sortAscending();
    TEntryPipeline pipeline([&](TRecordDraft& draft) { return MakeRecord(*folder, draft); }, TSortKeyLess(0, ascending),
        [this] { return Terminated(); }, std::move(FRequest.spareBlocks));
    // The blocks are this worker's also when the reading fails: the list takes them back.
    TScopeExit keep([this, &pipeline] {
        FBlocks = pipeline.TakeUsedBlocks();
        FRequest.spareBlocks = pipeline.TakeSpareBlocks();
    });
    const std::unique_ptr<TEnumIdList> enumerator = folder->EnumObjects(flags);
    if (!pipeline.Run([&](TShellItemView& view) { return enumerator && enumerator->NextView(view); }, list))
        return {}; // stopped: the records go unsorted, the list takes their blocks back
    return pipeline.Longest();
}
