#include "FileRec.h"

#include "rtl/SysUtils.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <span>
#include <stdexcept>
#include <thread>

using namespace rtl;

namespace {
// Records alive, counted on a few counters of their own cache lines: the reading threads make
// records at the same time, and one shared counter would make them take turns on it.
struct alignas(64) TLiveShard {
    std::atomic<int> count {0};
};
constexpr int kLiveShards = 16;
TLiveShard liveRecords[kLiveShards];
std::atomic<int> nextShard {0};

std::atomic<int>& LiveShard()
{
    thread_local const int shard = nextShard.fetch_add(1, std::memory_order_relaxed) % kLiveShards;
    return liveRecords[shard].count;
}

// The civil date of a day count since 1970-01-01 (Howard Hinnant's days_from_civil inverse).
void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}
} // namespace

TFileRec::TFileRec()
{
    LiveShard().fetch_add(1, std::memory_order_relaxed);
}

TFileRec::~TFileRec()
{
    FreeOwnText();
    LiveShard().fetch_sub(1, std::memory_order_relaxed);
}

void TFileRec::FreeOwnText()
{
    if (FText == kOwnText)
        delete[](FKey - FNameSize);
    FText = kNoText;
    FKey = nullptr;
    FNameSize = FKeySize = 0;
}

QString TFileRec::Name() const
{
    const QByteArrayView bytes = NameBytes();
    return DecodeFileName(bytes.data(), bytes.size());
}

void TFileRec::SetName(const QString& name)
{
    const QByteArray bytes = EncodeFileName(name);
    const std::string key = NameSortKey(name);
    FreeOwnText();
    const std::size_t nameSize = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), 0xFFFF);
    const std::size_t keySize = std::min<std::size_t>(key.size(), 0xFFFF);
    char* text = new char[nameSize + keySize + 1];
    std::memcpy(text, bytes.constData(), nameSize);
    std::memcpy(text + nameSize, key.data(), keySize);
    FKey = text + nameSize;
    FNameSize = static_cast<std::uint16_t>(nameSize);
    FKeySize = static_cast<std::uint16_t>(keySize);
    FText = kOwnText;
}

int TFileRec::LiveCount()
{
    int live = 0;
    for (const TLiveShard& shard : liveRecords)
        live += shard.count.load(std::memory_order_relaxed);
    return live;
}

std::int64_t SizeToKB(std::int64_t bytes)
{
    return bytes <= 0 ? bytes : bytes / 1024 + 1;
}

