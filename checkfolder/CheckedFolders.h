#pragma once
// The list of checked folders: every topmost checked folder with every folder below it on disk,
// each as its selection line (SelectionFile.h), sorted as paths are (SortPaths). The walk looks
// at the disk only: it lists folders whether or not the tree ever loaded them.
//
// Any thread; the tree runs it on a worker (TVelCheckFolder::StartCheckedFolderList) and, for
// the synchronous accessor, on the GUI thread. It takes paths in and hands lines back: it never
// touches a widget or a node.

#include <QString>
#include <QStringList>

#include <atomic>

// Shared between a walk and the thread that watches it: a stop request read between folders,
// and the number of folders found so far (for a progress display).
struct TFolderWalkControl {
    std::atomic<bool> stop {false};
    std::atomic<int> found {0};
};

// Appends to lines every folder below path on disk (hidden ones included), each as its selection
// line. Never follows a symbolic link and never enters a system folder (one of a pseudo file
// system) nor an excluded one (IsExcludedFolder: by name, the trash, a tagged cache); a folder that cannot be read adds
// nothing. With a control, stops at the next folder once a stop is requested and returns false; true when it ran to the
// end.
bool AddSubFoldersOnDisk(const QString& path, QStringList& lines, TFolderWalkControl* control = nullptr);

// The lines of the topmost checked folders (paths) and of every folder below each on disk,
// sorted; a folder reached twice (shown under two branches) is there twice.
QStringList CheckedFolderLines(const QStringList& topmostChecked);

// The same walk, stoppable: false when a stop was requested (lines then hold a partial, unsorted
// list the caller must not use).
bool CheckedFolderLines(const QStringList& topmostChecked, QStringList& lines, TFolderWalkControl& control);
