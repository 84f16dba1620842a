#pragma once
// TShellFolder: a folder of the shell namespace (IShellFolder), and the namespace's entry points
// (SHGetDesktopFolder, SHGetSpecialFolderLocation, SHGetPathFromIDList).
//
// The namespace on Linux: the Desktop root is the XDG desktop folder; below it the documents
// folder (special folder 5, only while the XDG documents folder exists), a virtual "Computer"
// (17) whose children are LocalVolumes(), a virtual "Network" (18) whose children are
// NetworkVolumes() (only while one is mounted), and the desktop folder's own files and folders.
// Below every file-system folder are its files and folders. See ShellNamespace.h for the layout
// of the identifier lists.
//
// A folder object is a view of the folder when it was bound: the mount points among its entries
// (which make an entry a system folder or a share) are looked up then, once for all entries.
// Bind again to see a changed mount table.
//
// Threads: a TShellFolder does not change after it is made, and every function here only reads
// the file system and the volume table, so any thread may call them; one folder object may be
// used by several threads at once. An enumerator (TEnumIdList) belongs to one thread at a time.
// Nothing here touches widgets or pixmaps.

#include "shell/ShellConstants.h"
#include "shell/ShellEnumIdList.h"
#include "shell/ShellIdList.h"
#include "shell/ShellNamespace.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// What the file system knows of an item (the find data of SHGetDataFromIDList).
struct TFindData {
    std::uint32_t attributes = 0; // FILE_ATTRIBUTE_* bits
    std::int64_t size = 0; // bytes; 0 for a folder, as the Windows shell gives it
    QDateTime lastWriteTime; // in UTC (toLocalTime() for the local clock)
    QString fileName;
};

class TShellFolder {
public:
    // The folder a relative list names inside this one (an empty list names this folder again);
    // nullptr when the list names no folder, or one that no longer exists or cannot be located.
    std::unique_ptr<TShellFolder> BindToObject(PCItemIdList relative) const;

    // Enumerates the folder's items by SHCONTF flags: folders (and links to folders), other
    // items, and names beginning with '.' only with SHCONTF_INCLUDEHIDDEN. Items come in the
    // file system's order (the virtual folders first in the Desktop). nullptr when the
    // enumeration cannot start (a folder that cannot be read).
    std::unique_ptr<TEnumIdList> EnumObjects(std::uint32_t flags) const;

    // Display name of the object a relative list names (one item, or several): SHGDN_NORMAL
    // gives the name a person reads; SHGDN_FORPARSING the full path (a virtual folder gives its
    // name); SHGDN_FORPARSING | SHGDN_INFOLDER an entry's own name. Nothing when the list is
    // not valid here.
    std::optional<QString> GetDisplayNameOf(PCItemIdList relative, std::uint32_t flags) const;

    // Attribute bits (SFGAO_*) among those requested. The folder, link and system bits come from
    // what the enumeration saw; "has sub-folders" reads the folder up to its first sub-folder
    // and is worked out only when requested. 0 for a list that is not valid here.
    std::uint32_t GetAttributesOf(PCItemIdList relative, std::uint32_t requested) const;

    // The index in the system image list of an item's small icon, or with open its open icon
    // (IShellIcon::GetIconOf): the index SHGetFileInfo gives for the item's absolute list, found
    // without resolving that list from the Desktop again. Nothing for a list not valid here.
    std::optional<int> GetIconOf(PCItemIdList relative, bool open) const;

    // The find data of an item, read afresh (stat: a link reports what it points at, a dangling
    // link itself). Nothing for virtual folders and items that no longer exist.
    std::optional<TFindData> GetFindData(PCItemIdList relative) const;

    // The list of a path inside this folder: for the Desktop an absolute path gives the item's
    // absolute list (through the Computer's volume holding it, or the Network's); for a
    // file-system folder a name or a relative path gives a relative list. nullptr when some
    // part of the path does not exist.
    TIdListPtr ParseDisplayName(const QString& name) const;

    // The folder's file-system path; empty for Computer and Network.
    QString Path() const { return FSelf.Path(); }
    // The folder's absolute identifier list.
    TIdListPtr AbsoluteIdList() const { return IdListFromBytes(FAbsolute); }

private:
    friend std::unique_ptr<TShellFolder> SHGetDesktopFolder();
    TShellFolder(TShellObject self, QByteArray absolute);

    TShellObject FSelf;
    QByteArray FAbsolute; // our own copy, not from the shell allocator
};

// The Desktop folder, the root of the namespace.
std::unique_ptr<TShellFolder> SHGetDesktopFolder();

// The absolute list of a special folder by number (CSIDL_*); nullptr when the shell cannot
// locate it (the documents or home folder does not exist, no network volume is mounted, an
// unknown number).
TIdListPtr SHGetSpecialFolderLocation(int csidl);

// File-system path of an absolute list; empty for virtual folders and lists that are not valid.
QString SHGetPathFromIDList(PCItemIdList absolute);

// Tests: the path of a special folder (CSIDL_DESKTOP, CSIDL_PERSONAL or CSIDL_PROFILE) in place
// of the XDG one; an empty path restores the XDG folder. Affects every thread.
void SetSpecialFolderFixture(int csidl, const QString& path);
