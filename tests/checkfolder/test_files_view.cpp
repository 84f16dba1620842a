// The file list as a view: cells answered from the records, sorting by column in the one shared
// direction, the packed date order, the state pictures pixel by pixel and the pencil cursor.

#include "CheckFolderResources.h"
#include "FileRec.h"
#include "PrintQtValues.h"
#include "VelCheckFiles12.h"
#include "app/Screen.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace rtl;

namespace {
// Builds a TDateTime by way of QDateTime, so each test can write a plain calendar date; the hour,
// minute and second default to midnight.
TDateTime Date(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return DateTimeFromQt(QDateTime(QDate(y, m, d), QTime(h, n, s)));
}

// Heap-allocates one record and fills its name, folder flag, size in KB and date; a size of -1 and
// a date of -1.0 are used below for values not read yet.
TFileRec* MakeRec(const QString& name, bool folder, std::int64_t kb, TDateTime date)
{
    auto* rec = new TFileRec;
    rec->SetName(name);
    rec->IsFolder = folder;
    rec->SizeKB = kb;
    rec->Date = date;
    return rec;
}
} // namespace

class FilesView : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = std::make_unique<TVelCheckFiles>();
        list->SetLoading(true); // no system root: the records are the test's
        list->resize(400, 300);
        // In fatal mode, any break of the item-model contract that the tester sees during the test
        // aborts the test, so every reset caused by ShowFiles is checked too.
        tester = std::make_unique<QAbstractItemModelTester>(
            list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Three files and two folders in no order, with dates on both sides of 2044 so the date
        // column exercises the packed order.
        TFileRecList recs = {
            MakeRec("beta.txt", false, 5, Date(2030, 1, 1)),
            MakeRec("Alpha.txt", false, 12, Date(2050, 3, 1)),
            MakeRec("zeta.doc", false, 1, Date(2001, 5, 5)),
            MakeRec("Docs", true, 0, Date(2020, 1, 1)),
            MakeRec("archive", true, 0, Date(1999, 1, 1)),
        };
        list->ShowFiles(recs);
    }

    // Reads column 0 of every row from top to bottom, giving the order the current sort produced.
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            names << list->model()->index(row, 0).data().toString();
        return names;
    }
    // Emits the header's click signal directly rather than simulating a mouse press, which reaches
    // whatever slot the view connected to it.
    void ClickColumn(int column) { emit list->header()->sectionClicked(column); }

    std::unique_ptr<TVelCheckFiles> list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(FilesView, ClickingSizeTwiceSortsLargestThenSmallestWithFoldersFirst)
{
    // The direction is static and shared by every list; the fixture's new list starts out
    // ascending.
    ASSERT_TRUE(TVelCheckFiles::SortAscending());
    ClickColumn(1);
    EXPECT_FALSE(TVelCheckFiles::SortAscending());
    const QStringList first = Names();
    // The order of the two folders between themselves is not fixed, so only the set of the first
    // two rows is compared.
    EXPECT_EQ(QSet<QString>(first.begin(), first.begin() + 2), QSet<QString>({"Docs", "archive"}));
    EXPECT_EQ(first.mid(2), QStringList({"Alpha.txt", "beta.txt", "zeta.doc"}));
    // The second click turns the direction back: files now run 1, 5, 12 KB, and the folders still
    // lead.
    ClickColumn(1);
    EXPECT_EQ(Names().mid(2), QStringList({"zeta.doc", "beta.txt", "Alpha.txt"}));
}

TEST_F(FilesView, ClickingNameListsZToAWithFoldersLastThenDateSortsOldestFirstAlsoAfter2044)
{
    ClickColumn(0);
    EXPECT_EQ(Names(), QStringList({"zeta.doc", "beta.txt", "Alpha.txt", "Docs", "archive"}));
    // Clicking another column flips the shared direction back to ascending: the folders from 1999
    // and 2020 come first, then the files from 2001 through 2050.
    ClickColumn(2);
    EXPECT_TRUE(TVelCheckFiles::SortAscending());
    // 2050 packs to a value whose top bit is set: it still sorts as the newest.
    EXPECT_EQ(Names(), QStringList({"archive", "Docs", "zeta.doc", "beta.txt", "Alpha.txt"}));
    // The direction is one for every list, and each new list starts ascending again.
    TVelCheckFiles other;
    EXPECT_TRUE(TVelCheckFiles::SortAscending());
}

TEST_F(FilesView, CellsShowNameSizeAndDateAndNothingWhileUnknownOrNotReady)
{
    // A zero-size file on a leap day with a time ending in 59 seconds, and a record whose size and
    // date are not known yet.
    TFileRecList recs
        = {MakeRec("empty.txt", false, 0, Date(2024, 2, 29, 7, 5, 59)), MakeRec("new.txt", false, -1, -1.0)};
    list->ShowFiles(recs);
    QAbstractItemModel* m = list->model();
    EXPECT_EQ(m->index(0, 0).data().toString(), "empty.txt");
    EXPECT_EQ(m->index(0, 1).data().toString(), "0 KB");
    // The format is day.month, the year, three spaces, then hours:minutes; the 59 seconds are cut
    // off, not rounded up.
    EXPECT_EQ(m->index(0, 2).data().toString(), "29.02 2024   07:05");
    EXPECT_EQ(m->index(1, 1).data().toString(), "");
    EXPECT_EQ(m->index(1, 2).data().toString(), "") << "no 29.12 1899 for a date not read yet";
    // Only the right-alignment bit is checked, so the vertical alignment may be anything.
    EXPECT_EQ(m->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    // While loading, the columns are not set up and the header gives no text.
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant());
    list->SetLoading(false);
    list->HandleNeeded(); // columns, then the system root appended to what is held
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Size");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Date");
    // Beyond the records, and while a read is under way, cells are empty.
    EXPECT_FALSE(m->index(m->rowCount() + 3, 0).isValid());
    list->FreeFileRecs();
    EXPECT_EQ(m->index(0, 0).data(), QVariant()) << "rows beyond the records answer nothing";
}

