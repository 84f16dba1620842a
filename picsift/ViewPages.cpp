// TViewForm's pages: counting the catalogue, the position and the navigation, and filling a
// page's cells in cell order from decodes that run on the thread pool (TPageSchedule). ShowPage
// only plans a page and returns; each decode's end comes back to the window as a signal, which
// fills every cell that is then ready in turn. A key handled meanwhile may ask for another
// page: the page being filled gives way to it, and the ends of its decodes are ignored.
// Window thread only.
#include "Viewmain.h"

#include "SearchPanel.h"

#include "app/Dialogs.h"
#include "app/RadioGroup.h"
#include "app/Screen.h"
#include "folders/DirectoryListBox.h"
#include "folders/FileListBox.h"
#include "pictures/Image.h"
#include "rtl/FileNames.h"
#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"

#include <QFutureWatcher>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

using namespace rtl;

namespace {

bool IsJpegLine(const QString& line)
{
    const QString ext = ExtractFileExt(line).toLower();
    return ext == u".jpg" || ext == u".jpeg";
}

} // namespace

void TViewForm::rdgTypeClick(QObject*)
{
    FileListBox1->SetMask(FileTypeMask(rdgType->ItemIndex()));
}

void TViewForm::rdgCountClick(QObject*)
{
    const int index = std::clamp(rdgCount->ItemIndex(), 0, 4);
    Columns = index + 1;
    PageSize = Columns * Columns;
    ArrangeCells();
    LoadDirectory(rdgCount);
}

void TViewForm::ResetPosition()
{
    PicList.Next = 0;
    PicList.Shown = 0;
    PicList.Selected = 0;
}

void TViewForm::LoadDirectory(QObject*)
{
    if (DirectoryListBox1->Directory().isEmpty()) {
        ShowInformation(QStringLiteral("No directory"));
        return;
    }
    try {
        ResetPosition();
        PicList.Total = FCatalogue.Count();
        if (PicList.Total == 0)
            ShowEmptyPage();
        ShowCount(edtImageCount, PicList.Total);
        ShowPage();
    } catch (const std::exception&) {
        ShowError(QStringLiteral("Cannot load directory"));
    }
}

void TViewForm::ShowEmptyPage()
{
    // ShowPage leaves an empty catalogue alone, so the counter and the buttons would go on
    // describing the page before (a folder deleted under the window showed Total 0, Last 4).
    // Nothing is shown now: the last line shown is line 0, and there is nowhere to go.
    ClearCells();
    ShowCount(edtCount, PicList.Next);
    FPageEnds.More = false;
    FPageEnds.Before = false;
    UpdateActions();
}

void TViewForm::ShowCount(QLineEdit* counter, int value)
{
    counter->setText(QString::number(value)); // the counters' row follows the text
    counter->repaint();
}

void TViewForm::ClearCells()
{
    AbandonPage(); // a page still being built would fill the cells again
    for (int n = 1; n <= kCellCount; ++n) {
        TImage* cell = Cell(n);
        cell->Picture().Clear();
        cell->SetHint(QString());
        cell->setVisible(n <= PageSize);
    }
}

void TViewForm::AbandonPage()
{
    FSchedule.Abandon();
    // The ends of the page's decodes still running need not come back.
    for (QFutureWatcher<TThumbnailResult>* watcher : std::exchange(FPageWatchers, {})) {
        watcher->disconnect(this);
        watcher->deleteLater();
    }
    if (FWaitShown) {
        FWaitShown = false;
        AllImageProgress(nullptr, TProgressStage::psEnding);
    }
    if (FRedecodes)
        FRedecodes->Cancel();
}

