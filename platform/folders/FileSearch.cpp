#include "folders/FileSearch.h"
#include "rtl/FileNames.h"
#include "rtl/ScopeExit.h"

#include "rtl/FolderNames.h"
#include "shell/Volumes.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

using namespace rtl;

namespace {

// An open folder's descriptor, closed with its last owner.
struct TOpenFolder {
    explicit TOpenFolder(int fd)
        : Fd(fd)
    {
    }
    ~TOpenFolder() { close(Fd); }
    TOpenFolder(const TOpenFolder&) = delete;
    TOpenFolder& operator=(const TOpenFolder&) = delete;
    const int Fd;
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
struct TSearchListing {
    std::string Path; // as read, ending in "/" (when read ahead of a walk)
    struct TItem {
        size_t NameAt = 0; // in Names
        size_t NameSize = 0;
        TEntryKind Kind = TEntryKind::ekNone;
        bool Symlink = false;
    };
    // Every name of the folder, each followed by a zero byte, in one block: a folder costs a few
    // allocations, not one per entry, on the thread that reads it and on the one that frees it.
    std::string Names;
    bool Opened = false;
    // The folder kept open while its sub-folders are read, which are then opened relative to
    // it: no look-up of the whole path for each.
    std::shared_ptr<const TOpenFolder> Dir;
    bool Identified = false; // Device and Inode are known
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    std::vector<TItem> Items;

    const char* Name(const TItem& item) const { return Names.data() + item.NameAt; } // zero-terminated
    std::string_view NameView(const TItem& item) const { return {Names.data() + item.NameAt, item.NameSize}; }

