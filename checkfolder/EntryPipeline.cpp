#include "EntryPipeline.h"

#include "rtl/FileNames.h"
#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"
#include "shell/ShellNamespace.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include <sys/mman.h>

using namespace rtl;

namespace {
constexpr int kItemHeader = 5; // byte count, kind, type, target

// A merged run's keys, in pages of their own that go back to the system as soon as the run is
// merged on: a read makes and drops runs of every size, which the allocator's pools would
// otherwise keep from one read to the next.
class TMappedKeys {
public:
    explicit TMappedKeys(std::size_t count)
        : FCount(count)
        , FBytes(std::max<std::size_t>(count * sizeof(TSortKey), 1))
    {
        void* pages = ::mmap(nullptr, FBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        FKeys = static_cast<TSortKey*>(pages);
    }
    ~TMappedKeys() { ::munmap(FKeys, FBytes); }
    TMappedKeys(const TMappedKeys&) = delete;
    TMappedKeys& operator=(const TMappedKeys&) = delete;

    TSortKey* begin() { return FKeys; }
    std::span<const TSortKey> Keys() const { return {FKeys, FCount}; }

private:
    std::size_t FCount;
    std::size_t FBytes;
    TSortKey* FKeys = nullptr;
};

// The helpers of every read in the program. They are made once, when a read first has more than
// one block, and then wait for work on a condition variable, so a read starts no thread of its
// own. A read takes back the work no helper has started by the time it would do it itself
// (Withdraw): a read never waits for a helper that is busy elsewhere (with a read of a folder
// that does not answer, say), and more helpers are made while all are busy, up to kMost.
// The pool is never freed: a helper may still be inside a read that does not answer when the
// program ends.
class THelperPool {
public:
    using TWork = std::function<void()>;

    static THelperPool& Instance()
    {
        static THelperPool* const pool = new THelperPool;
        return *pool;
    }

    // Queues work for the next free helper; it stays valid until it has run or is withdrawn.
    void Post(TWork* work)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FQueue.push_back(work);
            if (FIdle < FQueue.size() && FThreads < kMost) {
                std::thread([this] { Serve(); }).detach();
                ++FThreads;
            }
        }
        FReady.notify_one();
    }

    // Takes back work no helper has started; false when one has.
    bool Withdraw(TWork* work)
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        const auto at = std::find(FQueue.begin(), FQueue.end(), work);
        if (at == FQueue.end())
            return false;
        FQueue.erase(at);
        return true;
    }

private:
    static constexpr std::size_t kMost = 16;

    void Serve()
    {
        for (;;) {
            TWork* work = nullptr;
            {
                std::unique_lock<std::mutex> lock(FMutex);
                ++FIdle;
                FReady.wait(lock, [this] { return !FQueue.empty(); });
                --FIdle;
                work = FQueue.front();
                FQueue.pop_front();
            }
            (*work)();
        }
    }

    std::mutex FMutex;
    std::condition_variable FReady;
    std::deque<TWork*> FQueue;
    std::size_t FThreads = 0; // made, all waiting or working for good
    std::size_t FIdle = 0;
};

} // namespace

TEntryPipeline::TEntryPipeline(TMakeRecord makeRecord, TSortKeyLess less, TStopped stopped, TFileRecBlocks spare)
    : FMakeRecord(std::move(makeRecord))
    , FLess(less)
    , FStopped(std::move(stopped))
    , FSpare(std::move(spare))
{
    // The roomiest blocks are filled first (taken from the back), so the last, partly filled
    // block of the read before only ever takes a partly filled block again.
    std::sort(FSpare.begin(), FSpare.end(),
        [](const auto& a, const auto& b) { return a->RecordCapacity() < b->RecordCapacity(); });
}

TFileRecBlock* TEntryPipeline::NewBlock()
{
    if (!FSpare.empty()) {
        FUsed.push_back(std::move(FSpare.back()));
        FSpare.pop_back();
        FUsed.back()->Clear();
    } else {
        FUsed.push_back(std::make_unique<TFileRecBlock>());
    }
    return FUsed.back().get();
}

void TEntryPipeline::Process(TBlock& block) const
{
    TFileRecBlock& store = *block.store;
    // The records' texts are pointed at also when making a record fails half-way.
    TScopeExit finish([&store] { store.FinishRecords(); });
    const std::size_t count = store.ItemCount();
    PCItemIdList item = store.FirstItem();
    for (std::size_t i = 0; i < count; ++i, item = TFileRecBlock::NextItem(item)) {
        if ((i & 255) == 0 && FStopped())
            return;
        TFileRec& rec = store.NewRecord();
        rec.ItemId = item;
        TRecordDraft draft {item, rec, {}, false};
        if (!FMakeRecord(draft)) {
            store.DropLastRecord();
            continue;
        }
        const std::string key = NameSortKey(draft.name);
        if (draft.nameInItem) {
            const int cb = ItemByteCount(item);
            const char* data = reinterpret_cast<const char*>(item) + kItemHeader;
            store.SetText(rec, QByteArrayView(data, cb - kItemHeader), true, key);
        } else {
            const QByteArray bytes = EncodeFileName(draft.name);
            store.SetText(rec, bytes, false, key);
        }
        if (draft.name.size() > block.longest.size())
            block.longest = std::move(draft.name);
    }
    store.FinishRecords();
    // The block in name order while its records are still in this thread's cache; the blocks'
    // runs are merged when all are made.
    std::vector<TSortKey>& keys = store.Keys();
    keys.clear();
    keys.reserve(store.RecordCount());
    for (std::size_t i = 0; i < store.RecordCount(); ++i)
        keys.push_back(SortKeyOf(*store.Record(i), 0));
    std::sort(keys.begin(), keys.end(), FLess);
}

