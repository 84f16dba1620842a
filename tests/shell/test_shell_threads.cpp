/*
 * Checks that one bound folder object can be read by several threads at once, with each reader
 * getting the same result. ReadFolder enumerates the folder and, per item, reads attributes, a
 * system icon index from the absolute list, find data and the display name, folding them into one
 * line. It sorts the lines, so enumeration order does not matter. The test fills a folder with 300
 * entries and takes one single-threaded reading as the reference. It then has four worker threads
 * and the main thread read at the same time and compares each result with it.
 */
#include "ShellSandbox.h"

#include "PrintQtValues.h"
#include "shell/ShellFileInfo.h"
#include "shell/ShellImageList.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// What the file list's worker does with a folder: enumerate, ask attributes, icon index, size.
QStringList ReadFolder(const TShellFolder& folder)
{
    QStringList out;
    const TIdListPtr absolute = folder.AbsoluteIdList();
    const std::unique_ptr<TEnumIdList> items = folder.EnumObjects(SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
    if (!items)
        return out;
    // Each item is an owned list relative to the folder. Next gives null when enumeration ends,
    // which ends the loop.
    while (const TIdListPtr item = items->Next()) {
        const std::uint32_t attributes = folder.GetAttributesOf(item.get(), 0xF60B0177u);
        TShFileInfo info;
        // The icon lookup takes an absolute list, so the folder's own list is put in front of the
        // item.
        const TIdListPtr full = ConcatIdLists(absolute.get(), item.get());
        SHGetFileInfo(full.get(), SHGFI_SYSICONINDEX | SHGFI_SMALLICON, info);
        const std::optional<TFindData> data = folder.GetFindData(item.get());
        // A size of -1 marks an item whose find data could not be read.
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(*folder.GetDisplayNameOf(item.get(), SHGDN_NORMAL))
                   .arg(attributes, 0, 16)
                   .arg(SystemImageList().Key(info.iIcon))
                   .arg(data ? data->size : -1);
    }
    out.sort();
    return out;
}

class ShellThreadsTest : public ShellSandbox { };

TEST_F(ShellThreadsTest, WorkersReadOneFolderObjectAtOnceAndAgree)
{
    const char* extensions[] = {".jpg", ".txt", ".pdf", ".png", ".mp3", ".cpp", ""};
    // Every fifth index makes a folder holding a sub-folder, 60 in all. The other 240 are files
    // whose byte size equals the index, with extensions cycling through seven endings, one of them
    // none.
    for (int i = 0; i < 300; ++i) {
        if (i % 5 == 0)
            box.mkdir(QStringLiteral("disk/many/dir%1/sub").arg(i));
        else
            box.write(QStringLiteral("disk/many/file%1%2").arg(i).arg(extensions[i % 7]), QByteArray(i, 'x'));
    }
    const TIdListPtr list = SHGetDesktopFolder()->ParseDisplayName(disk + "/many");
    const std::unique_ptr<TShellFolder> folder = SHGetDesktopFolder()->BindToObject(list.get());
    ASSERT_TRUE(folder);
    const QStringList expected = ReadFolder(*folder);
    // One line per entry proves the reference reading saw all 300 entries before others are
    // compared with it.
    ASSERT_EQ(expected.size(), 300);

    std::vector<QStringList> results(4);
    // std::thread rather than QThread: its join is visible to ThreadSanitizer, Qt's wait is not.
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] { results[t] = ReadFolder(*folder); });
    // The main thread reads as well, so five readings overlap.
    const QStringList mine = ReadFolder(*folder);
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(mine, expected);
    for (const QStringList& r : results)
        EXPECT_EQ(r, expected);
}

} // namespace
