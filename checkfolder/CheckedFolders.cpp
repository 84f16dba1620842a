#include "CheckedFolders.h"

#include "FolderChecks.h"
#include "SelectionFile.h"
#include "folders/FileSearch.h"

bool AddSubFoldersOnDisk(const QString& path, QStringList& lines, TFolderWalkControl* control)
{
    TFileSearch walk;
    // Links are never followed and system folders never entered (the walk's own rules); every
    // other folder is, hidden ones included, except excluded ones: those are never checked, and
    // nor is anything below them. The walk asks about exactly the folders it may enter, so the
    // one look at a folder (its cache tag is on disk) decides both its line and the descent.
    walk.EnterFolder = [&lines, control](const QString& folder, const TWalkEntry& entry) {
        const QString path = folder + entry.Name;
        if (IsExcludedFolderBelowKept(path))
            return false;
        lines << SelectionLine(path);
        if (control)
            control->found.fetch_add(1, std::memory_order_relaxed);
        return true;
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
