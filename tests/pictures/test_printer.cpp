// The printer object over PDF-file printers: the list and the current printer, the device
// query, and the states of a job.
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "pictures/Printer.h"

#include <QFile>
#include <QPageSize>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a PDF-file printer entry with a fixed resolution of 300. Its name is what Printers()
// lists, and its file is where a job's output goes.
TPdfFilePrinter Pdf(const QString& name, const QString& file)
{
    TPdfFilePrinter p;
    p.Name = name;
    p.FileName = file;
    p.Resolution = 300;
    return p;
}

// Runs f and returns the message of the EPrinter it raises ("" when it raises none).
template <class F> QString Raised(F f)
{
    // Only EPrinter is caught. Any other exception passes through to the test.
    try {
        f();
    } catch (const EPrinter& e) {
        return e.Message();
    }
    return {};
}

TEST(Printer, IndexDefaultsToTheFirstAndRefreshKeepsTheChoiceWhileItIsInstalled)
{
    Sandbox out;
    const TPdfFilePrinter a = Pdf("A", out.file("a.pdf")), b = Pdf("B", out.file("b.pdf")),
                          c = Pdf("C", out.file("c.pdf"));
    // The printer takes its list at construction and selects index 0 when nothing was chosen.
    TPrinter printer({a, b, c});
    EXPECT_EQ(printer.Printers(), (QStringList {"A", "B", "C"}));
    EXPECT_EQ(printer.PrinterIndex(), 0);
    printer.SetPrinterIndex(2);
    // Both ends are checked: 3 is one past the last of three, and -2 lies below the -1 that an
    // empty list later accepts. A refused index leaves the selection at 2.
    EXPECT_EQ(Raised([&] { printer.SetPrinterIndex(3); }), "Printer index out of range");
    EXPECT_EQ(Raised([&] { printer.SetPrinterIndex(-2); }), "Printer index out of range");
    EXPECT_EQ(printer.PrinterIndex(), 2);

    // Installed and removed printers show after a refresh only.
    printer.SetPdfPrinters({b, c});
    // The list still has three entries, because SetPdfPrinters alone does not change it.
    EXPECT_EQ(printer.Printers().size(), 3);
    // Refresh keeps the selection on the same printer, whose position has moved from 2 to 1 in the
    // new list.
    printer.Refresh();
    EXPECT_EQ(printer.Printers(), (QStringList {"B", "C"}));
    EXPECT_EQ(printer.PrinterIndex(), 1); // still C
    printer.SetPdfPrinters({a});
    printer.Refresh();
    EXPECT_EQ(printer.PrinterIndex(), 0); // C is gone: the default

    // With no printers at all the index becomes -1, and SetPrinterIndex then accepts -1.
    printer.SetPdfPrinters({});
    printer.Refresh();
    EXPECT_EQ(printer.PrinterIndex(), -1);
    printer.SetPrinterIndex(-1);
    char device[TPrinter::kNameSize], driver[TPrinter::kNameSize], port[TPrinter::kNameSize];
    // Preset to 1 so the check below proves GetPrinter wrote 0 for "no printer" instead of leaving
    // the value alone.
    uintptr_t mode = 1;
    printer.GetPrinter(device, driver, port, mode);
    EXPECT_EQ(mode, 0u);
    EXPECT_STREQ(device, "");
    EXPECT_EQ(printer.PageWidth(), 0);
    // Starting a job without a valid printer raises EPrinter with this message.
    EXPECT_EQ(Raised([&] { printer.BeginDoc(); }), "Printer selected is not valid");
}

TEST(Printer, DeviceNamesAreCutToTheBufferAtACharacterBoundary)
{
    Sandbox out;
    // 8 ASCII bytes plus 60 characters of two UTF-8 bytes each make 128 bytes, more than the
    // device buffer holds.
    const QString name = QStringLiteral("Drucker ") + QString(60, QChar(0x00E4)); // 8 + 120 bytes
    TPrinter printer({Pdf(name, out.file("a.pdf"))});
    // The guard right after device catches any write past the buffer's end. Both are filled with
    // 'x' first.
    struct {
        char device[TPrinter::kNameSize];
        char guard[8];
    } buf;
    std::memset(&buf, 'x', sizeof buf);
    char driver[TPrinter::kNameSize], port[TPrinter::kNameSize];
    uintptr_t mode = 0;
    printer.GetPrinter(buf.device, driver, port, mode);
    // With a printer selected, the mode comes back nonzero.
    EXPECT_NE(mode, 0u);
    EXPECT_EQ(std::string(buf.guard, 8), "xxxxxxxx");
    const QByteArray got(buf.device);
    EXPECT_EQ(got.size(), 78); // 8 + 35 two-byte characters; a 79th byte would split one
    // The 43 characters are the 8 of "Drucker " and 35 of the two-byte ones. The cut leaves only
    // whole characters, so the bytes still decode.
    EXPECT_EQ(QString::fromUtf8(got), name.left(43));
}

TEST(Printer, OneJobAtATime)
{
    Sandbox out;
    TPrinter printer({Pdf("A", out.file("a.pdf"))});
    // Before BeginDoc, both ending a job and reaching the canvas's painter raise EPrinter.
    EXPECT_EQ(Raised([&] { printer.EndDoc(); }), "Printer is not currently printing");
    EXPECT_EQ(Raised([&] { printer.Canvas().Painter(); }), "Printer is not currently printing");
    // The orientation may change while no job runs, and the page size follows it.
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_GT(printer.PageWidth(), printer.PageHeight());
    printer.Title = "job";
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    // While a job runs, starting another, changing the orientation and choosing a printer are each
    // refused with the same message.
    EXPECT_EQ(Raised([&] { printer.BeginDoc(); }), "Printing in progress");
    EXPECT_EQ(Raised([&] { printer.SetOrientation(TPrinterOrientation::poPortrait); }), "Printing in progress");
    EXPECT_EQ(Raised([&] { printer.SetPrinterIndex(0); }), "Printing in progress");
    // Draws a 10 × 10 image stretched over 100 × 100 on the job's canvas before the job ends.
    printer.Canvas().StretchDraw(QRect(0, 0, 100, 100), QImage(10, 10, QImage::Format_RGB32));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(QFile::exists(out.file("a.pdf")));

    // Aborting removes the output file: a.pdf, written by the finished job above, no longer exists
    // afterwards, and Aborted() reports the abort.
    printer.BeginDoc();
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.Aborted());
    EXPECT_FALSE(QFile::exists(out.file("a.pdf")));
    // After an abort a new job may start, and finishing it clears Aborted().
    printer.BeginDoc(); // free again
    printer.EndDoc();
    EXPECT_FALSE(printer.Aborted());
}

} // namespace
