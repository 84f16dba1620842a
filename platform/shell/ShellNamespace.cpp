/*
 * Turns identifier-list items into namespace objects and answers the shell's questions about them.
 * An item is a byte block made by MakeItemIdList and parsed by ReadItem; Resolve walks a relative
 * list one item at a time, and ResolveChild checks that each item may lie in its parent before it
 * builds the child. The Object* functions then give attributes, names, icon keys and type names
 * from the resolved object, going to disk only for the bits that need it. Special-folder paths
 * come from QStandardPaths unless a test fixture was set for that CSIDL; one mutex guards both the
 * fixtures and the QStandardPaths calls.
 */
#include "shell/ShellNamespace.h"
#include "rtl/FileNames.h"

#include "shell/ShellConstants.h"
#include "shell/ShellFolder.h"
#include "shell/Volumes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rtl;

namespace {

// Each item starts with a 16-bit little-endian byte count that includes itself, then one byte each
// for kind, type and target, then the kind's data bytes.
constexpr int kItemHeader = 2 + 3; // byte count, kind, type, target
// The largest count the 16-bit field can hold; MakeItemIdList refuses items whose header plus data
// would go past it.
constexpr int kMaxItemBytes = 0xFFFF;

// A function-local static, so it is built on first use and shared by LocatedPath,
// LocationDisplayName and SetSpecialFolderFixture.
std::mutex& FixtureMutex()
{
    static std::mutex m;
    return m;
}

// Maps a CSIDL number to the path that replaces the QStandardPaths answer. Read and written only
// while FixtureMutex is held.
QHash<int, QString>& Fixtures()
{
    static QHash<int, QString> fixtures;
    return fixtures;
}

// QStandardPaths reads the environment and user-dirs.dirs; callers on several threads go through
// one lock so nothing about its reentrancy is assumed.
QString LocatedPath(int csidl, QStandardPaths::StandardLocation location)
{
    std::lock_guard lock(FixtureMutex());
    // A fixture wins over the real location; with none set, the writable location is returned and
    // may be empty.
    const auto fixture = Fixtures().constFind(csidl);
    if (fixture != Fixtures().cend())
        return *fixture;
    return QStandardPaths::writableLocation(location);
}

QString LocationDisplayName(QStandardPaths::StandardLocation location)
{
    std::lock_guard lock(FixtureMutex());
    return QStandardPaths::displayName(location);
}

bool IsValidEntryName(const QByteArray& name)
{
    // Rejects anything that could name a different file than one entry of the folder: "", ".",
    // "..", a '/' that would step into a sub-path, and a NUL that would cut the C string short.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// A path is accepted only if cleaning leaves it unchanged. For example, "/a/../b" cleans to "/b"
// and "/a/" to "/a", so both are refused, while "/a/b" passes.
bool IsCleanAbsolute(const QByteArray& path)
{
    if (!path.startsWith('/') || path.contains('\0'))
        return false;
    const QString decoded = DecodeFileName(path);
    return QDir::cleanPath(decoded) == decoded;
}

bool IsDirectory(const QByteArray& path)
{
    struct stat st { };
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsPlainType(TEntryType t)
{
    return t == TEntryType::File || t == TEntryType::Folder;
}

// Returns nothing when the item cannot lie in this parent. An entry needs a file-system folder
// with a path. Documents and Home need the Desktop. Computer and Network need the Desktop and no
// data. A volume needs Computer or Network.
std::optional<TShellObject> ResolveChild(const TShellObject& parent, const TShellItem& item)
{
    TShellObject child;
    switch (item.kind) {
    case TShellItemKind::Entry: {
        if (!parent.IsFileSystem() || !parent.IsFolder() || parent.path.isEmpty() || !IsValidEntryName(item.data))
            return std::nullopt;
        child.kind = TObjectKind::Entry;
        child.name = item.data;
        child.path = JoinPath(parent.path, item.data);
        child.type = item.type;
        child.target = item.target;
        // An item made without types, such as one built from a name alone, is typed from disk at
        // this point; a path lstat cannot reach stays Unknown.
        if (child.type == TEntryType::Unknown)
            ClassifyPath(child.path, child.type, child.target);
        child.onNetwork = parent.onNetwork;
        // Devices, FIFOs and sockets are system objects, as is a pseudo file system's mount
        // point and everything inside a system folder. A dangling link is an ordinary file.
        child.system = parent.system || !(IsPlainType(child.target) || child.target == TEntryType::Missing);
        if (child.type == TEntryType::Folder) {
            // With a bound folder's childMounts, the mount kind is looked up by name in that one
            // table. Without it, each folder entry asks IsPseudoMountPoint and IsNetworkMountPoint
            // itself.
            if (parent.childMounts) {
                const std::uint8_t mount = parent.childMounts->value(child.name, 0);
                child.system = child.system || (mount & kMountPseudo);
                child.shareMount = mount & kMountNetwork;
            } else {
                child.system = child.system || IsPseudoMountPoint(child.Path());
                child.shareMount = IsNetworkMountPoint(child.Path());
            }
            // Once an entry is a share's mount point, it and everything resolved below it count as
            // on the network, because onNetwork is copied from parent to child.
            child.onNetwork = child.onNetwork || child.shareMount;
        }
        return child;
    }
    case TShellItemKind::Documents:
    case TShellItemKind::Home:
        if (parent.kind != TObjectKind::Desktop || !IsCleanAbsolute(item.data))
            return std::nullopt;
        child.kind = item.kind == TShellItemKind::Home ? TObjectKind::Home : TObjectKind::Documents;
        child.path = item.data;
        child.system = IsPseudoFileSystemPath(child.Path());
        return child;
    case TShellItemKind::Computer:
    case TShellItemKind::Network:
        if (parent.kind != TObjectKind::Desktop || !item.data.isEmpty())
            return std::nullopt;
        child.kind = item.kind == TShellItemKind::Computer ? TObjectKind::Computer : TObjectKind::Network;
        return child;
    case TShellItemKind::Volume:
        if ((parent.kind != TObjectKind::Computer && parent.kind != TObjectKind::Network)
            || !IsCleanAbsolute(item.data))
            return std::nullopt;
        child.kind = TObjectKind::Volume;
        child.path = item.data;
        // Whether a volume is a network one depends only on which parent it was resolved under.
        child.networkVolume = parent.kind == TObjectKind::Network;
        child.onNetwork = child.networkVolume;
        // Network volumes are never marked system, so their paths are not tested here.
        child.system = !child.networkVolume && IsPseudoFileSystemPath(child.Path());
        return child;
    }
    return std::nullopt;
}

const TVolume* FindVolume(const QList<TVolume>& volumes, const QString& mountPoint)
{
    for (const TVolume& v : volumes)
        if (v.mountPoint == mountPoint)
            return &v;
    return nullptr;
}

// The database is a function-local static shared by every call.
QString MimeKeyForName(const QByteArray& name)
{
    // Matching by name only: an icon never costs a read of the file.
    static const QMimeDatabase db;
    return QStringLiteral("mime:") + db.mimeTypeForFile(DecodeFileName(name), QMimeDatabase::MatchExtension).name();
}

QString MimeKeyForType(TEntryType t)
{
    switch (t) {
    case TEntryType::Fifo: return QStringLiteral("mime:inode/fifo");
    case TEntryType::Socket: return QStringLiteral("mime:inode/socket");
    case TEntryType::CharDevice: return QStringLiteral("mime:inode/chardevice");
    case TEntryType::BlockDevice: return QStringLiteral("mime:inode/blockdevice");
    case TEntryType::Missing: return QStringLiteral("mime:inode/symlink");
    default: return QStringLiteral("mime:application/octet-stream");
    }
}

// A link to a file takes the icon of what it points at ("notes" -> "notes.txt" is text); the
// link itself is read, never the file.
QByteArray LinkTargetName(const TShellObject& link)
{
    // readlink does not add a terminator, so the byte count n is used directly.
    char target[4096];
    const ssize_t n = ::readlink(link.path.constData(), target, sizeof target);
    // A failed read, an empty target, or a target that may have been cut off at the buffer size
    // all fall back to the link's own name.
    if (n <= 0 || n == static_cast<ssize_t>(sizeof target))
        return link.name;
    const QByteArray path(target, n);
    // Only the last path component counts. A target ending in '/' gives an empty name, and the
    // link's name is used instead.
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    return name.isEmpty() ? link.name : name;
}

} // namespace

void SetSpecialFolderFixture(int csidl, const QString& path)
{
    std::lock_guard lock(FixtureMutex());
    // An empty path removes the fixture, so the QStandardPaths location is used again.
    if (path.isEmpty())
        Fixtures().remove(csidl);
    else
        Fixtures().insert(csidl, path);
}

TIdListPtr MakeItemIdList(const TShellItem& item)
{
    return MakeItemIdList(TShellItemView {item.kind, item.type, item.target, item.data});
}

TIdListPtr MakeItemIdList(const TShellItemView& item)
{
    // For example, an entry named "a.txt" (5 bytes) gives cb = 10, written as the bytes 0x0A 0x00.
    // The allocation is 12 bytes: cb + 2 makes room after the item for the list's end.
    const qsizetype cb = kItemHeader + item.data.size();
    if (cb > kMaxItemBytes)
        return nullptr;
    TIdListPtr list = AllocIdList(static_cast<std::size_t>(cb + 2));
    if (!list)
        return nullptr;
    auto* p = reinterpret_cast<unsigned char*>(list.get());
    const std::uint16_t count = qToLittleEndian(static_cast<std::uint16_t>(cb));
    std::memcpy(p, &count, 2);
    p[2] = static_cast<unsigned char>(item.kind);
    p[3] = static_cast<unsigned char>(item.type);
    p[4] = static_cast<unsigned char>(item.target);
    // Only the data is copied here; the header bytes above are always written.
    if (!item.data.isEmpty())
        std::memcpy(p + kItemHeader, item.data.constData(), static_cast<std::size_t>(item.data.size()));
    return list;
}

std::optional<TShellItem> ReadItem(PCItemIdList list)
{
    // An item shorter than the header cannot be one of ours. A count of exactly 5 is a valid item
    // with empty data, as Computer and Network use.
    const int cb = ItemByteCount(list);
    if (cb < kItemHeader)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(list);
    // The kind must lie between Entry and Home, and both types must be no higher than Missing, so
    // every byte converts to an enum value this file handles.
    if (p[2] < static_cast<unsigned char>(TShellItemKind::Entry)
        || p[2] > static_cast<unsigned char>(TShellItemKind::Home)
        || p[3] > static_cast<unsigned char>(TEntryType::Missing)
        || p[4] > static_cast<unsigned char>(TEntryType::Missing))
        return std::nullopt;
    TShellItem item;
    item.kind = static_cast<TShellItemKind>(p[2]);
    item.type = static_cast<TEntryType>(p[3]);
    item.target = static_cast<TEntryType>(p[4]);
    // The data is copied out, so the item stays valid after the list is freed.
    item.data = QByteArray(reinterpret_cast<const char*>(p + kItemHeader), cb - kItemHeader);
    return item;
}

std::optional<QString> ReadEntryName(PCItemIdList list)
{
    const int cb = ItemByteCount(list);
    // Unlike ReadItem, this needs at least one data byte, because an entry's name cannot be empty.
    if (cb <= kItemHeader)
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(list);
    if (p[2] != static_cast<unsigned char>(TShellItemKind::Entry)
        || p[3] > static_cast<unsigned char>(TEntryType::Missing)
        || p[4] > static_cast<unsigned char>(TEntryType::Missing))
        return std::nullopt;
    // A view, not a copy: the name is checked in place and decoded straight from the list's bytes.
    const QByteArrayView name(reinterpret_cast<const char*>(p + kItemHeader), cb - kItemHeader);
    if (name == "." || name == ".." || name.contains('/') || name.contains('\0'))
        return std::nullopt;
    return DecodeFileName(name.data(), name.size());
}

QString TShellObject::Path() const
{
    return DecodeFileName(path);
}

void LearnChildMounts(TShellObject& folder)
{
    if (!folder.IsFileSystem() || folder.path.isEmpty()) {
        folder.childMounts.reset();
        return;
    }
    // A new table is built and then swapped in, so objects that still share the old table keep a
    // complete one.
    auto mounts = std::make_shared<QHash<QByteArray, std::uint8_t>>();
    const QHash<QString, TMountPointKind> inside = MountPointsInside(folder.Path());
    for (auto it = inside.cbegin(); it != inside.cend(); ++it)
        mounts->insert(EncodeFileName(it.key()), (it->pseudo ? kMountPseudo : 0) | (it->network ? kMountNetwork : 0));
    folder.childMounts = std::move(mounts);
}

TShellObject DesktopObject()
{
    TShellObject desktop;
    desktop.kind = TObjectKind::Desktop;
    desktop.path = EncodeFileName(DesktopFolderPath());
    desktop.system = IsPseudoFileSystemPath(desktop.Path());
    return desktop;
}

std::optional<TShellObject> Resolve(const TShellObject& base, PCItemIdList relative)
{
    if (!relative)
        return std::nullopt;
    // The base is read, not copied, until the first step: many threads resolve items of one
    // folder at once, and copying it would make them all count references on the same data.
    std::optional<TShellObject> current;
    // Each step resolves against the object the previous step produced, so a list Computer /
    // Volume / Entry must come in that order. One bad item fails the whole list.
    for (PCItemIdList at = relative; !IsEmptyIdList(at); at = NextItem(at)) {
        const std::optional<TShellItem> item = ReadItem(at);
        if (!item)
            return std::nullopt;
        std::optional<TShellObject> child = ResolveChild(current ? *current : base, *item);
        if (!child)
            return std::nullopt;
        current = std::move(child);
    }
    // An empty list names the base itself, which is copied only at this point.
    return current ? std::move(current) : std::optional<TShellObject>(base);
}

std::optional<TShellItem> EntryItemForPath(const QByteArray& folderPath, const QByteArray& name)
{
    if (!IsValidEntryName(name))
        return std::nullopt;
    TShellItem item;
    item.kind = TShellItemKind::Entry;
    item.data = name;
    // The types come from lstat, plus stat for a link. A name that does not exist gives Unknown
    // and no item.
    ClassifyPath(JoinPath(folderPath, name), item.type, item.target);
    if (item.type == TEntryType::Unknown)
        return std::nullopt;
    return item;
}

TEntryType EntryTypeOfMode(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return TEntryType::File;
    case S_IFDIR: return TEntryType::Folder;
    case S_IFLNK: return TEntryType::Link;
    case S_IFIFO: return TEntryType::Fifo;
    case S_IFSOCK: return TEntryType::Socket;
    case S_IFCHR: return TEntryType::CharDevice;
    case S_IFBLK: return TEntryType::BlockDevice;
    default: return TEntryType::Unknown;
    }
}

void ClassifyPath(const QByteArray& path, TEntryType& type, TEntryType& target)
{
    struct stat st { };
    // lstat does not follow links, so a link is typed as Link here and its target is typed
    // separately below.
    if (::lstat(path.constData(), &st) != 0) {
        type = target = TEntryType::Unknown;
        return;
    }
    type = EntryTypeOfMode(st.st_mode);
    target = type;
    if (type == TEntryType::Link)
        target = ::stat(path.constData(), &st) == 0 ? EntryTypeOfMode(st.st_mode) : TEntryType::Missing;
}

bool ObjectExists(const TShellObject& object)
{
    switch (object.kind) {
    case TObjectKind::Desktop:
    case TObjectKind::Computer: return true;
    case TObjectKind::Network: return !NetworkVolumes().isEmpty();
    case TObjectKind::Documents:
    case TObjectKind::Home: return IsDirectory(object.path);
    case TObjectKind::Volume:
        // A volume exists only while its mount point is still listed in the current volume table.
        // The share itself is never touched.
        return FindVolume(object.networkVolume ? NetworkVolumes() : LocalVolumes(), object.Path()) != nullptr;
    case TObjectKind::Entry: {
        struct stat st { };
        // lstat, so a dangling link still exists as an entry.
        return ::lstat(object.path.constData(), &st) == 0;
    }
    }
    return false;
}

std::uint32_t ObjectAttributes(const TShellObject& object, std::uint32_t requested)
{
    std::uint32_t bits = 0;
    // Reading a folder for sub-folders costs I/O, so it happens only when that bit was asked for.
    const bool wantsSubFolders = requested & SFGAO_HASSUBFOLDER;
    switch (object.kind) {
    case TObjectKind::Desktop:
        bits = SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER;
        if (IsDirectory(object.path))
            bits |= SFGAO_FILESYSTEM;
        break;
    case TObjectKind::Computer: bits = SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER; break;
    case TObjectKind::Network:
        // Network with no mounted volume has no bits at all, as if it were not there.
        if (NetworkVolumes().isEmpty())
            return 0;
        bits = SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER;
        break;
    case TObjectKind::Documents:
    case TObjectKind::Home:
        bits = SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR;
        if (wantsSubFolders && FolderHasSubFolder(object.path))
            bits |= SFGAO_HASSUBFOLDER;
        break;
    case TObjectKind::Volume:
        bits = SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR;
        if (object.networkVolume)
            bits |= SFGAO_SHARE | SFGAO_HASSUBFOLDER; // a share may hang: never read it to ask
        else if (wantsSubFolders && FolderHasSubFolder(object.path))
            bits |= SFGAO_HASSUBFOLDER;
        break;
    case TObjectKind::Entry:
        bits = SFGAO_FILESYSTEM;
        if (object.type == TEntryType::Link)
            bits |= SFGAO_LINK;
        if (object.name.startsWith('.'))
            bits |= SFGAO_HIDDEN;
        if (object.IsFolder()) {
            bits |= SFGAO_FOLDER | SFGAO_FILESYSANCESTOR;
            if (object.shareMount)
                bits |= SFGAO_SHARE | SFGAO_HASSUBFOLDER;
            else if (wantsSubFolders && FolderHasSubFolder(object.path))
                bits |= SFGAO_HASSUBFOLDER;
        }
        break;
    }
    if (object.system)
        bits |= SFGAO_SYSTEM;
    // The write-access check runs only when READONLY is requested and the object has a path on
    // disk.
    if ((requested & SFGAO_READONLY) && object.IsFileSystem() && ::access(object.path.constData(), W_OK) != 0)
        bits |= SFGAO_READONLY;
    // Bits are gathered freely above, and only those requested are returned.
    return bits & requested;
}

QString ObjectDisplayName(const TShellObject& object, std::uint32_t flags)
{
    const bool forParsing = flags & SHGDN_FORPARSING;
    const bool inFolder = flags & SHGDN_INFOLDER;
    switch (object.kind) {
    case TObjectKind::Desktop: return forParsing ? object.Path() : LocationDisplayName(QStandardPaths::DesktopLocation);
    case TObjectKind::Documents:
        return forParsing ? object.Path() : LocationDisplayName(QStandardPaths::DocumentsLocation);
    case TObjectKind::Home: return forParsing ? object.Path() : LocationDisplayName(QStandardPaths::HomeLocation);
    case TObjectKind::Computer: return QStringLiteral("Computer");
    case TObjectKind::Network: return QStringLiteral("Network");
    case TObjectKind::Volume: {
        if (forParsing)
            return object.Path();
        const TVolume* v = FindVolume(object.networkVolume ? NetworkVolumes() : LocalVolumes(), object.Path());
        if (v)
            return v->displayName;
        return object.path == "/" ? QStringLiteral("File System")
                                  : DecodeFileName(object.path.mid(object.path.lastIndexOf('/') + 1));
    }
    // Without INFOLDER, a parsing name is the full path. Otherwise it is the entry's own name,
    // decoded from native bytes.
    case TObjectKind::Entry: return forParsing && !inFolder ? object.Path() : DecodeFileName(object.name);
    }
    return {};
}

QString ObjectIconKey(const TShellObject& object, bool open)
{
    switch (object.kind) {
    case TObjectKind::Desktop: return QStringLiteral("desktop");
    case TObjectKind::Documents: return QStringLiteral("documents");
    case TObjectKind::Home: return QStringLiteral("home");
    case TObjectKind::Computer: return QStringLiteral("computer");
    case TObjectKind::Network: return QStringLiteral("network");
    case TObjectKind::Volume: return object.networkVolume ? QStringLiteral("network-volume") : QStringLiteral("drive");
    case TObjectKind::Entry:
        if (object.IsFolder())
            return open ? QStringLiteral("folder-open") : QStringLiteral("folder");
        // A link to a file takes its MIME type from the link target's name. Entries of unknown
        // type are also matched by name. Other kinds use a fixed inode type.
        if (object.target == TEntryType::File || object.target == TEntryType::Unknown)
            return MimeKeyForName(object.type == TEntryType::Link ? LinkTargetName(object) : object.name);
        return MimeKeyForType(object.target);
    }
    return {};
}

QString ObjectTypeName(const TShellObject& object)
{
    switch (object.kind) {
    case TObjectKind::Desktop:
    case TObjectKind::Computer:
    case TObjectKind::Network: return QStringLiteral("System Folder");
    case TObjectKind::Volume:
        return object.networkVolume ? QStringLiteral("Network Drive") : QStringLiteral("Local Disk");
    case TObjectKind::Documents:
    case TObjectKind::Home: return QStringLiteral("Folder");
    case TObjectKind::Entry: break;
    }
    if (object.IsFolder())
        return QStringLiteral("Folder");
    static const QMimeDatabase db;
    // mid(5) strips the "mime:" prefix: "mime:text/plain" becomes "text/plain", whose comment is
    // the name shown for the type.
    return db.mimeTypeForName(ObjectIconKey(object, false).mid(5)).comment();
}

bool FolderHasSubFolder(const QByteArray& path)
{
    // O_DIRECTORY makes the open fail on anything that is not a folder, so a file path gives false
    // without reading anything.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // If fdopendir succeeds, it takes the descriptor and closedir later closes it. If it fails,
    // the descriptor is still open and is closed here.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool found = false;
    // The loop stops at the first sub-folder, so a large folder is read only until one is found.
    while (!found) {
        const dirent* e = ::readdir(dir);
        if (!e)
            break;
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st { };
        switch (e->d_type) {
        case DT_DIR: found = true; break;
        case DT_LNK: // a link to a folder is shown as a folder
            // fstatat with flags 0 follows the link, so only links that resolve to a folder count.
            found = ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
            break;
        case DT_UNKNOWN: // file systems that do not fill d_type
            found = ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
            break;
        default: break;
        }
    }
    ::closedir(dir);
    return found;
}

QString DesktopFolderPath()
{
    QString path = LocatedPath(CSIDL_DESKTOP, QStandardPaths::DesktopLocation);
    // The Desktop always has a path: the home folder stands in when no desktop location is known.
    if (path.isEmpty())
        path = QDir::homePath();
    return QDir::cleanPath(path);
}

QString DocumentsFolderPath()
{
    const QString path = LocatedPath(CSIDL_PERSONAL, QStandardPaths::DocumentsLocation);
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

QString HomeFolderPath()
{
    const QString path = LocatedPath(CSIDL_PROFILE, QStandardPaths::HomeLocation);
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

bool HomeFolderExists()
{
    const QString path = HomeFolderPath();
    return !path.isEmpty() && IsDirectory(EncodeFileName(path));
}

bool DocumentsFolderExists()
{
    const QString path = DocumentsFolderPath();
    return !path.isEmpty() && IsDirectory(EncodeFileName(path));
}

QByteArray JoinPath(const QByteArray& folder, const QByteArray& name)
{
    // For example, "/" + "etc" gives "/etc" and "/home" + "a" gives "/home/a", with no doubled
    // slash.
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}
