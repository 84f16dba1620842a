#include "folders/FileSearch.h"
#include "rtl/FileNames.h"
#include "rtl/ScopeExit.h"

#include "rtl/FolderNames.h"
#include "shell/Volumes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

using namespace rtl;

namespace {

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

// What an entry is, as far as the walk cares. A link takes the kind of what it leads to.
enum class TEntryKind : unsigned char {
    ekNone, // a dangling link, or an entry that vanished while it was read
    ekFolder,
    ekFile,
    ekSystem, // device, FIFO, socket
};

std::mutex gHookMutex;
std::atomic<bool> gHookSet {false};
std::function<void(const QByteArray&)> gReadHook;
std::chrono::milliseconds gTimeoutForTesting {0};

std::function<void(const QByteArray&)> ReadHook()
{
    if (!gHookSet.load(std::memory_order_acquire))
        return {};
    const std::lock_guard lock(gHookMutex);
    return gReadHook;
}

} // namespace

// One folder as read from the file system, in its order. Plain bytes and no Qt, so any thread
// can make it without touching anything shared.
struct TFolderListing {
    struct TItem {
        std::string Name;
        TEntryKind Kind = TEntryKind::ekNone;
        bool Symlink = false;
    };
    bool Opened = false;
    bool Identified = false; // Device and Inode are known
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    std::vector<TItem> Items;
};

bool TFolderContents::HoldsFile(std::string_view name) const
{
    return std::any_of(FListing.Items.begin(), FListing.Items.end(),
        [name](const TFolderListing::TItem& item) { return item.Kind == TEntryKind::ekFile && item.Name == name; });
}

namespace {

void ListFolder(const char* path, TFolderListing& out)
{
    if (const auto hook = ReadHook())
        hook(QByteArray(path));
    const std::unique_ptr<DIR, DirCloser> dir(opendir(path));
    if (!dir)
        return;
    out.Opened = true;
    const int fd = dirfd(dir.get());
    struct stat self { };
    if (fstat(fd, &self) == 0) {
        out.Identified = true;
        out.Device = self.st_dev;
        out.Inode = self.st_ino;
    }
    while (const dirent* raw = readdir(dir.get())) {
        const char* name = raw->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        TFolderListing::TItem item;
        item.Name = name;
        unsigned char type = raw->d_type;
        struct stat st { };
        if (type == DT_UNKNOWN && fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            type = S_ISDIR(st.st_mode) ? DT_DIR
                : S_ISREG(st.st_mode)  ? DT_REG
                : S_ISLNK(st.st_mode)  ? DT_LNK
                                       : DT_FIFO; // any other kind: a system entry
        }
        if (type == DT_LNK) {
            item.Symlink = true;
            if (fstatat(fd, name, &st, 0) == 0) {
                item.Kind = S_ISDIR(st.st_mode) ? TEntryKind::ekFolder
                    : S_ISREG(st.st_mode)       ? TEntryKind::ekFile
                                                : TEntryKind::ekSystem;
            }
        } else if (type == DT_DIR) {
            item.Kind = TEntryKind::ekFolder;
        } else if (type == DT_REG) {
            item.Kind = TEntryKind::ekFile;
        } else if (type != DT_UNKNOWN) { // unknown: it vanished
            item.Kind = TEntryKind::ekSystem;
        }
        out.Items.push_back(std::move(item));
    }
}

} // namespace

// A thread that lists folders one at a time for a walk. The walk and the thread share this
// object; the thread keeps its own reference, so a walk that stops waiting for it can simply
// let go: whenever the thread comes back from the kernel it finds FQuit and ends, touching
// nothing but this object.
class TFolderReadWorker {
public:
    static std::shared_ptr<TFolderReadWorker> Start()
    {
        auto worker = std::make_shared<TFolderReadWorker>();
        worker->FThread = std::thread([worker] { worker->Run(); });
        return worker;
    }

