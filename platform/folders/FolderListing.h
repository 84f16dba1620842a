#pragma once
// One read of a folder for the folder controls: the names of its ordinary files and of its
// sub-folders, each sorted by SortNamesIgnoringCase. Left out are hidden names (beginning with
// "."), and anything that is neither a regular file nor a folder; a symbolic link counts as
// what it leads to, and a link that leads nowhere is left out. A folder that cannot be read,
// or that has vanished, gives empty lists.
//
// A listing read on the window thread is shared by every later request for the same folder
// until that thread next handles its events (a listing read before the application object
// exists, until its first turn of events): the file list, the folder list and the first page
// that one window's set-up or one handler asks for read the folder once. fresh reads again.
// On other threads every request reads.

#include "folders/FileMask.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct TFolderListing {
    QStringList Files;
    QStringList Folders;
    // Beside each of Files, its end as TFileMask::TailOf gives it (its 8 bytes as a number),
    // taken as the folder was read: a type mask then filters a million names without visiting
    // them again.
    std::shared_ptr<const std::vector<quint64>> FileTails;
};

// The files of the listing that match mask, in the listing's order.
QStringList MatchingFiles(const TFolderListing& listing, const TFileMask& mask);

TFolderListing ReadFolderListing(const QString& folder, bool fresh = false);

// Begins reading folder for the window thread's next ReadFolderListing: a program reads its
// first folder while Qt and its window start. A small folder is read at once (true: the
// listing is there, for this turn as ReadFolderListing's own); a large one on a thread of its
// own (false), which the next request waits for: for this folder it is that request's listing,
// fresh or not; another folder's request lets it go. On the window thread, or before the
// application object exists; elsewhere nothing is shared, and it does nothing (true).
bool ReadFolderListingAhead(const QString& folder);