bool TEntryPipeline::Run(const TNextEntry& next, TFileRecList& list)
{
    std::deque<TBlock> blocks; // guarded by the mutex while helpers run; references stay valid
    std::mutex mutex;
    std::condition_variable ready;
    std::size_t taken = 0; // blocks handed to a thread
    bool finished = false; // no more blocks will come
    std::exception_ptr failure;
    // Sorted runs waiting for a partner of their size: runs[l] spans 2^l blocks (about). A thread
    // that has sorted a block merges it with the waiting run of its size, and the result with
    // the next, as a binary counter carries, while the folder is still being read: when the
    // reading ends only a few long runs are left to merge, instead of one per block.
    struct TRun {
        std::span<const TSortKey> keys;
        std::shared_ptr<TMappedKeys> owned; // none: a block's own keys
        TFileRecBlock* block = nullptr; // the block whose keys these are, if any
    };
    std::vector<std::optional<TRun>> waiting; // guarded by the mutex
    auto carry = [&](TRun run) {
        for (std::size_t level = 0;; ++level) {
            std::optional<TRun> partner;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (waiting.size() <= level)
                    waiting.resize(level + 1);
                if (!waiting[level]) {
                    waiting[level] = std::move(run);
                    return;
                }
                partner = std::move(waiting[level]);
                waiting[level].reset();
            }
            auto merged = std::make_shared<TMappedKeys>(partner->keys.size() + run.keys.size());
            std::merge(
                partner->keys.begin(), partner->keys.end(), run.keys.begin(), run.keys.end(), merged->begin(), FLess);
            for (TRun* used : {&*partner, &run})
                if (used->block)
                    used->block->ReleaseKeys();
            run = TRun {merged->Keys(), std::move(merged), nullptr};
        }
    };
    auto consume = [&] {
        for (;;) {
            TBlock* block = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ready.wait(lock, [&] { return taken < blocks.size() || finished; });
                if (taken == blocks.size())
                    return;
                block = &blocks[taken++];
            }
            try {
                Process(*block);
                if (!FStopped())
                    carry(TRun {std::span<const TSortKey>(block->store->Keys()), nullptr, block->store});
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    // The pool's helpers take a share each; helpersBusy counts the shares posted and not yet
    // ended or withdrawn, and Run returns only once it is zero (the shares use its locals).
    const std::size_t helperCount = std::clamp<std::size_t>(static_cast<std::size_t>(UsableProcessorCount()), 1, 4) - 1;
    std::condition_variable helpersEnded;
    std::size_t helpersBusy = 0; // guarded by the mutex
    std::vector<THelperPool::TWork> shares;
    shares.reserve(helperCount); // posted by address: never moved
    auto publish = [&](TFileRecBlock* block) {
        bool first = false;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back({block, {}});
            first = blocks.size() == 1;
            // Helpers only for a folder with more than one block of entries.
            if (first)
                helpersBusy = helperCount;
        }
        ready.notify_one();
        if (first)
            for (std::size_t t = 0; t < helperCount; ++t) {
                shares.emplace_back([&] {
                    consume();
                    // Notified under the lock: Run may return as soon as it sees the count.
                    const std::lock_guard<std::mutex> lock(mutex);
                    --helpersBusy;
                    helpersEnded.notify_all();
                });
                THelperPool::Instance().Post(&shares.back());
            }
    };
    // The reading thread only copies what the folder gives into the block; the helpers make the
    // records, so the one sequential step does as little as it can.
    TFileRecBlock* current = NewBlock();
    try {
        TShellItemView view;
        while (next(view)) {
            if (!current->AddItem(view))
                continue; // longer than any item can be
            if (current->ItemCount() == kBlockSize) {
                if (FStopped())
                    break;
                publish(current);
                current = NewBlock();
            }
        }
    } catch (...) {
        // The helpers still have to be joined before this read gives up.
        failure = std::current_exception();
        current = nullptr;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (current && current->ItemCount() > 0)
            blocks.push_back({current, {}});
        finished = true;
    }
    ready.notify_all();
    consume(); // this thread takes its share of what is left
    for (THelperPool::TWork& share : shares)
        if (THelperPool::Instance().Withdraw(&share)) {
            const std::lock_guard<std::mutex> lock(mutex);
            --helpersBusy;
        }
    {
        std::unique_lock<std::mutex> lock(mutex);
        helpersEnded.wait(lock, [&] { return helpersBusy == 0; });
    }
    if (failure || FStopped()) {
        // Stopped or failed: the records made go to the list unsorted.
        for (const TBlock& block : blocks)
            for (std::size_t i = 0; i < block.store->RecordCount(); ++i)
                list.push_back(block.store->Record(i));
        if (failure)
            std::rethrow_exception(failure);
        return false;
    }
    std::vector<std::span<const TSortKey>> runs;
    for (const std::optional<TRun>& run : waiting)
        if (run)
            runs.push_back(run->keys);
    for (TBlock& block : blocks)
        if (block.longest.size() > FLongest.size())
            FLongest = block.longest;
    MergeSortedRuns(runs, FLess, list);
    return true;
}