std::string NameSortKey(const QString& name)
{
    // The C library's collation key (the locale's LC_COLLATE) of the lower-case name: keys
    // compare as plain bytes, which makes sorting 100,000 names a matter of milliseconds.
    // Most names are plain ASCII and short: those are lowered into a buffer on the stack, and
    // their key, when short too, fits in the string itself without a block of its own.
    constexpr qsizetype kShort = 128;
    if (name.size() < kShort) {
        char lower[kShort];
        bool ascii = true;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name.at(i).unicode();
            if (c == 0 || c >= 0x80) {
                ascii = false;
                break;
            }
            lower[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        if (ascii) {
            lower[name.size()] = '\0';
            char key[4 * kShort];
            const std::size_t n = std::strxfrm(key, lower, sizeof key);
            if (n < sizeof key)
                return std::string(key, n);
        }
    }
    const QByteArray text = name.toLower().toUtf8();
    std::string key(text.size() * 2 + 16, '\0');
    std::size_t n = std::strxfrm(key.data(), text.constData(), key.size());
    if (n >= key.size()) {
        key.assign(n + 1, '\0');
        n = std::strxfrm(key.data(), text.constData(), key.size());
    }
    key.resize(n);
    return key;
}

std::uint32_t PackFatDateTime(TDateTime value)
{
    if (!std::isfinite(value))
        return 0;
    // Whole seconds since 1899-12-30 (days 25569 before 1970-01-01), by the clock the value holds.
    const double seconds = std::floor(value * 86400.0 + 0.5);
    const std::int64_t total = static_cast<std::int64_t>(seconds);
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int year = 0, month = 0, day = 0;
    CivilFromDays(days - 25569, year, month, day);
    if (year < 1980 || year > 2107)
        return 0;
    const auto hours = static_cast<std::uint32_t>(rest / 3600);
    const auto minutes = static_cast<std::uint32_t>(rest / 60 % 60);
    const auto secs = static_cast<std::uint32_t>(rest % 60);
    const std::uint32_t date = (static_cast<std::uint32_t>(year - 1980) << 9) | (static_cast<std::uint32_t>(month) << 5)
        | static_cast<std::uint32_t>(day);
    const std::uint32_t time = (hours << 11) | (minutes << 5) | (secs / 2);
    return (date << 16) | time;
}

int CompareNames(const TFileRec& a, const TFileRec& b)
{
    int r = a.SortKey().compare(b.SortKey());
    if (r != 0)
        return r < 0 ? -1 : 1;
    // The collation may call distinct names equal (it passes over some punctuation).
    r = QString::compare(a.Name(), b.Name(), Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

TSortKey SortKeyOf(const TFileRec& rec, int column)
{
    std::uint64_t value = 0, value2 = 0;
    if (column == 0) {
        // The key's first sixteen bytes, big-endian: most comparisons end here, also for names
        // that share a long beginning (IMG_000001.jpg, IMG_000002.jpg, ...).
        const std::string_view key = rec.SortKey();
        const std::size_t size = key.size();
        const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
        for (std::size_t i = 0; i < 8; ++i) {
            value = (value << 8) | (i < size ? bytes[i] : 0u);
            value2 = (value2 << 8) | (i + 8 < size ? bytes[i + 8] : 0u);
        }
    } else if (column == 1) {
        value = static_cast<std::uint64_t>(rec.SizeKB.load(std::memory_order_acquire)) ^ (1ull << 63);
    } else if (column == 2) {
        value = PackFatDateTime(rec.Date.load(std::memory_order_acquire));
    }
    const bool folder = rec.IsFolder.load(std::memory_order_acquire);
    return {value, value2, reinterpret_cast<std::uintptr_t>(&rec) | (folder ? 1u : 0u)};
}

bool TFileRecBlock::AddItem(const TShellItemView& item)
{
    // The item as MakeItemIdList lays it out: byte count, kind, type, target, data, then the
    // list's 16-bit zero. An entry's name is thus followed by a zero byte and can be handed to
    // the C library as it is.
    constexpr std::size_t kHeader = 5;
    const std::size_t data = static_cast<std::size_t>(item.data.size());
    const std::size_t cb = kHeader + data;
    if (cb > 0xFFFF)
        return false;
    if (FItems.capacity() == 0)
        FItems.reserve(4096 * 24); // a block of names of up to 17 bytes without growing
    const std::size_t at = FItems.size();
    FItems.resize(at + cb + 2);
    auto* p = reinterpret_cast<unsigned char*>(FItems.data() + at);
    p[0] = static_cast<unsigned char>(cb & 0xFF);
    p[1] = static_cast<unsigned char>(cb >> 8);
    p[2] = static_cast<unsigned char>(item.kind);
    p[3] = static_cast<unsigned char>(item.type);
    p[4] = static_cast<unsigned char>(item.target);
    if (data)
        std::memcpy(p + kHeader, item.data.data(), data);
    p[cb] = p[cb + 1] = 0;
    ++FItemCount;
    return true;
}

TFileRec& TFileRecBlock::NewRecord()
{
    if (FCount == 0 && FCapacity < FItemCount) {
        FRecs.reset(); // the records of a smaller block before; nothing points at them now
        FCapacity = FItemCount;
        FRecs = std::make_unique<TFileRec[]>(FCapacity);
        // The texts of the records without growing where the keys are as long as the names, as
        // they are in the C locale: the items' bytes but their headers and terminators.
        FText.reserve(FItems.size() - std::min(FItems.size(), FItemCount * 7));
    }
    if (FCount == FCapacity)
        throw std::length_error("TFileRecBlock: more records than entries");
    // Cleared here rather than in Clear, so emptying a block costs nothing.
    TFileRec& rec = FRecs[FCount++];
    rec.ItemId = nullptr;
    rec.SizeKB.store(-1, std::memory_order_relaxed);
    rec.Date.store(-1.0, std::memory_order_relaxed);
    rec.State = csUnchecked;
    rec.IconIndex.store(-1, std::memory_order_relaxed);
    rec.IsFolder.store(false, std::memory_order_relaxed);
    rec.IsLink.store(false, std::memory_order_relaxed);
    rec.FKey = nullptr;
    rec.FNameSize = rec.FKeySize = 0;
    rec.FText = TFileRec::kNameInBlock;
    return rec;
}

void TFileRecBlock::SetText(TFileRec& rec, QByteArrayView name, bool nameInItem, std::string_view key)
{
    const std::size_t nameSize = std::min<std::size_t>(static_cast<std::size_t>(name.size()), 0xFFFF);
    const std::size_t keySize = std::min<std::size_t>(key.size(), 0xFFFF);
    // The texts' buffer may still move while records are made: FinishRecords finds each
    // record's place by going through them in the same order.
    if (nameInItem)
        rec.FText = TFileRec::kNameInItem;
    else
        FText.insert(FText.end(), name.data(), name.data() + nameSize);
    FText.insert(FText.end(), key.data(), key.data() + keySize);
    rec.FNameSize = static_cast<std::uint16_t>(nameSize);
    rec.FKeySize = static_cast<std::uint16_t>(keySize);
}

void TFileRecBlock::FinishRecords()
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < FCount; ++i) {
        TFileRec& rec = FRecs[i];
        if (rec.FText == TFileRec::kNameInBlock)
            at += rec.FNameSize;
        rec.FKey = FText.data() + at;
        at += rec.FKeySize;
    }
}

void TFileRecBlock::Clear()
{
    FItems.clear();
    FItemCount = 0;
    FCount = 0;
    FText.clear();
    FKeys.clear();
}

namespace {
// A k-way merge into out: a heap of the runs that are not used up, the one whose head comes first
// at the top. Taking a head replaces the top and sifts it down, one pass per record.
void MergeInto(const std::vector<std::span<const TSortKey>>& runs, TSortKeyLess less, TFileRec** out)
{
    struct THead {
        const TSortKey* at;
        const TSortKey* end;
    };
    std::vector<THead> heap;
    for (const std::span<const TSortKey>& run : runs)
        if (!run.empty())
            heap.push_back({run.data(), run.data() + run.size()});
    const auto before = [&](const THead& a, const THead& b) { return less(*a.at, *b.at); };
    const auto siftDown = [&](std::size_t i) {
        const std::size_t n = heap.size();
        const THead moving = heap[i];
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= n)
                break;
            if (child + 1 < n && before(heap[child + 1], heap[child]))
                ++child;
            if (!before(heap[child], moving))
                break;
            heap[i] = heap[child];
            i = child;
        }
        heap[i] = moving;
    };
    for (std::size_t i = heap.size() / 2; i-- > 0;)
        siftDown(i);
    while (!heap.empty()) {
        THead& top = heap.front();
        *out++ = top.at->Rec();
        if (++top.at == top.end) {
            top = heap.back();
            heap.pop_back();
            if (heap.empty())
                break;
        }
        siftDown(0);
    }
}
} // namespace

