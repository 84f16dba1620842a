#pragma once
// The list of checked folders: every topmost checked folder with every folder below it on disk,
// each as its selection line (SelectionFile.h), sorted as paths are (SortPaths). The walk looks
// at the disk only: it lists folders whether or not the tree ever loaded them.
//
// Any thread; the tree calls it on the GUI thread.

#include <QString>
#include <QStringList>

// Appends to lines every folder below path on disk (hidden ones included), each as its selection
// line. Never follows a symbolic link and never enters a system folder (one of a pseudo file
// system) nor an excluded one; a folder that cannot be read adds nothing.
void AddSubFoldersOnDisk(const QString& path, QStringList& lines);

// The lines of the topmost checked folders (paths) and of every folder below each on disk,
// sorted; a folder reached twice (shown under two branches) is there twice.
QStringList CheckedFolderLines(const QStringList& topmostChecked);
