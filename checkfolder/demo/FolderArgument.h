#pragma once
// The folder named on a demo program's command line, shown in its tree.

#include <QString>

class TVelCheckFolder;

// Opens and selects the folder in the tree (ShowDirectory); a path through a symbolic link is
// taken to the folder it leads to. A path that is missing, cannot be read, or is not a folder
// gives an error box naming it and why, and the tree keeps its start folder; false then. GUI
// thread only.
bool ShowFolderArgument(TVelCheckFolder& tree, const QString& path);
