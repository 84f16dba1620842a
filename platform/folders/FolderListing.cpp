#include "folders/FolderListing.h"

#include "rtl/FileNames.h"
#include "rtl/FolderNames.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

using namespace rtl;

namespace {

// Bytes of folder entries asked for at a time: a first small read tells a folder of a thousand
// names or so, read at once, from a larger one, read in reads of the larger size.
constexpr std::size_t kFirstReadBytes = 32 * 1024;
constexpr std::size_t kReadBytes = 512 * 1024;
// Every entry of a folder takes at least this many bytes of the folder's own size on the
// common file systems (ext4: 8 bytes and the name padded to 4): the size bounds the count.
constexpr qint64 kLeastEntryBytes = 12;
constexpr qint64 kMostEntriesGuessed = 4 * 1024 * 1024;

struct TNames {
    TNameSorter Files; // beside each its tail (TFileMask::TailOf)
    TNameSorter Folders;
};

// Adds the entries of one read of the folder open as fd to names.
void addEntries(int fd, const char* entries, std::size_t size, TNames& names)
{
    for (std::size_t at = 0; at < size;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        const char* raw = entry->d_name;
        if (raw[0] == '.')
            continue; // hidden, and "." and ".."
        bool file = entry->d_type == DT_REG;
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // A link counts by what it leads to; a file system without d_type needs the stat.
            struct stat st { };
            if (fstatat(fd, raw, &st, 0) == 0) {
                file = S_ISREG(st.st_mode);
                folder = S_ISDIR(st.st_mode);
            }
        }
        if (file) {
            QString name = DecodeFileName(raw);
            const auto tail = std::bit_cast<quint64>(TFileMask::TailOf(name));
            names.Files.Add(std::move(name), tail);
        } else if (folder)
            names.Folders.Add(DecodeFileName(raw));
        // devices, FIFOs, sockets and links that lead nowhere are neither
    }
}

// A folder being read: opened, and its first reads made, which tell a small folder (read whole)
// from a large one, whose rest Finish reads, maybe on another thread. The sorters are made on
// the thread that begins the read, which sets up the locale.
class TFolderRead {
public:
    explicit TFolderRead(const QString& folder)
    {
        if (folder.isEmpty())
            return;
        FFd = open(EncodeFileName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (FFd < 0)
            return; // vanished or unreadable: nothing to list
        FFirst.reset(new char[kFirstReadBytes]); // left unset: the read fills it
        const ssize_t size = getdents64(FFd, FFirst.get(), kFirstReadBytes);
        FFirstSize = size > 0 ? static_cast<std::size_t>(size) : 0;
        if (FFirstSize == 0)
            return;
        FNext.reset(new char[kReadBytes]);
        const ssize_t next = getdents64(FFd, FNext.get(), kReadBytes);
        FNextSize = next > 0 ? static_cast<std::size_t>(next) : 0;
    }
    ~TFolderRead()
    {
        if (FFd >= 0)
            close(FFd);
    }
    TFolderRead(const TFolderRead&) = delete;
    TFolderRead& operator=(const TFolderRead&) = delete;

    // More than the first read's worth of entries.
    bool Large() const { return FNextSize > 0; }
    TFolderListing Finish();

private:
    void addTheRest(TNames& names);

    int FFd = -1;
    std::unique_ptr<char[]> FFirst;
    std::size_t FFirstSize = 0;
    std::unique_ptr<char[]> FNext;
    std::size_t FNextSize = 0;
    TNames FNames;
};

TFolderListing TFolderRead::Finish()
{
    TFolderListing listing;
    TNames& whole = FNames;
    struct stat st { };
    if (Large() && fstat(FFd, &st) == 0) {
        // The lists made the size the folder can hold at most: memory set aside and never used
        // is never handed out by the system, while growing lists are copied over and over into
        // memory it has to hand out.
        const qint64 guess = std::min<qint64>(st.st_size / kLeastEntryBytes, kMostEntriesGuessed);
        try {
            whole.Files.Reserve(guess);
        } catch (const std::bad_alloc&) {
            // no room set aside: the lists grow as they go
        }
    }
    if (Large())
        addTheRest(whole);
    else
        addEntries(FFd, FFirst.get(), FFirstSize, whole);
    FFirst.reset();
    FNext.reset();
    std::vector<quint64> tails;
    listing.Files = whole.Files.TakeSorted(&tails);
    listing.FileTails = std::make_shared<const std::vector<quint64>>(std::move(tails));
    listing.Folders = whole.Folders.TakeSorted();
    return listing;
}

void TFolderRead::addTheRest(TNames& names)
{
    // Two buffers: a thread of its own asks the system for the next entries into one while the
    // entries of the other are added here, so the system's part and the names' part of reading
    // a large folder run side by side. The buffers are taken in turn: the order stays.
    std::unique_ptr<char[]> buffers[2];
    std::size_t sizes[2] = {FNextSize, 0};
    bool filled[2] = {true, false};
    bool ended = false; // the system has given every entry (or failed midway: what was read stands)
    bool stopped = false; // the adding has given up
    std::mutex lock;
    std::condition_variable changed;
    std::thread reader;
    buffers[0] = std::move(FNext);
    try {
        buffers[1].reset(new char[kReadBytes]); // left unset: the read fills it
        reader = std::thread([&] {
            for (int b = 1;; b ^= 1) {
                {
                    std::unique_lock<std::mutex> held(lock);
                    changed.wait(held, [&] { return !filled[b] || stopped; });
                    if (stopped)
                        return;
                }
                const ssize_t size = getdents64(FFd, buffers[b].get(), kReadBytes);
                const std::lock_guard<std::mutex> held(lock);
                if (size <= 0)
                    ended = true;
                else {
                    sizes[b] = static_cast<std::size_t>(size);
                    filled[b] = true;
                }
                changed.notify_all();
                if (ended)
                    return;
            }
        });
    } catch (const std::exception&) {
        // no second buffer or no thread: read and add in turn here
        buffers[1].reset();
        addEntries(FFd, FFirst.get(), FFirstSize, names);
        for (std::size_t size = sizes[0]; size > 0;) {
            addEntries(FFd, buffers[0].get(), size, names);
            const ssize_t next = getdents64(FFd, buffers[0].get(), kReadBytes);
            size = next > 0 ? static_cast<std::size_t>(next) : 0;
        }
        return;
    }
    try {
        addEntries(FFd, FFirst.get(), FFirstSize, names);
        for (int b = 0;; b ^= 1) {
            {
                std::unique_lock<std::mutex> held(lock);
                changed.wait(held, [&] { return filled[b] || ended; });
                if (!filled[b])
                    break;
            }
            addEntries(FFd, buffers[b].get(), sizes[b], names);
            const std::lock_guard<std::mutex> held(lock);
            filled[b] = false;
            changed.notify_all();
        }
    } catch (...) {
        {
            const std::lock_guard<std::mutex> held(lock);
            stopped = true;
            changed.notify_all();
        }
        reader.join();
        throw;
    }
    reader.join();
}

TFolderListing readListing(const QString& folder)
{
    return TFolderRead(folder).Finish();
}

struct TTurnListing {
    QMutex Lock;
    QString Folder;
    TFolderListing Listing;
    bool Valid = false;
    // A read begun ahead of the window thread's next request, and its folder.
    std::future<TFolderListing> Ahead;
    QString AheadFolder;
    // The drop posted, and the application it was posted to (null once that has gone).
    bool DropPosted = false;
    QPointer<QCoreApplication> DropPostedTo;
};

TTurnListing& turnListing()
{
    static TTurnListing listing;
    return listing;
}

// With the lock held: the listing is let go of at the window thread's next turn of events.
void postDrop(TTurnListing& turn)
{
    if (turn.DropPosted || !QCoreApplication::instance())
        return;
    turn.DropPosted = true;
    turn.DropPostedTo = QCoreApplication::instance();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            TTurnListing& t = turnListing();
            const QMutexLocker lock(&t.Lock);
            t.Valid = false;
            t.DropPosted = false;
            t.Folder.clear();
            t.Listing = {};
        },
        Qt::QueuedConnection);
}

