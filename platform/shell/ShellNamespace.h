#pragma once
// Inside the shell namespace (used by ShellFolder, ShellEnumIdList and ShellFileInfo, not by
// components): what our item data holds, and the objects that identifier lists name.
//
// The namespace:
//   Desktop (the empty list; the XDG desktop folder)
//   +- Documents   item: the folder's path       (only while the XDG documents folder exists)
//   +- Home        item: the folder's path       (not enumerated: only asked for by number)
//   +- Computer    item: nothing                 children: the local volumes
//   |  +- Volume   item: the mount point
//   +- Network     item: nothing                 children: the network volumes (only while one
//   |  +- Volume   item: the mount point                     is mounted)
//   +- Entry       the desktop folder's own files and folders
// and below every file-system folder (Desktop, Documents, Volume, folder Entry) its Entries.
//
// Item data: one kind byte, the entry's own type, the type a link points at, then the kind's
// bytes: an entry's name as the file system spells it (any bytes but '/' and NUL, so names that
// are not UTF-8 still reach their file), a volume's mount point, the documents or home folder's
// path.
// The types are what the enumeration saw, as the Windows shell keeps a file's attributes in its
// item; the file information service looks at the disk afresh.

#include "shell/ShellIdList.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

enum class TShellItemKind : std::uint8_t {
    Entry = 1,
    Documents = 2,
    Computer = 3,
    Network = 4,
    Volume = 5,
    Home = 6,
};

enum class TEntryType : std::uint8_t {
    Unknown = 0,
    File = 1,
    Folder = 2,
    Link = 3,
    Fifo = 4,
    Socket = 5,
    CharDevice = 6,
    BlockDevice = 7,
    Missing = 8, // what a dangling link points at
};

struct TShellItem {
    TShellItemKind kind = TShellItemKind::Entry;
    TEntryType type = TEntryType::Unknown; // an entry's own type
    TEntryType target = TEntryType::Unknown; // what a link points at; the own type otherwise
    QByteArray data; // name, mount point or path (native bytes)
};

// An item's parts without owning its data: what an enumerator gives while it reads, for callers
// that make the lists themselves (on other threads, say). The data lives as long as its owner.
struct TShellItemView {
    TShellItemKind kind = TShellItemKind::Entry;
    TEntryType type = TEntryType::Unknown;
    TEntryType target = TEntryType::Unknown;
    QByteArrayView data;
};

// A one-element list of the item; nullptr when the data is too long for an item.
TIdListPtr MakeItemIdList(const TShellItem& item);
TIdListPtr MakeItemIdList(const TShellItemView& item);
// The first item of a list; nothing when the list is empty or the item is not one of ours.
std::optional<TShellItem> ReadItem(PCItemIdList list);
// The name of a list's first item when it is a file-system entry (its display name, extension
// included), read straight from the list's bytes; nothing for any other item.
std::optional<QString> ReadEntryName(PCItemIdList list);

enum class TObjectKind { Desktop, Documents, Computer, Network, Volume, Entry, Home };

// An object of the namespace, as a list resolves to it.
struct TShellObject {
    TObjectKind kind = TObjectKind::Desktop;
    QByteArray path; // file-system path; empty for Computer and Network
    QByteArray name; // an entry's own name
    TEntryType type = TEntryType::Folder; // as the item says (Folder for every non-entry)
    TEntryType target = TEntryType::Folder;
    bool networkVolume = false; // a volume under Network
    bool onNetwork = false; // on a network volume (the volume itself included)
    bool shareMount = false; // an entry that is a network volume's mount point
    bool system = false; // a system object, or inside a system folder
    // For a bound folder: the mount points among its entries (name -> kMount* bits), looked up
    // once for the folder instead of once per entry. Without it each entry asks the table.
    std::shared_ptr<const QHash<QByteArray, std::uint8_t>> childMounts;

    bool IsFolder() const { return target == TEntryType::Folder; }
    bool IsFileSystem() const { return kind != TObjectKind::Computer && kind != TObjectKind::Network; }
    QString Path() const;
};

constexpr std::uint8_t kMountPseudo = 1;
constexpr std::uint8_t kMountNetwork = 2;

// Fills the object's childMounts from the volume table (file-system folders only).
void LearnChildMounts(TShellObject& folder);

// The Desktop root.
TShellObject DesktopObject();
// The object a relative list names inside base; nothing when an item is malformed, not ours, or
// cannot lie in its parent (a volume outside Computer or Network, an entry in a file).
std::optional<TShellObject> Resolve(const TShellObject& base, PCItemIdList relative);
// The item of a file-system path inside a folder object, with its types looked up on disk
// (lstat, and stat for a link); nothing when the path does not exist.
std::optional<TShellItem> EntryItemForPath(const QByteArray& folderPath, const QByteArray& name);

// Types of a path on disk (lstat; stat for what a link points at); Unknown when it is missing.
void ClassifyPath(const QByteArray& path, TEntryType& type, TEntryType& target);
TEntryType EntryTypeOfMode(unsigned mode);

// The object still exists as named: its file-system path is there (for a network volume: it is
// still mounted, without touching a share that may hang), a virtual folder can be located.
bool ObjectExists(const TShellObject& object);
// Attribute bits the object has among those asked for. The folder bits come from the item; the
// "has sub-folders" bit reads the folder up to its first sub-folder (only when asked for).
std::uint32_t ObjectAttributes(const TShellObject& object, std::uint32_t requested);
// Display name by SHGDN flags.
QString ObjectDisplayName(const TShellObject& object, std::uint32_t flags);
// The key of the object's icon in the system image list (see ShellImageList.h).
QString ObjectIconKey(const TShellObject& object, bool open);
// The type's description ("Folder", the MIME type's comment).
QString ObjectTypeName(const TShellObject& object);

// The folder at path holds a folder (or a link to one); false when it cannot be read.
bool FolderHasSubFolder(const QByteArray& path);

// Paths of the special folders (with the test fixtures applied); empty when unknown.
QString DesktopFolderPath();
QString DocumentsFolderPath(); // the path whether or not the folder exists
bool DocumentsFolderExists();
QString HomeFolderPath(); // the user's home folder; empty when unknown
bool HomeFolderExists();

QByteArray JoinPath(const QByteArray& folder, const QByteArray& name);
