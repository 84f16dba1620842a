#include "EntryPipeline.h"

#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"
#include "shell/ShellNamespace.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace {
constexpr int kItemHeader = 5; // byte count, kind, type, target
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
    struct TFinish {
        TFileRecBlock& store;
        ~TFinish() { store.FinishRecords(); }
    } finish {store};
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
    std::vector<std::thread> helpers;
    const std::size_t helperCount = std::clamp<std::size_t>(static_cast<std::size_t>(UsableProcessorCount()), 1, 4) - 1;
    auto publish = [&](TFileRecBlock* block) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back({block, {}});
        }
        ready.notify_one();
        // Helpers only for a folder with more than one block of entries.
        if (helpers.empty() && blocks.size() == 1)
            for (std::size_t t = 0; t < helperCount; ++t)
                helpers.emplace_back(consume);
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
    for (std::thread& helper : helpers)
        helper.join();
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
    for (TBlock& block : blocks) {
        runs.emplace_back(block.store->Keys());
        if (block.longest.size() > FLongest.size())
            FLongest = block.longest;
    }
    MergeSortedRuns(runs, FLess, list);
    return true;
}
