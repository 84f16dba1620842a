#pragma once
// TPrintPlace: the layout of a printed page. It sets the printer's text font and orientation,
// reads the printer's resolution and page size, applies margins given in inches, and works out
// the height of a text line and the lines a page holds. A print makes one, keeps it in
// PrintPlace while it prints, and frees it at the end.
//
// Sizes are printer pixels unless the name says otherwise. Window thread only.

#include "pictures/Printer.h"

class TPrintPlace {
public:
    int PixelsPerInchX = 0;
    int PixelsPerInchY = 0;
    double PointToPixel = 0; // printer pixels per typographic point (PixelsPerInchY / 72)
    int FullPageWidth = 0; // before margins
    int FullPageHeight = 0;
    int PageWidth = 0; // after margins
    int PageHeight = 0;
    int PageWidthMM = 0; // the printable area in millimetres
    int PageHeightMM = 0;
    int PhysicalWidth = 0; // the paper, device units
    int PhysicalHeight = 0;
    int LeftMargin = 0;
    int TopMargin = 0;
    int RightMargin = 0; // without margins: PageWidth (see ResetMargins)
    int BottomMargin = 0; // without margins: PageHeight
    int LineHeight = 0;
    int CurrentY = 0; // where the next text line goes
    int LinesPerPage = 0;
    // Filled by the device query (CheckPrinter).
    char Device[TPrinter::kNameSize] = {};
    char Driver[TPrinter::kNameSize] = {};
    char Port[TPrinter::kNameSize] = {};

    // The printer's text font: FontSize points (kept as it is for 0 or less), "Arial", no
    // style, black; and portrait orientation.
    void InitPrinter(int FontSize);
    // Page metrics with margins in inches: CheckPrinter, ReadPageMetrics, SetMargins, then the
    // first text line at the top margin and CalcLinesPerPage.
    void PreparePage(double LeftInches, double TopInches, double RightInches, double BottomInches);

    // Queries the printer's device, once more after choosing it again if it cannot be loaded;
    // says "Could not load printer" when it still cannot, and carries on.
    void CheckPrinter();
    void ReadPageMetrics();
    void ResetMargins();
    void SetMargins(double Left, double Top, double Right, double Bottom);
    void CalcLineHeight();
    void CalcLinesPerPage();
};

// The page layout of the print under way; nullptr between prints.
extern TPrintPlace* PrintPlace;
