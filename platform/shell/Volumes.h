#pragma once
// The volume table: the mounted file systems of this machine, read from the kernel's mount table
// (/proc/self/mountinfo). A volume is what the programs call a drive: its path is its mount
// point, the system drive is "/", and the drive part of a path is the mount point of the volume
// that holds it.
//
// Which mounts are which:
// - Network volumes: file systems of the kinds listed in IsNetworkFileSystemType (nfs, nfs4,
//   cifs, smb3, smbfs, sshfs, fuse.sshfs, davfs, fuse.gvfsd-fuse, ...), wherever they are
//   mounted (GVFS mounts live below /run/user and are still network volumes).
// - Pseudo file systems: kernel and runtime file systems that hold no user data: the kinds
//   listed in IsPseudoFileSystemType (proc, sysfs, devtmpfs, devpts, cgroup, cgroup2, ...),
//   every tmpfs or ramfs mounted at or below /run, /dev, /sys or /proc, and every mount of any
//   kind at or below /proc, /sys or /dev. A network volume is never pseudo. A block-device file
//   system mounted below /run (udisks mounts USB sticks at /run/media/<user>/<label>) is not
//   pseudo either.
// - Local volumes, the ones a person wants to see as the drives of this computer:
//     * "/" always, whatever its kind (the overlay root of a container is still the system
//       drive; when the table has no "/" one is made up);
//     * every other mount of a file system on a block device (its source is a path below /dev/:
//       disks, partitions, USB sticks, ntfs-3g's fuseblk, loop-mounted images), of the whole
//       file system (the root field of the mount is "/": bind mounts of a sub-folder or a file
//       and btrfs sub-volumes are the same drive seen again), not squashfs (snap packages, live
//       media images) and not mounted at or below /snap or /boot (system partitions a person
//       never browses), and not network or pseudo; ZFS datasets (source "pool/name") are left
//       out, they would list every dataset as a drive;
//     * of several mounts of one device only the first in mount-point order.
//   Other mounts (tmpfs at /tmp, overlays of container engines, the pseudo file systems) are
//   not drives; paths on them still belong to the volume table, so ExtractFileDrive answers
//   their own mount point.
//
// Mount-point order compares the paths folder by folder ("/" first, then "/home" before
// "/home/x" before "/home-2"), each component by its code points (case-sensitive).
//
// Every function here is safe to call from any thread. The parsed table is cached and read again
// only when the kernel reports that the mount table changed (or the fixture file changed), so
// calling these per directory entry is cheap.

#include <QHash>
#include <QList>
#include <QString>

struct TVolume {
    QString mountPoint; // absolute path, "/" for the root
    QString device; // source field of mountinfo
    QString fsType; // e.g. ext4, nfs4, cifs, fuse.sshfs
    QString displayName; // the volume's label, else the last component of its mount point;
                         // "/" without a label reads "File System"
    bool network = false;
};

// Reads /proc/self/mountinfo (octal escapes like \040 decoded), or the fixture file when one is
// set. Labels come from the links in /dev/disk/by-label, or with a fixture from labelFolder (a
// folder of links named by label, pointing at device paths; none when empty). An empty
// mountinfoPath restores the real table. Meant for tests; affects every thread.
void SetMountTableFixture(const QString& mountinfoPath, const QString& labelFolder = {});
// The file the table is read from: the fixture when one is set, else the kernel's table.
QString MountTablePath();
bool IsMountTableFixture();

// Every mount of the table, in mount-point order ("/" first); of several mounts on one mount
// point the later one (the one on top) wins.
QList<TVolume> MountedVolumes();
// The local volumes (the rule above), in mount-point order, "/" first and always present.
QList<TVolume> LocalVolumes();
// The network volumes, in mount-point order.
QList<TVolume> NetworkVolumes();

// "/".
QString SystemDriveRoot();
// Mount point of the volume holding the path: the longest mount point that is the path or a
// folder above it, compared component by component on the cleaned path ("/a/./b/" is "/a/b";
// symbolic links are not resolved). "/" when no other mount matches; empty for an empty or
// relative path.
QString ExtractFileDrive(const QString& path);
// Mount point of the volume shown as a drive (a local or a network volume) that holds the path:
// the deepest of them at or above the cleaned path; "/" when none does (the system drive holds
// every path). Where ExtractFileDrive may answer a mount that is no drive (a tmpfs at /tmp), this
// answers the drive a person finds the path under. Empty for an empty or relative path.
QString VolumeRootOf(const QString& path);
// The path lies on a network volume.
bool IsNetworkPath(const QString& path);
// The path is written as a network share's name, \\server\share or //server/share, as
// selection files from other systems hold them: only the network could reach it.
bool IsUncStylePath(const QString& path);
// The path is a pseudo file system's mount point or lies below one (/proc, /sys, /dev, /run...).
bool IsPseudoFileSystemPath(const QString& path);
// The mount point itself is a pseudo file system's (a system folder, never entered by walks).
bool IsPseudoMountPoint(const QString& path);
// The path is the mount point of a network volume (a mounted share).
bool IsNetworkMountPoint(const QString& path);
// What a mount point is, for MountPointsInside.
struct TMountPointKind {
    bool pseudo = false;
    bool network = false;
};
// The mount points one level inside a folder, by their name in it: one look at the table for a
// whole folder, where IsPseudoMountPoint and IsNetworkMountPoint take one per entry.
QHash<QString, TMountPointKind> MountPointsInside(const QString& folder);

// The pseudo file systems' mount points, and /proc, /sys and /dev, as the file system spells
// them: a walk that starts outside all of them meets one only as a sub-folder at such a path.
QSet<QByteArray> PseudoMountPointPaths();

// Mount-point order of two paths: <0, 0, >0.
int CompareDrives(const QString& a, const QString& b);

// The kinds of file system taken as network and as pseudo (the type field of mountinfo).
bool IsNetworkFileSystemType(const QString& fsType);
bool IsPseudoFileSystemType(const QString& fsType);
