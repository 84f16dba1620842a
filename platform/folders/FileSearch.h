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
// Reading one folder can block in the kernel for as long as its file system likes (a network
// mount whose server stopped answering). By default folders are read on the calling thread, for
// walks that run on a worker already. ReadFoldersOnWorker moves the reading to a worker thread
// of the walk's own, which reads ahead of the walk in its order and hands folders back in
// batches; the calling thread sleeps until a batch is in, calling WhileWaiting every few
// milliseconds once a folder is slow, and passes over a folder whose reading has not ended
// within the timeout as if it could not be read. Its worker is then abandoned: it owns
// everything it touches, ends on its own whenever the kernel lets it go, and nothing waits for
// it, neither the walk, nor the destructor, nor the end of the program.
//
// Walk, the callbacks and WhileWaiting run on the calling thread.

#include <QByteArray>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

struct TWalkEntry {
    QString Name; // as the file system reports it
    bool IsFolder = false; // a folder, or a symbolic link to one
    bool IsFile = false; // a regular file, or a symbolic link to one
    bool IsHidden = false; // the name begins with "."
    bool IsSystem = false; // device, FIFO, socket (or a link to one), pseudo file system folder
    bool IsSymlink = false; // a symbolic link, whatever it leads to (or if it leads nowhere)
};

class TFolderReadWorker;
struct TSearchListing;
struct TFolderReadRules;

// What a folder holds, as its listing shows it: asking costs no further look at the disk.
class TFolderContents {
public:
    explicit TFolderContents(const TSearchListing& listing)
        : FListing(listing)
    {
    }
    // A regular file of that name, or a symbolic link to one.
    bool HoldsFile(std::string_view name) const;

private:
    const TSearchListing& FListing;
};

class TFileSearch {
public:
    TFileSearch();
    ~TFileSearch();
    TFileSearch(const TFileSearch&) = delete;
    TFileSearch& operator=(const TFileSearch&) = delete;

    // Folder paths given to the callbacks end in the separator ("/" for the root).
    using TOnEntry = std::function<void(const QString& folder, const TWalkEntry& entry)>;
    // Called once a folder's entries are all reported, before its sub-folders; false stops.
    using TOnFolderDone = std::function<bool(const QString& folder)>;
    // Chooses among the sub-folders that may be entered at all (not links, not system ones);
    // asked once for each of them, right after its OnEntry.
    using TEnterFilter = std::function<bool(const QString& folder, const TWalkEntry& entry)>;
    // Called with each folder as soon as it is read, before any of its entries is reported (a
    // folder that cannot be read holds nothing); false passes over its entries and everything
    // below it, and the walk goes on with the next folder.
    using TOnFolderRead = std::function<bool(const QString& folder, const TFolderContents& contents)>;
    // Called while a folder's reading is awaited; false stops waiting for that folder, which
    // is then passed over (the walk goes on unless OnFolderDone stops it).
    using TWhileWaiting = std::function<bool()>;

    TOnFolderRead OnFolderRead;
    TOnEntry OnEntry;
    TOnFolderDone OnFolderDone;
    // Unset: every sub-folder that is not hidden is entered.
    TEnterFilter EnterFolder;

    // Reads each folder on a worker, waiting at most `timeout` for it (see above).
    void ReadFoldersOnWorker(std::chrono::milliseconds timeout, TWhileWaiting whileWaiting);

    // Walks the tree below startFolder (itself included). Returns false when OnFolderDone
    // stopped the walk, true when it ran to the end (an unreadable start folder included).
    bool Walk(const QString& startFolder);

    // For tests, since a hung mount cannot be made in one: `hook` runs on the thread that reads
    // a folder, with the folder's path, just before it reads it, and may block there as long as
    // it likes. A timeout above zero replaces the one of walks that read on a worker. An empty
    // hook turns both off. A worker takes its own copy of the hook.
    static void SetFolderReadHookForTesting(
        std::function<void(const QByteArray& folder)> hook, std::chrono::milliseconds timeout = {});

private:
    // The folder at FPath, which is `name` in the folder open as parentFd (-1: none).
    bool WalkFolder(int parentFd, const char* name);
    // The folder at FPath listed, on this thread or the worker; not opened when it cannot be
    // read or did not answer in time. On this thread, kept open for its sub-folders.
    void ReadFolder(TSearchListing& listing, int parentFd, const char* name);
    // The walk passes over this branch (a folder path ending in "/"), which a worker may be
    // reading ahead.
    void PruneReadAhead(const QByteArray& branch);

    QByteArray FPath; // the folder being walked, ending in "/"
    QSet<QByteArray> FPseudoMountPoints; // of the volume table when the walk started
    QSet<QByteArray> FPseudoMountParents; // the folders that hold those, ending in "/"
    std::vector<std::pair<unsigned long long, unsigned long long>> FChain; // device, inode
    std::chrono::milliseconds FTimeout {0}; // 0: folders are read on the calling thread
    TWhileWaiting FWhileWaiting;
    std::shared_ptr<const TFolderReadRules> FRules; // for the worker, of this walk
    std::shared_ptr<TFolderReadWorker> FWorker; // started at the first folder, replaced when abandoned
    // Listings the walk is done with, handed back to the worker with the next request. A few
    // only, and none of a large folder: they hold their blocks.
    static constexpr size_t kKeptSpent = 64;
    static constexpr size_t kLargestKeptNames = size_t {1} << 16;
    std::vector<TSearchListing> FSpent;
};