    // Lists `path` on the thread. True with the listing when it came within `timeout`; false
    // when the wait was given up, and then this worker is no use any more: Abandon it (also
    // when whileWaiting raised, which passes through).
    bool Read(const QByteArray& path, TFolderListing& listing, std::chrono::milliseconds timeout,
        const TFileSearch::TWhileWaiting& whileWaiting)
    {
        using Clock = std::chrono::steady_clock;
        // Short enough that the waiting window answers within a frame or two.
        constexpr std::chrono::milliseconds slice {10};
        std::unique_lock lock(FMutex);
        FPath.assign(path.constData(), static_cast<size_t>(path.size()));
        FResult = {};
        FDone = false;
        FHasJob = true;
        FWake.notify_one();
        const Clock::time_point deadline = Clock::now() + timeout;
        lock.unlock();
        WatchBriefly([this] { return FDone.load(); });
        lock.lock();
        for (;;) {
            const Clock::time_point now = Clock::now();
            const Clock::time_point until = std::min(deadline, now + slice);
            if (FFinished.wait_until(lock, until, [this] { return FDone.load(); })) {
                listing = std::move(FResult);
                return true;
            }
            if (until >= deadline)
                break;
            if (whileWaiting) {
                lock.unlock();
                // A failure passes through; the caller then abandons this worker.
                const bool goOn = whileWaiting();
                lock.lock();
                if (FDone)
                    continue; // it came while the caller was busy: take it
                if (!goOn)
                    break;
            }
        }
        FQuit = true;
        return false;
    }

