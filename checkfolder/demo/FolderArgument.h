#pragma once
// The folder named on a demo program's command line, shown in its tree.

#include <QString>

#include "app/CommandLine.h"

class TVelCheckFolder;

// Opens and selects the folder in the tree (ShowDirectory); a path through a symbolic link is
// taken to the folder it leads to. A path that is missing, cannot be read, or is not a folder
// gives an error box naming it and why, and the tree keeps its start folder; false then. GUI
// thread only.
bool ShowFolderArgument(TVelCheckFolder& tree, const QString& path);
// The same once CheckPathArgumentLater has answered about path, without asking the file system
// again: a folder that did not answer in time gives the error box at once.
bool ShowFolderArgument(TVelCheckFolder& tree, const TPathArgument& target, const QString& path);
