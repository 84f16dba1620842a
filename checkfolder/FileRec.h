#pragma once
// TFileRec: one entry of the checkable file list (TVelCheckFiles), and the orders it is sorted by.
//
// Threads: a record is made by the list's worker (TReadFilesThread) and handed to the window
// thread once, when the list is first shown. From then on the window thread owns ItemId, Name,
// SortKey and State, and the worker only writes the detail fields (IconIndex, SizeKB, Date,
// IsLink, IsFolder), each once; those are atomics so the window thread may read them at any time,
// seeing -1 (or -1.0) while they are not yet known. A record is freed only after its worker ended.

#include "CheckStates.h"
#include "rtl/SysUtils.h"
#include "shell/ShellIdList.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TFileRec {
    TFileRec();
    ~TFileRec();
    TFileRec(const TFileRec&) = delete;
    TFileRec& operator=(const TFileRec&) = delete;

    TIdListPtr ItemId; // one-element list relative to the folder; none for the initial read
    std::atomic<bool> IsFolder {false};
    QString Name; // the text of the first column
    std::string SortKey; // the locale's collation key of the lower-case Name (strxfrm)
    int State = csUnchecked; // check state = state picture (CheckStates.h); never csPartlyChecked
    std::atomic<int> IconIndex {-1}; // system image list; -1 until filled in
    std::atomic<std::int64_t> SizeKB {-1}; // -1 until filled in (64-bit: files of 2 GiB and more)
    std::atomic<TDateTime> Date {-1.0}; // local last-write time; -1.0 until filled in
    std::atomic<bool> IsLink {false};

    // Records alive in the program, so tests can prove that nothing is left behind.
    static int LiveCount();
};

using TFileRecList = std::vector<TFileRec*>;

// The size rule of the list: 0 for an empty file, else bytes div 1024 + 1 (so 1024 bytes are 2 KB).
std::int64_t SizeToKB(std::int64_t bytes);

// The collation key CompareByName orders by (made once per record, on the worker).
std::string NameSortKey(const QString& name);

// A date-time packed as a FAT date and time of the same clock (year - 1980 in the top 7 bits,
// then month, day, hours, minutes, seconds / 2); 0 before 1980 and after 2107.
std::uint32_t PackFatDateTime(TDateTime value);

// The comparisons of the three columns in ascending order (folders first); the caller negates
// them for a descending sort as the column rules say.
int CompareNames(const TFileRec& a, const TFileRec& b);

// A record's place in a column's order, read once, so that sorting compares plain numbers and
// reads the record again only for names whose first sixteen key bytes are the same.
struct TSortKey {
    std::uint64_t value;
    std::uint64_t value2;
    bool folder;
    TFileRec* rec;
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
        if (a.folder != b.folder) {
            const int folderFirst = a.folder ? -1 : 1;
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
            r = CompareNames(*a.rec, *b.rec);
        // Sizes compare as signed 64-bit numbers (flipped sign bit), dates as unsigned packed
        // values, so years from 2044 on sort after the earlier ones.
        return r * sign < 0;
    }

private:
    int FColumn;
    bool FAscending;
};

// Appends the records of runs of keys, each run in the given order, to a list in that order.
void MergeSortedRuns(const std::vector<std::span<const TSortKey>>& runs, TSortKeyLess less, TFileRecList& list);

// Sorts a list by column (0 name, 1 size, 2 date; another column leaves it as it is), the way a
// column click sorts it. The detail fields are read once per record before sorting, so a worker
// filling them in at the same time cannot make the order inconsistent.
void SortFileRecs(TFileRecList& list, int column, bool ascending);