void TViewForm::RedecodeForSize()
{
    if (PageFilling()) {
        FResizeSettled->start(); // the page being built decodes for the old size: after it
        return;
    }
    const QSize box = DecodeBox();
    if (box == FDecodedBox)
        return; // back to the size the copies were made for
    if (FRedecodes)
        FRedecodes->Cancel();
    FRedecodes = std::make_shared<TDecodeBatch>();
    FDecodedBox = box;
    const int generation = FSchedule.Generation();
    for (int n = 1; n <= PageSize; ++n) {
        TImage* cell = Cell(n);
        const TPicture& picture = cell->Picture();
        // A cell that holds its full picture draws it at any size.
        if (cell->Hint().isEmpty() || !picture.HasDisplayCopy() || picture.LoadedGraphic())
            continue;
        // A picture held at its natural size that the new cell does not cover either stays.
        const QSize natural(picture.Width(), picture.Height());
        if (picture.DisplayImage().size() == natural && ThumbnailSize(natural, box) == natural)
            continue;
        const QString line = cell->Hint();
        auto* watcher = new QFutureWatcher<TThumbnailResult>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, cell, line, generation] {
            watcher->deleteLater();
            const TThumbnailResult result = watcher->result();
            if (!result.Failed() && generation == FSchedule.Generation() && cell->Hint() == line
                && cell->Picture().HasDisplayCopy() && !cell->Picture().LoadedGraphic())
                cell->Picture().AssignThumbnail(result.Thumbnail);
        });
        watcher->setFuture(QtConcurrent::run(
            [batch = FRedecodes, path = FCatalogue.PathOf(line), box] { return batch->Load(path, box); }));
    }
}

QSize TViewForm::DecodeBox() const
{
    const QSize box = PageSize == 1 ? pnlImage->size() : CellSize(pnlImage->width(), pnlImage->height(), Columns);
    return (QSizeF(box) * devicePixelRatioF()).toSize();
}

TViewForm::TPlannedCell TViewForm::PlanCell(int n)
{
    TPlannedCell planned;
    planned.Cell = n;
    // One line, not a copy of the catalogue: a search can find a hundred thousand files.
    planned.Line = FCatalogue.Line(PicList.Next);
    planned.Picture = IsImageExt(ExtractFileExt(planned.Line).toLower());
    // The position advances whether the cell then loads, fails or stays empty.
    ++PicList.Shown;
    ++PicList.Next;
    if (PicList.Next > PicList.Total)
        PicList.Next = PicList.Total;
    return planned;
}

void TViewForm::PlanPage()
{
    // Everything this page will load, decoded on the thread pool at once; the cells then take
    // the results in cell order.
    FSchedule.Begin();
    const QSize box = DecodeBox();
    FDecodedBox = box;
    for (int n = 1; n <= PageSize && PicList.Next < PicList.Total; ++n) {
        const TPlannedCell planned = PlanCell(n);
        FSchedule.Add(planned, planned.Picture ? FCatalogue.PathOf(planned.Line) : QString(), box);
    }
    FSchedule.EndPlanning();
    // Each decode's end fills what is ready; the page's cells that wait for none are filled
    // once control is back in the event loop, so ShowPage itself never shows a message.
    const int generation = FSchedule.Generation();
    for (const TPlannedCell& planned : FSchedule.Cells()) {
        if (!planned.Decoding)
            continue;
        auto* watcher = new QFutureWatcher<TThumbnailResult>(this);
        FPageWatchers << watcher;
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
            FPageWatchers.removeOne(watcher);
            watcher->deleteLater();
            if (generation == FSchedule.Generation())
                FillReadyCells();
        });
        watcher->setFuture(planned.Decode);
    }
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == FSchedule.Generation())
                FillReadyCells();
        },
        Qt::QueuedConnection);
}

void TViewForm::ShowPage()
{
    if (PicList.Total <= 0)
        return;
    try {
        ClearCells();
        if (!InSearch)
            PicList.Directory = DirectoryListBox1->Directory();
        PicList.Shown = 0;
        PlanPage();
        // Before the window is first shown: its decodes run on while the window is built.
        if (FFillWhenShown)
            FFillDeferred = true;
    } catch (const Exception& e) {
        ShowError(QStringLiteral("Cannot load image : ") + e.Message());
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Cannot load image : ") + QString::fromUtf8(e.what()));
    }
}

void TViewForm::FillDeferredPage()
{
    if (!FFillDeferred)
        return;
    FFillDeferred = false;
    FillReadyCells();
}

