#pragma once
// TFileRec: one entry of the checkable file list (TVelCheckFiles), and the orders it is sorted by.
//
// Threads: a record is made by the list's worker (TReadFilesThread) and handed to the window
// thread once, when the list is first shown. From then on the window thread owns ItemId, the
// name, its key and State, and the worker only writes the detail fields (IconIndex, SizeKB, Date,
// IsLink, IsFolder), each once; those are atomics so the window thread may read them at any time,
// seeing -1 (or -1.0) while they are not yet known. A record is freed only after its worker ended.

#include "CheckStates.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"
#include "shell/ShellIdList.h"
#include "shell/ShellNamespace.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TFileRec {
    TFileRec();
    ~TFileRec();
    TFileRec(const TFileRec&) = delete;
    TFileRec& operator=(const TFileRec&) = delete;

    // One-element list relative to the folder, inside the record's block (TFileRecBlock) and
    // valid as long as the record; none for the initial read. CopyIdList gives an owned copy.
    PCItemIdList ItemId = nullptr;
    std::atomic<std::int64_t> SizeKB {-1}; // -1 until filled in (64-bit: files of 2 GiB and more)
    std::atomic<rtl::TDateTime> Date {-1.0}; // local last-write time; -1.0 until filled in
    int State = csUnchecked; // check state = state picture (CheckStates.h); never csPartlyChecked
    std::atomic<int> IconIndex {-1}; // system image list; -1 until filled in
    std::atomic<bool> IsFolder {false};
    std::atomic<bool> IsLink {false};

private:
    // Where the name's bytes are: the key follows them, or they are an entry's own, after the
    // header of its list (byte count, kind, type, target). These lie beside the flags, in bytes
    // the next pointer would leave as padding: a record is 48 bytes, and a list of a million
    // records holds a million of them.
    enum : std::uint8_t { kNoText, kOwnText, kNameInBlock, kNameInItem };
    // A name is at most 255 bytes on the file systems we read; the sizes stop at 65,535 bytes
    // (a longer key is cut, which only coarsens the order of such names among themselves).
    std::uint16_t FKeySize = 0;
    std::uint16_t FNameSize = 0;
    std::uint8_t FText = kNoText;
    const char* FKey = nullptr; // in the record's block, or its own block of name and key

public:
    // The text of the first column. It is kept as the file system's bytes (for an entry, the
    // bytes of its identifier list) and made into text when asked for: a million names cost
    // their bytes and no block of their own.
    QString Name() const;
    QByteArrayView NameBytes() const
    {
        return QByteArrayView(
            FText == kNameInItem ? reinterpret_cast<const char*>(ItemId) + kItemHeader : FKey - FNameSize,
            static_cast<qsizetype>(FNameSize));
    }
    // The locale's collation key of the lower-case name (NameSortKey).
    std::string_view SortKey() const { return std::string_view(FKey, FKeySize); }
    // Gives a record of its own (not one of a block) its name and the name's key.
    void SetName(const QString& name);
    // Part of a TFileRecBlock, which frees it; otherwise made with new and freed with delete.
    bool InBlock() const { return FText == kNameInItem || FText == kNameInBlock; }

    // Records alive in the program, so tests can prove that nothing is left behind.
    static int LiveCount();

private:
    friend class TFileRecBlock;
    void FreeOwnText();

    static constexpr int kItemHeader = 5;
};
static_assert(sizeof(void*) != 8 || sizeof(TFileRec) == 48, "a record's fields pack into 48 bytes");

using TFileRecList = std::vector<TFileRec*>;

// The size rule of the list: 0 for an empty file, else bytes div 1024 + 1 (so 1024 bytes are 2 KB).
std::int64_t SizeToKB(std::int64_t bytes);

// The collation key CompareByName orders by (made once per record, on the worker).
std::string NameSortKey(const QString& name);

// A date-time packed as a FAT date and time of the same clock (year - 1980 in the top 7 bits,
// then month, day, hours, minutes, seconds / 2); 0 before 1980 and after 2107.
std::uint32_t PackFatDateTime(rtl::TDateTime value);

// The comparisons of the three columns in ascending order (folders first); the caller negates
// them for a descending sort as the column rules say.
int CompareNames(const TFileRec& a, const TFileRec& b);

// A record's place in a column's order, read once, so that sorting compares plain numbers and
// reads the record again only for names whose first sixteen key bytes are the same.
struct TSortKey {
    std::uint64_t value;
    std::uint64_t value2;
    std::uintptr_t recAndFolder; // the record, and in its lowest bit whether it is a folder

