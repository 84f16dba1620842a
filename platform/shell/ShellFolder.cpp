/*
 * Implements the folders of the shell namespace and its entry points. A TShellFolder holds the
 * object it stands for (FSelf) and its own absolute list bytes (FAbsolute). Binding resolves a
 * relative list against FSelf and builds the child's absolute bytes by splicing the relative list
 * in before the parent's terminator. Enumeration pairs a vector of virtual items with an open
 * directory stream, both handed to TEnumIdList. Parsing looks up a path on disk part by part, and
 * MakeIdList joins the resulting items into one list; every query resolves its list afresh.
 */
#include "shell/ShellFolder.h"
#include "rtl/FileNames.h"

#include "shell/ShellImageList.h"
#include "shell/Volumes.h"

#include <QDir>
#include <QFile>

#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rtl;

namespace {

bool IsDirectory(const QByteArray& path)
{
    struct stat st { };
    // stat follows symbolic links, so a link to a directory counts as a directory.
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Binding answers for the folder as it is now, not as the item remembers it.
bool CanBind(const TShellObject& object)
{
    // Desktop and Computer always bind; Network and Volume bind only while ObjectExists says so;
    // the file-system kinds need a folder item that is still a directory on disk.
    switch (object.kind) {
    case TObjectKind::Desktop:
    case TObjectKind::Computer: return true;
    case TObjectKind::Network:
    case TObjectKind::Volume: return ObjectExists(object);
    case TObjectKind::Documents:
    case TObjectKind::Home:
    case TObjectKind::Entry: return object.IsFolder() && IsDirectory(object.path);
    }
    // Reached only for a kind value outside the cases above.
    return false;
}

void* OpenFolder(const QByteArray& path)
{
    // O_DIRECTORY makes the open fail on anything but a directory; O_CLOEXEC keeps the descriptor
    // out of child processes.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    DIR* dir = ::fdopendir(fd);
    // When fdopendir fails, the descriptor is still open and must be closed here; on success the
    // DIR stream holds it.
    if (!dir)
        ::close(fd);
    return dir;
}

TShellItem VirtualItem(TShellItemKind kind, const QByteArray& data = {})
{
    TShellItem item;
    item.kind = kind;
    // Virtual items are always folders: both type and target are Folder.
    item.type = item.target = TEntryType::Folder;
    item.data = data;
    return item;
}

std::vector<TShellItem> VolumeItems(const QList<TVolume>& volumes)
{
    std::vector<TShellItem> items;
    for (const TVolume& v : volumes)
        items.push_back(VirtualItem(TShellItemKind::Volume, EncodeFileName(v.mountPoint)));
    return items;
}

TIdListPtr MakeIdList(const std::vector<TShellItem>& items)
{
    QByteArray bytes;
    for (const TShellItem& item : items) {
        // A failing item makes the whole result nullptr, never a shortened list.
        TIdListPtr one = MakeItemIdList(item);
        if (!one)
            return nullptr;
        // chopped(2) drops each one-item list's terminator so the items run on; the single closing
        // terminator is added after the loop.
        bytes += IdListBytes(one.get()).chopped(2);
    }
    bytes += QByteArray(2, '\0');
    // IdListFromBytes checks the joined bytes and copies them into a block from the shell
    // allocator.
    return IdListFromBytes(bytes);
}

// The entries of a relative path below a folder, each looked up on disk.
bool AppendEntries(QByteArray folder, const QString& relative, std::vector<TShellItem>& items)
{
    // SkipEmptyParts reads "a//b/" as "a/b"; an empty relative path adds no items and succeeds.
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QByteArray name = EncodeFileName(part);
        // Each part is looked up in the folder reached so far, so the first missing part fails the
        // whole path.
        const std::optional<TShellItem> item = EntryItemForPath(folder, name);
        if (!item)
            return false;
        items.push_back(*item);
        folder = JoinPath(folder, name);
    }
    return true;
}

bool IsAtOrBelow(const QString& path, const QString& folder)
{
    // The root mount holds every absolute path.
    if (folder == u"/")
        return path.startsWith(u'/');
    // The slash check keeps "/mnt/data2" out of "/mnt/data"; the at() call is in range because the
    // path starts with the folder and is not equal to it, so it is longer.
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == u'/');
}

} // namespace

TShellFolder::TShellFolder(TShellObject self, QByteArray absolute)
    : FSelf(std::move(self))
    , FAbsolute(std::move(absolute))
{
    // Runs once per folder object, so the mount points it learns are those present when the folder
    // was bound.
    LearnChildMounts(FSelf);
}

