/*
 * Parses the kernel's mount table (or a fixture file) into one immutable TSnapshot: every mount
 * with its root, device id and pseudo flag, plus the local and network volume lists built by the
 * header's rules. A single process-wide TMountCache holds that snapshot behind a mutex and parses
 * again only when poll() reports a change on a kept-open mountinfo descriptor, or when the
 * fixture's stat stamp changes. Every public query calls MountCache().Get() and answers from the
 * returned shared_ptr, so a caller keeps a consistent table even if another thread refreshes it
 * meanwhile. Path queries first pass the path through CleanAbsolute and give empty or false for
 * relative paths.
 */
#include "shell/Volumes.h"
#include "rtl/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rtl;

namespace {

const QString kRealMountTable = QStringLiteral("/proc/self/mountinfo");
const QString kRealLabelFolder = QStringLiteral("/dev/disk/by-label");

// One line of the mount table with what the rules need beyond TVolume.
struct TMount {
    TVolume volume;
    QString root; // the folder of the file system that is mounted ("/" for all of it)
    // ParseMountTable uses this to keep only the first mount of a device in the local list; it is
    // the third field of a mountinfo line, taken as text.
    QString deviceId; // major:minor, the same for every mount of one file system
    bool pseudo = false;
};

// Built once by ParseMountTable and then shared read-only; after ParseMountTable, mounts holds one
// entry per mount point.
struct TSnapshot {
    QList<TMount> mounts; // mount-point order, one per mount point
    QList<TVolume> local;
    QList<TVolume> network;
};

// Both paths must already be cleaned (no trailing slash except "/"). The test stops at a component
// boundary: "/home-2" is not below "/home" because the character after the prefix is '-'. at()
// stays in range because a path that starts with folder and is not equal to it is longer.
bool IsAtOrBelow(const QString& path, const QString& folder)
{
    if (folder == u"/")
        return path.startsWith(u'/');
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == u'/');
}

bool IsAtOrBelowAny(const QString& path, std::initializer_list<const char16_t*> folders)
{
    for (const char16_t* f : folders)
        if (IsAtOrBelow(path, QString::fromUtf16(f)))
            return true;
    return false;
}

// Kernel interfaces that are folders but never user data, whatever the table says.
bool IsKernelInterfacePath(const QString& path)
{
    return IsAtOrBelowAny(path, {u"/proc", u"/sys", u"/dev"});
}

// Mount points and sources escape space, tab, newline and backslash as \ooo.
QByteArray DecodeOctalEscapes(const QByteArray& field)
{
    // The first digit is limited to 0-3 so the value fits a byte: "\040" gives (0<<6)|(4<<3)|0 =
    // 32, a space. A backslash not followed by three valid digits is copied as it stands.
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size()) {
            const char a = field.at(i + 1), b = field.at(i + 2), d = field.at(i + 3);
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && d >= '0' && d <= '7') {
                out.append(static_cast<char>(((a - '0') << 6) | ((b - '0') << 3) | (d - '0')));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// udev names the links of /dev/disk/by-label with \xHH for unsafe bytes (a blank is \x20).
QString DecodeLabel(const QString& linkName)
{
    // Works on the encoded bytes so that multibyte UTF-8 labels written as several \xHH escapes
    // join up before the final conversion: "My\x20Disk" becomes "My Disk". A \x with non-hex
    // digits fails toInt and is copied literally; i += 3 plus the loop's ++ skips all four escape
    // bytes.
    QByteArray raw = EncodeFileName(linkName);
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '\\' && i + 3 < raw.size() && raw.at(i + 1) == 'x') {
            bool ok = false;
            const int value = raw.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.append(raw.at(i));
    }
    return QString::fromUtf8(out);
}

// Sources that are not paths ("tmpfs", "pool/name") come back unchanged. Absolute ones are
// resolved through symbolic links so that they match the canonical targets ReadLabels stores. When
// the path does not exist on this machine, the cleaned path is used instead.
QString CanonicalDevice(const QString& device)
{
    if (!device.startsWith(u'/'))
        return device;
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(device) : canonical;
}

QHash<QString, QString> ReadLabels(const QString& folder)
{
    QHash<QString, QString> labels; // canonical device -> label
    if (folder.isEmpty())
        return labels;
    const QDir dir(folder);
    // QDir::System is what lists symbolic links to device nodes, and broken links too, so a
    // fixture's links are not dropped.
    const QFileInfoList links = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& link : links) {
        if (!link.isSymLink())
            continue;
        QString target = link.canonicalFilePath();
        if (target.isEmpty()) // a fixture's link to a device this machine lacks
            target = QDir::cleanPath(link.symLinkTarget());
        // Two labels pointing at one device: the later one in listing order replaces the earlier
        // one.
        labels.insert(target, DecodeLabel(link.fileName()));
    }
    return labels;
}

