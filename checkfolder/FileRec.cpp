#include "FileRec.h"

#include <cstring>
#include <thread>

#include <algorithm>
#include <cmath>

namespace {
std::atomic<int> liveRecords {0};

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
    liveRecords.fetch_add(1, std::memory_order_relaxed);
}

TFileRec::~TFileRec()
{
    liveRecords.fetch_sub(1, std::memory_order_relaxed);
}

int TFileRec::LiveCount()
{
    return liveRecords.load(std::memory_order_relaxed);
}

std::int64_t SizeToKB(std::int64_t bytes)
{
    return bytes <= 0 ? bytes : bytes / 1024 + 1;
}

std::string NameSortKey(const QString& name)
{
    // The C library's collation key (the locale's LC_COLLATE) of the lower-case name: keys
    // compare as plain bytes, which makes sorting 100,000 names a matter of milliseconds.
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
    int r = a.SortKey.compare(b.SortKey);
    if (r != 0)
        return r < 0 ? -1 : 1;
    // The collation may call distinct names equal (it passes over some punctuation).
    r = QString::compare(a.Name, b.Name, Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void SortFileRecs(TFileRecList& list, int column, bool ascending)
{
    if (column < 0 || column > 2)
        return;
    // Keys read once: the worker may be writing the details while this sorts.
    struct TKey {
        std::uint64_t value;
        std::uint64_t value2;
        bool folder;
        TFileRec* rec;
    };
    std::vector<TKey> keys;
    keys.reserve(list.size());
    for (TFileRec* rec : list) {
        std::uint64_t value = 0, value2 = 0;
        if (column == 0) {
            // The key's first sixteen bytes, big-endian: most comparisons end here, also for
            // names that share a long beginning (IMG_000001.jpg, IMG_000002.jpg, ...).
            const auto byte = [rec](std::size_t i) -> std::uint64_t {
                return i < rec->SortKey.size() ? static_cast<unsigned char>(rec->SortKey[i]) : 0u;
            };
            for (std::size_t i = 0; i < 8; ++i) {
                value = (value << 8) | byte(i);
                value2 = (value2 << 8) | byte(i + 8);
            }
        } else if (column == 1)
            value = static_cast<std::uint64_t>(rec->SizeKB.load(std::memory_order_acquire)) ^ (1ull << 63);
        else if (column == 2)
            value = PackFatDateTime(rec->Date.load(std::memory_order_acquire));
        keys.push_back({value, value2, rec->IsFolder.load(std::memory_order_acquire), rec});
    }
    const int sign = ascending ? 1 : -1;
    auto compare = [&](const TKey& a, const TKey& b) -> int {
        if (a.folder != b.folder) {
            const int folderFirst = a.folder ? -1 : 1;
            // Names: the whole rule turns round (folders last when descending); sizes and dates
            // keep the folders first in both directions.
            return column == 0 ? folderFirst * sign : folderFirst;
        }
        if (column == 0) {
            if (a.value != b.value)
                return (a.value < b.value ? -1 : 1) * sign;
            if (a.value2 != b.value2)
                return (a.value2 < b.value2 ? -1 : 1) * sign;
            return CompareNames(*a.rec, *b.rec) * sign;
        }
        // Sizes as signed 64-bit numbers (flipped sign bit), dates as unsigned packed values, so
        // years from 2044 on sort after the earlier ones.
        const int r = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
        return r * sign;
    };
    const auto less = [&](const TKey& a, const TKey& b) { return compare(a, b) < 0; };
    // Large lists: four parts sorted at once, then merged.
    constexpr std::size_t kParts = 4;
    if (keys.size() >= 20000) {
        const std::size_t part = (keys.size() + kParts - 1) / kParts;
        std::vector<std::thread> threads;
        for (std::size_t p = 0; p < kParts; ++p) {
            const auto first = keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), p * part));
            const auto last = keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), (p + 1) * part));
            threads.emplace_back([first, last, &less] { std::sort(first, last, less); });
        }
        for (std::thread& t : threads)
            t.join();
        const auto at = [&](std::size_t p) {
            return keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), p * part));
        };
        std::thread left([&] { std::inplace_merge(at(0), at(1), at(2), less); });
        std::inplace_merge(at(2), at(3), at(4), less);
        left.join();
        std::inplace_merge(at(0), at(2), at(4), less);
    } else {
        std::sort(keys.begin(), keys.end(), less);
    }
    for (std::size_t i = 0; i < keys.size(); ++i)
        list[i] = keys[i].rec;
}