    // Empty again, its blocks kept for the next folder.
    void Clear()
    {
        Path.clear();
        Opened = false;
        Dir.reset();
        Identified = false;
        Device = Inode = 0;
        Items.clear();
        Names.clear();
    }
};

bool TFolderContents::HoldsFile(std::string_view name) const
{
    return std::any_of(FListing.Items.begin(), FListing.Items.end(), [this, name](const TSearchListing::TItem& item) {
        return item.Kind == TEntryKind::ekFile && FListing.NameView(item) == name;
    });
}

namespace {

// `name` decoded as DecodeFileName does, into `to`, whose block is reused when nobody else holds
// it: the walk decodes every name of a tree, and most are plain ASCII.
void DecodeNameInto(QString& to, const char* name, size_t size)
{
    // Eight bytes at a time: the walk's thread spends much of its time here.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t high = 0;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, name + at, 8);
        high |= word;
    }
    high &= kHighBits;
    for (; at < size; ++at)
        high |= static_cast<unsigned char>(name[at]) & 0x80u;
    if (high != 0)
        to = DecodeFileName(name, static_cast<qsizetype>(size));
    else
        to = QLatin1StringView(name, static_cast<qsizetype>(size)); // in place when nobody else holds it
}

// Folders below this depth stay open while their sub-folders are read; deeper ones are opened
// by their whole path, so a tree of any depth never runs out of file descriptors.
constexpr size_t kOpenDepth = 64;

// Lists the folder at `path`; with its parent folder kept open, opens it as `nameInParent` in that
// (never following a link: the walk enters no links). Keeps it open in `out` when `keep`.
void ListFolder(const char* path, int parentFd, const char* nameInParent, bool keep, TSearchListing& out)
{
    if (const auto hook = ReadHook())
        hook(QByteArray(path));
    const int opened = parentFd >= 0 ? openat(parentFd, nameInParent, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                     : open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return;
    const auto dir = std::make_shared<const TOpenFolder>(opened);
    if (keep)
        out.Dir = dir;
    out.Opened = true;
    const int fd = opened;
    struct stat self { };
    if (fstat(fd, &self) == 0) {
        out.Identified = true;
        out.Device = self.st_dev;
        out.Inode = self.st_ino;
    }
    // The entries straight from the kernel, a buffer at a time: no stream over the descriptor
    // (fdopendir would look at the folder twice more, which a walk of many small folders feels).
    thread_local std::vector<char> buffer(size_t {1} << 15);
    ssize_t filled = 0;
    for (ssize_t at = 0;;) {
        if (at >= filled) {
            filled = getdents64(fd, buffer.data(), buffer.size());
            if (filled <= 0)
                break; // the end, or a folder that fails midway: what was read stands
            at = 0;
            // Room for every entry of this buffer at once (a record takes at least 24 bytes, more
            // than its name), not a growth step every few names.
            out.Items.reserve(out.Items.size() + static_cast<size_t>(filled) / 24);
            out.Names.reserve(out.Names.size() + static_cast<size_t>(filled));
        }
        const auto* raw = reinterpret_cast<const dirent64*>(buffer.data() + at);
        at += raw->d_reclen;
        const char* name = raw->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        TSearchListing::TItem item;
        item.NameAt = out.Names.size();
        item.NameSize = std::strlen(name);
        out.Names.append(name, item.NameSize + 1);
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

// The walk's rules for a worker's own choice of folders to read ahead.
struct TFolderReadRules {
    bool EnterHidden = false; // the walk has a filter, which may enter hidden folders
    std::unordered_set<std::string> PseudoMountPoints;
    std::unordered_set<std::string> PseudoMountParents; // the folders that hold one, ending in "/"
};

// A thread that reads folders ahead of a walk. It walks the tree on its own, in the walk's own
// depth-first order, by the rules the walk never overrides (no links, no system folders, no
// folder that is its own ancestor; hidden ones only when the walk's filter may choose them), and
// queues each folder's listing. The walk takes the listings in turn; where it passes over a
// folder the worker would have read, it prunes that branch, and it drops whatever listing comes
// before the one it wants. So the two threads hand over whole batches of folders, and each
// sleeps on a condition variable, never in a spin, while it waits for the other.
//
// The walk watches the one folder being read: a read that has lasted longer than the hang
// limit is given up. The walk and the thread share this object; the thread keeps its own
// reference, so a walk that gives up on it can simply let go: whenever the thread comes back
// from the kernel it finds FQuit and ends, touching nothing but this object.
class TFolderReadWorker {
public:
    using TChain = std::vector<std::pair<unsigned long long, unsigned long long>>;

    using TRules = TFolderReadRules;

    enum class TRead {
        rdListed, // the listing came in time
        rdGivenUp, // the folder did not answer in time, or the waiter stopped waiting
        rdStuck, // the thread is held by a folder the walk does not want: start a fresh one there
    };

    static std::shared_ptr<TFolderReadWorker> Start()
    {
        auto worker = std::make_shared<TFolderReadWorker>();
        worker->FThread = std::thread([worker] {
            pthread_setname_np(pthread_self(), "folder reader"); // as tools that list threads show it
            worker->Run();
        });
        return worker;
    }

    // The listing of `path` (ending in "/"), the next folder of the walk. `chain` holds the
    // folders above it, for a worker that has to start there; `rules` are the walk's.
    // rdGivenUp and rdStuck leave this worker of no further use: Abandon it (also when
    // whileWaiting raised, which passes through).
    TRead Read(const QByteArray& path, const TChain& chain, const std::shared_ptr<const TRules>& rules,
        TSearchListing& listing, std::chrono::milliseconds timeout, const TFileSearch::TWhileWaiting& whileWaiting,
        std::vector<TSearchListing>& spent)
    {
        using Clock = std::chrono::steady_clock;
        // How often the waiter hears of a slow folder: short enough that a waiting window
        // answers within a frame or two.
        constexpr std::chrono::milliseconds kWhileWaitingEvery {10};
        // A folder the walk does not want holds the thread no longer than this before the walk
        // goes on with a fresh one.
        const std::chrono::milliseconds unwantedLimit = std::min(timeout, std::chrono::milliseconds(100));
        const std::string_view wanted(path.constData(), static_cast<size_t>(path.size()));
        if (TakeTaken(wanted, listing, spent))
            return TRead::rdListed; // of the batch taken before: no lock, no word with the thread
        std::unique_lock lock(FMutex);
        TakeSpent(spent);
        Clock::time_point nextWhileWaiting = Clock::now() + kWhileWaitingEvery;
        for (;;) {
            if (TakeFromQueue(wanted, listing, spent))
                return TRead::rdListed;
            if (!FReading && FStack.empty()) {
                // Idle, or past the wanted folder (a branch it pruned by rules the walk does not
                // share): the worker starts there, as the walk's next folder.
                ++FGeneration;
                ClearQueue();
                FSeedChain = chain;
                FRules = rules;
                FStack.push_back({std::string(wanted), chain.size(), {}, {}});
                FWake.notify_one();
            }
            const Clock::time_point now = Clock::now();
            // Woken by the thread when a batch is in, after a slow folder, when it has nothing
            // more to read, and when it starts a read while the walk sleeps unwatched; by the
            // clock only when the folder being read reaches its limit or the waiter is due.
            Clock::time_point wakeAt = Clock::time_point::max();
            if (whileWaiting)
                wakeAt = nextWhileWaiting;
            if (FReading) {
                const bool isWanted = FReadingPath == wanted;
                const Clock::time_point limit = FReadStarted + (isWanted ? timeout : unwantedLimit);
                if (now >= limit) {
                    FQuit = true;
                    return isWanted ? TRead::rdGivenUp : TRead::rdStuck;
                }
                wakeAt = std::min(wakeAt, limit);
            }
            FWalkWaits = true;
            FWalkUnwatched = !FReading;
            if (wakeAt == Clock::time_point::max())
                FReady.wait(lock);
            else
                FReady.wait_until(lock, wakeAt);
            FWalkWaits = false;
            if (whileWaiting && Clock::now() >= nextWhileWaiting) {
                lock.unlock();
                // A failure passes through; the caller then abandons this worker.
                const bool goOn = whileWaiting();
                lock.lock();
                nextWhileWaiting = Clock::now() + kWhileWaitingEvery;
                if (!goOn) {
                    if (TakeFromQueue(wanted, listing, spent))
                        return TRead::rdListed; // it came while the caller was busy: take it
                    FQuit = true;
                    return TRead::rdGivenUp;
                }
            }
        }
    }

    // The walk passes over `path` (ending in "/") and everything below it.
    void Prune(const QByteArray& path)
    {
        const std::string_view branch(path.constData(), static_cast<size_t>(path.size()));
        const std::lock_guard lock(FMutex);
        std::erase_if(FStack, [branch](const TPending& p) { return std::string_view(p.Path).starts_with(branch); });
        if (FReading && std::string_view(FReadingPath).starts_with(branch))
            FReadingPruned = true;
    }

    // After a walk: true when the thread is idle and can serve the next walk; false when it is
    // still reading ahead, and then it must be abandoned.
    bool Settle()
    {
        FTaken.clear();
        FTakenHead = 0;
        const std::lock_guard lock(FMutex);
        FStack.clear();
        ClearQueue();
        ++FGeneration;
        return !FReading;
    }

    // Lets the thread go on alone; it ends when its folder comes back, or at once if it sleeps.
    void Abandon()
    {
        {
            const std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FWake.notify_one();
        FThread.detach();
    }

    // Ends the thread: waits for it when it is idle, lets it go on alone when it is reading.
    void Stop()
    {
        bool reading = false;
        {
            const std::lock_guard lock(FMutex);
            FQuit = true;
            reading = FReading;
        }
        FWake.notify_one();
        if (reading)
            FThread.detach();
        else
            FThread.join();
    }

private:
    struct TPending {
        std::string Path; // ending in "/"
        size_t Depth = 0; // how many folders are above it
        std::shared_ptr<const TOpenFolder> Parent; // kept open, or none: opened by its path
        std::string Name; // in Parent
    };

    // Listings queued at most, counted in entries: the worker waits beyond that until the walk
    // takes the queue (the walk then holds at most as many again, which it goes through).
    static constexpr size_t kMaxQueuedEntries = 1 << 16;
    // The walk, once waiting, is woken for this many folders at a time (or for fewer when the
    // worker has nothing more to read).
    static constexpr size_t kBatch = 32;
    // A folder that took this long hands over what is queued at once: the next may be slow too.
    static constexpr std::chrono::milliseconds kSlowRead {2};
    static constexpr size_t kMaxSpare = 64;
    static constexpr size_t kLargestSpareNames = size_t {1} << 16;

    void ClearQueue()
    {
        FQueue.clear();
        FQueuedEntries = 0;
    }

    // Listings the walk is done with, kept for the thread to fill again: the two threads would
    // otherwise allocate and free a folder's blocks each on its own side, and the allocator makes
    // them take turns for that. Under FMutex.
    void TakeSpent(std::vector<TSearchListing>& spent)
    {
        for (TSearchListing& listing : spent) {
            if (FSpare.size() >= kMaxSpare)
                break;
            listing.Clear();
            FSpare.push_back(std::move(listing));
        }
        spent.clear();
    }

    // Drops listings before the wanted one; moves the wanted one out. Under FMutex: the whole
    // queue is taken at once, and the walk goes on through it without the lock.
    bool TakeFromQueue(std::string_view wanted, TSearchListing& listing, std::vector<TSearchListing>& spent)
    {
        if (FQueue.empty())
            return false;
        std::swap(FTaken, FQueue); // FTaken was used up: FQueue gets its room back
        FTakenHead = 0;
        FQueuedEntries = 0;
        if (FWorkerWaitsForRoom)
            FWake.notify_one();
        return TakeTaken(wanted, listing, spent);
    }

    // The same for the listings taken before. Walk's thread only.
    bool TakeTaken(std::string_view wanted, TSearchListing& listing, std::vector<TSearchListing>& spent)
    {
        bool found = false;
        while (FTakenHead < FTaken.size() && !found) {
            TSearchListing& front = FTaken[FTakenHead++];
            found = front.Path == wanted;
            if (found)
                listing = std::move(front);
            else if (spent.size() < kMaxSpare && front.Names.capacity() <= kLargestSpareNames)
                spent.push_back(std::move(front)); // a branch the walk passed over
        }
        if (FTakenHead == FTaken.size()) {
            FTaken.clear();
            FTakenHead = 0;
        } else if (found) {
            // The thread wrote the next listing on its own core: ask for its first lines now, so
            // the walk does not stall on each of them in turn when it comes to it.
            const TSearchListing& next = FTaken[FTakenHead];
            const char* items = reinterpret_cast<const char*>(next.Items.data());
            const size_t itemBytes = std::min<size_t>(next.Items.size() * sizeof(TSearchListing::TItem), 512);
            for (size_t at = 0; at < itemBytes; at += 64)
                __builtin_prefetch(items + at);
            for (size_t at = 0; at < std::min<size_t>(next.Names.size(), 512); at += 64)
                __builtin_prefetch(next.Names.data() + at);
        }
        return found;
    }

    void Run()
    {
        TChain chain; // the folders above the one being read (device, inode)
        unsigned long long generation = 0;
        std::shared_ptr<const TRules> rules;
        std::unique_lock lock(FMutex);
        for (;;) {
            FWorkerWaitsForRoom = !FStack.empty() && FQueuedEntries >= kMaxQueuedEntries;
            FWake.wait(lock, [this] { return FQuit || (!FStack.empty() && FQueuedEntries < kMaxQueuedEntries); });
            FWorkerWaitsForRoom = false;
            if (FQuit)
                return;
            if (generation != FGeneration) {
                generation = FGeneration;
                chain = FSeedChain;
                rules = FRules;
            }
            TPending next = std::move(FStack.back());
            FStack.pop_back();
            FReading = true;
            FReadingPruned = false;
            FReadingPath = next.Path;
            FReadStarted = std::chrono::steady_clock::now();
            if (FWalkWaits && FWalkUnwatched) {
                FWalkUnwatched = false;
                FReady.notify_one(); // to watch this read's time
            }
            TSearchListing listing;
            if (!FSpare.empty()) {
                listing = std::move(FSpare.back());
                FSpare.pop_back();
            }
            lock.unlock();

            listing.Path = std::move(next.Path);
            ListFolder(listing.Path.c_str(), next.Parent ? next.Parent->Fd : -1, next.Name.c_str(),
                next.Depth < kOpenDepth, listing);
            next.Parent.reset();
            const std::shared_ptr<const TOpenFolder> dir = std::move(listing.Dir);
            // What to read next: the sub-folders the walk may enter, unless this folder is its
            // own ancestor (a bind mount), which the walk does not walk again.
            chain.resize(std::min(next.Depth, chain.size()));
            const std::pair<unsigned long long, unsigned long long> id {listing.Device, listing.Inode};
            std::vector<TPending> below;
            if (listing.Opened && !(listing.Identified && std::find(chain.begin(), chain.end(), id) != chain.end())) {
                const bool mayHoldMountPoints = rules->PseudoMountParents.contains(listing.Path);
                chain.push_back(listing.Identified ? id : std::pair<unsigned long long, unsigned long long> {0, 0});
                for (const TSearchListing::TItem& item : listing.Items) {
                    const std::string_view name = listing.NameView(item);
                    if (item.Kind != TEntryKind::ekFolder || item.Symlink || (name[0] == '.' && !rules->EnterHidden))
                        continue;
                    std::string sub = listing.Path;
                    sub += name;
                    if (mayHoldMountPoints && rules->PseudoMountPoints.contains(sub))
                        continue;
                    sub += '/';
                    below.push_back({std::move(sub), next.Depth + 1, dir, std::string(name)});
                }
            }

            lock.lock();
            FReading = false;
            if (FQuit)
                return;
            if (generation != FGeneration || FReadingPruned)
                continue; // nobody wants this branch any more
            FStack.insert(FStack.end(), std::make_move_iterator(below.rbegin()), std::make_move_iterator(below.rend()));
            FQueuedEntries += listing.Items.size() + 1;
            FQueue.push_back(std::move(listing));
            const bool slow = std::chrono::steady_clock::now() - FReadStarted >= kSlowRead;
            if (FWalkWaits && (FQueue.size() >= kBatch || FStack.empty() || slow)) {
                FWalkWaits = false;
                FReady.notify_one();
            }
        }
    }

    std::mutex FMutex;
    std::condition_variable FWake; // work, room in the queue, or the end, for the thread
    std::condition_variable FReady; // listings, for the walk
    std::vector<TPending> FStack; // what the thread reads next, at the back
    std::vector<TSearchListing> FQueue; // read, in the walk's order
    // Taken from the queue by the walk, which alone touches them, from FTakenHead on.
    std::vector<TSearchListing> FTaken;
    size_t FTakenHead = 0;
    std::vector<TSearchListing> FSpare; // emptied, for the thread to fill
    size_t FQueuedEntries = 0;
    unsigned long long FGeneration = 0; // a new start of the thread's own walk
    TChain FSeedChain; // above the folder of that start
    std::shared_ptr<const TRules> FRules;
    bool FReading = false;
    bool FReadingPruned = false;
    std::string FReadingPath;
    std::chrono::steady_clock::time_point FReadStarted;
    bool FWalkWaits = false;
    bool FWalkUnwatched = false; // it sleeps with no read to time
    bool FWorkerWaitsForRoom = false;
    bool FQuit = false;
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

void TFileSearch::ReadFolder(TSearchListing& listing, int parentFd, const char* name)
{
    if (FTimeout.count() <= 0) {
        ListFolder(FPath.constData(), parentFd, name, FChain.size() < kOpenDepth, listing);
        return;
    }
    std::chrono::milliseconds timeout = FTimeout;
    if (gHookSet.load(std::memory_order_acquire)) {
        const std::lock_guard lock(gHookMutex);
        if (gTimeoutForTesting.count() > 0)
            timeout = gTimeoutForTesting;
    }
    for (;;) {
        if (!FWorker)
            FWorker = TFolderReadWorker::Start();
        // Stuck in the kernel, no longer wanted, or the caller's wait failed: the thread is let
        // go and the next folder gets a fresh one.
        TScopeExit abandon([this] {
            FWorker->Abandon();
            FWorker.reset();
        });
        switch (FWorker->Read(FPath, FChain, FRules, listing, timeout, FWhileWaiting, FSpent)) {
        case TFolderReadWorker::TRead::rdListed: abandon.Release(); return;
        case TFolderReadWorker::TRead::rdGivenUp: listing = {}; return;
        case TFolderReadWorker::TRead::rdStuck: break; // a fresh thread starts at this folder
        }
    }
}

void TFileSearch::PruneReadAhead(const QByteArray& branch)
{
    if (FWorker)
        FWorker->Prune(branch);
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
    // Most folders hold no mount point: their entries need no look-up.
    FPseudoMountParents.clear();
    for (const QByteArray& point : std::as_const(FPseudoMountPoints))
        FPseudoMountParents.insert(point.left(point.lastIndexOf('/') + 1));
    if (FTimeout.count() > 0) {
        auto rules = std::make_shared<TFolderReadRules>();
        rules->EnterHidden = static_cast<bool>(EnterFolder);
        for (const QByteArray& point : std::as_const(FPseudoMountPoints))
            rules->PseudoMountPoints.emplace(point.constData(), static_cast<size_t>(point.size()));
        for (const QByteArray& parent : std::as_const(FPseudoMountParents))
            rules->PseudoMountParents.emplace(parent.constData(), static_cast<size_t>(parent.size()));
        FRules = std::move(rules);
    }
    // A worker still reading ahead (the walk stopped early, or passed over a branch it was in)
    // is let go; an idle one serves the next walk.
    TScopeExit settle([this] {
        if (FWorker && !FWorker->Settle()) {
            FWorker->Abandon();
            FWorker.reset();
        }
    });
    return WalkFolder(-1, nullptr);
}

bool TFileSearch::WalkFolder(int parentFd, const char* name)
{
    const QString folder = DecodeFileName(FPath);
    std::vector<const TSearchListing::TItem*> subFolders;
    TSearchListing listing;
    ReadFolder(listing, parentFd, name);
    if (OnFolderRead && !OnFolderRead(folder, TFolderContents(listing))) {
        PruneReadAhead(FPath);
        return true;
    }
    if (listing.Opened) {
        if (listing.Identified) {
            const std::pair<unsigned long long, unsigned long long> id {listing.Device, listing.Inode};
            if (std::find(FChain.begin(), FChain.end(), id) != FChain.end())
                return true; // this folder is its own ancestor: walking it again never ends
            FChain.push_back(id);
        } else {
            FChain.emplace_back(0, 0);
        }
        // One entry for all of the folder's names: its name is decoded in place, so a name that
        // the callbacks do not keep costs no allocation.
        TWalkEntry entry;
        const bool mayHoldMountPoints = FPseudoMountParents.contains(FPath);
        for (const TSearchListing::TItem& item : listing.Items) {
            const char* name = listing.Name(item);
            entry.IsHidden = name[0] == '.';
            entry.IsSymlink = item.Symlink;
            entry.IsFolder = item.Kind == TEntryKind::ekFolder;
            entry.IsFile = item.Kind == TEntryKind::ekFile;
            entry.IsSystem = item.Kind == TEntryKind::ekSystem;
            if (mayHoldMountPoints && entry.IsFolder && !entry.IsSymlink) {
                // Below a folder the walk entered, only a pseudo file system's own mount point
                // is one.
                const qsizetype keep = FPath.size();
                FPath.append(name, static_cast<qsizetype>(item.NameSize));
                entry.IsSystem = FPseudoMountPoints.contains(FPath);
                FPath.truncate(keep);
            }
            const bool mayEnter = entry.IsFolder && !entry.IsSymlink && !entry.IsSystem;
            // A walk that only counts folders (no OnEntry) decodes no file names.
            if (OnEntry || (mayEnter && EnterFolder))
                DecodeNameInto(entry.Name, name, item.NameSize);
            if (OnEntry)
                OnEntry(folder, entry);
            if (mayEnter) {
                if (!EnterFolder ? !entry.IsHidden : EnterFolder(folder, entry)) {
                    subFolders.push_back(&item);
                } else if (EnterFolder) {
                    // Read ahead by the worker, which cannot ask the filter.
                    const qsizetype keep = FPath.size();
                    PruneReadAhead(FPath.append(name, static_cast<qsizetype>(item.NameSize)).append('/'));
                    FPath.truncate(keep);
                }
            }
        }
    } else {
        FChain.emplace_back(0, 0); // unreadable: no entries, but the walk still asks to go on
    }

    bool goOn = !OnFolderDone || OnFolderDone(folder);
    const qsizetype length = FPath.size();
    for (const TSearchListing::TItem* item : subFolders) {
        if (!goOn)
            break;
        FPath.append(listing.Name(*item), static_cast<qsizetype>(item->NameSize)).append('/');
        goOn = WalkFolder(listing.Dir ? listing.Dir->Fd : -1, listing.Name(*item));
        FPath.truncate(length);
    }
    FChain.pop_back();
    if (FTimeout.count() > 0 && FSpent.size() < kKeptSpent && listing.Names.capacity() <= kLargestKeptNames) {
        listing.Dir.reset();
        FSpent.push_back(std::move(listing)); // for the worker to fill again
    }
    return goOn;
}
