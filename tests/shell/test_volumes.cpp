/*
 * Checks how shell/Volumes reads the mount table, using fixture tables that MountFixture installs
 * in the kernel's mountinfo format, and makes one check against the machine's real table. Each
 * test makes a Sandbox, installs a table, then queries MountedVolumes, LocalVolumes,
 * NetworkVolumes and the path helpers. Most results are compared as ordered lists of mount points,
 * so the sort order is checked too. A fixture stays installed only for its MountFixture's scope,
 * and tests that rewrite the file or call SetMountTableFixture themselves depend on that order of
 * steps.
 */
#include "MountFixture.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "rtl/FileNames.h"
#include "shell/Volumes.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace rtl;

namespace {

// A desktop machine's table in the kernel's order (parents before children), with the noise a
// real one carries: pseudo file systems, snaps, a bind mount, a device mounted twice, an
// over-mounted mount point, escapes in names and a malformed line.
const QByteArray kTable = R"(21 27 0:20 / /proc rw,relatime shared:12 - proc proc rw
22 27 0:21 / /sys rw,relatime - sysfs sysfs rw
23 27 0:6 / /dev rw,relatime - devtmpfs udev rw,size=8000000k
25 23 0:23 / /dev/shm rw - tmpfs tmpfs rw
27 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro
30 27 0:30 / /run rw - tmpfs tmpfs rw,mode=755
31 30 0:31 / /run/user/1000 rw - tmpfs tmpfs rw
32 31 0:32 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw
33 27 8:2 / /home rw,relatime - ext4 /dev/sda2 rw
34 27 7:0 / /snap/core/123 ro - squashfs /dev/loop0 ro
35 27 8:17 / /media/user/My\040Stick rw - vfat /dev/sdb1 rw
36 27 0:40 / /mnt/nas rw - nfs4 nas:/export rw
37 27 0:41 / /mnt/win\134share rw - cifs //srv/share\040two rw
38 27 8:2 /user/data /srv/data rw - ext4 /dev/sda2 rw
39 27 8:3 / /boot rw - ext4 /dev/sda3 rw
40 39 8:4 / /boot/efi rw - vfat /dev/sda4 rw
41 27 0:50 / /tmp rw - tmpfs tmpfs rw
42 27 8:1 / /mnt/again rw - ext4 /dev/sda1 rw
this line is not a mount
43 27 0:60 / /mnt/nas rw - nfs4 nas2:/other rw
44 30 8:18 / /run/media/user/USB rw - vfat /dev/sdb2 rw
45 27 8:33 / /home-2 rw - ext4 /dev/sdc1 rw
46 33 8:34 / /home/x rw - xfs /dev/sdc2 rw
47 27 0:70 / /mnt/sshbox rw - fuse.sshfs me@box: rw
48 22 0:71 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw
)";

// Keeps the order the function returned, so comparing with a QStringList also checks the sort
// order.
QStringList MountPoints(const QList<TVolume>& volumes)
{
    QStringList out;
    for (const TVolume& v : volumes)
        out << v.mountPoint;
    return out;
}

// Searches by exact mount point and returns a pointer into the caller's list, which stays valid
// only while that list lives, or null when nothing matches.
const TVolume* Find(const QList<TVolume>& volumes, const QString& mountPoint)
{
    for (const TVolume& v : volumes)
        if (v.mountPoint == mountPoint)
            return &v;
    return nullptr;
}