    TFileRec* Rec() const { return reinterpret_cast<TFileRec*>(recAndFolder & ~std::uintptr_t {1}); }
    bool Folder() const { return recAndFolder & 1; }
};

// The key of a record for column 0 (name), 1 (size) or 2 (date).
TSortKey SortKeyOf(const TFileRec& rec, int column);

// The order of a column click: ascending or descending, with the folder rule.
class TSortKeyLess {
public:
    TSortKeyLess(int column, bool ascending)
        : FColumn(column)
        , FAscending(ascending)
    {
    }
    bool operator()(const TSortKey& a, const TSortKey& b) const
    {
        const int sign = FAscending ? 1 : -1;
        if (a.Folder() != b.Folder()) {
            const int folderFirst = a.Folder() ? -1 : 1;
            // Names: the whole rule turns round (folders last when descending); sizes and dates
            // keep the folders first in both directions.
            return (FColumn == 0 ? folderFirst * sign : folderFirst) < 0;
        }
        int r = 0;
        if (a.value != b.value)
            r = a.value < b.value ? -1 : 1;
        else if (FColumn == 0 && a.value2 != b.value2)
            r = a.value2 < b.value2 ? -1 : 1;
        else if (FColumn == 0)
            r = CompareNames(*a.Rec(), *b.Rec());
        // Sizes compare as signed 64-bit numbers (flipped sign bit), dates as unsigned packed
        // values, so years from 2044 on sort after the earlier ones.
        return r * sign < 0;
    }

private:
    int FColumn;
    bool FAscending;
};

// A block of records made together, and the bytes they point at: the entries' identifier lists
// one after another, and the texts (collation keys, and names that are not an entry's own). The
// records lie in one array. A block is filled by one thread at a time and kept from one read to
// the next: Clear keeps its memory, so reading a folder again makes no new memory.
class TFileRecBlock {
public:
    TFileRecBlock() = default;
    TFileRecBlock(const TFileRecBlock&) = delete;
    TFileRecBlock& operator=(const TFileRecBlock&) = delete;

    // Reading: an entry's one-element list, copied in; false when it is too long for an item.
    bool AddItem(const TShellItemView& item);
    std::size_t ItemCount() const { return FItemCount; }
    // The lists of the entries, in turn: each stays where it is once the reading has ended.
    PCItemIdList FirstItem() const { return reinterpret_cast<PCItemIdList>(FItems.data()); }
    static PCItemIdList NextItem(PCItemIdList item)
    {
        return reinterpret_cast<PCItemIdList>(reinterpret_cast<const char*>(item) + ItemByteCount(item) + 2);
    }

    // Making the records, after the reading: a cleared record for the next entry (at most
    // ItemCount records), then, in the same order, its name and key. Name bytes inside the
    // entry's own list are pointed at, not copied. FinishRecords points the records at their
    // texts once all are made.
    TFileRec& NewRecord();
    // Takes back the record NewRecord gave last (an entry left out).
    void DropLastRecord() { --FCount; }
    void SetText(TFileRec& rec, QByteArrayView name, bool nameInItem, std::string_view key);
    void FinishRecords();
    std::size_t RecordCount() const { return FCount; }
    // Records the block has room for without making new ones.
    std::size_t RecordCapacity() const { return FCapacity; }
    TFileRec* Record(std::size_t i) const { return &FRecs[i]; }
    // The records' places in the name order, for sorting the block and merging the blocks.
    std::vector<TSortKey>& Keys() { return FKeys; }
    // Lets go of the keys once the blocks are merged: a third of what a record costs, and made
    // again by the next read's sort in any case.
    void ReleaseKeys() { std::vector<TSortKey>().swap(FKeys); }

    // Empties the block for the next read; its memory stays.
    void Clear();

private:
    std::vector<char> FItems;
    std::size_t FItemCount = 0;
    std::unique_ptr<TFileRec[]> FRecs;
    std::size_t FCapacity = 0;
    std::size_t FCount = 0;
    std::vector<char> FText;
    std::vector<TSortKey> FKeys;
};

using TFileRecBlocks = std::vector<std::unique_ptr<TFileRecBlock>>;

// Appends the records of runs of keys, each run in the given order, to a list in that order.
// A large merge is shared among the processors (parts 0), or among the given number of parts.
void MergeSortedRuns(
    const std::vector<std::span<const TSortKey>>& runs, TSortKeyLess less, TFileRecList& list, std::size_t parts = 0);

// Sorts a list by column (0 name, 1 size, 2 date; another column leaves it as it is), the way a
// column click sorts it. The detail fields are read once per record before sorting, so a worker
// filling them in at the same time cannot make the order inconsistent.
void SortFileRecs(TFileRecList& list, int column, bool ascending);
