#pragma once
// TFileSearch: a depth-first walk of a folder tree for searches by name. Each folder's entries
// are reported in the file system's own order, hidden and system entries included; then the
// walk asks whether to go on; then it enters the folder's sub-folders one after another, each
// completely before the next. So a folder's own entries always come before those of its
// sub-folders.
//
// The walk never follows a symbolic link to a folder, never enters a system folder (one on a
// pseudo file system such as /proc, by the volume table), never enters a folder that is already on the
// way down (a bind mount of an ancestor), and skips folders that cannot be read (they report
// no entries). It keeps one path buffer that it extends and cuts back, and learns an entry's
// kind from the folder listing itself, asking the file system only for links and for file
// systems that do not tell.
//
// Runs on the calling thread; the callbacks run on it too.

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

struct TWalkEntry {
    QString Name; // as the file system reports it
    bool IsFolder = false; // a folder, or a symbolic link to one
    bool IsHidden = false; // the name begins with "."
    bool IsSystem = false; // device, FIFO, socket (or a link to one), pseudo file system folder
    bool IsSymlink = false; // a symbolic link, whatever it leads to (or if it leads nowhere)
};

class TFileSearch {
public:
    // Folder paths given to the callbacks end in the separator ("/" for the root).
    using TOnEntry = std::function<void(const QString& folder, const TWalkEntry& entry)>;
    // Called once a folder's entries are all reported, before its sub-folders; false stops.
    using TOnFolderDone = std::function<bool(const QString& folder)>;
    // Chooses among the sub-folders that may be entered at all (not links, not system ones);
    // asked once for each of them, right after its OnEntry.
    using TEnterFilter = std::function<bool(const QString& folder, const TWalkEntry& entry)>;

    TOnEntry OnEntry;
    TOnFolderDone OnFolderDone;
    // Unset: every sub-folder that is not hidden is entered.
    TEnterFilter EnterFolder;

    // Walks the tree below startFolder (itself included). Returns false when OnFolderDone
    // stopped the walk, true when it ran to the end (an unreadable start folder included).
    bool Walk(const QString& startFolder);

private:
    bool WalkFolder();

    QByteArray FPath; // the folder being walked, ending in "/"
    std::vector<std::pair<unsigned long long, unsigned long long>> FChain; // device, inode
};
