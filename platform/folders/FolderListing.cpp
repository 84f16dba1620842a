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
        if (file)
            files.Add(DecodeFileName(raw));
        else if (folder)
            folders.Add(DecodeFileName(raw));
        // devices, FIFOs, sockets and links that lead nowhere are neither
    }
    listing.Files = files.TakeSorted();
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
