#include "rtl/FolderNames.h"
#include "rtl/FileNames.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <new>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

namespace rtl {

QString AbsoluteFolderPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // cleanPath keeps "/" for the root and removes the separator after any other folder.
    return ExpandFileName(path);
}

namespace {

bool collatesAsCLocale()
{
    return QLocale().collation().language() == QLocale::C;
}

// The first 16 code units of a case-folded key as bytes, most significant first: an ASCII unit
// is itself, the end of the key 0. The first unit beyond ASCII and all after it are 0xFF: it is
// greater than any ASCII unit or the end, and two keys alike up to there tie, leaving the order
// to the whole keys. So unequal prefixes order as their keys do.
void packPrefix(QStringView key, quint64 (&prefix)[2])
{
    prefix[0] = prefix[1] = 0;
    const qsizetype size = key.size();
    bool beyond = false;
    for (qsizetype k = 0; k < 16; ++k) {
        quint64 byte = 0;
        if (beyond || (k < size && key[k].unicode() >= 0x80)) {
            beyond = true;
            byte = 0xFF;
        } else if (k < size) {
            byte = key[k].unicode();
        }
        prefix[k / 8] |= byte << (8 * (7 - k % 8));
    }
}

bool isAscii(const QString& name)
{
    const char16_t* s = reinterpret_cast<const char16_t*>(name.utf16());
    return std::all_of(s, s + name.size(), [](char16_t c) { return c < 0x80; });
}

char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// The case-folded forms of a and b compared code unit by code unit: the C locale's collator.
// ASCII names, most names, are folded on the way.
int compareFolded(const QString& a, const QString& b)
{
    if (!isAscii(a) || !isAscii(b))
        return QString::compare(a.toCaseFolded(), b.toCaseFolded(), Qt::CaseSensitive);
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* x = reinterpret_cast<const char16_t*>(a.utf16());
    const char16_t* y = reinterpret_cast<const char16_t*>(b.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t fx = foldAscii(x[i]);
        const char16_t fy = foldAscii(y[i]);
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The fall-backs that make the order total: names the collator calls equal.
int compareEqualKeys(const QString& a, const QString& b)
{
    const int r = QString::compare(a, b, Qt::CaseInsensitive);
    return r != 0 ? r : QString::compare(a, b, Qt::CaseSensitive);
}

// Sorts places by less; a large list in parts on threads of their own, as a folder of a million
// names would otherwise keep one processor busy while the others wait. The list is split in
// place around pivots (quicksort's first steps, the pieces of each step side by side), then the
// pieces are sorted side by side: no second list of places is made, as fresh memory costs more
// than the passes over the list.
template <typename Less> void sortInParts(std::vector<TNameSorter::TPlace>& places, const Less& less)
{
    using TPlace = TNameSorter::TPlace;
    constexpr std::size_t kPartMinimum = 65536;
    constexpr std::size_t kSamples = 31;
    const std::size_t n = places.size();
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::size_t parts = 1;
    while (parts * 2 <= std::min<std::size_t>(cores, 8) && n / (parts * 2) >= kPartMinimum)
        parts *= 2;
    const auto sidebyside = [](std::size_t count, const auto& work) {
        std::vector<std::thread> threads;
        threads.reserve(count - 1);
        for (std::size_t p = 1; p < count; ++p)
            threads.emplace_back(work, p);
        work(std::size_t {0});
        for (std::thread& t : threads)
            t.join();
    };
    const auto at = [&](std::size_t i) { return places.begin() + static_cast<std::ptrdiff_t>(i); };
    std::vector<std::size_t> bounds {0, n};
    while (bounds.size() - 1 < parts) {
        std::vector<std::size_t> middles(bounds.size() - 1);
        sidebyside(middles.size(), [&](std::size_t p) {
            const std::size_t from = bounds[p];
            const std::size_t to = bounds[p + 1];
            // The median of a sample spread over the piece; a piece too small to split stays.
            if (to - from < kSamples) {
                middles[p] = to;
                return;
            }
            std::vector<TPlace> sample;
            for (std::size_t k = 0; k < kSamples; ++k)
                sample.push_back(places[from + (to - from) * k / kSamples]);
            std::nth_element(sample.begin(), sample.begin() + kSamples / 2, sample.end(), less);
            const TPlace pivot = sample[kSamples / 2];
            middles[p] = static_cast<std::size_t>(std::partition(at(from), at(to), [&](const TPlace& place) {
                return less(place, pivot);
            }) - places.begin());
        });
        std::vector<std::size_t> split {0};
        for (std::size_t p = 0; p + 1 < bounds.size(); ++p) {
            split.push_back(middles[p]);
            split.push_back(bounds[p + 1]);
        }
        bounds.swap(split);
    }
    sidebyside(bounds.size() - 1, [&](std::size_t p) { std::sort(at(bounds[p]), at(bounds[p + 1]), less); });
}

// Puts names and the values beside them in order where they are (place k takes the name added
// at order[k]), a cycle of swaps at a time: no second list of them is made.
void inOrder(QStringList& names, std::vector<quint64>& beside, const std::vector<qsizetype>& order)
{
    QString* name = names.data();
    const bool withBeside = !beside.empty();
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        std::size_t k = start;
        while (!placed[k]) {
            placed[k] = true;
            const auto next = static_cast<std::size_t>(order[k]);
            if (next == start)
                break;
            name[k].swap(name[next]);
            if (withBeside)
                std::swap(beside[k], beside[next]);
            k = next;
        }
    }
}

} // namespace

TNameSorter::TNameSorter()
    : FPacked(collatesAsCLocale())
{
}

TNameSorter::~TNameSorter() = default;

void TNameSorter::Add(QString name)
{
    if (FPacked) {
        TPlace place {{0, 0}, FNames.size()};
        if (isAscii(name)) {
            char16_t folded[16];
            const qsizetype n = std::min<qsizetype>(name.size(), 16);
            for (qsizetype k = 0; k < n; ++k)
                folded[k] = foldAscii(name.utf16()[k]);
            packPrefix(QStringView(folded, n), place.Prefix);
        } else {
            packPrefix(name.toCaseFolded(), place.Prefix);
        }
        FPlaces.push_back(place);
    }
    FNames.push_back(std::move(name));
}

void TNameSorter::Add(QString name, quint64 beside)
{
    FBeside.push_back(beside);
    Add(std::move(name));
}

void TNameSorter::Reserve(qsizetype count)
{
    FNames.reserve(count);
    FBeside.reserve(static_cast<std::size_t>(count));
    if (FPacked)
        FPlaces.reserve(static_cast<std::size_t>(count));
}

QStringList TNameSorter::TakeSorted(std::vector<quint64>* beside)
{
    const qsizetype n = FNames.size();
    const QStringList& names = FNames;
    if (FBeside.size() != static_cast<std::size_t>(n))
        FBeside.clear(); // values beside some names only are none
    if (FPacked) {
        // The C locale's collator compares the case-folded names code unit by code unit (its own
        // keys there would not ignore case). Most names differ within their first 16 units:
        // those compare without leaving the array of places.
        const auto less = [&](const TPlace& a, const TPlace& b) {
            if (a.Prefix[0] != b.Prefix[0])
                return a.Prefix[0] < b.Prefix[0];
            if (a.Prefix[1] != b.Prefix[1])
                return a.Prefix[1] < b.Prefix[1];
            const QString& x = names[a.Index];
            const QString& y = names[b.Index];
            int r = compareFolded(x, y);
            if (r == 0)
                r = compareEqualKeys(x, y);
            return r < 0;
        };
        sortInParts(FPlaces, less);
        gatherInOrder();
    } else {
        // Elsewhere the collator's keys order as it compares; each is made once.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(static_cast<std::size_t>(n));
        for (const QString& name : names)
            keys.push_back(collator.sortKey(name));
        std::vector<qsizetype> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            int r = keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
            if (r == 0)
                r = compareEqualKeys(names[a], names[b]);
            return r < 0;
        });
        keys.clear();
        inOrder(FNames, FBeside, order);
    }
    if (beside)
        *beside = std::exchange(FBeside, {});
    FBeside.clear();
    return std::exchange(FNames, QStringList());
}

