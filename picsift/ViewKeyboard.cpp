// TViewForm from the keyboard: the cells of the page are in the tab order after the file
// list, the arrow keys move between them as they lie in the grid, Return on a cell shows its
// picture fitted to the screen ("Show In Screen"), and the Menu key or Shift+F10 opens the
// picture menu at the cell. What the pointer does is unchanged: a click gives a cell no focus.
// Window thread only.
#include "Viewmain.h"

#include "DetailPanel.h"
#include "pictures/Image.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>

void TViewForm::WireCellKeys(TImage* cell)
{
    cell->setFocusPolicy(Qt::TabFocus);
    connect(cell, &TImage::activated, this, [this, cell] { CellShowInScreen(cell); });
    connect(cell, &TImage::menuRequested, this,
        [this, cell] { OpenCellMenu(cell, cell->mapToGlobal(cell->rect().center())); });
}

int TViewForm::NeighbourCell(int cell, int key) const
{
    // Cells lie row by row, Columns to a row; an arrow at the edge of the page stays put.
    const int row = (cell - 1) / Columns;
    const int column = (cell - 1) % Columns;
    int target = cell;
    switch (key) {
    case Qt::Key_Left: target = column > 0 ? cell - 1 : cell; break;
    case Qt::Key_Right: target = column + 1 < Columns ? cell + 1 : cell; break;
    case Qt::Key_Up: target = row > 0 ? cell - Columns : cell; break;
    case Qt::Key_Down: target = row + 1 < Columns ? cell + Columns : cell; break;
    default: break;
    }
    return target <= PageSize ? target : cell;
}

bool TViewForm::CellKey(TImage* cell, int key)
{
    const int from = cell->property("Tag").toInt();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int to = NeighbourCell(from, key);
    if (TImage* next = Cell(to); next && next->isVisible())
        next->setFocus(Qt::OtherFocusReason);
    return true;
}

void TViewForm::OpenCellMenu(QObject* sender, const QPoint& at)
{
    PicList.Selected = sender ? sender->property("Tag").toInt() : 0;
    if (PicList.Selected < 1 || PicList.Selected > kCellCount)
        return;
    pnlDetail->hide();
    SelectImage();
    UpdateActions();
    pumPicture->popup(at);
}

void TViewForm::CellShowInScreen(TImage* cell)
{
    // The cell is selected as a click selects it, then its menu's first item runs.
    PicList.Selected = cell->property("Tag").toInt();
    pnlDetail->hide();
    SelectImage();
    mniFullScreenClick(mniFullScreen);
}
