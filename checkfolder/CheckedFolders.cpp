#include "CheckedFolders.h"

#include "FolderChecks.h"
#include "SelectionFile.h"
#include "folders/FileSearch.h"

void AddSubFoldersOnDisk(const QString& path, QStringList& lines)
{
    TFileSearch walk;
    // Links are never followed and system folders never entered (the walk's own rules); every
    // other folder is, hidden ones included, except excluded ones: those are never checked, and
    // nor is anything below them (the rule matches the whole path).
    walk.EnterFolder
        = [](const QString& folder, const TWalkEntry& entry) { return !IsExcludedFolderPath(folder + entry.Name); };
    walk.OnEntry = [&lines](const QString& folder, const TWalkEntry& entry) {
        if (entry.IsFolder && !entry.IsSymlink && !entry.IsSystem && !IsExcludedFolderPath(folder + entry.Name))
            lines << SelectionLine(folder + entry.Name);
    };
    walk.Walk(path);
}

QStringList CheckedFolderLines(const QStringList& topmostChecked)
{
    QStringList lines;
    for (const QString& path : topmostChecked) {
        lines << SelectionLine(path);
        AddSubFoldersOnDisk(path, lines);
    }
    // Sorted once here, so a sorted list that takes them appends each line instead of inserting
    // it: a walk over tens of thousands of folders stays linear.
    SortPaths(lines);
    return lines;
}
