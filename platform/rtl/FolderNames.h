#pragma once
// Helpers shared by the folder controls: one form for folder paths and one order for names.

#include <QString>
#include <QStringList>

namespace rtl {

// The absolute, cleaned form of a folder path (a relative path is taken from the process's
// current folder): no trailing separator, except for the root "/", which keeps its only one.
// An empty path stays empty.
QString AbsoluteFolderPath(const QString& path);

// Sorts names by the locale's order ignoring case (as AnsiCompareText), names that differ
// only in case in a fixed order. Each name's sort key is made once, so large folders sort fast.
void SortNamesIgnoringCase(QStringList& names);

} // namespace rtl
