#include "CheckedFolders.h"

#include "FolderChecks.h"
#include "SelectionFile.h"
#include "folders/FileSearch.h"
#include "rtl/SysUtils.h"
#include "shell/SystemFolders.h"

#include <utility>

using namespace rtl;

bool AddSubFoldersOnDisk(const QString& path, QStringList& lines, TFolderWalkControl* control)
{
    TFileSearch walk;
    // Links are never followed and system folders never entered (the walk's own rules); every
    // other folder is, hidden ones included, except excluded ones: those are never checked, and
    // nor is anything below them. Excluded by its path, a folder is not entered at all; a folder
    // is a tagged cache only if its listing, read in any case, shows a CACHEDIR.TAG file, and
    // only then is the tag opened. A folder's line is added once it is read (the topmost
    // folder's is the caller's), also when it cannot be read.
    walk.EnterFolder = [](const QString& folder, const TWalkEntry& entry) {
        return !IsExcludedFolderBelowKeptByPath(folder + entry.Name);
    };
    bool topmost = true;
    walk.OnFolderRead = [&lines, control, &topmost](const QString& folder, const TFolderContents& contents) {
        if (std::exchange(topmost, false))
            return true;
        const QString path = ExcludeTrailingPathDelimiter(folder);
        if (contents.HoldsFile("CACHEDIR.TAG") && HoldsCacheDirTag(path))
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
