/*
 * Walks a folder tree depth-first, handing each entry to OnEntry and descending into the
 * sub-folders it may enter. FPath holds the encoded path of the folder being read; each level
 * appends to it and truncates it back. FChain holds the device and inode of every folder on the
 * current path, so a folder met again as its own descendant is not walked twice. OnFolderDone runs
 * after a folder's entries and before its sub-folders, and returning false stops the walk; the
 * result is false only then.
 */
#include "FileSearch.h"
#include "FileNames.h"

#include "FolderNames.h"
#include "Volumes.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

} // namespace

bool TFileSearch::Walk(const QString& startFolder)
{
    const QString start = AbsoluteFolderPath(startFolder);
    if (start.isEmpty())
        return true;
    FPath = EncodeFileName(start);
    if (!FPath.endsWith('/'))
        FPath.append('/');
    FChain.clear();
    if (IsPseudoFileSystemPath(start))
        return true; // a system folder is never walked, not even when asked to start there
    return WalkFolder();
}

bool TFileSearch::WalkFolder()
{
    const QString folder = DecodeFileName(FPath);
    std::vector<QByteArray> subFolders;
    // The handle is scoped to this block, so it closes before the sub-folders are walked and at
    // most one folder is open at a time.
    if (const std::unique_ptr<DIR, DirCloser> dir(opendir(FPath.constData())); dir) {
        const int fd = dirfd(dir.get());
        struct stat self { };
        if (fstat(fd, &self) == 0) {
            const std::pair<unsigned long long, unsigned long long> id {self.st_dev, self.st_ino};
            if (std::find(FChain.begin(), FChain.end(), id) != FChain.end())
                return true; // this folder is its own ancestor: walking it again never ends
            FChain.push_back(id);
        } else {
            // A placeholder keeps FChain balanced with the pop_back at the end.
            FChain.emplace_back(0, 0);
        }
        while (const dirent* raw = readdir(dir.get())) {
            const char* name = raw->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            TWalkEntry entry;
            entry.Name = DecodeFileName(name);
            entry.IsHidden = name[0] == '.';
            unsigned char type = raw->d_type;
            struct stat st { };
            // AT_SYMLINK_NOFOLLOW keeps a link reported as a link rather than as its target.
            if (type == DT_UNKNOWN && fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                type = S_ISDIR(st.st_mode) ? DT_DIR
                    : S_ISREG(st.st_mode)  ? DT_REG
                    : S_ISLNK(st.st_mode)  ? DT_LNK
                                           : DT_FIFO; // any other kind: a system entry
            }
            if (type == DT_LNK) {
                entry.IsSymlink = true;
                // A link takes the kind of what it leads to; a dangling link is a plain entry.
                if (fstatat(fd, name, &st, 0) == 0) {
                    entry.IsFolder = S_ISDIR(st.st_mode);
                    entry.IsSystem = !S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode);
                }
            } else if (type == DT_DIR) {
                entry.IsFolder = true;
                // The child's full path is built in place for the pseudo-file-system check, then
                // cut back.
                const qsizetype keep = FPath.size();
                FPath.append(name);
                entry.IsSystem = IsPseudoFileSystemPath(DecodeFileName(FPath));
                FPath.truncate(keep);
            } else {
                // DT_UNKNOWN survives only when fstatat failed.
                entry.IsSystem = type != DT_REG && type != DT_UNKNOWN; // unknown: it vanished
            }
            if (OnEntry)
                OnEntry(folder, entry);
            // Links and system folders are never entered; without EnterFolder, hidden folders are
            // skipped.
            if (entry.IsFolder && !entry.IsSymlink && !entry.IsSystem
                && (EnterFolder ? EnterFolder(folder, entry) : !entry.IsHidden))
                subFolders.emplace_back(name);
        }
    } else {
        FChain.emplace_back(0, 0); // unreadable: no entries, but the walk still asks to go on
    }

    bool goOn = !OnFolderDone || OnFolderDone(folder);
    const qsizetype length = FPath.size();
    for (const QByteArray& name : subFolders) {
        if (!goOn)
            break;
        FPath.append(name).append('/');
        goOn = WalkFolder();
        FPath.truncate(length);
    }
    // Removes this folder's entry, real or placeholder.
    FChain.pop_back();
    return goOn;
}
