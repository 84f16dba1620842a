#pragma once
// TEntryPipeline: turns a folder's entries into the file list's records, sorted by name, on a few
// threads at once. Reading the folder is sequential and stays on the calling thread, which only
// copies each entry's identifier list into a block (TFileRecBlock); helper threads (up to three,
// and only for a folder of more than one block; made once for the whole program, they wait for
// the next read between reads) make each block's records in the block's own
// array and sort the block while its records are still in their cache, and the calling thread
// takes its share once the reading ends. The sorted blocks are then merged in one pass, a large
// merge in parts on the helpers (merging pairs of runs while the folder is read wrote every key
// again at each level, into new memory, which held the reading back on a busy machine). Each
// block keeps its entries in the folder's order and is written by one thread only.
//
// Memory: the records, their identifier lists and their texts live in the blocks, a few large
// arrays each, and blocks handed in from an earlier read are filled again before new ones are
// made, so reading a folder again makes no new memory.
//
// Threads: Run is called on one thread (the list's worker) and returns after every helper has
// ended its share of the read; work no helper has started by then is taken back, so a read
// never waits for helpers busy with another. The record maker runs on the helpers and on the calling thread at the same
// time.

#include "FileRec.h"
#include "shell/ShellIdList.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct TShellItemView;

// An entry on its way to becoming a record.
struct TRecordDraft {
    PCItemIdList item; // the entry's one-element list, inside the block
    TFileRec& rec; // a cleared record, ItemId set: the maker fills in State and IsFolder
    QString name; // the maker's: the name to show
    bool nameInItem = false; // the maker's: name is the entry's own name, as its list holds it
};

class TEntryPipeline {
public:
    // Fills in the record of an entry; false leaves the entry out. Called concurrently: it may
    // only read what does not change.
    using TMakeRecord = std::function<bool(TRecordDraft& draft)>;
    // The next entry of the folder; false when there are no more.
    using TNextEntry = std::function<bool(TShellItemView& view)>;
    // Asked between blocks and every 256 entries: true stops the pipeline early.
    using TStopped = std::function<bool()>;

    // Entries per block: a smaller folder is made and sorted on the calling thread alone.
    static constexpr std::size_t kBlockSize = 4096;

    // spare: emptied blocks of an earlier read, filled before any new block is made.
    TEntryPipeline(TMakeRecord makeRecord, TSortKeyLess less, TStopped stopped, TFileRecBlocks spare = {});

    // Reads every entry and appends the records to list: in the given order when the read
    // completed (true); unsorted when it was stopped (false), or when reading or making a record
    // failed, which is rethrown once every helper has ended.
    bool Run(const TNextEntry& next, TFileRecList& list);
    // The longest name made (the first of them), for a completed run.
    const QString& Longest() const { return FLongest; }
    // The blocks holding the records Run gave: the records are valid as long as these are kept.
    TFileRecBlocks TakeUsedBlocks() { return std::exchange(FUsed, {}); }
    // The spare blocks Run did not need.
    TFileRecBlocks TakeSpareBlocks() { return std::exchange(FSpare, {}); }

private:
    struct TBlock {
        TFileRecBlock* store;
        QString longest; // the block's first longest name
    };
    void Process(TBlock& block) const;
    TFileRecBlock* NewBlock();

    TMakeRecord FMakeRecord;
    TSortKeyLess FLess;
    TStopped FStopped;
    QString FLongest;
    TFileRecBlocks FUsed;
    TFileRecBlocks FSpare;
};