// Reads until end of file rather than sizing the buffer from stat, because /proc files report a
// size of 0. EINTR is retried. On any other error it returns false, leaving in out whatever was
// already read. Its callers ignore the result, so an unreadable table parses as empty and
// LocalVolumes holds only the made-up "/".
bool ReadWholeFile(const QString& path, QByteArray& out)
{
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        out.append(buffer, n);
    }
    ::close(fd);
    return true;
}

int CompareMountPointsClean(QStringView a, QStringView b)
{
    // Component by component: the end of a path sorts first, then the separator, then any
    // other character, so "/home" < "/home/x" < "/home-2".
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a[i].unicode(), cb = b[i].unicode();
        if (ca == cb)
            continue;
        // The separator sorts before every other character, even ones with lower code points:
        // "/home/x" against "/home-2" differs at '/' versus '-', giving -1.
        if (ca == u'/')
            return -1;
        if (cb == u'/')
            return 1;
        return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Relative paths give an empty string, which every public query takes as "no answer". cleanPath
// removes "." and trailing slashes and folds ".." textually, so "/a/./b/" becomes "/a/b".
QString CleanAbsolute(const QString& path)
{
    if (!path.startsWith(u'/'))
        return {};
    return QDir::cleanPath(path);
}

// "/media/usb" gives "usb"; for "/" it gives an empty name, but ParseMountTable names "/" itself.
QString LastComponent(const QString& mountPoint)
{
    const qsizetype slash = mountPoint.lastIndexOf(u'/');
    return mountPoint.mid(slash + 1);
}

// "/" is accepted before any other test, so an overlay or tmpfs root still counts as a local
// volume.
bool IsLocalVolume(const TMount& m)
{
    const TVolume& v = m.volume;
    if (v.mountPoint == u"/")
        return true;
    if (v.network || m.pseudo || m.root != u"/")
        return false;
    if (!v.device.startsWith(u"/dev/") || v.fsType == u"squashfs")
        return false;
    return !IsAtOrBelowAny(v.mountPoint, {u"/snap", u"/boot"});
}

std::shared_ptr<const TSnapshot> ParseMountTable(const QByteArray& text, const QString& labelFolder)
{
    const QHash<QString, QString> labels = ReadLabels(labelFolder);
    QHash<QString, qsizetype> byMountPoint;
    QList<TMount> mounts;
    for (const QByteArray& line : text.split('\n')) {
        // simplified() collapses runs of whitespace; blanks inside fields are octal-escaped, so
        // splitting on ' ' keeps every field whole.
        const QList<QByteArray> f = line.simplified().split(' ');
        // id parent major:minor root mount-point options [optional fields...] - type source super
        const qsizetype dash = f.indexOf(QByteArrayLiteral("-"), 6);
        // The type and the source must both follow the dash, so dash + 2 must be a valid index;
        // otherwise the line is skipped.
        if (f.size() < 7 || dash < 0 || dash + 2 >= f.size())
            continue;
        TMount m;
        m.deviceId = QString::fromLatin1(f.at(2));
        m.root = DecodeFileName(DecodeOctalEscapes(f.at(3)));
        // A mount point that is not absolute cleans to empty, and the line is dropped just below.
        m.volume.mountPoint = CleanAbsolute(DecodeFileName(DecodeOctalEscapes(f.at(4))));
        if (m.volume.mountPoint.isEmpty())
            continue;
        m.volume.fsType = QString::fromUtf8(DecodeOctalEscapes(f.at(dash + 1)));
        m.volume.device = DecodeFileName(DecodeOctalEscapes(f.at(dash + 2)));
        m.volume.network = IsNetworkFileSystemType(m.volume.fsType);
        const QString& mp = m.volume.mountPoint;
        const bool inMemory = m.volume.fsType == u"tmpfs" || m.volume.fsType == u"ramfs";
        // A tmpfs at /run/user/1000 is pseudo, while an ext4 stick at /run/media/u/STICK is not:
        // only in-memory types count below /run. Network types are never pseudo.
        m.pseudo = !m.volume.network
            && (IsPseudoFileSystemType(m.volume.fsType) || IsKernelInterfacePath(mp)
                || (inMemory && IsAtOrBelow(mp, QStringLiteral("/run"))));
        const QString label = labels.value(CanonicalDevice(m.volume.device));
        if (!label.isEmpty())
            m.volume.displayName = label;
        else if (mp == u"/")
            m.volume.displayName = QStringLiteral("File System");
        else
            m.volume.displayName = LastComponent(mp);
        // A later mount on the same mount point lies on top of the earlier one.
        const auto found = byMountPoint.constFind(mp);
        // Replacing in place keeps byMountPoint's indexes valid; sorting happens only after every
        // line is read.
        if (found != byMountPoint.cend()) {
            mounts[*found] = m;
        } else {
            byMountPoint.insert(mp, mounts.size());
            mounts.append(m);
        }
    }
    std::stable_sort(mounts.begin(), mounts.end(), [](const TMount& a, const TMount& b) {
        return CompareMountPointsClean(a.volume.mountPoint, b.volume.mountPoint) < 0;
    });

    auto snapshot = std::make_shared<TSnapshot>();
    snapshot->mounts = mounts;
    QSet<QString> devicesShown;
    bool rootSeen = false;
    // Because mounts is sorted, "/" comes first when present, and the first mount of each device
    // in mount-point order is the one listed.
    for (const TMount& m : std::as_const(snapshot->mounts)) {
        if (m.volume.network)
            snapshot->network.append(m.volume);
        if (!IsLocalVolume(m))
            continue;
        // "/" is added even if its device was already seen. Its device id is then recorded, so
        // later bind mounts of the root device are skipped.
        if (m.volume.mountPoint == u"/") {
            rootSeen = true;
        } else if (devicesShown.contains(m.deviceId)) {
            continue;
        }
        devicesShown.insert(m.deviceId);
        snapshot->local.append(m.volume);
    }
    // The made-up root has no device and no type; prepend keeps it first in the list.
    if (!rootSeen) {
        TVolume root;
        root.mountPoint = QStringLiteral("/");
        root.displayName = QStringLiteral("File System");
        snapshot->local.prepend(root);
    }
    return snapshot;
}

// The parsed table, read again only when it may have changed. The kernel marks the open
// mountinfo file readable-with-priority (POLLPRI) after every change of the mount namespace,
// which makes the check one poll() call; a fixture file is read again when its stamp changes.
class TMountCache {
public:
    // The mutex is held across the check and the parse, so concurrent callers wait for a single
    // refresh instead of each parsing the table again.
    std::shared_ptr<const TSnapshot> Get()
    {
        std::lock_guard lock(FMutex);
        if (FFixture.isEmpty())
            RefreshReal();
        else
            RefreshFixture();
        return FSnapshot;
    }

    QString Fixture()
    {
        std::lock_guard lock(FMutex);
        return FFixture;
    }

    // Clearing the snapshot forces the next Get to read again. This holds even when switching back
    // to the real table with its poll descriptor already open, because changed starts as
    // !FSnapshot.
    void SetFixture(const QString& path, const QString& labelFolder)
    {
        std::lock_guard lock(FMutex);
        FFixture = path;
        FFixtureLabels = labelFolder;
        FFixtureStamp = {};
        FSnapshot.reset();
    }

private:
    // A rename that replaces the file changes the inode; an edit within the same second changes
    // tv_nsec. When stat fails, the default stamp is kept (size -1), so a missing fixture is read
    // once and then not again until it appears.
    struct TStamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec modified {};
        bool operator==(const TStamp& o) const
        {
            return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
                && modified.tv_nsec == o.modified.tv_nsec;
        }
    };

    // The zero timeout means poll never blocks. POLLERR is accepted along with POLLPRI as a sign
    // of change. If the file cannot be opened, every Get reads it again.
    void RefreshReal()
    {
        bool changed = !FSnapshot;
        if (FPollFd < 0) {
            FPollFd = ::open(EncodeFileName(kRealMountTable).constData(), O_RDONLY | O_CLOEXEC);
            changed = true;
        }
        if (FPollFd >= 0) {
            pollfd p {FPollFd, POLLPRI, 0};
            if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR)))
                changed = true;
        } else {
            changed = true; // no way to watch: read every time
        }
        if (!changed)
            return;
        QByteArray text;
        // Reads through a fresh descriptor by path, so the offset of the one kept for poll() is
        // left untouched.
        ReadWholeFile(kRealMountTable, text);
        FSnapshot = ParseMountTable(text, kRealLabelFolder);
    }

    void RefreshFixture()
    {
        TStamp stamp;
        struct stat st { };
        if (::stat(EncodeFileName(FFixture).constData(), &st) == 0)
            stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
        if (FSnapshot && stamp == FFixtureStamp)
            return;
        FFixtureStamp = stamp;
        QByteArray text;
        ReadWholeFile(FFixture, text);
        FSnapshot = ParseMountTable(text, FFixtureLabels);
    }

    std::mutex FMutex;
    std::shared_ptr<const TSnapshot> FSnapshot;
    QString FFixture;
    QString FFixtureLabels;
    TStamp FFixtureStamp;
    int FPollFd = -1;
};

