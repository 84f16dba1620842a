#pragma once
// The two sides of the link between a folder tree and a file list, each a small interface so
// that neither knows the other's class.
//
// TCheckFilesLink: what the folder tree tells a linked file list (TVelCheckFiles implements it):
// when the selected folder changes, when to read a folder, when the selected folder's check
// changes, and, when a selection file is saved or loaded, the file lines. The tree never owns
// the list; a list that goes first unlinks itself (TCheckFilesOwner::UnlinkCheckFiles), a tree
// that goes first tells the list (SetCheckFolder(nullptr)).
//
// TCheckFilesOwner: what a linked file list asks of its tree (TVelCheckFolder implements it):
// the selected folder's identifier list, that the selected folder follow the state of its files,
// and the folders of remembered checked files. Set on the list by
// TVelCheckFolder::SetLinkToCheckFiles.
//
// GUI thread only.

#include "shell/ShellIdList.h"

#include <QString>
#include <QStringList>

class TCheckFilesLink;

class TCheckFilesOwner {
public:
    // The selected folder's absolute identifier list (owned by the tree), read again by F5.
    virtual PCItemIdList LinkedFolderId() const = 0;
    // The files of the selected folder now stand in filesState (TFilesCheckTally): the folder
    // follows them by the rule of FolderStateFromFiles (FolderChecks.h). loading: the checks
    // come from a selection file just loaded.
    virtual void FolderFollowsFiles(int filesState, bool loading) = 0;
    // A remembered checked file lies in folder: the folder shows partly checked (its ancestors
    // follow), loading the chain of folders to it first when its drive is in the tree.
    virtual void MarkFolderOfCheckedFile(const QString& folder) = 0;
    // The check state of the folder's node; 0 when no node shows the folder.
    virtual int FolderCheckState(const QString& folder) const = 0;
    // The list goes: the tree forgets it when it is the linked one.
    virtual void UnlinkCheckFiles(TCheckFilesLink* list) = 0;

protected:
    ~TCheckFilesOwner() = default;
};

class TCheckFilesLink {
public:
    // The tree this list is linked to (nullptr: none); set by TVelCheckFolder::SetLinkToCheckFiles.
    virtual void SetCheckFolder(TCheckFilesOwner* tree) = 0;
    // Empties the list until the next folder is read.
    virtual void ClearFiles() = 0;
    // Reads a folder (its absolute identifier list, owned by the tree, and its path): at once,
    // or after the list's delay; state is the folder's check state.
    virtual void ReadFolder(PCItemIdList folder, const QString& path, bool readNow, int state) = 0;
    // The selected folder's check state changed to state: every file follows it.
    virtual void CheckAllFiles(int state, bool remember) = 0;
    // A selection file is being saved with the given folder lines (the tree's, and the lines it
    // keeps): the lines of the checked files to write after them, those not among the lines
    // already. The checked files a line cannot hold (IsStorableFile) go to leftOut.
    virtual QStringList FileChecksToSave(const QStringList& written, QStringList& leftOut) = 0;
    // A selection file was loaded: the list takes its file lines.
    virtual void LoadFileChecks(const QString& fileName) = 0;

protected:
    ~TCheckFilesLink() = default;
};
