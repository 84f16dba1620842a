// A large folder's listing is read by two threads: one asks the system for the entries, the
// other turns them into names. Run under ThreadSanitizer with the other threads tests.
#include "folders/FolderListing.h"
#include "rtl/FileNames.h"
#include "rtl/FolderNames.h"

#include <gtest/gtest.h>

#include "PrintQtValues.h"
#include "Sandbox.h"

#include <fcntl.h>
#include <unistd.h>

using namespace rtl;

// Enough names for many reads of the system's entries, so both buffers are taken in turn
// several times; every name is listed once, in order, with its type told by its own end.
TEST(FolderListing, ALargeFolderReadOnTwoThreadsListsEveryNameOnce)
{
    Sandbox box;
    QStringList files;
    const char* ends[] = {".jpg", ".txt", ".JPEG"};
    for (int i = 0; i < 40000; ++i) {
        const QString name = QStringLiteral("picture-with-a-long-name-%1").arg((i * 7919) % 40000) + ends[i % 3];
        const int fd = ::open(EncodeFileName(box.file(name)).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
        files << name;
    }
    SortNamesIgnoringCase(files);
    const TFolderListing listing = ReadFolderListing(box.path(), true);
    ASSERT_EQ(listing.Files.size(), files.size());
    EXPECT_TRUE(listing.Files == files);
    const TFileMask mask(QStringLiteral("*.jpg;*.jpeg"));
    QStringList expected;
    for (const QString& name : std::as_const(files))
        if (mask.Matches(name))
            expected << name;
    EXPECT_TRUE(MatchingFiles(listing, mask) == expected);
}
