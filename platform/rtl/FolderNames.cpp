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

void SortNamesIgnoringCase(QStringList& names)
{
    const qsizetype n = names.size();
    if (n < 2)
        return;
    // The collator's first say comes from a key per name. In the C locale the collator compares
    // the case-folded names code unit by code unit (its own keys there would not ignore case),
    // so the folded name is the key; elsewhere its keys order as it compares.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const bool c = collator.locale().language() == QLocale::C;
    std::vector<QCollatorSortKey> keys;
    std::vector<QString> folded;
    if (c) {
        folded.reserve(static_cast<std::size_t>(n));
        for (const QString& name : names)
            folded.push_back(name.toCaseFolded());
    } else {
        keys.reserve(static_cast<std::size_t>(n));
        for (const QString& name : names)
            keys.push_back(collator.sortKey(name));
    }
    std::vector<qsizetype> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const auto ua = static_cast<std::size_t>(a);
        const auto ub = static_cast<std::size_t>(b);
        int r = c ? QString::compare(folded[ua], folded[ub], Qt::CaseSensitive) : keys[ua].compare(keys[ub]);
        // The collator may call distinct names equal; these fall-backs make the order total.
        if (r == 0)
            r = QString::compare(names[a], names[b], Qt::CaseInsensitive);
        if (r == 0)
            r = QString::compare(names[a], names[b], Qt::CaseSensitive);
        return r < 0;
    });
    QStringList sorted;
    sorted.reserve(n);
    for (const qsizetype i : order)
        sorted.push_back(std::move(names[i]));
    names.swap(sorted);
}

} // namespace rtl
