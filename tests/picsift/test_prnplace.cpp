// The page layout class on a printer of known metrics: US Letter at 600 dpi with a quarter-inch
// unprintable edge (5100 x 6600 paper, 4800 x 6300 printable, offsets 150).
#include "DialogDouble.h"
#include "PrintFixture.h"

#include "PrintQtValues.h"
#include "PrnPlace.h"
#include "app/Application.h"

#include <gtest/gtest.h>

namespace {

class PrnPlace : public ::testing::Test {
protected:
    // 6.35 mm is a quarter inch, 150 pixels at 600 dpi on each side, which takes the 5100 × 6600
    // Letter sheet down to 4800 × 6300 printable.
    static TPdfFilePrinter Letter(const QString& name, const QString& file)
    {
        TPdfFilePrinter p;
        p.Name = name;
        p.FileName = file;
        p.Resolution = 600;
        p.PageSize = QPageSize(QPageSize::Letter);
        p.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
        return p;
    }

    Sandbox out;
    DialogDouble dialogs;
    // Declared after out, so out.file already has its folder when the printer's file name is made;
    // members start in declaration order.
    PdfPrinters installed {{Letter("Office", out.file("office.pdf"))}};
    TPrintPlace place;
};

TEST_F(PrnPlace, PageMetricsAndThePhysicalOffsets)
{
    place.InitPrinter(10);
    place.CheckPrinter();
    EXPECT_STREQ(place.Device, "Office");
    EXPECT_STREQ(place.Driver, "PDF");
    // Port carries the PDF printer's output path as UTF-8 bytes.
    EXPECT_EQ(QString::fromUtf8(place.Port), out.file("office.pdf"));
    place.ReadPageMetrics();
    EXPECT_EQ(place.PixelsPerInchX, 600);
    EXPECT_EQ(place.PixelsPerInchY, 600);
    EXPECT_DOUBLE_EQ(place.PointToPixel, 600 / 72.0);
    EXPECT_EQ(place.PageWidth, 4800);
    EXPECT_EQ(place.PageHeight, 6300);
    EXPECT_EQ(place.FullPageWidth, 4800);
    EXPECT_EQ(place.FullPageHeight, 6300);
    EXPECT_EQ(place.PageWidthMM, 203); // 215.9 less 12.7
    EXPECT_EQ(place.PageHeightMM, 267); // 279.4 less 12.7
    EXPECT_EQ(place.PhysicalWidth, 5100);
    EXPECT_EQ(place.PhysicalHeight, 6600);
    EXPECT_EQ(place.LeftMargin, 150);
    EXPECT_EQ(place.TopMargin, 150);
    // The right and bottom margins read back as the printable width and height, not as offsets
    // from the sheet's edge.
    EXPECT_EQ(place.RightMargin, 4800);
    EXPECT_EQ(place.BottomMargin, 6300);
    EXPECT_TRUE(dialogs.boxes.empty());
}

struct MarginCase {
    const char* what;
    double left, top, right, bottom;
    int leftMargin, topMargin, rightMargin, bottomMargin, pageWidth, pageHeight, linesPerPage;
};

class PrnPlaceMargins : public PrnPlace, public ::testing::WithParamInterface<MarginCase> { };

TEST_P(PrnPlaceMargins, PreparePage)
{
    const MarginCase& c = GetParam();
    place.InitPrinter(10); // 83 pixels a point size, a fifth more between lines: 100
    place.PreparePage(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(place.LeftMargin, c.leftMargin);
    EXPECT_EQ(place.TopMargin, c.topMargin);
    EXPECT_EQ(place.RightMargin, c.rightMargin);
    EXPECT_EQ(place.BottomMargin, c.bottomMargin);
    EXPECT_EQ(place.PageWidth, c.pageWidth);
    EXPECT_EQ(place.PageHeight, c.pageHeight);
    EXPECT_EQ(place.FullPageWidth, 4800);
    // Preparing a page puts the writing position on the top margin.
    EXPECT_EQ(place.CurrentY, c.topMargin);
    EXPECT_EQ(place.LineHeight, 100);
    EXPECT_EQ(place.LinesPerPage, c.linesPerPage);
}

// Margins are in inches at 600 pixels each: all_four's 1 and 0.5 give 600 and 300, a width of 4800
// - 600 - 300 = 3900, a height of 6300 - 300 - 300 = 5700 and (5700 - 600) / 100 - 1 = 50 lines.
INSTANTIATE_TEST_SUITE_P(Margins, PrnPlaceMargins,
    ::testing::Values(
        // No margins: the physical offsets are not kept; (6300 - 600) / 100 - 1 lines.
        MarginCase {"none", 0, 0, 0, 0, 0, 0, 4800, 6300, 4800, 6300, 56},
        MarginCase {"all_four", 1, 0.5, 0.5, 0.5, 600, 300, 300, 300, 3900, 5700, 50},
        // Only top and bottom: the width stays, the right margin keeps its reset value.
        MarginCase {"top_only", 0, 1, 0, 0, 0, 600, 4800, 0, 4800, 5700, 50}),
    [](const ::testing::TestParamInfo<MarginCase>& info) { return std::string(info.param.what); });

TEST_F(PrnPlace, InitPrinterSetsTheFontAndPortrait)
{
    TPrinter& printer = installed.printer;
    // A bold italic red Courier and a landscape page, all of which InitPrinter has to put back.
    printer.Canvas().Font = QFont(QStringLiteral("Courier"), 14, QFont::Bold, true);
    printer.Canvas().FontColor = Qt::red;
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    place.InitPrinter(0); // keeps the size
    // A reference to the canvas font, so the check after InitPrinter(12) sees the new size.
    const QFont& f = printer.Canvas().Font;
    EXPECT_EQ(f.family(), "Arial");
    EXPECT_EQ(f.pointSize(), 14);
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_EQ(printer.Canvas().FontColor, QColor(Qt::black));
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poPortrait);
    place.InitPrinter(12);
    EXPECT_EQ(f.pointSize(), 12);
    place.PreparePage(0, 0, 0, 0);
    EXPECT_EQ(place.LineHeight, 120); // 12 points at 600 dpi: 100, and a fifth
}

TEST_F(PrnPlace, APrinterThatCannotBeLoadedIsReportedAndTheLayoutGoesOn)
{
    TPrinter& printer = installed.printer;
    // The list is read while Office is installed and emptied afterwards, so the layout asks for a
    // printer that is gone.
    printer.Printers();
    printer.SetPdfPrinters({});
    place.InitPrinter(10);
    place.PreparePage(0, 0, 0, 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Could not load printer");
    EXPECT_EQ(dialogs.boxes[0].caption, Application()->Title());
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtCustom);
    EXPECT_STREQ(place.Device, "Office");
    // With no printer loaded the metrics stay zero, and the line count still comes out as 0 from a
    // zero line height.
    EXPECT_EQ(place.PageWidth, 0);
    EXPECT_EQ(place.LineHeight, 0);
    EXPECT_EQ(place.LinesPerPage, 0); // not a division by zero
}

} // namespace
