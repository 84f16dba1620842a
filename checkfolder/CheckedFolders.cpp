#include "CheckedFolders.h"

#include "FolderChecks.h"
#include "SelectionFile.h"
#include "folders/FileSearch.h"

bool AddSubFoldersOnDisk(const QString& path, QStringList& lines, TFolderWalkControl* control)
{
    TFileSearch walk;
    // Links are never followed and system folders never entered (the walk's own rules); every
    // other folder is, hidden ones included, except excluded ones: those are never checked, and
    // nor is anything below them (the rule matches the whole path).
    walk.EnterFolder
        = [](const QString& folder, const TWalkEntry& entry) { return !IsExcludedFolderPath(folder + entry.Name); };
    walk.OnEntry = [&lines, control](const QString& folder, const TWalkEntry& entry) {
        if (entry.IsFolder && !entry.IsSymlink && !entry.IsSystem && !IsExcludedFolderPath(folder + entry.Name)) {
            lines << SelectionLine(folder + entry.Name);
            if (control)
                control->found.fetch_add(1, std::memory_order_relaxed);
        }
    };
    if (control)
        walk.OnFolderDone = [control](const QString&) { return !control->stop.load(std::memory_order_relaxed); };
    return walk.Walk(path);
}

namespace {

bool WalkCheckedFolders(const QStringList& topmostChecked, QStringList& lines, TFolderWalkControl* control)
{
    for (const QString& path : topmostChecked) {
        if (control && control->stop.load(std::memory_order_relaxed))
            return false;
        lines << SelectionLine(path);
        if (control)
            control->found.fetch_add(1, std::memory_order_relaxed);
        if (!AddSubFoldersOnDisk(path, lines, control))
            return false;
    }
    // Sorted once here, so a sorted list that takes them appends each line instead of inserting
    // it: a walk over tens of thousands of folders stays linear.
    SortPaths(lines);
    return true;
}

} // namespace

QStringList CheckedFolderLines(const QStringList& topmostChecked)
{
    QStringList lines;
    WalkCheckedFolders(topmostChecked, lines, nullptr);
    return lines;
}

bool CheckedFolderLines(const QStringList& topmostChecked, QStringList& lines, TFolderWalkControl& control)
{
    return WalkCheckedFolders(topmostChecked, lines, &control);
}
