// Folders that hold nothing a person keeps: the trash (the user's own and those at the top of a
// volume) and caches tagged with CACHEDIR.TAG.
#include "EnvGuard.h"
#include "MountFixture.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "rtl/FileNames.h"
#include "shell/SystemFolders.h"

#include <QByteArray>
#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace rtl;

namespace {

TEST(SystemFolders, TrashIsTheUsersOwnAndTheTrashFoldersAtAVolumesTop)
{
    Sandbox box;
    const QString data = box.mkdir("data");
    const QString volume = box.mkdir("vol");
    MountFixture table(box,
        "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "40 27 8:33 / "
            + EncodeFileName(volume) + " rw - ext4 /dev/sdz1 rw\n");
    EnvGuard xdg("XDG_DATA_HOME", EncodeFileName(data));
    const struct {
        QString path;
        bool trash;
    } cases[] = {
        {data + "/Trash", true},
        {data + "/Trash/files/old photos", true},
        {data + "/Trash/", true},
        {data + "/Trashcan", false},
        {data, false},
        {volume + "/.Trash-1000", true},
        {volume + "/.Trash-0/files", true},
        {volume + "/.Trash", true}, // the shared one: a folder per user inside
        {volume + "/.Trash/1000/files", true},
        {volume + "/sub/.Trash-1000", false}, // only at the top of a volume
        {volume + "/sub/.Trash", false},
        {box.path() + "/.Trash-1000", false}, // the sandbox is no mount point
        {volume + "/.Trash-", false},
        {volume + "/.Trash-10a", false},
        {volume + "/.Trashes", false},
        {"/.Trash-1000", true}, // the system drive's top
        {"relative/.Trash-1000", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsTrashFolder(c.path), c.trash) << c.path.toStdString();

    // Without XDG_DATA_HOME (or with a relative one) the trash is in ~/.local/share.
    EnvGuard relative("XDG_DATA_HOME", "not/absolute");
    EXPECT_FALSE(IsTrashFolder(data + "/Trash"));
    EXPECT_TRUE(IsTrashFolder(QDir::homePath() + "/.local/share/Trash/files"));
}

TEST(SystemFolders, ACacheIsTaggedOnlyByTheSignatureAtTheStartOfARegularFile)
{
    Sandbox box;
    const QByteArray signature = kCacheDirTagSignature;
    const struct {
        const char* folder;
        QByteArray tag; // the file's content; empty: no file
        bool tagged;
    } cases[] = {
        {"plain", "", false},
        {"tagged", signature + "\n# This file is a cache directory tag.\n", true},
        {"bare", signature, true},
        {"short", signature.chopped(1), false},
        {"wrong", "Signature: 00000000000000000000000000000000\n", false},
        {"late", " " + signature, false},
        {"upper", signature.toUpper(), false},
    };
    for (const auto& c : cases) {
        const QString folder = box.mkdir(c.folder);
        if (!c.tag.isEmpty())
            box.write(QString(c.folder) + "/CACHEDIR.TAG", c.tag);
        EXPECT_EQ(HoldsCacheDirTag(folder), c.tagged) << c.folder;
        EXPECT_EQ(HoldsCacheDirTag(folder + "/"), c.tagged) << c.folder;
    }
    // A folder or a FIFO by that name tags nothing, and the FIFO never blocks the look.
    box.mkdir("folder/CACHEDIR.TAG");
    EXPECT_FALSE(HoldsCacheDirTag(box.file("folder")));
    box.mkdir("fifo");
    ASSERT_EQ(::mkfifo(EncodeFileName(box.file("fifo/CACHEDIR.TAG")).constData(), 0600), 0);
    EXPECT_FALSE(HoldsCacheDirTag(box.file("fifo")));

    // Below a tagged folder, at any depth.
    const QString deep = box.mkdir("tagged/objects/12/ab");
    EXPECT_FALSE(HoldsCacheDirTag(deep));
    EXPECT_TRUE(IsInTaggedCacheFolder(deep));
    EXPECT_TRUE(IsInTaggedCacheFolder(box.file("tagged")));
    EXPECT_FALSE(IsInTaggedCacheFolder(box.mkdir("wrong/sub")));
    EXPECT_FALSE(IsInTaggedCacheFolder("relative/path"));
    EXPECT_FALSE(HoldsCacheDirTag(""));
}

} // namespace
