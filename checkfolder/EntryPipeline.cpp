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

using namespace rtl;

namespace {
constexpr int kItemHeader = 5; // byte count, kind, type, target

// The helpers of every read in the program. They are made once, when a read first has more than
// one block, and then wait for work on a condition variable, so a read starts no thread of its
// own. A read takes back the work no helper has started by the time it would do it itself
// (Withdraw): a read never waits for a helper that is busy elsewhere (with a read of a folder
// that does not answer, say), and more helpers are made while all are busy, up to kMost.
// The pool is never freed: a helper may still be inside a read that does not answer when the
// program ends.
class THelperPool {
public:
    // A share of a read: run on a helper, then ended once that helper is counted as waiting for
    // the next share, so work posted by whoever waits for the end finds it free (no new thread).
    // Neither may touch the share after ended has returned.
    struct TWork {
        std::function<void()> run;
        std::function<void()> ended;
    };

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
        std::unique_lock<std::mutex> lock(FMutex);
        ++FIdle;
        for (;;) {
            FReady.wait(lock, [this] { return !FQueue.empty(); });
            --FIdle;
            TWork* work = FQueue.front();
            FQueue.pop_front();
            lock.unlock();
            work->run();
            lock.lock();
            // Counted as waiting from here on: it looks at the queue before it waits, so what is
            // posted while the share ends is taken without a new helper.
            ++FIdle;
            lock.unlock();
            work->ended();
            lock.lock();
        }
    }

    std::mutex FMutex;
    std::condition_variable FReady;
    std::deque<TWork*> FQueue;
    std::size_t FThreads = 0; // made, all waiting or working for good
    std::size_t FIdle = 0;
};

// A k-way merge into out, which has room for every record of the runs: a tournament of the runs'
// heads, where each inner node keeps the head that lost there, so taking the winner's next head
// plays it against one loser per level, half the comparisons of a heap's sifting.
void MergeTournament(const std::vector<std::span<const TSortKey>>& runs, TSortKeyLess less, TFileRec** out)
{
    std::size_t leaves = 1;
    while (leaves < runs.size())
        leaves *= 2;
    std::vector<const TSortKey*> at(leaves, nullptr);
    std::vector<const TSortKey*> end(leaves, nullptr);
    std::size_t total = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        at[r] = runs[r].data();
        end[r] = runs[r].data() + runs[r].size();
        total += runs[r].size();
    }
    // Whether run a's head comes before run b's; a used-up run comes after every other.
    const auto before = [&](std::size_t a, std::size_t b) {
        if (at[a] == end[a])
            return false;
        return at[b] == end[b] || !less(*at[b], *at[a]);
    };
    std::vector<std::size_t> winners(2 * leaves);
    std::vector<std::size_t> losers(leaves); // losers[0]: the overall winner
    for (std::size_t leaf = 0; leaf < leaves; ++leaf)
        winners[leaves + leaf] = leaf;
    for (std::size_t node = leaves - 1; node >= 1; --node) {
        const std::size_t a = winners[2 * node];
        const std::size_t b = winners[2 * node + 1];
        const bool aFirst = before(a, b);
        winners[node] = aFirst ? a : b;
        losers[node] = aFirst ? b : a;
    }
    losers[0] = winners[1];
    for (std::size_t taken = 0; taken < total; ++taken) {
        std::size_t winner = losers[0];
        *out++ = (at[winner]++)->Rec();
        for (std::size_t node = (leaves + winner) / 2; node >= 1; node /= 2)
            if (before(losers[node], winner))
                std::swap(losers[node], winner);
        losers[0] = winner;
    }
}

// Merges sorted runs of keys into list (appended), a large merge in parts at once: the calling
// thread does the first part, the pool's helpers the others, and a part no helper has started
// by then is taken back and done here, so the merge never waits for helpers busy elsewhere.
// Keys taken evenly from every run split the order into parts of about the same size; within
// each run everything before a splitter goes to the parts before it, so each part merges the
// pieces of the runs between two splitters into its own stretch of the list.
void MergeRuns(const std::vector<std::span<const TSortKey>>& runs, TSortKeyLess less, TFileRecList& list)
{
    std::size_t total = 0;
    for (const std::span<const TSortKey>& run : runs)
        total += run.size();
    const std::size_t parts
        = total >= 32768 ? std::clamp<std::size_t>(static_cast<std::size_t>(UsableProcessorCount()), 1, 4) : 1;
    if (parts == 1 || runs.size() < 2) {
        const std::size_t base = list.size();
        list.resize(base + total);
        MergeTournament(runs, less, list.data() + base);
        return;
    }
    std::vector<TSortKey> samples;
    const std::size_t perRun = parts * 8;
    for (const std::span<const TSortKey>& run : runs)
        for (std::size_t i = 1; i <= perRun && !run.empty(); ++i)
            samples.push_back(run[(run.size() * i) / (perRun + 1)]);
    std::sort(samples.begin(), samples.end(), less);
    std::vector<std::vector<std::span<const TSortKey>>> pieces(parts);
    std::vector<std::size_t> starts(parts, list.size());
    std::vector<std::size_t> from(runs.size(), 0);
    for (std::size_t p = 0; p < parts; ++p) {
        std::size_t size = 0;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::size_t to = runs[r].size();
            if (p + 1 < parts) {
                const TSortKey& splitter = samples[(samples.size() * (p + 1)) / parts];
                to = static_cast<std::size_t>(
                    std::lower_bound(runs[r].begin(), runs[r].end(), splitter, less) - runs[r].begin());
                to = std::max(to, from[r]);
            }
            pieces[p].push_back(runs[r].subspan(from[r], to - from[r]));
            size += to - from[r];
            from[r] = to;
        }
        if (p + 1 < parts)
            starts[p + 1] = starts[p] + size;
    }
    const std::size_t base = list.size();
    list.resize(base + total);
    // Each part merges into its own stretch of the list, which no other part touches.
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t busy = parts - 1; // guarded by the mutex
    std::exception_ptr failure;
    const auto mergePart = [&](std::size_t p) {
        try {
            MergeTournament(pieces[p], less, list.data() + starts[p]);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
    const auto shareEnded = [&] {
        // Notified under the lock: the merge may return as soon as it sees the count.
        const std::lock_guard<std::mutex> lock(mutex);
        --busy;
        ended.notify_all();
    };
    std::vector<THelperPool::TWork> shares;
    shares.reserve(parts - 1); // posted by address: never moved
    for (std::size_t p = 1; p < parts; ++p) {
        shares.push_back({[&, p] { mergePart(p); }, shareEnded});
        THelperPool::Instance().Post(&shares.back());
    }
    mergePart(0);
    for (std::size_t s = 0; s < shares.size(); ++s)
        if (THelperPool::Instance().Withdraw(&shares[s])) {
            mergePart(s + 1);
            const std::lock_guard<std::mutex> lock(mutex);
            --busy;
        }
    {
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [&] { return busy == 0; });
    }
    if (failure) {
        list.resize(base); // no stretch left unfilled
        std::rethrow_exception(failure);
    }
}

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
    const auto shareEnded = [&] {
        // Notified under the lock: Run may return as soon as it sees the count.
        const std::lock_guard<std::mutex> lock(mutex);
        --helpersBusy;
        helpersEnded.notify_all();
    };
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
                shares.push_back({consume, shareEnded});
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
    for (const TBlock& block : blocks)
        runs.push_back(std::span<const TSortKey>(block.store->Keys()));
    for (TBlock& block : blocks)
        if (block.longest.size() > FLongest.size())
            FLongest = block.longest;
    MergeRuns(runs, FLess, list);
    return true;
}