TMountCache& MountCache()
{
    // A function-local static is initialised once even when several threads reach it first
    // together, and is then shared by all of them.
    static TMountCache cache;
    return cache;
}

// The mount holding a clean absolute path: the longest mount point at or above it.
const TMount* MountHolding(const TSnapshot& s, const QString& clean)
{
    const TMount* best = nullptr;
    for (const TMount& m : s.mounts)
        if (IsAtOrBelow(clean, m.volume.mountPoint)
            && (!best || m.volume.mountPoint.size() > best->volume.mountPoint.size()))
            best = &m;
    return best;
}

} // namespace

void SetMountTableFixture(const QString& mountinfoPath, const QString& labelFolder)
{
    MountCache().SetFixture(mountinfoPath, labelFolder);
}

QString MountTablePath()
{
    const QString fixture = MountCache().Fixture();
    return fixture.isEmpty() ? kRealMountTable : fixture;
}

bool IsMountTableFixture()
{
    return !MountCache().Fixture().isEmpty();
}

QList<TVolume> MountedVolumes()
{
    QList<TVolume> all;
    const auto snapshot = MountCache().Get();
    all.reserve(snapshot->mounts.size());
    for (const TMount& m : snapshot->mounts)
        all.append(m.volume);
    return all;
}

QList<TVolume> LocalVolumes()
{
    return MountCache().Get()->local;
}