std::unique_ptr<TShellFolder> TShellFolder::BindToObject(PCItemIdList relative) const
{
    std::optional<TShellObject> object = Resolve(FSelf, relative);
    if (!object || !CanBind(*object))
        return nullptr;
    // Parent bytes without their terminator, then the relative list with its own. For the Desktop,
    // FAbsolute is just the two-byte terminator, so a child's absolute list equals its relative
    // one.
    QByteArray absolute = FAbsolute.chopped(2) + IdListBytes(relative);
    return std::unique_ptr<TShellFolder>(new TShellFolder(std::move(*object), std::move(absolute)));
}

std::unique_ptr<TEnumIdList> TShellFolder::EnumObjects(std::uint32_t flags) const
{
    std::vector<TShellItem> fixed;
    void* dir = nullptr;
    // The flag gates only the virtual items here; the directory stream is filtered by TEnumIdList
    // using the same flags.
    const bool folders = flags & SHCONTF_FOLDERS;
    switch (FSelf.kind) {
    case TObjectKind::Desktop:
        if (folders) {
            if (DocumentsFolderExists())
                fixed.push_back(VirtualItem(TShellItemKind::Documents, EncodeFileName(DocumentsFolderPath())));
            fixed.push_back(VirtualItem(TShellItemKind::Computer));
            if (!NetworkVolumes().isEmpty())
                fixed.push_back(VirtualItem(TShellItemKind::Network));
        }
        // A null stream here is allowed, and the Desktop then lists only its virtual items.
        dir = OpenFolder(FSelf.path); // a desktop without its folder still has the virtual items
        break;
    case TObjectKind::Computer:
        // Computer and Network have no directory; without SHCONTF_FOLDERS they list nothing.
        if (folders)
            fixed = VolumeItems(LocalVolumes());
        break;
    case TObjectKind::Network:
        if (folders)
            fixed = VolumeItems(NetworkVolumes());
        break;
    case TObjectKind::Documents:
    case TObjectKind::Home:
    case TObjectKind::Volume:
    case TObjectKind::Entry:
        dir = OpenFolder(FSelf.path);
        // A file-system folder whose directory cannot be opened gives no enumerator at all.
        if (!dir)
            return nullptr;
        break;
    }
    // The stream may be null for the virtual folders and the Desktop.
    return std::unique_ptr<TEnumIdList>(new TEnumIdList(std::move(fixed), dir, flags));
}

std::optional<QString> TShellFolder::GetDisplayNameOf(PCItemIdList relative, std::uint32_t flags) const
{
    const std::optional<TShellObject> object = Resolve(FSelf, relative);
    if (!object)
        return std::nullopt;
    return ObjectDisplayName(*object, flags);
}

std::uint32_t TShellFolder::GetAttributesOf(PCItemIdList relative, std::uint32_t requested) const
{
    const std::optional<TShellObject> object = Resolve(FSelf, relative);
    return object ? ObjectAttributes(*object, requested) : 0;
}

std::optional<int> TShellFolder::GetIconOf(PCItemIdList relative, bool open) const
{
    const std::optional<TShellObject> object = Resolve(FSelf, relative);
    if (!object)
        return std::nullopt;
    return SystemImageList().IndexOf(ObjectIconKey(*object, open));
}

std::optional<TFindData> TShellFolder::GetFindData(PCItemIdList relative) const
{
    const std::optional<TShellObject> object = Resolve(FSelf, relative);
    // Virtual folders have no path to stat, so they give no find data.
    if (!object || !object->IsFileSystem() || object->path.isEmpty())
        return std::nullopt;
    struct stat st { };
    // stat first, so a link reports what it points at; lstat is the fallback so a dangling link
    // reports itself.
    if (::stat(object->path.constData(), &st) != 0 && ::lstat(object->path.constData(), &st) != 0)
        return std::nullopt;
    TFindData data;
    const bool folder = S_ISDIR(st.st_mode);
    if (folder)
        data.attributes |= FILE_ATTRIBUTE_DIRECTORY;
    // The hidden bit is set only for entries, by a leading dot in the name.
    if (object->kind == TObjectKind::Entry && object->name.startsWith('.'))
        data.attributes |= FILE_ATTRIBUTE_HIDDEN;
    if (object->system)
        data.attributes |= FILE_ATTRIBUTE_SYSTEM;
    if (::access(object->path.constData(), W_OK) != 0)
        data.attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL is used only when no other bit was set.
    if (data.attributes == 0)
        data.attributes = FILE_ATTRIBUTE_NORMAL;
    // A folder's own byte count (4096 on most file systems) is no size a person means.
    data.size = folder ? 0 : static_cast<std::int64_t>(st.st_size);
    // In UTC: the conversion to local time (glibc's tzset) is left to whoever shows the time.
    data.lastWriteTime = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, Qt::UTC);
    data.fileName = ObjectDisplayName(*object, SHGDN_FORPARSING | SHGDN_INFOLDER);
    return data;
}

