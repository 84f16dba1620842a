// File names as bytes, reading only regular files, and writes that never harm the old file.

#include "rtl/FileNames.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"

#include "FullDisk.h"
#include "PrintQtValues.h"
#include "Sandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace rtl;

namespace {

// Reads a whole file by its raw path bytes with POSIX calls, apart from the code under test. It
// returns "<missing>" when the file cannot be opened, so a missing file never equals an empty one.
QByteArray ReadBytes(const QByteArray& path)
{
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    char buffer[4096];
    ssize_t n;
    // The loop stops at end of file (0) or on an error (-1), keeping what was read so far.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

// Writes data with POSIX calls, creating or truncating the file with mode 0644. A failed ASSERT
// here returns from this helper only and marks the test failed.
void WriteBytes(const QByteArray& path, const QByteArray& data)
{
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, data.constData(), size_t(data.size())), data.size());
    ::close(fd);
}

TEST(FileNames, EveryByteStringComesBackUnchanged)
{
    // Each case gives raw bytes and the text DisplayFileName must show. Each byte outside valid
    // UTF-8 shows as one replacement character.
    struct Case {
        const char* what;
        QByteArray bytes;
        QString shown; // what DisplayFileName gives
    };
    const QString r(QChar::ReplacementCharacter);
    const Case cases[] = {
        {"ASCII", "plain.jpg", "plain.jpg"},
        {"UTF-8, two to four bytes", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb7.jpg",
            QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb7.jpg")},
        {"Latin-1", "caf\xe9.jpg", "caf" + r + ".jpg"},
        {"a lone continuation byte", "a\x80z", "a" + r + "z"},
        {"a cut sequence at the end", "abc\xe2\x82", "abc" + r + r},
        {"an overlong slash", "x\xc0\xafy", "x" + r + r + "y"},
        {"an encoded surrogate", "\xed\xa0\x80", r + r + r},
        {"above U+10FFFF", "\xf4\x90\x80\x80", r + r + r + r},
        {"bytes that look like an escape after a valid emoji", "\xf0\x9f\x93\xb7\xdc",
            QString::fromUtf8("\xf0\x9f\x93\xb7") + r},
        {"every high byte",
            [] {
                // All 128 bytes from 0x80 to 0xff, none valid on its own, so each shows as one
                // replacement character.
                QByteArray all;
                for (int b = 0x80; b <= 0xff; ++b)
                    all.append(char(b));
                return all;
            }(),
            QString(128, QChar::ReplacementCharacter)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Decoding and then encoding must give back the exact bytes in every case, the non-UTF-8
        // ones included.
        const QString name = DecodeFileName(c.bytes);
        EXPECT_EQ(EncodeFileName(name), c.bytes);
        EXPECT_EQ(DisplayFileName(name), c.shown);
        // HasEscapedBytes must be true exactly when the displayed name differs, that is, for every
        // case with an undecodable byte.
        EXPECT_EQ(HasEscapedBytes(name), DisplayFileName(name) != name);
    }
    // Text that did not come from the file system: a lone surrogate has no byte of its own.
    EXPECT_EQ(EncodeFileName(QString(QChar(char16_t(0xD800)))), QByteArray("\xef\xbf\xbd"));
}

TEST(FileNames, PathsWithForeignBytesReachTheirFiles)
{
    Sandbox box;
    // SetCurrentFolder below changes the process's working folder, and keepCwd is held for the
    // rest of the test.
    CurrentDirGuard keepCwd;
    // The folder name holds a Latin-1 byte and the file name a 0xff byte, neither of them valid
    // UTF-8.
    const QByteArray folder = EncodeFileName(box.path()) + "/dir\xe9latin1";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    WriteBytes(folder + "/bad\xffname.txt", "content");

    const QString folderName = DecodeFileName(folder);
    EXPECT_TRUE(PathIsFolder(folderName));
    ASSERT_TRUE(SetCurrentFolder(folderName));
    EXPECT_EQ(CurrentFolder(), folderName);
    // A relative name is expanded against the current folder just set.
    const QString file = ExpandFileName(DecodeFileName(QByteArray("bad\xffname.txt")));
    EXPECT_TRUE(PathIsFile(file));
    QFile f;
    ASSERT_TRUE(OpenRegularFile(f, file));
    EXPECT_EQ(f.readAll(), "content");

    // A string list saved and loaded keeps the bytes of every line.
    TStringList lines;
    lines.Add(file);
    lines.SaveToFile(folderName + "/list.vsl");
    // The saved list must hold the path's original bytes, ending with CR LF.
    EXPECT_EQ(ReadBytes(folder + "/list.vsl"), folder + "/bad\xffname.txt\r\n");
    TStringList back;
    back.LoadFromFile(folderName + "/list.vsl");
    ASSERT_EQ(back.Count(), 1);
    // Loaded back, the line must encode to the same bytes.
    EXPECT_EQ(EncodeFileName(back[0]), folder + "/bad\xffname.txt");
}

TEST(FileNames, OnlyRegularFilesAreOpenedForReading)
{
    Sandbox box;
    // A FIFO and a link to a device carry picture extensions, so only their file type tells them
    // apart.
    const QString fifo = box.file("x.jpg");
    ASSERT_EQ(::mkfifo(EncodeFileName(fifo).constData(), 0644), 0);
    const QString link = box.file("zero.jpg");
    ASSERT_EQ(::symlink("/dev/zero", EncodeFileName(link).constData()), 0);
    const QString regular = box.write("ok.jpg", "x");
    struct Case {
        QString path;
        bool opens;
        QString reason;
    };
    // Each case gives whether OpenRegularFileForReading returns a descriptor and the reason it
    // sets. A regular file leaves the reason empty.
    const Case cases[] = {
        {fifo, false, "Not a regular file"},
        {link, false, "Not a regular file"},
        {box.path(), false, "Is a directory"},
        {box.file("missing.jpg"), false, "No such file or directory"},
        {"/proc/self/status", false, "Not a regular file"},
        {regular, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString reason;
        const int fd = OpenRegularFileForReading(c.path, &reason); // a FIFO would block here
        EXPECT_EQ(fd >= 0, c.opens);
        EXPECT_EQ(reason, c.reason);
        if (fd >= 0)
            ::close(fd);
    }
    // Loading a list from the FIFO must fail with an EInOutError whose message ends with the same
    // reason, instead of blocking.
    TStringList list;
    try {
        list.LoadFromFile(fifo);
        ADD_FAILURE() << "a FIFO was read as a list";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().endsWith("Not a regular file")) << e.Message().toStdString();
    }
}

// The writers of every kind: a failure at any point keeps the old file and says why.
TEST(FileNames, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    Sandbox box;
    // The target starts as one line with mode 0640, so the checks below can see both its content
    // and its permissions kept.
    const QString target = box.write("keep.vsl", "the old line\r\n");
    ::chmod(EncodeFileName(target).constData(), 0640);
    TStringList lines;
    // 100000 characters make the data larger than any write buffer, so each injected failure point
    // below falls inside the write.
    lines.Add(QString(100000, QChar('a'))); // more than any buffer

    // Failing after 0, 10 and 99999 bytes covers the very first write, one early in the data and
    // one near its end.
    for (const qint64 after : {0, 10, 99999}) {
        SCOPED_TRACE(after);
        // Makes the replacing writer fail with ENOSPC after that many bytes. (0, 0) turns the
        // injection off again right after each attempt.
        TReplacingFile::FailWritesAfterForTesting(after, ENOSPC);
        try {
            lines.SaveToFile(target);
            ADD_FAILURE() << "a failed write was reported as done";
        } catch (const EInOutError& e) {
            // The message must name the target and give the system's text for ENOSPC.
            EXPECT_EQ(e.Message(), "Cannot create file \"" + target + "\". No space left on device");
        }
        TReplacingFile::FailWritesAfterForTesting(0, 0);
        EXPECT_EQ(ReadBytes(EncodeFileName(target)), "the old line\r\n");
        // Hidden is included so a leftover whose name begins with a dot would also be counted.
        EXPECT_EQ(
            QDir(box.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"keep.vsl"}); // nothing left over
    }

    // A copy says why it failed.
    const QString source = box.write("picture.jpg", QByteArray(70000, 'p'));
    // The copy fails after 1000 of the source's 70000 bytes.
    TReplacingFile::FailWritesAfterForTesting(1000, ENOSPC);
    QString reason;
    // CopyFileReplacing reports failure through its bool result and reason, not through an
    // exception.
    EXPECT_FALSE(CopyFileReplacing(source, target, &reason));
    TReplacingFile::FailWritesAfterForTesting(0, 0);
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(ReadBytes(EncodeFileName(target)), "the old line\r\n");

    // A write that succeeds keeps the target's permissions; a link is followed, not replaced.
    const QString link = box.file("link.vsl");
    // link.vsl is a relative link to keep.vsl in the same folder.
    ASSERT_EQ(::symlink("keep.vsl", EncodeFileName(link).constData()), 0);
    WriteFileReplacing(link, "new\r\n");
    struct stat st { };
    // lstat looks at the link itself, which must still be a link. stat follows it to the target,
    // whose mode must stay 0640.
    ASSERT_EQ(::lstat(EncodeFileName(link).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(EncodeFileName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadBytes(EncodeFileName(target)), "new\r\n");
}

// A folder's entries by their bytes (a listing through Qt leaves out names that are not UTF-8).
QList<QByteArray> RawEntries(const QString& folder)
{
    // The listing includes "." and "..". Sorting makes two listings comparable whatever order
    // readdir returns.
    QList<QByteArray> names;
    if (DIR* d = ::opendir(EncodeFileName(folder).constData())) {
        while (const dirent* e = ::readdir(d))
            names << QByteArray(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Copied onto itself, by whatever path, a file is refused before anything is written: it keeps
// its bytes and its inode, and nothing is left beside it.
TEST(FileNames, ACopyOntoTheSourceItselfIsRefused)
{
    Sandbox box;
    const QString folder = box.mkdir("pics");
    // The source's name has a Latin-1 byte, so every form of its path below must carry that byte
    // through encoding.
    const QString source = DecodeFileName(EncodeFileName(folder) + "/caf\xe9.jpg");
    WriteBytes(EncodeFileName(source), "the picture");
    const QString plain = box.write("pics/plain.jpg", "plain picture");
    // A hard link and a symbolic link to the source sit in the sandbox, and "linked" is a relative
    // link to the pics folder.
    ASSERT_EQ(::link(EncodeFileName(source).constData(), EncodeFileName(box.file("hard.jpg")).constData()), 0);
    ASSERT_EQ(::symlink(EncodeFileName(source).constData(), EncodeFileName(box.file("soft.jpg")).constData()), 0);
    ASSERT_EQ(::symlink("pics", EncodeFileName(box.file("linked")).constData()), 0);
    // inode returns 0 when stat fails, so a vanished source also changes the value compared below.
    const auto inode = [](const QString& path) {
        struct stat st { };
        return ::stat(EncodeFileName(path).constData(), &st) == 0 ? st.st_ino : 0;
    };
    // Recorded before any copy. An unchanged inode shows the source was not replaced by a new
    // file.
    const ino_t before = inode(source);
    const QList<QByteArray> entries = RawEntries(box.path());
    const QList<QByteArray> inFolder = RawEntries(folder);
    ASSERT_TRUE(inFolder.contains("caf\xe9.jpg"));

    const QString rawName = ExtractFileName(source);
    // Six names for the source: itself, through "." and "..", through the folder link, the hard
    // link and the symbolic link.
    const QString targets[] = {source, folder + "/./" + rawName, box.file("pics/../pics/") + rawName,
        box.file("linked/") + rawName, box.file("hard.jpg"), box.file("soft.jpg")};
    for (const QString& target : targets) {
        SCOPED_TRACE(DisplayFileName(target).toStdString());
        QString reason;
        EXPECT_FALSE(CopyFileReplacing(source, target, &reason));
        EXPECT_EQ(reason, "The target is the source file itself.");
        EXPECT_EQ(ReadBytes(EncodeFileName(source)), "the picture");
        EXPECT_EQ(inode(source), before);
    }
    // The other way round too: the link is the source.
    QString reason;
    // First the source is given as a link to the target. Then a plain file is copied onto itself
    // through the folder link.
    EXPECT_FALSE(CopyFileReplacing(box.file("soft.jpg"), source, &reason));
    EXPECT_FALSE(CopyFileReplacing(plain, box.file("linked/plain.jpg"), &reason));
    EXPECT_EQ(ReadBytes(EncodeFileName(plain)), "plain picture");
    // No entry was added or left behind in either folder.
    EXPECT_EQ(RawEntries(box.path()), entries);
    EXPECT_EQ(RawEntries(folder), inFolder);

    // Another file of the same name elsewhere is a copy like any other.
    const QString other = DecodeFileName(EncodeFileName(box.mkdir("other")) + "/caf\xe9.jpg");
    WriteBytes(EncodeFileName(other), "an older picture");
    EXPECT_TRUE(CopyFileReplacing(source, other, &reason)) << reason.toStdString();
    EXPECT_EQ(ReadBytes(EncodeFileName(other)), "the picture");
}

TEST(FileNames, AFullDiskKeepsTheOldFile)
{
    Sandbox box;
    const QString disk = box.mkdir("disk");
    // FullDisk mounts a 64 KiB tmpfs at disk. When it cannot, Mounted() is false and the test is
    // skipped.
    FullDisk full(disk, 64 * 1024);
    if (!full.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root; the injected failure above covers the writers";
    const QString target = disk + "/keep.vsl";
    // The file is written before the disk is filled, so there is an old file to keep.
    WriteFileReplacing(target, "one line\r\n");
    full.Fill();
    TStringList lines;
    lines.Add("a short line"); // far below any write buffer: only the checks see the failure
    try {
        lines.SaveToFile(target);
        ADD_FAILURE() << "a write on a full disk was reported as done";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().endsWith("No space left on device")) << e.Message().toStdString();
    }
    EXPECT_EQ(ReadBytes(EncodeFileName(target)), "one line\r\n");
    QString reason;
    // A 5000-byte copy onto the full disk fails the same way and also keeps the target.
    EXPECT_FALSE(CopyFileReplacing(box.write("p.jpg", QByteArray(5000, 'p')), target, &reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(ReadBytes(EncodeFileName(target)), "one line\r\n");
}

TEST(FileNames, OnlyRegularFilesAreReplacedEvenThroughALink)
{
    // A device node (made where the test may: as root), a FIFO and a socket, each named
    // directly and through a link. Every writer refuses them and leaves them as they were.
    Sandbox box;
    // A special file and the type bits it must still have after each attempt.
    struct Node {
        QString name;
        mode_t type;
    };
    std::vector<Node> nodes;
    const QByteArray device = EncodeFileName(box.file("null"));
    // The device node is tested only where mknod succeeds. The FIFO and the socket are required.
    if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        nodes.push_back({"null", S_IFCHR});
    ASSERT_EQ(::mkfifo(EncodeFileName(box.file("fifo")).constData(), 0666), 0);
    nodes.push_back({"fifo", S_IFIFO});
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = EncodeFileName(box.file("socket"));
    // The path plus its terminating zero must fit in sun_path. address was zero-filled, so the
    // byte after the copied path is zero.
    ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // Binding creates the socket file at socketPath.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    nodes.push_back({"socket", S_IFSOCK});

    const QString source = box.write("p.bmp", QByteArray(5000, 'p'));
    for (const Node& node : nodes) {
        const QString link = box.file(node.name + ".bmp");
        // Each link is relative and resolves to its node in the same sandbox folder.
        ASSERT_EQ(::symlink(EncodeFileName(node.name).constData(), EncodeFileName(link).constData()), 0);
        // Both the node's own path and the link to it are tried as targets.
        for (const QString& target : {box.file(node.name), link}) {
            SCOPED_TRACE(target.toStdString());
            try {
                WriteFileReplacing(target, "new\r\n");
                ADD_FAILURE() << "written";
            } catch (const EFileWriteError& e) {
                // WriteFileReplacing must raise EFileWriteError ending in "not a regular file.".
                // The string list save must raise EInOutError, and the copy must return false with
                // a reason of the same ending.
                EXPECT_TRUE(e.Message().endsWith("not a regular file.")) << e.Message().toStdString();
            }
            TStringList lines;
            lines.Add("a line");
            EXPECT_THROW(lines.SaveToFile(target), EInOutError);
            QString reason;
            EXPECT_FALSE(CopyFileReplacing(source, target, &reason));
            EXPECT_TRUE(reason.endsWith("not a regular file.")) << reason.toStdString();
            struct stat st { };
            // The node must keep its own type, not be replaced by a regular file.
            ASSERT_EQ(::lstat(EncodeFileName(box.file(node.name)).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, node.type);
        }
    }
    ::close(sock);
    // Nothing was left beside them: no half-made file.
    EXPECT_EQ(QDir(box.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(),
        qsizetype(1 + 2 * nodes.size()));
}

} // namespace