bool onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app ? QThread::currentThread() == app->thread() : true;
}

} // namespace

TFolderListing ReadFolderListing(const QString& folder, bool fresh)
{
    if (!onWindowThread())
        return readListing(folder);
    TTurnListing& turn = turnListing();
    const QMutexLocker lock(&turn.Lock);
    if (turn.Ahead.valid()) {
        // The read begun ahead is as fresh as any; for another folder it is waited for and let go.
        TFolderListing ahead = turn.Ahead.get();
        if (turn.AheadFolder == folder) {
            turn.Listing = std::move(ahead);
            turn.Folder = folder;
            turn.Valid = true;
            fresh = false;
        }
        turn.AheadFolder.clear();
    }
    // A drop posted to an application that has gone never came: the listing is of a past turn.
    const bool stale = turn.DropPosted && turn.DropPostedTo.isNull();
    if (fresh || stale || !turn.Valid || turn.Folder != folder) {
        turn.DropPosted = turn.DropPosted && !stale;
        turn.Listing = readListing(folder);
        turn.Folder = folder;
        turn.Valid = true;
    }
    postDrop(turn);
    return turn.Listing;
}

QStringList MatchingFiles(const TFolderListing& listing, const TFileMask& mask)
{
    const QStringList& names = listing.Files;
    if (mask.MatchesAll())
        return names;
    const std::vector<quint64>* tails = listing.FileTails.get();
    if (tails && static_cast<qsizetype>(tails->size()) != names.size())
        tails = nullptr;
    const auto matches = [&](qsizetype i) {
        const int byTail
            = tails ? mask.MatchesTail(std::bit_cast<TFileMask::TNameTail>((*tails)[static_cast<std::size_t>(i)])) : -1;
        return byTail >= 0 ? byTail == 1 : mask.Matches(names[i]);
    };
    // The order stays; only the lines the mask leaves out go. Where all match (a folder of
    // pictures under "All Graphics"), the listing itself is the answer: no copy is made.
    qsizetype i = 0;
    while (i < names.size() && matches(i))
        ++i;
    if (i == names.size())
        return names;
    QStringList matching = names.first(i);
    for (++i; i < names.size(); ++i)
        if (matches(i))
            matching.push_back(names[i]);
    return matching;
}

bool ReadFolderListingAhead(const QString& folder)
{
    if (!onWindowThread())
        return true;
    TTurnListing& turn = turnListing();
    const QMutexLocker lock(&turn.Lock);
    if (turn.Ahead.valid())
        turn.Ahead.get(); // one read ahead at a time
    auto read = std::make_shared<TFolderRead>(folder);
    if (read->Large()) {
        try {
            turn.Ahead = std::async(std::launch::async, [read] { return read->Finish(); });
            turn.AheadFolder = folder;
            return false;
        } catch (const std::system_error&) {
            // no thread to be had: read here
        }
    }
    turn.Listing = read->Finish();
    turn.Folder = folder;
    turn.Valid = true;
    if (QCoreApplication::instance() && onWindowThread())
        postDrop(turn);
    return true;
}
