#pragma once
// TEntryPipeline: turns a folder's entries into the file list's records, sorted by name, on a few
// threads at once. Reading the folder is sequential and stays on the calling thread, which only
// copies what the folder gives into blocks of entries; helper threads (up to three, and only for
// a folder of more than one block) make each block's records and sort the block while its records
// are still in their cache, and the calling thread takes its share once the reading ends. The
// sorted blocks are then merged. Each block keeps its entries in the folder's order and is
// written by one thread only.
//
// Threads: Run is called on one thread (the list's worker) and returns after every helper has
// ended. The record maker runs on the helpers and on the calling thread at the same time.

#include "FileRec.h"
#include "shell/ShellIdList.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct TShellItemView;

class TEntryPipeline {
public:
    // Makes the record of an entry (its one-element identifier list, owned from here), or
    // nullptr to leave it out. Called concurrently: it may only read what does not change.
    using TMakeRecord = std::function<std::unique_ptr<TFileRec>(TIdListPtr item)>;
    // The next entry of the folder; false when there are no more.
    using TNextEntry = std::function<bool(TShellItemView& view)>;
    // Asked between blocks and every 256 entries: true stops the pipeline early.
    using TStopped = std::function<bool()>;

    // Entries per block: a smaller folder is made and sorted on the calling thread alone.
    static constexpr std::size_t kBlockSize = 4096;

    TEntryPipeline(TMakeRecord makeRecord, TSortKeyLess less, TStopped stopped);

    // Reads every entry and appends the records to list: in the given order when the read
    // completed (true); unsorted when it was stopped (false), or when reading or making a record
    // failed, which is rethrown once every record is in list (the caller frees them).
    bool Run(const TNextEntry& next, TFileRecList& list);
    // The longest name made (the first of them), for a completed run.
    const QString& Longest() const { return FLongest; }
    // The blocks' sort keys: freeing them is left to the caller, who may wait until the list
    // is shown.
    std::vector<std::vector<TSortKey>> TakeSpentKeys() { return std::move(FSpentKeys); }

private:
    struct TBlock;
    void Process(TBlock& block) const;

    TMakeRecord FMakeRecord;
    TSortKeyLess FLess;
    TStopped FStopped;
    QString FLongest;
    std::vector<std::vector<TSortKey>> FSpentKeys;
};