void MergeSortedRuns(
    const std::vector<std::span<const TSortKey>>& runs, TSortKeyLess less, TFileRecList& list, std::size_t parts)
{
    std::size_t total = 0;
    for (const std::span<const TSortKey>& run : runs)
        total += run.size();
    const std::size_t base = list.size();
    list.resize(base + total);
    if (parts == 0)
        parts = total >= 32768 ? std::min<std::size_t>(4, static_cast<std::size_t>(UsableProcessorCount())) : 1;
    if (parts <= 1 || total < parts) {
        MergeInto(runs, less, list.data() + base);
        return;
    }
    // In parts at once: keys taken evenly from every run split the order into parts of about
    // the same size; within each run everything before a splitter goes to the parts before it,
    // so each part merges the pieces of the runs between two splitters into its own stretch.
    std::vector<TSortKey> samples;
    const std::size_t perRun = parts * 8;
    for (const std::span<const TSortKey>& run : runs)
        for (std::size_t i = 1; i <= perRun && !run.empty(); ++i)
            samples.push_back(run[(run.size() * i) / (perRun + 1)]);
    std::sort(samples.begin(), samples.end(), less);
    std::vector<std::vector<std::span<const TSortKey>>> pieces(parts);
    std::vector<std::size_t> starts(parts, base);
    std::vector<std::size_t> from(runs.size(), 0);
    for (std::size_t p = 0; p < parts; ++p) {
        std::size_t size = 0;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::size_t to = runs[r].size();
            if (p + 1 < parts && !samples.empty()) {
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
    std::vector<std::thread> threads;
    for (std::size_t p = 1; p < parts; ++p)
        threads.emplace_back([&, p] { MergeInto(pieces[p], less, list.data() + starts[p]); });
    MergeInto(pieces[0], less, list.data() + starts[0]);
    for (std::thread& t : threads)
        t.join();
}

void SortFileRecs(TFileRecList& list, int column, bool ascending)
{
    if (column < 0 || column > 2)
        return;
    // Keys read once: the worker may be writing the details while this sorts.
    std::vector<TSortKey> keys;
    keys.reserve(list.size());
    for (std::size_t at = 0; at < list.size(); ++at) {
        // The records lie scattered over the heap: ask for the ones a few steps ahead now, so
        // reading them does not wait on memory one record at a time.
        if (at + 8 < list.size()) {
            const char* ahead = reinterpret_cast<const char*>(list[at + 8]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(TFileRec) - 1);
        }
        keys.push_back(SortKeyOf(*list[at], column));
    }
    const TSortKeyLess less(column, ascending);
    // Large lists: parts sorted at once on the processors there are, then merged.
    const std::size_t parts = std::min<std::size_t>(4, static_cast<std::size_t>(UsableProcessorCount()));
    if (keys.size() >= 20000 && parts > 1) {
        const std::size_t part = (keys.size() + parts - 1) / parts;
        std::vector<std::span<const TSortKey>> runs;
        std::vector<std::thread> threads;
        for (std::size_t p = 0; p < parts; ++p) {
            const std::size_t first = std::min(keys.size(), p * part);
            const std::size_t last = std::min(keys.size(), (p + 1) * part);
            runs.emplace_back(keys.data() + first, last - first);
            threads.emplace_back(
                [&keys, &less, first, last] { std::sort(keys.begin() + first, keys.begin() + last, less); });
        }
        for (std::thread& t : threads)
            t.join();
        list.clear();
        MergeSortedRuns(runs, less, list);
    } else {
        std::sort(keys.begin(), keys.end(), less);
        for (std::size_t i = 0; i < keys.size(); ++i)
            list[i] = keys[i].Rec();
    }
}