TIdListPtr TShellFolder::ParseDisplayName(const QString& name) const
{
    std::vector<TShellItem> items;
    if (FSelf.kind == TObjectKind::Desktop) {
        // The Desktop parses only absolute paths.
        if (!name.startsWith(u'/'))
            return nullptr;
        const QString path = QDir::cleanPath(name);
        // The volume holding the path among those the namespace shows; "/" holds every path.
        TVolume best;
        bool network = false;
        // The system drive root is the starting best match; a volume replaces it only when it
        // holds the path and its mount point is strictly longer.
        best.mountPoint = SystemDriveRoot();
        // Local volumes are checked before network ones, so on equal mount-point lengths the local
        // one stays.
        for (const QList<TVolume>& list : {LocalVolumes(), NetworkVolumes()})
            for (const TVolume& v : list)
                if (IsAtOrBelow(path, v.mountPoint) && v.mountPoint.size() > best.mountPoint.size()) {
                    best = v;
                    network = v.network;
                }
        // Example: "/mnt/share/x" with a network volume at "/mnt/share" gives Network, Volume
        // "/mnt/share", then the entry "x".
        items.push_back(VirtualItem(network ? TShellItemKind::Network : TShellItemKind::Computer));
        items.push_back(VirtualItem(TShellItemKind::Volume, EncodeFileName(best.mountPoint)));
        // The rest after the mount point is walked on disk: "/x" here, or "mnt/..." below a root
        // mount of "/".
        if (!AppendEntries(EncodeFileName(best.mountPoint), path.mid(best.mountPoint.size()), items))
            return nullptr;
        return MakeIdList(items);
    }
    // Computer and Network have no path to parse below.
    if (!FSelf.IsFileSystem() || FSelf.path.isEmpty())
        return nullptr;
    QString relative = name;
    // An absolute name must lie at or below this folder, and its rest is then taken as relative.
    if (name.startsWith(u'/')) {
        const QString path = QDir::cleanPath(name);
        const QString self = FSelf.Path();
        if (!IsAtOrBelow(path, self))
            return nullptr;
        relative = path.mid(self.size());
    }
    // Relative names are not cleaned, so a ".." part is refused and a parsed list stays inside
    // this folder.
    if (relative.split(u'/', Qt::SkipEmptyParts).contains(QStringLiteral("..")))
        return nullptr;
    if (!AppendEntries(FSelf.path, relative, items))
        return nullptr;
    return MakeIdList(items);
}

std::unique_ptr<TShellFolder> SHGetDesktopFolder()
{
    // The Desktop's absolute list is the empty list: two zero bytes.
    return std::unique_ptr<TShellFolder>(new TShellFolder(DesktopObject(), QByteArray(2, '\0')));
}

TIdListPtr SHGetSpecialFolderLocation(int csidl)
{
    switch (csidl) {
    // A zero-filled two-byte block reads as the empty list, which names the Desktop.
    case CSIDL_DESKTOP: return AllocIdList(2);
    case CSIDL_PERSONAL:
        if (!DocumentsFolderExists())
            return nullptr;
        // A one-item list under the Desktop is already absolute.
        return MakeIdList({VirtualItem(TShellItemKind::Documents, EncodeFileName(DocumentsFolderPath()))});
    case CSIDL_PROFILE:
        if (!HomeFolderExists())
            return nullptr;
        return MakeIdList({VirtualItem(TShellItemKind::Home, EncodeFileName(HomeFolderPath()))});
    case CSIDL_DRIVES: return MakeIdList({VirtualItem(TShellItemKind::Computer)});
    case CSIDL_NETWORK:
        if (NetworkVolumes().isEmpty())
            return nullptr;
        return MakeIdList({VirtualItem(TShellItemKind::Network)});
    // Parsed from the Desktop, so the list runs through Computer or Network and a volume.
    case CSIDL_DESKTOPDIRECTORY: return SHGetDesktopFolder()->ParseDisplayName(DesktopFolderPath());
    default: return nullptr;
    }
}

QString SHGetPathFromIDList(PCItemIdList absolute)
{
    const std::optional<TShellObject> object = Resolve(DesktopObject(), absolute);
    // Virtual folders and lists that do not resolve give an empty path.
    if (!object || !object->IsFileSystem())
        return {};
    return object->Path();
}
