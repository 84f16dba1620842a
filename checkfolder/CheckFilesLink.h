#pragma once
// TCheckFilesLink: what the folder tree tells a linked file list (TVelCheckFiles implements it):
// when the selected folder changes, when to read a folder, when the selected folder's check
// changes, and when a selection file is saved or loaded. The tree never owns the list; whoever
// frees a linked list clears the link first (TVelCheckFolder::SetLinkToCheckFiles(nullptr)).
//
// GUI thread only.

#include "shell/ShellIdList.h"

#include <QString>

class TVelCheckFolder;

class TCheckFilesLink {
public:
    // The tree this list is linked to (nullptr: none); set by TVelCheckFolder::SetLinkToCheckFiles.
    virtual void SetCheckFolder(TVelCheckFolder* tree) = 0;
    // Empties the list until the next folder is read.
    virtual void ClearFiles() = 0;
    // Reads a folder (its absolute identifier list, owned by the tree, and its path): at once,
    // or after the list's delay; state is the folder's check state.
    virtual void ReadFolder(PCItemIdList folder, const QString& path, bool readNow, int state) = 0;
    // The selected folder's check state changed to state: every file follows it.
    virtual void CheckAllFiles(int state, bool remember) = 0;
    // Appends the checked files to a selection file the tree just wrote, and reads them back.
    // Returns the checked files it left out, as a line cannot hold their names (IsStorableFile).
    virtual QStringList SaveFileChecks(const QString& fileName) = 0;
    virtual void LoadFileChecks(const QString& fileName) = 0;

protected:
    ~TCheckFilesLink() = default;
};