QList<TVolume> NetworkVolumes()
{
    return MountCache().Get()->network;
}

QString SystemDriveRoot()
{
    return QStringLiteral("/");
}

// When the table lacks "/" (the made-up root exists only in the local list), the answer still
// falls back to "/".
QString ExtractFileDrive(const QString& path)
{
    const QString clean = CleanAbsolute(path);
    if (clean.isEmpty())
        return {};
    const auto snapshot = MountCache().Get();
    const TMount* m = MountHolding(*snapshot, clean);
    return m ? m->volume.mountPoint : SystemDriveRoot();
}

// Only drives are searched: with a tmpfs at /tmp, "/tmp/x" gives "/". Starting from "/" with
// length 1, any longer matching drive wins, so "/media/usb/a" gives "/media/usb".
QString VolumeRootOf(const QString& path)
{
    const QString clean = CleanAbsolute(path);
    if (clean.isEmpty())
        return {};
    const auto snapshot = MountCache().Get();
    QString best = SystemDriveRoot();
    for (const QList<TVolume>* volumes : {&snapshot->local, &snapshot->network})
        for (const TVolume& v : *volumes)
            if (IsAtOrBelow(clean, v.mountPoint) && v.mountPoint.size() > best.size())
                best = v.mountPoint;
    return best;
}

// Answers for the deepest mount only, so a local mount inside a network share gives false.
bool IsNetworkPath(const QString& path)
{
    const QString clean = CleanAbsolute(path);
    if (clean.isEmpty())
        return false;
    const auto snapshot = MountCache().Get();
    const TMount* m = MountHolding(*snapshot, clean);
    return m && m->volume.network;
}

bool IsUncStylePath(const QString& path)
{
    return path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\"));
}

bool IsPseudoFileSystemPath(const QString& path)
{
    const QString clean = CleanAbsolute(path);
    if (clean.isEmpty())
        return false;
    // The kernel folders are answered before the table, so they count as pseudo even when a
    // fixture's table lacks them.
    if (IsKernelInterfacePath(clean))
        return true;
    const auto snapshot = MountCache().Get();
    const TMount* m = MountHolding(*snapshot, clean);
    return m && m->pseudo;
}

bool IsPseudoMountPoint(const QString& path)
{
    const QString clean = CleanAbsolute(path);
    if (clean.isEmpty())
        return false;
    if (clean == u"/proc" || clean == u"/sys" || clean == u"/dev")
        return true;
    const auto snapshot = MountCache().Get();
    const TMount* m = MountHolding(*snapshot, clean);
    // Only an exact mount point counts; "/proc/1" is handled by the test above, while "/run/user"
    // with a tmpfs at "/run/user/1000" gives false.
    return m && m->pseudo && m->volume.mountPoint == clean;
}

