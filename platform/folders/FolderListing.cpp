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

#include <memory>

using namespace rtl;

namespace {

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

TFolderListing readListing(const QString& folder)
{
    TFolderListing listing;
    if (folder.isEmpty())
        return listing;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(EncodeFileName(folder).constData()));
    if (!dir)
        return listing; // vanished or unreadable: nothing to list
    const int fd = dirfd(dir.get());
    TNameSorter files;
    std::vector<TFileMask::TNameTail> tails;
    TNameSorter folders;
    while (const dirent* entry = readdir(dir.get())) {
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
            tails.push_back(TFileMask::TailOf(name));
            files.Add(std::move(name));
        } else if (folder)
            folders.Add(DecodeFileName(raw));
        // devices, FIFOs, sockets and links that lead nowhere are neither
    }
    std::vector<qsizetype> order;
    listing.Files = files.TakeSorted(&order);
    // The tails into the names' order, in place: place k takes the tail added at order[k].
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        const TFileMask::TNameTail first = tails[start];
        std::size_t k = start;
        for (;;) {
            placed[k] = true;
            const auto from = static_cast<std::size_t>(order[k]);
            if (from == start) {
                tails[k] = first;
                break;
            }
            tails[k] = tails[from];
            k = from;
        }
    }
    listing.FileTails = std::make_shared<const std::vector<TFileMask::TNameTail>>(std::move(tails));
    listing.Folders = folders.TakeSorted();
    return listing;
}

struct TTurnListing {
    QMutex Lock;
    QString Folder;
    TFolderListing Listing;
    bool Valid = false;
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
    const std::vector<TFileMask::TNameTail>* tails = listing.FileTails.get();
    if (tails && static_cast<qsizetype>(tails->size()) != names.size())
        tails = nullptr;
    const auto matches = [&](qsizetype i) {
        const int byTail = tails ? mask.MatchesTail((*tails)[static_cast<std::size_t>(i)]) : -1;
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
