/*
 * Implements the page arithmetic on plain values. MovePosition changes a TPicList for a navigation
 * button and says whether to show a page. CellSize and CellRect lay out a grid with as many rows
 * as columns. FitImage uses FitRatio for the scale and CentreImage for the offsets of a picture
 * control in its box.
 */
#include "PageMath.h"

#include "rtl/SysUtils.h"

using namespace rtl;

TMoveAction MovePosition(TPicList& list, TMoveButton button, int pageSize)
{
    const int n = pageSize;
    switch (button) {
    case TMoveButton::btnLast:
        // The whole catalogue fits on one page: nothing to do. Otherwise the last page starts n
        // lines from the end; e.g. Total 40 and n 25 give Next 15.
        if (n >= list.Total)
            return TMoveAction::maNone;
        list.Next = list.Total - n;
        return TMoveAction::maShowPage;
    case TMoveButton::btnDown:
        if (list.Next >= list.Total)
            return TMoveAction::maBeep;
        return TMoveAction::maShowPage;
    case TMoveButton::btnUp:
        // Next lies one past the current page, so going back takes off that page's Shown cells and
        // a whole page more; e.g. n 9, Next 27 and Shown 9 give 27 - 18 = 9. Next at most n means
        // the first page is showing.
        if (list.Next <= n)
            return TMoveAction::maBeep;
        if (list.Next > 2 * n - 2)
            list.Next = std::max(0, list.Next - (n + list.Shown));
        else
            list.Next = 0;
        return TMoveAction::maShowPage;
    case TMoveButton::btnFirst:
        list.Next = 0;
        list.Shown = 0;
        list.Selected = 0;
        return TMoveAction::maShowPage;
    }
    return TMoveAction::maNone;
}

QSize CellSize(int panelWidth, int panelHeight, int columns)
{
    const int c = std::max(1, columns);
    // The panel less its c + 1 gaps, shared among c cells; e.g. 600 wide with 3 columns gives (600
    // - 24) / 3 = 192.
    const int h = static_cast<int>(Round(static_cast<double>(panelHeight - (c + 1) * kCellGap) / c));
    const int w = static_cast<int>(Round(static_cast<double>(panelWidth - (c + 1) * kCellGap) / c));
    return QSize(w, h);
}

QRect CellRect(int panelWidth, int panelHeight, int columns, int cell)
{
    const int c = std::max(1, columns);
    const QSize s = CellSize(panelWidth, panelHeight, c);
    // With 3 columns and cells 192 wide, cell 5 lies at row 1, column 1, so x = 1 * (192 + 6) + 6
    // = 204.
    const int row = (cell - 1) / c;
    const int col = (cell - 1) % c;
    return QRect(
        col * (s.width() + kCellGap) + kCellGap, row * (s.height() + kCellGap) + kCellGap, s.width(), s.height());
}

double FitRatio(int bh, int ph, int bw, int pw)
{
    // A direction counts only when it overflows by more than the tolerance; e.g. a box 400 high
    // takes a picture 420 high as it is, but one 600 high gives 400 / 600.
    const double rh = ph > bh + kFitTolerance ? static_cast<double>(bh) / ph : 0.0;
    const double rw = pw > bw + kFitTolerance ? static_cast<double>(bw) / pw : 0.0;
    if (rh == 0 && rw == 0)
        return 0;
    if (rh == 0)
        return rw;
    if (rw == 0)
        return rh;
    return rw < rh ? rw : rh;
}

void CentreImage(int bh, int bw, int ph, int pw, TFitControl& c)
{
    // Where the box is not larger, the offset keeps the value it had.
    if (bh > ph) {
        const int d = static_cast<int>(Round((bh - ph) / 2.0));
        if (d > 0)
            c.Top = d;
    }
    if (bw > pw) {
        const int d = static_cast<int>(Round((bw - pw) / 2.0));
        if (d > 0)
            c.Left = d;
    }
}

void FitImage(int bh, int bw, int ph, int pw, TFitControl& c)
{
    // Each pass scales by at most bh/ph or bw/pw of an overflowing direction, so the picture
    // fits after the first pass but for rounding; the bound only guards degenerate boxes.
    for (int pass = 0; pass < 64; ++pass) {
        // Smaller in both directions: the control fills its parent unstretched. A picture equal to
        // the box in either direction goes on to the scaling below.
        if (ph < bh && pw < bw) {
            c.AlignClient = true;
            c.Stretch = false;
            return;
        }
        c.Top = 0;
        c.Left = 0;
        const double r = FitRatio(bh, ph, bw, pw);
        if (r != 0) {
            c.AlignClient = false;
            c.AutoSize = false;
            c.Stretch = true;
            // E.g. a 1200 x 1500 picture in a 400 x 600 box: the ratio is 400 / 1200, giving 400 x
            // 500, and CentreImage then sets Left to 50.
            c.Height = static_cast<int>(Round(ph * r));
            c.Width = static_cast<int>(Round(pw * r));
            ph = c.Height;
            pw = c.Width;
            if (ph > bh + kFitTolerance || pw > bw + kFitTolerance)
                continue;
        } else {
            // The overflow is within the tolerance, so the control takes the box's size, and
            // CentreImage offsets only a direction in which the picture is smaller.
            c.Height = bh;
            c.Width = bw;
        }
        CentreImage(bh, bw, ph, pw, c);
        return;
    }
}