bool IsNetworkMountPoint(const QString& path)
{
    const QString clean = CleanAbsolute(path);
    if (clean.isEmpty())
        return false;
    const auto snapshot = MountCache().Get();
    const TMount* m = MountHolding(*snapshot, clean);
    return m && m->volume.network && m->volume.mountPoint == clean;
}

QHash<QString, TMountPointKind> MountPointsInside(const QString& folder)
{
    QHash<QString, TMountPointKind> inside;
    const QString clean = CleanAbsolute(folder);
    if (clean.isEmpty())
        return inside;
    // The trailing separator keeps "/home" from matching "/home-2/x". For "/", the three kernel
    // folders are preset as pseudo because they may be missing from the table.
    const QString prefix = clean == u"/" ? clean : clean + u'/';
    if (clean == u"/")
        for (const char16_t* kernel : {u"proc", u"sys", u"dev"})
            inside[QString::fromUtf16(kernel)].pseudo = true;
    const auto snapshot = MountCache().Get();
    for (const TMount& m : snapshot->mounts) {
        const QString& mp = m.volume.mountPoint;
        // Keeps direct children only: for "/media", "/media/usb" gives the key "usb" and
        // "/media/u/usb" is skipped.
        if (mp.size() <= prefix.size() || !mp.startsWith(prefix) || mp.indexOf(u'/', prefix.size()) >= 0)
            continue;
        TMountPointKind& kind = inside[mp.mid(prefix.size())];
        // OR keeps the preset pseudo flag of proc, sys and dev; network is simply taken from the
        // mount.
        kind.pseudo = kind.pseudo || m.pseudo;
        kind.network = m.volume.network;
    }
    return inside;
}

QSet<QByteArray> PseudoMountPointPaths()
{
    QSet<QByteArray> paths {"/proc", "/sys", "/dev"};
    const auto snapshot = MountCache().Get();
    for (const TMount& m : snapshot->mounts)
        if (m.pseudo)
            paths.insert(EncodeFileName(m.volume.mountPoint));
    return paths;
}

int CompareDrives(const QString& a, const QString& b)
{
    // Strings that are not absolute are compared without cleaning.
    const QString ca = a.startsWith(u'/') ? QDir::cleanPath(a) : a;
    const QString cb = b.startsWith(u'/') ? QDir::cleanPath(b) : b;
    return CompareMountPointsClean(ca, cb);
}

bool IsNetworkFileSystemType(const QString& fsType)
{
    static const QSet<QString> kinds = {
        QStringLiteral("nfs"),
        QStringLiteral("nfs4"),
        QStringLiteral("cifs"),
        QStringLiteral("smb3"),
        QStringLiteral("smbfs"),
        QStringLiteral("sshfs"),
        QStringLiteral("fuse.sshfs"),
        QStringLiteral("davfs"),
        QStringLiteral("fuse.davfs2"),
        QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.gvfs-fuse-daemon"),
        QStringLiteral("fuse.smbnetfs"),
        QStringLiteral("fuse.curlftpfs"),
        QStringLiteral("fuse.rclone"),
        QStringLiteral("fuse.s3fs"),
        QStringLiteral("afs"),
        QStringLiteral("ncpfs"),
        QStringLiteral("coda"),
        QStringLiteral("ceph"),
        QStringLiteral("fuse.ceph"),
        QStringLiteral("glusterfs"),
        QStringLiteral("fuse.glusterfs"),
        QStringLiteral("lustre"),
        QStringLiteral("beegfs"),
        QStringLiteral("orangefs"),
    };
    // An exact, case-sensitive match against the type field; the set is built once, on first use.
    return kinds.contains(fsType);
}

bool IsPseudoFileSystemType(const QString& fsType)
{
    static const QSet<QString> kinds = {
        QStringLiteral("proc"),
        QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),
        QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"),
        QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),
        QStringLiteral("pstore"),
        QStringLiteral("bpf"),
        QStringLiteral("configfs"),
        QStringLiteral("fusectl"),
        QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),
        QStringLiteral("autofs"),
        QStringLiteral("binfmt_misc"),
        QStringLiteral("efivarfs"),
        QStringLiteral("rpc_pipefs"),
        QStringLiteral("nsfs"),
        QStringLiteral("selinuxfs"),
        QStringLiteral("nfsd"),
        QStringLiteral("fuse.portal"),
    };
    return kinds.contains(fsType);
}
