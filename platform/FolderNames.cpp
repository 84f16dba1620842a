#include "FolderNames.h"
#include "FileNames.h"

#include <QCollator>
#include <QDir>

#include <algorithm>
#include <numeric>
#include <vector>

QString AbsoluteFolderPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // cleanPath keeps "/" for the root and removes the separator after any other folder.
    return ExpandFileName(path);
}

void SortNamesIgnoringCase(QStringList& names)
{
    if (names.size() < 2)
        return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    // Folded first: in the C locale the collator's keys are the plain code units and would
    // put every capital before every small letter, whatever the case setting says.
    for (const QString& n : names)
        keys.push_back(collator.sortKey(n.toCaseFolded()));
    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (const int r = keys[a].compare(keys[b]); r != 0)
            return r < 0;
        // The collator may call distinct names equal; these fall-backs make the order total.
        if (const int r = QString::compare(names[a], names[b], Qt::CaseInsensitive); r != 0)
            return r < 0;
        return names[a] < names[b];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (qsizetype i : order)
        sorted.push_back(names[i]);
    names = std::move(sorted);
}