void TViewForm::FillReadyCells(TPageWait wait)
{
    // A cell's message box is up (a modal dialog, whose loop lets decodes end meanwhile): the
    // loop below goes on once it is closed, with whatever page is planned by then.
    if (FFillingCells || FFillDeferred)
        return;
    FFillingCells = true;
    const TScopeExit filled([this] { FFillingCells = false; });
    try {
        while (FSchedule.Planned()) {
            const TPlannedCell* next = FSchedule.Next();
            if (!next) {
                FSchedule.EndPage();
                FinishPage();
                return;
            }
            const bool jpeg = next->Picture && IsJpegLine(next->Line);
            if (jpeg && !FWaitShown) {
                FWaitShown = true;
                AllImageProgress(Cell(next->Cell), TProgressStage::psStarting);
            }
            if (next->Decoding && !next->Decode.isFinished()) {
                if (wait == TPageWait::pwNone)
                    return; // the decode's end calls again
                QFuture<TThumbnailResult>(next->Decode).waitForFinished();
            }
            const TPlannedCell planned = *next;
            FSchedule.CellFilled();
            if (FWaitShown) {
                FWaitShown = false;
                AllImageProgress(Cell(planned.Cell), TProgressStage::psEnding);
            }
            // Refused lines leave the cell empty, without a message.
            if (planned.Picture)
                ShowCellResult(planned, planned.Decode.result());
        }
    } catch (const Exception& e) {
        ShowError(QStringLiteral("Cannot load image : ") + e.Message());
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Cannot load image : ") + QString::fromUtf8(e.what()));
    }
}

void TViewForm::FinishPage()
{
    if (!InSearch) {
        ShowCount(edtCount, PicList.Next);
    }
    FPageEnds.More = PicList.Next != PicList.Total;
    FPageEnds.Before = PicList.Next > PageSize;
    UpdateActions();
    emit PageShown();
}

void TViewForm::SetCellStretch(TImage* cell)
{
    const TPicture& pic = cell->Picture();
    if (pic.Height() < cell->height())
        cell->SetStretch(false);
    else if (pic.Width() < cell->width())
        cell->SetStretch(false);
    else
        cell->SetStretch(true);
}

void TViewForm::FillCell(int n)
{
    if (PicList.Next >= PicList.Total)
        return;
    const TPlannedCell planned = PlanCell(n);
    if (!planned.Picture)
        return; // refused lines leave the cell empty, without a message
    const bool jpeg = IsJpegLine(planned.Line);
    if (jpeg)
        AllImageProgress(Cell(n), TProgressStage::psStarting);
    const TThumbnailResult result = TryLoadThumbnail(FCatalogue.PathOf(planned.Line), DecodeBox());
    if (jpeg)
        AllImageProgress(Cell(n), TProgressStage::psEnding);
    ShowCellResult(planned, result);
}

void TViewForm::ShowCellResult(const TPlannedCell& planned, const TThumbnailResult& result)
{
    const QString& line = planned.Line;
    TImage* cell = Cell(planned.Cell);
    try {
        result.RaiseIfFailed();
        cell->Picture().AssignThumbnail(result.Thumbnail);
        if (PageSize == 1)
            FitImage(pnlImage->height(), pnlImage->width(), cell->Picture().Height(), cell->Picture().Width(), cell);
        else
            SetCellStretch(cell);
        cell->SetHint(line);
    } catch (const EInvalidGraphic&) {
        cell->Picture().Clear();
        cell->SetHint(QString());
        ShowError(QStringLiteral("Invalid Image : ") + line);
    } catch (const std::exception& e) {
        cell->Picture().Clear();
        cell->SetHint(QString());
        ShowError(CannotLoadImageText(line, e));
    }
}

void TViewForm::MoveClick(QObject* sender)
{
    TMoveButton button;
    if (sender == btnFirst)
        button = TMoveButton::btnFirst;
    else if (sender == btnUp)
        button = TMoveButton::btnUp;
    else if (sender == btnDown)
        button = TMoveButton::btnDown;
    else if (sender == btnLast)
        button = TMoveButton::btnLast;
    else
        return;
    switch (MovePosition(PicList, button, PageSize)) {
    case TMoveAction::maNone: break;
    case TMoveAction::maBeep: MessageBeep(TBeepKind::Default); break;
    case TMoveAction::maShowPage: ShowPage(); break;
    }
}

void TViewForm::FileListBox1DblClick(QObject* sender)
{
    if (sender == pnlSearch->lbxFileSearch)
        PicList.Next = pnlSearch->lbxFileSearch->currentIndex().row();
    else
        PicList.Next = FileListBox1->ItemIndex();
    if (PicList.Next < 0)
        PicList.Next = 0; // a double-click with no line selected starts at the first line
    ShowPage();
}
