/*
 * Gives the fixed items first, unfiltered, then the open folder's entries in readdir order,
 * filtered by the SHCONTF flags. Next builds lists from NextView's views and skips any that
 * MakeItemIdList refuses. The directory handle is closed once readdir reports the end, so the
 * destructor closes it only when enumeration stopped early.
 */
#include "shell/ShellEnumIdList.h"

#include "shell/ShellConstants.h"

#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

TEnumIdList::TEnumIdList(std::vector<TShellItem> fixedItems, void* dir, std::uint32_t flags)
    : FFixed(std::move(fixedItems))
    , FDir(dir)
    , FFlags(flags)
{
}

TEnumIdList::~TEnumIdList()
{
    // Null once NextView has closed the handle at the end, so it is never closed twice.
    if (FDir)
        ::closedir(static_cast<DIR*>(FDir));
}

TIdListPtr TEnumIdList::Next()
{
    TShellItemView view;
    // An item with no list is skipped rather than ending the enumeration.
    while (NextView(view))
        if (TIdListPtr list = MakeItemIdList(view))
            return list;
    return nullptr;
}

bool TEnumIdList::NextView(TShellItemView& view)
{
    if (FFixedAt < FFixed.size()) {
        const TShellItem& item = FFixed[FFixedAt++];
        view = {item.kind, item.type, item.target, item.data};
        return true;
    }
    if (!FDir)
        return false;
    DIR* dir = static_cast<DIR*>(FDir);
    const bool wantFolders = FFlags & SHCONTF_FOLDERS;
    const bool wantOthers = FFlags & SHCONTF_NONFOLDERS;
    const bool wantHidden = FFlags & SHCONTF_INCLUDEHIDDEN;
    for (;;) {
        const dirent* e = ::readdir(dir);
        if (!e) {
            ::closedir(dir);
            // Cleared so later calls return false at once and the destructor does not close it
            // again.
            FDir = nullptr;
            return false;
        }
        const char* name = e->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (name[0] == '.' && !wantHidden)
            continue;
        TShellItemView item;
        item.kind = TShellItemKind::Entry;
        struct stat st { };
        switch (e->d_type) {
        case DT_REG: item.type = TEntryType::File; break;
        case DT_DIR: item.type = TEntryType::Folder; break;
        case DT_LNK: item.type = TEntryType::Link; break;
        case DT_FIFO: item.type = TEntryType::Fifo; break;
        case DT_SOCK: item.type = TEntryType::Socket; break;
        case DT_CHR: item.type = TEntryType::CharDevice; break;
        case DT_BLK: item.type = TEntryType::BlockDevice; break;
        default: // the file system does not say: ask it
            // Not following links, so a link is typed Link rather than as its target.
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone while we read
            item.type = EntryTypeOfMode(st.st_mode);
            break;
        }
        // Only a link's target differs from its type: what it points to, or Missing when it
        // dangles.
        item.target = item.type;
        if (item.type == TEntryType::Link)
            item.target
                = ::fstatat(::dirfd(dir), name, &st, 0) == 0 ? EntryTypeOfMode(st.st_mode) : TEntryType::Missing;
        const bool isFolder = item.target == TEntryType::Folder;
        // Filtering on the target, so a link to a folder counts as a folder.
        if (isFolder ? !wantFolders : !wantOthers)
            continue;
        // Points into readdir's buffer, which the next readdir may overwrite.
        item.data = QByteArrayView(name, static_cast<qsizetype>(std::strlen(name)));
        view = item;
        return true;
    }
}