    // Lets the thread go on alone; it ends when its folder comes back, or at once if it came
    // back already and sleeps (a wait the caller's callback broke off).
    void Abandon()
    {
        {
            const std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FWake.notify_one();
        FThread.detach();
    }

    // Ends an idle thread and waits for it (it is never busy here: every Read waited for it or
    // abandoned it).
    void Stop()
    {
        {
            const std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FWake.notify_one();
        FThread.join();
    }

private:
    void Run()
    {
        std::unique_lock lock(FMutex);
        for (;;) {
            FWake.wait(lock, [this] { return FQuit.load() || FHasJob.load(); });
            if (FQuit)
                return;
            FHasJob = false;
            const std::string path = FPath;
            lock.unlock();
            TFolderListing listing;
            ListFolder(path.c_str(), listing);
            lock.lock();
            if (FQuit)
                return; // nobody waits for this folder any more
            FResult = std::move(listing);
            FDone = true;
            FFinished.notify_one();
            lock.unlock();
            WatchBriefly([this] { return FHasJob.load() || FQuit.load(); });
            lock.lock();
        }
    }

    // Handing a folder over and back costs two thread wake-ups, which on a busy machine take
    // longer than reading a small folder. So each side first watches for the other for a few
    // tens of microseconds before it sleeps: a walk over thousands of small folders then
    // spends its time reading them, not waking threads.
    template <class TReady> static void WatchBriefly(TReady ready)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(50);
        for (unsigned n = 1; !ready(); ++n) {
            if (n % 16 == 0 && Clock::now() >= until)
                return;
            std::this_thread::yield();
        }
    }

    std::mutex FMutex;
    std::condition_variable FWake; // a job or the end, for the thread
    std::condition_variable FFinished; // a listing, for the walk
    std::string FPath;
    TFolderListing FResult;
    // Written under FMutex; atomic so that the watching before a sleep can read them without it.
    std::atomic<bool> FHasJob {false};
    std::atomic<bool> FDone {false};
    std::atomic<bool> FQuit {false};
    std::thread FThread;
};

TFileSearch::TFileSearch() = default;

TFileSearch::~TFileSearch()
{
    if (FWorker)
        FWorker->Stop();
}

void TFileSearch::ReadFoldersOnWorker(std::chrono::milliseconds timeout, TWhileWaiting whileWaiting)
{
    FTimeout = std::max(timeout, std::chrono::milliseconds(1));
    FWhileWaiting = std::move(whileWaiting);
}

void TFileSearch::SetFolderReadHookForTesting(
    std::function<void(const QByteArray& folder)> hook, std::chrono::milliseconds timeout)
{
    const std::lock_guard lock(gHookMutex);
    gHookSet.store(static_cast<bool>(hook), std::memory_order_release);
    gTimeoutForTesting = hook ? timeout : std::chrono::milliseconds(0);
    gReadHook = std::move(hook);
}

void TFileSearch::ReadFolder(TFolderListing& listing)
{
    if (FTimeout.count() <= 0) {
        ListFolder(FPath.constData(), listing);
        return;
    }
    std::chrono::milliseconds timeout = FTimeout;
    if (gHookSet.load(std::memory_order_acquire)) {
        const std::lock_guard lock(gHookMutex);
        if (gTimeoutForTesting.count() > 0)
            timeout = gTimeoutForTesting;
    }
    if (!FWorker)
        FWorker = TFolderReadWorker::Start();
    // Stuck in the kernel, no longer wanted, or the caller's wait failed: the thread is let go
    // and the next folder gets a fresh one.
    TScopeExit abandon([this] {
        FWorker->Abandon();
        FWorker.reset();
    });
    if (FWorker->Read(FPath, listing, timeout, FWhileWaiting))
        abandon.Release();
    else
        listing = {};
}

bool TFileSearch::Walk(const QString& startFolder)
{
    const QString start = AbsoluteFolderPath(startFolder);
    if (start.isEmpty())
        return true;
    FPath = EncodeFileName(start);
    if (!FPath.endsWith('/'))
        FPath.append('/');
    FChain.clear();
    if (IsPseudoFileSystemPath(start))
        return true; // a system folder is never walked, not even when asked to start there
    FPseudoMountPoints = PseudoMountPointPaths();
    return WalkFolder();
}

bool TFileSearch::WalkFolder()
{
    const QString folder = DecodeFileName(FPath);
    std::vector<QByteArray> subFolders;
    TFolderListing listing;
    ReadFolder(listing);
    if (OnFolderRead && !OnFolderRead(folder, TFolderContents(listing)))
        return true;
    if (listing.Opened) {
        if (listing.Identified) {
            const std::pair<unsigned long long, unsigned long long> id {listing.Device, listing.Inode};
            if (std::find(FChain.begin(), FChain.end(), id) != FChain.end())
                return true; // this folder is its own ancestor: walking it again never ends
            FChain.push_back(id);
        } else {
            FChain.emplace_back(0, 0);
        }
        for (const TFolderListing::TItem& item : listing.Items) {
            const char* name = item.Name.c_str();
            TWalkEntry entry;
            entry.Name = DecodeFileName(name, static_cast<qsizetype>(item.Name.size()));
            entry.IsHidden = name[0] == '.';
            entry.IsSymlink = item.Symlink;
            entry.IsFolder = item.Kind == TEntryKind::ekFolder;
            entry.IsFile = item.Kind == TEntryKind::ekFile;
            entry.IsSystem = item.Kind == TEntryKind::ekSystem;
            if (entry.IsFolder && !entry.IsSymlink) {
                // Below a folder the walk entered, only a pseudo file system's own mount point
                // is one.
                const qsizetype keep = FPath.size();
                FPath.append(name);
                entry.IsSystem = FPseudoMountPoints.contains(FPath);
                FPath.truncate(keep);
            }
            if (OnEntry)
                OnEntry(folder, entry);
            if (entry.IsFolder && !entry.IsSymlink && !entry.IsSystem
                && (EnterFolder ? EnterFolder(folder, entry) : !entry.IsHidden))
                subFolders.emplace_back(name);
        }
    } else {
        FChain.emplace_back(0, 0); // unreadable: no entries, but the walk still asks to go on
    }

    bool goOn = !OnFolderDone || OnFolderDone(folder);
    const qsizetype length = FPath.size();
    for (const QByteArray& name : subFolders) {
        if (!goOn)
            break;
        FPath.append(name).append('/');
        goOn = WalkFolder();
        FPath.truncate(length);
    }
    FChain.pop_back();
    return goOn;
}