TEST(FilesPacking, FatDatesKeepTwoSecondStepsAndTheRangeFrom1980To2107)
{
    // Dates before 1980 or from 2108 on pack to 0; 1 Jan 1980 is year offset 0, with month 1 at
    // bit 21 and day 1 at bit 16.
    EXPECT_EQ(PackFatDateTime(Date(1979, 12, 31, 23, 59, 58)), 0u);
    EXPECT_EQ(PackFatDateTime(Date(2108, 1, 1)), 0u);
    EXPECT_EQ(PackFatDateTime(Date(1980, 1, 1)), (1u << 21) | (1u << 16));
    // Seconds are stored in two-second steps, so :10 and :11 pack the same while :12 packs higher.
    EXPECT_EQ(PackFatDateTime(Date(2024, 5, 6, 7, 8, 10)), PackFatDateTime(Date(2024, 5, 6, 7, 8, 11)));
    EXPECT_LT(PackFatDateTime(Date(2024, 5, 6, 7, 8, 10)), PackFatDateTime(Date(2024, 5, 6, 7, 8, 12)));
    // 2044 is year offset 64, which sets the top bit of the 32-bit value; compared unsigned, it
    // still follows 2043.
    EXPECT_LT(PackFatDateTime(Date(2043, 12, 31)), PackFatDateTime(Date(2044, 1, 1)));
    EXPECT_LT(PackFatDateTime(Date(2044, 1, 1)), PackFatDateTime(Date(2107, 12, 31, 23, 59, 58)));
    EXPECT_EQ(PackFatDateTime(-1.0), 0u);
    // A non-zero size gets its whole kilobytes plus one: 1024 bytes gives 1 + 1 = 2, and 5 GiB
    // gives 5 Mi + 1.
    EXPECT_EQ(SizeToKB(0), 0);
    EXPECT_EQ(SizeToKB(1024), 2);
    EXPECT_EQ(SizeToKB(5LL << 30), (5LL << 20) + 1);
}

TEST(FilesPictures, StatePicturesAreDrawnPixelByPixel)
{
    const QRgb white = qRgb(255, 255, 255), frame = qRgb(0x80, 0x80, 0x80), black = qRgb(0, 0, 0),
               light = qRgb(0xC0, 0xC0, 0xC0);
    // Slot 0 stays empty so that n matches the resource names LV_STATUS1 to LV_STATUS4.
    QImage pictures[5];
    for (int n = 1; n <= 4; ++n) {
        pictures[n]
            = LoadResourceBitmap(QStringLiteral("LV_STATUS%1").arg(n)).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(pictures[n].size(), QSize(16, 16)) << n;
    }
    const auto px = [&](int n, int x, int y) { return pictures[n].pixel(x, y); };
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(px(n, 3, 2), frame);
        EXPECT_EQ(px(n, 13, 12), frame);
        EXPECT_EQ(px(n, 2, 2), white);
        EXPECT_EQ(px(n, 14, 2), white);
        EXPECT_EQ(px(n, 4, 3), white);
    }
    // The tick, row by row.
    const QList<QList<int>> tick
        = {{4, 11, 11}, {5, 10, 11}, {6, 5, 5}, {6, 9, 11}, {7, 5, 6}, {7, 8, 10}, {8, 5, 9}, {9, 6, 8}, {10, 7, 7}};
    int inked = 0;
    for (const QList<int>& run : tick)
        for (int x = run[1]; x <= run[2]; ++x) {
            EXPECT_EQ(px(2, x, run[0]), black) << x << "," << run[0];
            EXPECT_EQ(px(3, x, run[0]), light) << x << "," << run[0];
            EXPECT_EQ(px(1, x, run[0]), white);
            ++inked;
        }
    // Counting black pixels over the whole 16 x 16 picture shows that the tick is its only black.
    int black2 = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            black2 += px(2, x, y) == black;
    EXPECT_EQ(black2, inked) << "nothing else is black";
    // Locked: one row shorter, a chequer inside.
    EXPECT_EQ(px(4, 3, 2), white);
    EXPECT_EQ(px(4, 3, 3), frame);
    EXPECT_EQ(px(4, 4, 4), white);
    EXPECT_EQ(px(4, 5, 4), light);
    EXPECT_EQ(px(4, 12, 11), light);
    EXPECT_EQ(px(4, 11, 11), white);
    EXPECT_EQ(px(4, 12, 5), light);
}

TEST_F(FilesView, ThePencilShowsOverACheckBoxOnly)
{
    // The window must be shown and exposed so the viewport has geometry and mouse moves update the
    // cursor.
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    const QCursor pencil = CursorOf(TVelCheckFiles::crPencil);
    EXPECT_EQ(pencil.hotSpot(), QPoint(19, 25));
    // Row 0's check-box rectangle in viewport coordinates; it is empty once check boxes are turned
    // off.
    const QRect box = list->StateBoxRect(0);
    ASSERT_FALSE(box.isEmpty());
    QTest::mouseMove(list->viewport(), box.center());
    EXPECT_EQ(ScreenCursor(), TVelCheckFiles::crPencil);
    // Sixty pixels to the right leaves the box, so the default cursor comes back.
    QTest::mouseMove(list->viewport(), box.center() + QPoint(60, 0));
    EXPECT_EQ(ScreenCursor(), crDefault);
    list->SetCheckBoxes(false);
    EXPECT_TRUE(list->StateBoxRect(0).isEmpty());
}