// The expected list puts "/home/x" before "/home-2", in CompareDrives' order. "/mnt/nas" appears
// once although it is mounted twice, and the malformed line leaves no entry.
TEST(Volumes, MountTableIsParsedWithEscapesInMountPointOrderAndTheTopMountWins)
{
    Sandbox box;
    MountFixture table(box, kTable);
    const QList<TVolume> all = MountedVolumes();
    EXPECT_EQ(MountPoints(all),
        QStringList({"/", "/boot", "/boot/efi", "/dev", "/dev/shm", "/home", "/home/x", "/home-2",
            "/media/user/My Stick", "/mnt/again", "/mnt/nas", "/mnt/sshbox", "/mnt/win\\share", "/proc", "/run",
            "/run/media/user/USB", "/run/user/1000", "/run/user/1000/gvfs", "/snap/core/123", "/srv/data", "/sys",
            "/sys/fs/cgroup", "/tmp"}));
    // The later entry for /mnt/nas, id 43, is the one reported, so its device is nas2:/other and
    // not the first entry's nas:/export.
    const TVolume* nas = Find(all, "/mnt/nas");
    ASSERT_TRUE(nas);
    EXPECT_EQ(nas->device, "nas2:/other");
    EXPECT_EQ(nas->fsType, "nfs4");
    EXPECT_TRUE(nas->network);
    const TVolume* share = Find(all, "/mnt/win\\share");
    ASSERT_TRUE(share);
    // In the source field, \040 decodes to a space; in the mount point, \134 decodes to a
    // backslash, and the display name is that decoded last component.
    EXPECT_EQ(share->device, "//srv/share two");
    EXPECT_EQ(share->displayName, "win\\share");
    const TVolume* root = Find(all, "/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->device, "/dev/sda1");
    EXPECT_EQ(root->fsType, "ext4");
    // The root has no last component to use, so it gets the fixed name "File System".
    EXPECT_EQ(root->displayName, "File System");
    EXPECT_FALSE(root->network);
}

TEST(Volumes, LocalVolumesAreTheDrivesAPersonWantsToSee)
{
    Sandbox box;
    MountFixture table(box, kTable);
    // Left out: pseudo and in-memory file systems, the snap, the bind mount of a sub-folder, the
    // second mount of the root's device, /boot, and the network volumes.
    EXPECT_EQ(MountPoints(LocalVolumes()),
        QStringList({"/", "/home", "/home/x", "/home-2", "/media/user/My Stick", "/run/media/user/USB"}));
    // Index 4 is the stick in the order above; with no label folder passed, its name is the
    // decoded last component of its mount point.
    EXPECT_EQ(LocalVolumes().at(4).displayName, "My Stick");
    // The fuse gvfs mount under /run/user/1000 counts as network along with nfs4, cifs and
    // fuse.sshfs, and the list is sorted by mount point like the local one.
    EXPECT_EQ(MountPoints(NetworkVolumes()),
        QStringList({"/mnt/nas", "/mnt/sshbox", "/mnt/win\\share", "/run/user/1000/gvfs"}));
    for (const TVolume& v : NetworkVolumes())
        EXPECT_TRUE(v.network) << v.mountPoint.toStdString();
}

TEST(Volumes, LabelsNameTheirVolumes)
{
    Sandbox box;
    const QString labels = box.mkdir("by-label");
    ASSERT_TRUE(QFile::link("../../sda1", labels + "/ROOTFS")); // relative, as udev makes them
    // The label escapes its space as \x20, and "My Data" below shows it is decoded. /dev/sda2 is
    // also the source of the /srv/data bind mount, which is no local volume, so only /home takes
    // the label.
    ASSERT_TRUE(QFile::link("/dev/sda2", labels + "/My\\x20Data"));
    MountFixture table(box, kTable, labels);
    // The relative link resolves against the fixture folder, not /dev; only the absolute one
    // names a device of the table.
    const QList<TVolume> local = LocalVolumes();
    EXPECT_EQ(Find(local, "/home")->displayName, "My Data");
    // /home/x has no label, so it falls back to its last path component.
    EXPECT_EQ(Find(local, "/home/x")->displayName, "x");
    EXPECT_EQ(Find(local, "/")->displayName, "File System");

    // In this table the device path lies inside the sandbox, so the relative link ../../sda1 from
    // dev/disk/by-label resolves to the very source written in the table, and the root takes the
    // label instead of "File System".
    Sandbox box2;
    const QString dev = box2.mkdir("dev");
    const QString byLabel = box2.mkdir("dev/disk/by-label");
    ASSERT_TRUE(QFile::link("../../sda1", byLabel + "/Root\\x20Disk"));
    MountFixture table2(box2, QByteArray("27 1 8:1 / / rw - ext4 ") + EncodeFileName(dev) + "/sda1 rw\n", byLabel);
    EXPECT_EQ(LocalVolumes().at(0).displayName, "Root Disk");
}

// The match goes by whole path components after ".", ".." and doubled slashes are resolved.
// "/home/xy" falls back to /home and "/homework" or "/mnt/nasty" to /, while empty and relative
// paths give an empty drive.
TEST(Volumes, DriveOfAPathIsTheLongestMountPointAboveIt)
{
    Sandbox box;
    MountFixture table(box, kTable);
    const struct {
        const char* path;
        const char* drive;
    } cases[] = {
        {"/", "/"},
        {"/home", "/home"},
        {"/home/", "/home"},
        {"/home/x/y/z.txt", "/home/x"},
        {"/home/xy", "/home"},
        {"/home-2/a", "/home-2"},
        {"/homework", "/"},
        {"/home/./x/../x/", "/home/x"},
        {"//home//x", "/home/x"},
        {"/mnt/nas/dir/f", "/mnt/nas"},
        {"/mnt/nasty", "/"},
        {"/media/user/My Stick/DCIM", "/media/user/My Stick"},
        {"", ""},
        {"relative/path", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractFileDrive(c.path), QString(c.drive)) << c.path;
}

// Each expected root is a mount point that LocalVolumes or NetworkVolumes returns. Mounts missing
// from both lists, such as /tmp, /boot/efi and the /srv/data bind mount, fall through to the next
// root up.
TEST(Volumes, VolumeRootIsTheDeepestDriveAboveAPath)
{
    Sandbox box;
    MountFixture table(box, kTable);
    const struct {
        const char* path;
        const char* root;
    } cases[] = {
        {"/", "/"},
        {"/tmp/x", "/"}, // tmpfs is a mount but no drive
        {"/home/x/y", "/home/x"},
        {"/home/xy/", "/home"},
        {"/boot/efi/EFI", "/"}, // system partitions are no drives
        {"/srv/data/a", "/"}, // a bind mount of a sub-folder neither
        {"/mnt/nas/dir", "/mnt/nas"}, // network volumes are
        {"/run/user/1000/gvfs/smb", "/run/user/1000/gvfs"},
        {"/media/user/My Stick", "/media/user/My Stick"},
        {"/home/x/../x/./a", "/home/x"},
        {"", ""},
        {"home/x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VolumeRootOf(c.path), QString(c.root)) << c.path;
}

TEST(Volumes, NetworkAndPseudoPathsFollowTheirVolume)
{
    Sandbox box;
    MountFixture table(box, kTable);
    const struct {
        const char* path;
        bool network;
        bool pseudo;
        bool pseudoMountPoint;
    } cases[] = {
        {"/mnt/nas", true, false, false},
        {"/mnt/nas/a/b", true, false, false},
        {"/mnt/nasty", false, false, false},
        {"/mnt/sshbox/x", true, false, false},
        {"/run/user/1000/gvfs/smb-share:server=s,share=x", true, false, false},
        {"/run/user/1000", false, true, true},
        {"/run/user/1000/bus", false, true, false},
        {"/run/media/user/USB/photo.jpg", false, false, false},
        {"/proc", false, true, true},
        {"/proc/1/status", false, true, false},
        {"/sys/fs/cgroup", false, true, true},
        {"/dev/shm/x", false, true, false},
        {"/tmp/x", false, false, false},
        {"/home/x", false, false, false},
        {"/", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        // A network mount point must be the path's own drive: "/mnt/nas/a/b" is a network path,
        // but its drive is "/mnt/nas", so it is no mount point.
        EXPECT_EQ(IsNetworkMountPoint(c.path), c.network && ExtractFileDrive(c.path) == c.path) << c.path;
        EXPECT_EQ(IsNetworkPath(c.path), c.network) << c.path;
        EXPECT_EQ(IsPseudoFileSystemPath(c.path), c.pseudo) << c.path;
        // /run/user/1000 is a tmpfs below /run and counts as a pseudo mount point; its child "bus"
        // counts only as a pseudo path. /run/media/user/USB is its own vfat mount and so is not
        // pseudo.
        EXPECT_EQ(IsPseudoMountPoint(c.path), c.pseudoMountPoint) << c.path;
    }
}

// Sorts the flattened "name pseudo network" strings because QHash iterates in no fixed order.
QStringList Described(const QHash<QString, TMountPointKind>& mounts)
{
    QStringList out;
    for (auto it = mounts.cbegin(); it != mounts.cend(); ++it)
        out << it.key() + (it->pseudo ? " pseudo" : "") + (it->network ? " network" : "");
    out.sort();
    return out;
}

TEST(Volumes, MountPointsInsideAFolderAreItsDirectEntriesOnly)
{
    Sandbox box;
    MountFixture table(box, kTable);
    // Only direct children of the folder are listed, so /boot/efi, /home/x and /mnt/nas are
    // missing from "/". /mnt, /media, /snap and /srv are missing too, as no mount sits on those
    // folders. /run is marked pseudo while /tmp, also a tmpfs, is not.
    EXPECT_EQ(Described(MountPointsInside("/")),
        QStringList({"boot", "dev pseudo", "home", "home-2", "proc pseudo", "run pseudo", "sys pseudo", "tmp"}));
    EXPECT_EQ(Described(MountPointsInside("/mnt/")),
        QStringList({"again", "nas network", "sshbox network", "win\\share network"}));
    // The trailing slash in "/mnt/" above is accepted.
    EXPECT_EQ(Described(MountPointsInside("/run/user/1000")), QStringList({"gvfs network"}));
    EXPECT_TRUE(MountPointsInside("/home/x").isEmpty());
    EXPECT_TRUE(MountPointsInside("").isEmpty());
}

TEST(Volumes, CompareDrivesPutsRootFirstAndParentsBeforeChildren)
{
    EXPECT_LT(CompareDrives("/", "/a"), 0);
    EXPECT_LT(CompareDrives("/home", "/home/x"), 0);
    // Raw character order would put "/home-2" first, since '-' (0x2D) sorts before '/' (0x2F);
    // this result shows the order compares path components, "home" before "home-2".
    EXPECT_LT(CompareDrives("/home/x", "/home-2"), 0);
    EXPECT_LT(CompareDrives("/Z", "/a"), 0); // case-sensitive, code point order
    EXPECT_GT(CompareDrives("/media/b", "/media/a"), 0);
    EXPECT_EQ(CompareDrives("/home/", "/home"), 0);
    EXPECT_EQ(CompareDrives("/", "/"), 0);
    EXPECT_EQ(SystemDriveRoot(), "/");
}

// A table with no "/" line, and then a path with no file, still give "/" as the only local volume
// and the drive of every absolute path.
TEST(Volumes, TableWithoutRootOrWithoutAFileStillHasTheSystemDrive)
{
    Sandbox box;
    {
        MountFixture table(box, "36 27 0:40 / /mnt/nas rw - nfs nas:/e rw\n");
        EXPECT_EQ(MountPoints(LocalVolumes()), QStringList({"/"}));
        EXPECT_EQ(LocalVolumes().at(0).displayName, "File System");
        EXPECT_EQ(ExtractFileDrive("/usr/bin"), "/");
    }
    // The inner fixture's scope has ended here; this path names no file, so the list of mounted
    // volumes is empty.
    SetMountTableFixture(box.file("no-such-table"));
    EXPECT_TRUE(MountedVolumes().isEmpty());
    EXPECT_EQ(MountPoints(LocalVolumes()), QStringList({"/"}));
    EXPECT_TRUE(NetworkVolumes().isEmpty());
    EXPECT_EQ(ExtractFileDrive("/usr/bin"), "/");
    EXPECT_TRUE(IsPseudoFileSystemPath("/proc/self")); // kernel interfaces stay system folders
    // Clears the fixture so that later tests read the real table again.
    SetMountTableFixture({});
}

TEST(Volumes, ChangedFixtureFileIsReadAgain)
{
    Sandbox box;
    MountFixture table(box, "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    EXPECT_TRUE(NetworkVolumes().isEmpty());
    // Only the file on disk changes, and the next query picks up the new network volume without
    // the fixture being installed again.
    box.write("mountinfo.fixture", "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n36 27 0:40 / /net rw - cifs //a/b rw\n");
    EXPECT_EQ(MountPoints(NetworkVolumes()), QStringList({"/net"}));
}

TEST(Volumes, RealTableHasTheSystemDriveAndHoldsTheTemporaryFolder)
{
    // Checks only what the running machine's real table is expected to hold.
    SetMountTableFixture({});
    const QList<TVolume> local = LocalVolumes();
    ASSERT_FALSE(local.isEmpty());
    EXPECT_EQ(local.at(0).mountPoint, "/");
    EXPECT_FALSE(ExtractFileDrive(QDir::tempPath()).isEmpty());
    EXPECT_TRUE(IsPseudoFileSystemPath("/proc/self"));
    EXPECT_FALSE(IsPseudoFileSystemPath(QDir::tempPath()));
    // A second look comes from the cache and agrees.
    EXPECT_EQ(MountPoints(LocalVolumes()), MountPoints(local));
}

TEST(Volumes, ATableCutOffOrOddAnywhereKeepsTheLinesThatParse)
{
    // What a read racing a mount can see: lines cut short (even inside an escape), bytes that
    // are no text, fields missing, a mount point longer than any path.
    const QByteArray longPoint = "/mnt/" + QByteArray(300000, 'a');
    const QByteArray table = "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                             "35 27 8:17 / /media/user/My\\040Stick rw - vfat /dev/sdb1 rw\r\n"
                             "36 27 8:18 / "
        + longPoint
        + " rw - ext4 /dev/sdc1 rw\n"
          "- - - - - - -\n"
          "1 2 3 4 5 6 -\n"
          "\xff\xfe\x01 \x80\n"
          "38 27 8:20 / relative rw - ext4 /dev/sdd1 rw\n"
          "39 27 8:21 / /mnt/nul\\000name rw - ext4 /dev/sde1 rw\n"
          "37 27 8:19 / /mnt/esc\\04 rw - ext4 /dev/sdf1 rw\n"
          "40 27 8:22 / /mnt/cut rw - ext";
    Sandbox box;
    MountFixture fixture(box, table);
    const QStringList mounted = MountPoints(MountedVolumes());
    // The stick's line with its CRLF ending, the mount point of 300000 characters and the escape
    // cut short are among the five entries kept; the line cut inside its type field is dropped.
    EXPECT_EQ(mounted.size(), 5) << mounted.join(", ").toStdString();
    EXPECT_TRUE(mounted.contains("/media/user/My Stick"));
    EXPECT_TRUE(mounted.contains(QString::fromLatin1(longPoint)));
    EXPECT_TRUE(mounted.contains("/mnt/esc\\04")); // an escape cut short stays as it was
    EXPECT_FALSE(mounted.contains("/mnt/cut"));
    const TVolume* stick = Find(LocalVolumes(), "/media/user/My Stick");
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick->displayName, "My Stick");

    // The table cut at every byte of its short lines: the system drive is always there, and a
    // line cut before its source never counts.
    const qsizetype longAt = table.indexOf(longPoint);
    // Steps one byte at a time, but jumps 4099 bytes at a time inside the long mount point to keep
    // the number of rereads small.
    for (qsizetype cut = 0; cut < table.size(); cut += cut < longAt || cut > longAt + longPoint.size() ? 1 : 4099) {
        box.write("mountinfo.fixture", table.left(cut));
        SetMountTableFixture(fixture.path()); // read again even where size and time agree
        const QList<TVolume> local = LocalVolumes();
        // Holds even at cut 0, where the fixture file is empty.
        ASSERT_FALSE(local.isEmpty()) << cut;
        EXPECT_EQ(local.at(0).mountPoint, "/") << cut;
        EXPECT_FALSE(MountPoints(MountedVolumes()).contains("/mnt/cut")) << cut;
    }
}

TEST(Volumes, ManyThreadsReadTheTableAtOnce)
{
    Sandbox box;
    MountFixture table(box, kTable);
    // Wrong answers are counted in an atomic, so all four threads can bump it at once; the count
    // is checked once, after every thread has joined. The expected 6 is the size of the local list
    // tested above.
    std::atomic<int> wrong {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 200; ++i)
                if (ExtractFileDrive("/home/x/y") != "/home/x" || LocalVolumes().size() != 6)
                    ++wrong;
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
