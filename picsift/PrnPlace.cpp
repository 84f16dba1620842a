/*
 * Keeps a printer's page measurements and the layout of text lines on the page. InitPrinter sets
 * the canvas font and portrait orientation. PreparePage checks that a printer loads, reads its
 * resolution and page size, applies margins given in inches, and then works out the line height
 * and the lines a page. The order in PreparePage matters: the margins shrink the PageWidth and
 * PageHeight that ReadPageMetrics read, and CalcLinesPerPage uses the canvas font size and the
 * reduced height.
 */
#include "PrnPlace.h"

#include "app/Application.h"
#include "app/Dialogs.h"
#include "rtl/SysUtils.h"

using namespace rtl;

// Null until it is set.
TPrintPlace* PrintPlace = nullptr;

void TPrintPlace::InitPrinter(int FontSize)
{
    TPrinterCanvas& canvas = Printer().Canvas();
    // A size of 0 or less keeps the canvas's current point size.
    if (FontSize > 0)
        canvas.Font.setPointSize(FontSize);
    canvas.Font.setFamily(QStringLiteral("Arial"));
    canvas.Font.setBold(false);
    canvas.Font.setItalic(false);
    canvas.Font.setUnderline(false);
    canvas.Font.setStrikeOut(false);
    canvas.FontColor = Qt::black;
    Printer().SetOrientation(TPrinterOrientation::poPortrait);
}

void TPrintPlace::PreparePage(double LeftInches, double TopInches, double RightInches, double BottomInches)
{
    CheckPrinter();
    ReadPageMetrics();
    SetMargins(LeftInches, TopInches, RightInches, BottomInches);
    CurrentY = TopMargin;
    CalcLinesPerPage();
}

void TPrintPlace::CheckPrinter()
{
    TPrinter& printer = Printer();
    uintptr_t deviceMode = 0;
    printer.GetPrinter(Device, Driver, Port, deviceMode);
    // A device mode of 0 means the printer did not load. Selecting the current printer index again
    // gives a second try, and if that still fails, a message is shown and the method returns
    // normally.
    if (deviceMode == 0) {
        printer.SetPrinterIndex(printer.PrinterIndex());
        printer.GetPrinter(Device, Driver, Port, deviceMode);
        if (deviceMode == 0)
            Dialogs().MessageBox(QStringLiteral("Could not load printer"),
                Application() ? Application()->Title() : QString(), TMsgDlgType::mtCustom);
    }
}

void TPrintPlace::ReadPageMetrics()
{
    TPrinter& printer = Printer();
    PixelsPerInchX = printer.LogPixelsX();
    PixelsPerInchY = printer.LogPixelsY();
    // Printer pixels per point, a point being 1/72 inch; e.g. 600 pixels an inch give about 8.33.
    PointToPixel = PixelsPerInchY / 72.0;
    PageWidth = printer.PageWidth();
    PageHeight = printer.PageHeight();
    PageWidthMM = printer.HorzSizeMM();
    PageHeightMM = printer.VertSizeMM();
    FullPageWidth = PageWidth;
    FullPageHeight = PageHeight;
    ResetMargins();
    TopMargin = printer.PhysicalOffsetY();
    LeftMargin = printer.PhysicalOffsetX();
    PhysicalWidth = printer.PhysicalWidth();
    PhysicalHeight = printer.PhysicalHeight();
}

void TPrintPlace::ResetMargins()
{
    LeftMargin = 0;
    TopMargin = 0;
    RightMargin = PageWidth;
    BottomMargin = PageHeight;
}

void TPrintPlace::SetMargins(double Left, double Top, double Right, double Bottom)
{
    ResetMargins(); // the physical offsets read with the metrics are not kept
    // Each pair of margins is applied only when its sum is positive; e.g. at 600 pixels an inch,
    // half an inch left and right gives 300 each and takes 600 off PageWidth.
    if (Left + Right > 0) {
        LeftMargin = static_cast<int>(Round(PixelsPerInchX * Left));
        RightMargin = static_cast<int>(Round(PixelsPerInchX * Right));
        PageWidth -= LeftMargin + RightMargin;
    }
    if (Top + Bottom > 0) {
        TopMargin = static_cast<int>(Round(PixelsPerInchY * Top));
        BottomMargin = static_cast<int>(Round(PixelsPerInchY * Bottom));
        PageHeight -= TopMargin + BottomMargin;
    }
}

void TPrintPlace::CalcLineHeight()
{
    const int fontSize = Printer().Canvas().Font.pointSize();
    // The font's height in pixels plus a fifth for spacing; e.g. 10 points at 600 pixels an inch
    // give 83, plus 17, so 100.
    LineHeight = static_cast<int>(Round(fontSize * PointToPixel));
    LineHeight += static_cast<int>(Round(LineHeight * 0.2));
}

void TPrintPlace::CalcLinesPerPage()
{
    CalcLineHeight();
    // No printer metrics (a printer that could not be loaded): no lines rather than a
    // division by zero.
    if (LineHeight <= 0) {
        LinesPerPage = 0;
        return;
    }
    LinesPerPage = static_cast<int>(Round(static_cast<double>(PageHeight - PixelsPerInchY) / LineHeight)) - 1;
}
