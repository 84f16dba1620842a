// The watch on the mount table: the kernel's table tells of a mount and an unmount, and a
// fixture file is watched as a file, also when it is replaced by a rename.
#include "MountFixture.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "WaitFor.h"
#include "rtl/FileNames.h"
#include "shell/VolumeWatcher.h"
#include "shell/Volumes.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

using namespace rtl;

namespace {

TEST(VolumeWatcher, TheKernelsTableTellsOfAMountAndAnUnmount)
{
    // A mount namespace of this test's own, private all the way down, so nothing it mounts is
    // seen outside; without the right to make one (not root, a single-threaded process only)
    // there is nothing to watch.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace of our own here";
    SetMountTableFixture({});
    Sandbox box;
    const QString point = box.mkdir("stick");
    TVolumeWatcher watcher;
    EXPECT_EQ(watcher.Path(), "/proc/self/mountinfo");
    QSignalSpy changed(&watcher, &TVolumeWatcher::MountTableChanged);
    ASSERT_NE(ExtractFileDrive(point), point);

    ASSERT_EQ(::mount("t16", EncodeFileName(point).constData(), "tmpfs", 0, "size=64k"), 0);
    WaitFor([&] { return changed.count() == 1; });
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(ExtractFileDrive(point), point);
    ASSERT_EQ(::umount(EncodeFileName(point).constData()), 0);
    WaitFor([&] { return changed.count() == 2; });
    ASSERT_EQ(changed.count(), 2);
    EXPECT_NE(ExtractFileDrive(point), point);
}

TEST(VolumeWatcher, AFixtureIsWatchedAsAFileAlsoWhenReplacedByARename)
{
    Sandbox box;
    MountFixture table(box, "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    TVolumeWatcher watcher;
    EXPECT_EQ(watcher.Path(), table.path());
    QSignalSpy changed(&watcher, &TVolumeWatcher::MountTableChanged);

    box.write("mountinfo.fixture", "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n36 27 0:40 / /net rw - cifs //a/b rw\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }));
    EXPECT_EQ(NetworkVolumes().size(), 1);

    // Written beside it and renamed over it, as an editor saves: still watched after.
    const QString beside = box.write("mountinfo.new", "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    const int before = static_cast<int>(changed.count());
    ASSERT_EQ(::rename(EncodeFileName(beside).constData(), EncodeFileName(table.path()).constData()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > before; }));
    EXPECT_TRUE(NetworkVolumes().isEmpty());
    const int afterRename = static_cast<int>(changed.count());
    box.write("mountinfo.fixture", "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n37 27 0:41 / /nas rw - nfs4 n:/e rw\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > afterRename; }));
    EXPECT_EQ(NetworkVolumes().size(), 1);
}

} // namespace
