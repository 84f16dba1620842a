#include "rtl/FolderNames.h"
#include "rtl/FileNames.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <numeric>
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

// A name's place in the sort: its key (a run of UTF-16 code units in one buffer for all keys),
// the key's first 16 code units packed into two numbers that order as the units do where
// they can (Prefix), and its index in the list.
struct TFoldedKey {
    quint64 Prefix[2];
    qsizetype Offset;
    qsizetype Size;
    qsizetype Index;
};

// The first 16 code units of key as bytes, most significant first: an ASCII unit is itself, the
// end of the key 0. The first unit beyond ASCII and all after it are 0xFF:
// it is greater than any ASCII unit or the end, and two keys alike up to there tie, leaving
// the order to the whole keys. So unequal prefixes order as their keys do.
void packPrefix(const char16_t* key, qsizetype size, quint64 (&prefix)[2])
{
    prefix[0] = prefix[1] = 0;
    bool beyond = false;
    for (qsizetype k = 0; k < 16; ++k) {
        quint64 byte = 0;
        if (beyond || (k < size && key[k] >= 0x80)) {
            beyond = true;
            byte = 0xFF;
        } else if (k < size) {
            byte = key[k];
        }
        prefix[k / 8] |= byte << (8 * (7 - k % 8));
    }
}

// The C locale's keys: the case-folded names, written one after another into one buffer, so a
// million names make one allocation instead of a million. Plain ASCII names, most names, are
// folded here; others as QString folds them.
std::vector<TFoldedKey> foldedKeys(const QStringList& names, std::vector<char16_t>& buffer)
{
    qsizetype total = 0;
    for (const QString& name : names)
        total += name.size();
    buffer.clear();
    buffer.reserve(static_cast<std::size_t>(total));
    std::vector<TFoldedKey> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        const auto* in = reinterpret_cast<const char16_t*>(name.utf16());
        const qsizetype size = name.size();
        const auto offset = static_cast<qsizetype>(buffer.size());
        qsizetype k = 0;
        for (; k < size && in[k] < 0x80; ++k) {
            const char16_t c = in[k];
            buffer.push_back((c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c);
        }
        if (k < size) {
            buffer.resize(static_cast<std::size_t>(offset));
            const QString folded = name.toCaseFolded();
            const auto* units = reinterpret_cast<const char16_t*>(folded.utf16());
            buffer.insert(buffer.end(), units, units + folded.size());
        }
        keys.push_back({{0, 0}, offset, static_cast<qsizetype>(buffer.size()) - offset, i});
    }
    return keys;
}

// The fall-backs that make the order total: names the collator calls equal.
int compareEqualKeys(const QString& a, const QString& b)
{
    const int r = QString::compare(a, b, Qt::CaseInsensitive);
    return r != 0 ? r : QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace

void SortNamesIgnoringCase(QStringList& names)
{
    const qsizetype n = names.size();
    if (n < 2)
        return;
    // The collator's first say comes from a key per name, made once. In the C locale the
    // collator compares the case-folded names code unit by code unit (its own keys there would
    // not ignore case), so the folded name is the key; elsewhere its keys order as it compares.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<qsizetype> order;
    if (collator.locale().language() == QLocale::C) {
        std::vector<char16_t> buffer;
        std::vector<TFoldedKey> keys = foldedKeys(names, buffer);
        const char16_t* text = buffer.data();
        for (TFoldedKey& key : keys)
            packPrefix(text + key.Offset, key.Size, key.Prefix);
        // Most names differ within their first 16 units: those compare without leaving the array.
        std::sort(keys.begin(), keys.end(), [&](const TFoldedKey& a, const TFoldedKey& b) {
            if (a.Prefix[0] != b.Prefix[0])
                return a.Prefix[0] < b.Prefix[0];
            if (a.Prefix[1] != b.Prefix[1])
                return a.Prefix[1] < b.Prefix[1];
            int r = QStringView(text + a.Offset, a.Size).compare(QStringView(text + b.Offset, b.Size));
            if (r == 0)
                r = compareEqualKeys(names[a.Index], names[b.Index]);
            return r < 0;
        });
        order.reserve(static_cast<std::size_t>(n));
        for (const TFoldedKey& key : keys)
            order.push_back(key.Index);
    } else {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(static_cast<std::size_t>(n));
        for (const QString& name : names)
            keys.push_back(collator.sortKey(name));
        order.resize(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            int r = keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
            if (r == 0)
                r = compareEqualKeys(names[a], names[b]);
            return r < 0;
        });
    }
    QStringList sorted;
    sorted.reserve(n);
    for (const qsizetype i : order)
        sorted.push_back(std::move(names[i]));
    names.swap(sorted);
}

} // namespace rtl
