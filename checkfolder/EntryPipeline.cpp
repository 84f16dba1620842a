#include "EntryPipeline.h"

#include "rtl/SysUtils.h"
#include "shell/ShellNamespace.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <thread>

// The entries as the folder gave them: their parts, and their data one after another.
struct TEntryPipeline::TBlock {
    struct TEntry {
        std::uint32_t offset;
        std::uint16_t size;
        TShellItemKind kind;
        TEntryType type;
        TEntryType target;
    };
    std::vector<TEntry> entries;
    std::string bytes;
    std::vector<TSortKey> keys; // the block's records; in name order once it is done
    QString longest; // the block's first longest name
};

TEntryPipeline::TEntryPipeline(TMakeRecord makeRecord, TSortKeyLess less, TStopped stopped)
    : FMakeRecord(std::move(makeRecord))
    , FLess(less)
    , FStopped(std::move(stopped))
{
}

void TEntryPipeline::Process(TBlock& block) const
{
    block.keys.reserve(block.entries.size());
    for (std::size_t i = 0; i < block.entries.size(); ++i) {
        if ((i & 255) == 0 && FStopped())
            return;
        const TBlock::TEntry& entry = block.entries[i];
        TIdListPtr own = MakeItemIdList(TShellItemView {
            entry.kind, entry.type, entry.target, QByteArrayView(block.bytes.data() + entry.offset, entry.size)});
        if (!own)
            continue;
        std::unique_ptr<TFileRec> made = FMakeRecord(std::move(own));
        if (!made)
            continue;
        // The block owns the record from here, also if what follows fails.
        TFileRec* rec = made.release();
        block.keys.push_back({0, 0, false, rec});
        block.keys.back() = SortKeyOf(*rec, 0);
        if (rec->Name.size() > block.longest.size())
            block.longest = rec->Name;
    }
    // The block in name order while its records are still in this thread's cache; the blocks'
    // runs are merged when all are made.
    std::sort(block.keys.begin(), block.keys.end(), FLess);
}

bool TEntryPipeline::Run(const TNextEntry& next, TFileRecList& list)
{
    std::vector<std::unique_ptr<TBlock>> blocks; // guarded by the mutex while helpers run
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
                block = blocks[taken++].get();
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
    auto publish = [&](std::unique_ptr<TBlock> block) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back(std::move(block));
        }
        ready.notify_one();
        // Helpers only for a folder with more than one block of entries.
        if (helpers.empty() && blocks.size() == 1)
            for (std::size_t t = 0; t < helperCount; ++t)
                helpers.emplace_back(consume);
    };
    // The reading thread only copies what the folder gives into the block; the helpers make the
    // identifier lists, so the one sequential step does as little as it can.
    const auto newBlock = [] {
        auto block = std::make_unique<TBlock>();
        block->entries.reserve(kBlockSize);
        block->bytes.reserve(kBlockSize * 24);
        return block;
    };
    auto current = newBlock();
    try {
        TShellItemView view;
        while (next(view)) {
            if (view.data.size() > 0xFFFF)
                continue; // longer than any item can be
            current->entries.push_back({static_cast<std::uint32_t>(current->bytes.size()),
                static_cast<std::uint16_t>(view.data.size()), view.kind, view.type, view.target});
            current->bytes.append(view.data.data(), static_cast<std::size_t>(view.data.size()));
            if (current->entries.size() == kBlockSize) {
                if (FStopped())
                    break;
                publish(std::move(current));
                current = newBlock();
            }
        }
    } catch (...) {
        // The helpers still have to be joined before this read gives up.
        failure = std::current_exception();
        current.reset();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (current && !current->entries.empty())
            blocks.push_back(std::move(current));
        finished = true;
    }
    ready.notify_all();
    consume(); // this thread takes its share of what is left
    for (std::thread& helper : helpers)
        helper.join();
    if (failure || FStopped()) {
        // Stopped or failed: the records go to the list unsorted, for the caller to free.
        for (const std::unique_ptr<TBlock>& block : blocks)
            for (const TSortKey& key : block->keys)
                list.push_back(key.rec);
        if (failure)
            std::rethrow_exception(failure);
        return false;
    }
    std::vector<std::span<const TSortKey>> runs;
    for (const std::unique_ptr<TBlock>& block : blocks) {
        runs.emplace_back(block->keys);
        if (block->longest.size() > FLongest.size())
            FLongest = block->longest;
    }
    MergeSortedRuns(runs, FLess, list);
    for (const std::unique_ptr<TBlock>& block : blocks)
        FSpentKeys.push_back(std::move(block->keys));
    return true;
}
