#pragma once
// The arithmetic of the thumbnail pages, apart from any widget: the catalogue position, the
// navigation rules, the cell grid and the fit rule. TViewForm and TFullForm apply the results
// to their controls; tests call these directly.

#include <QRect>
#include <QString>

// The catalogue's size and the position of the current page.
struct TPicList {
    int Total = 0; // lines of the catalogue list
    int Shown = 0; // cells processed for the current page (loaded or not)
    int Next = 0; // index of the next line to show, one past the last line shown; never above Total
    int Selected = 0; // number (1 to 25) of the cell last clicked, 0 for none
    // In folder mode, the current folder when the page was built.
    QString Directory;
};

enum class TMoveButton { btnFirst, btnUp, btnDown, btnLast };

// What a navigation button does to the position: nothing, a beep, or a new page from Next.
enum class TMoveAction { maNone, maBeep, maShowPage };

// Applies the rule of one navigation button to the position (pageSize cells a page).
// btnFirst resets Next, Shown and Selected.
TMoveAction MovePosition(TPicList& list, TMoveButton button, int pageSize);

// The grid: each cell's rectangle for `columns` cells a row (and as many rows) in a panel,
// 6 pixels between cells and around them; cell is counted from 1, row by row.
constexpr int kCellGap = 6;
QSize CellSize(int panelWidth, int panelHeight, int columns);
QRect CellRect(int panelWidth, int panelHeight, int columns, int cell);

// The fit tolerance: a picture that overflows its box by this much or less is not scaled.
constexpr int kFitTolerance = 30;

// Scale factor for a picture of ph x pw in a box of bh x bw: 0 when no direction overflows by
// more than the tolerance, else the smaller factor of the overflowing directions.
double FitRatio(int bh, int ph, int bw, int pw);

// The state of a picture control that the fit rule reads and changes.
struct TFitControl {
    bool AlignClient = false; // fills its parent
    bool Stretch = false;
    bool AutoSize = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Fits and centres a picture of ph x pw in a box of bh x bw whose top-left corner is the
// parent's origin, as the fit rule says (scaling repeatedly while the picture still overflows).
void FitImage(int bh, int bw, int ph, int pw, TFitControl& c);
// Centres a ph x pw picture control in the box (only where the box is larger).
void CentreImage(int bh, int bw, int ph, int pw, TFitControl& c);