void TNameSorter::gatherInOrder()
{
    // The sorted places say where each name comes from. Following that as cycles of moves
    // waits on one load of memory after another; instead each list is gathered in the places'
    // order into the array of places itself (no longer needed as such, and as large as a
    // name), where the loads run side by side, then copied back in a straight pass.
    static_assert(sizeof(TPlace) >= sizeof(QString) && alignof(TPlace) >= alignof(QString));
    static_assert(sizeof(quint64) == sizeof(TPlace::Prefix[0]));
    const std::size_t n = FPlaces.size();
    TPlace* place = FPlaces.data();
    if (!FBeside.empty()) {
        for (std::size_t k = 0; k < n; ++k)
            place[k].Prefix[0] = FBeside[static_cast<std::size_t>(place[k].Index)];
        for (std::size_t k = 0; k < n; ++k)
            FBeside[k] = place[k].Prefix[0];
    }
    QString* name = FNames.data();
    for (std::size_t k = 0; k < n; ++k) {
        const qsizetype from = place[k].Index;
        new (static_cast<void*>(place + k)) QString(std::move(name[from]));
    }
    for (std::size_t k = 0; k < n; ++k) {
        auto* gathered = std::launder(reinterpret_cast<QString*>(place + k));
        name[k] = std::move(*gathered);
        gathered->~QString();
    }
    std::vector<TPlace>().swap(FPlaces);
}

void SortNamesIgnoringCase(QStringList& names)
{
    if (names.size() < 2)
        return;
    TNameSorter sorter;
    for (QString& name : names)
        sorter.Add(std::move(name));
    names = sorter.TakeSorted();
}

} // namespace rtl
