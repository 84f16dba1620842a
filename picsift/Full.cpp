#include "Full.h"
#include "rtl/FileNames.h"

#include "ImageFit.h"
#include "PrnPlace.h"
#include "Viewmain.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/Screen.h"
#include "pictures/Image.h"
#include "pictures/Printer.h"
#include "pictures/ScreenSaver.h"
#include "rtl/Allocator.h"
#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace rtl;

TFullForm::TFullForm(TCatalogue catalogue, TCellPictures cells)
    : QDialog(nullptr)
    , FCatalogue(std::move(catalogue))
    , FCells(std::move(cells))
{
    setObjectName(QStringLiteral("FullForm"));
    setAccessibleName(QStringLiteral("Full screen"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);

    FScroller = new QScrollArea(this);
    FScroller->setObjectName(QStringLiteral("FullScroller"));
    FScroller->setFrameShape(QFrame::NoFrame);
    FScroller->setWidgetResizable(false);
    FScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroller->setFocusPolicy(Qt::NoFocus);
    FCanvas = new QWidget;
    FCanvas->setObjectName(QStringLiteral("FullCanvas"));
    FCanvas->setAutoFillBackground(true);
    FCanvas->setPalette(pal);
    FScroller->setWidget(FCanvas);
    FScroller->viewport()->setPalette(pal);
    FScroller->viewport()->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FScroller);

    imgFull = new TImage(FCanvas);
    imgFull->setObjectName(QStringLiteral("imgFull"));
    imgFull->setAccessibleName(QStringLiteral("Picture"));
    imgFull->SetCenter(true);
    imgFull->SetStretch(false);
    imgFull->SetShowHint(false);
    imgFull->SetAlign(TAlign::alClient);
    connect(imgFull, &TImage::progress, this, [this](TProgressStage stage, int) {
        if (FProgressHooked)
            imgFullProgress(stage);
    });

    FAheadRunning = new QFutureWatcher<TThumbnailResult>(this);
    connect(FAheadRunning, &QFutureWatcherBase::finished, this, &TFullForm::StartReadAhead);

    ShowTimer = new QTimer(this);
    ShowTimer->setObjectName(QStringLiteral("ShowTimer"));
    connect(ShowTimer, &QTimer::timeout, this, &TFullForm::ShowTimerTimer);

    // The printer panel, filled and shown when the window opens for printing.
    pnlPrinter = new QFrame(this);
    pnlPrinter->setObjectName(QStringLiteral("pnlPrinter"));
    pnlPrinter->setAccessibleName(QStringLiteral("Printing"));
    pnlPrinter->setFrameStyle(QFrame::Box | QFrame::Plain); // a single line, no bevel
    pnlPrinter->setLineWidth(1);
    // The panel shows the black of the window, its caption and frame in white over it; its
    // list and buttons keep the desktop's colours, not the black the window gives its own parts.
    QPalette panel = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            panel.setColor(g, r, panel.color(g, r)); // set, so the window's colours are not taken
        }
    panel.setColor(QPalette::Window, Qt::black);
    panel.setColor(QPalette::WindowText, Qt::white);
    pnlPrinter->setAutoFillBackground(true);
    pnlPrinter->setPalette(panel);
    pnlPrinter->setGeometry(24, 16, 258, 129);
    lblPrint = new QLabel(pnlPrinter);
    lblPrint->setObjectName(QStringLiteral("lblPrint"));
    lblPrint->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblPrint->setGeometry(0, 11, 253, 18);
    cbxPrinters = new QComboBox(pnlPrinter);
    cbxPrinters->setObjectName(QStringLiteral("cbxPrinters"));
    cbxPrinters->setAccessibleName(QStringLiteral("Printer"));
    cbxPrinters->setEditable(false);
    cbxPrinters->setGeometry(28, 34, 198, cbxPrinters->sizeHint().height());
    // The user's choice only: filling the list at activation must not choose a printer.
    connect(cbxPrinters, &QComboBox::activated, this, [this](int) { cbxPrintersClick(); });
    btnPAccept = new QPushButton(QStringLiteral("&Print"), pnlPrinter);
    btnPAccept->setObjectName(QStringLiteral("btnPAccept"));
    btnPAccept->setAccessibleName(QStringLiteral("Print"));
    btnPAccept->setGeometry(26, 72, 100, 30);
    btnPCancel = new QPushButton(QStringLiteral("&Return"), pnlPrinter);
    btnPCancel->setObjectName(QStringLiteral("btnPCancel"));
    btnPCancel->setAccessibleName(QStringLiteral("Return"));
    btnPCancel->setGeometry(128, 72, 100, 30);
    connect(btnPAccept, &QPushButton::clicked, this, [this] { btnPAcceptClick(btnPAccept); });
    connect(btnPCancel, &QPushButton::clicked, this, [this] { btnPAcceptClick(btnPCancel); });
    pnlPrinter->hide();
    pnlPrinter->raise();
    FPrinterWatch = new QFutureWatcher<TPrinterList>(this);
    connect(FPrinterWatch, &QFutureWatcherBase::finished, this, &TFullForm::PrinterListArrived);
    FPrinterTimeout = new QTimer(this);
    FPrinterTimeout->setSingleShot(true);
    connect(FPrinterTimeout, &QTimer::timeout, this, [this] {
        if (FPrinterList == TPrinterListState::plWaiting)
            PrinterListFailed();
    });

    const QSize screen = ScreenSize();
    setGeometry(QRect(QPoint(0, 0), screen));
    setWindowState(Qt::WindowFullScreen);
    qApp->installEventFilter(this); // key preview
}

TFullForm::~TFullForm()
{
    qApp->removeEventFilter(this);
    ShowTimer->stop();
    DropReadAhead();
    // The copies and decoders freed above and with the window's own pictures go back to the
    // system once the window is gone.
    if (qApp)
        QTimer::singleShot(0, qApp, [] { ReleaseFreeMemory(); });
}

QSize TFullForm::ScreenBox() const
{
    return (QSizeF(ScreenWidth, ScreenHeight) * devicePixelRatioF()).toSize();
}

TCatalogue TFullForm::Walked() const
{
    return IncludeSubfolders ? FCatalogue.InMode(TCatalogueMode::cmSearch) : FCatalogue;
}

bool TFullForm::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Take the keyboard at once, also where no window manager hands it over.
        activateWindow();
        raise();
    }
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !FClosed)
        FormActivate();
    return result;
}

bool TFullForm::eventFilter(QObject* watched, QEvent* event)
{
    // Key preview: Escape, Page Up and Page Down act wherever the focus is in this window.
    // A key event goes to the focus widget, or to the window itself when nothing has the focus;
    // it is seen here once, on its first receiver.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (event->type() == QEvent::KeyPress && watched == first && first->window() == this) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            FormKeyDown(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFullForm::FormActivate()
{
    if (CurrentIndex == -1)
        CurrentIndex = 0;
    if (SlideSeconds >= 1) {
        ShowTimer->setInterval(SlideSeconds * 1000);
        FProgressHooked = true;
        if (!FNoBlank)
            FNoBlank = std::make_unique<TScreenSaverInhibitor>(QStringLiteral("Slide show"));
        ShowTimer->start();
        --CurrentIndex;
        ShowTimerTimer();
    } else {
        if (const TPicture* cell = FCells ? FCells(CellNumber) : nullptr)
            imgFull->Picture().Assign(*cell);
        imgFull->setAccessibleDescription(FileName);
        // The cell holds a copy the size of its cell: show the picture as the screen needs it.
        const QString source = imgFull->Picture().FileName();
        try {
            if (!source.isEmpty() && imgFull->Picture().HasDisplayCopy()) {
                if (FitToScreen) {
                    const TThumbnail t = LoadThumbnail(source, ScreenBox());
                    imgFull->Picture().AssignThumbnail(t);
                    FShownPath = source;
                    FShown = TThumbnailResult {t, nullptr};
                } else if (source == FFullSizeRefused) {
                    imgFull->Picture().Clear();
                } else {
                    imgFull->Picture().FullSizeNeeded();
                }
            }
        } catch (const EPictureTooLarge& e) {
            // A copy drawn at the picture's size would pass for it: the window stays empty.
            imgFull->Picture().Clear();
            FFullSizeRefused = source;
            Dialogs().MessageBox(CannotLoadImageText(FileName, e), QStringLiteral("Error"), TMsgDlgType::mtError);
        } catch (const std::exception&) {
            // The file changed or vanished since the page was built: the cell's copy stays.
        }
        if (FitToScreen) {
            ImageHeight = imgFull->Picture().Height();
            ImageWidth = imgFull->Picture().Width();
            FitToScreenBox();
        } else if (imgFull->Picture().Empty()) {
            FitToScreenBox(); // no scroll ranges for a picture that is not shown
        } else {
            SetScrollRanges();
        }
        ReadAhead();
    }
    SetPointerPos(QPoint(width(), height()));
    if (PrintMode)
        ShowPrinterPanel();
}

void TFullForm::SetScrollRanges()
{
    const bool tall = ImageHeight > ScreenHeight;
    const bool wide = ImageWidth > ScreenWidth;
    FVertRange = tall ? ImageHeight : 0;
    FHorzRange = wide ? ImageWidth : 0;
    FScroller->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FScroller->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    SetCanvasSize(QSize(std::max(ScreenWidth, ImageWidth), std::max(ScreenHeight, ImageHeight)));
}

void TFullForm::SetCanvasSize(const QSize& size)
{
    FCanvas->resize(size);
    // A hidden window gets its resize events only when shown; imgFull follows at once.
    if (imgFull->Align() == TAlign::alClient)
        imgFull->setGeometry(FCanvas->rect());
}

void TFullForm::FitToScreenBox()
{
    FVertRange = 0;
    FHorzRange = 0;
    FScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetCanvasSize(QSize(ScreenWidth, ScreenHeight));
    FitImageControl(ScreenHeight, ScreenWidth, ImageHeight, ImageWidth, imgFull);
    if (imgFull->Align() == TAlign::alClient)
        imgFull->setGeometry(FCanvas->rect());
}

void TFullForm::LoadEntry(const QString& path, bool fitted)
{
    if (!fitted) {
        TPicture& pic = imgFull->Picture();
        pic.OnProgress = [this](TProgressStage stage, int percent) { emit imgFull->progress(stage, percent); };
        pic.LoadFromFile(path);
        FShownPath.clear();
        FShown = TThumbnailResult();
        return;
    }
    const bool jpeg = GraphicKindForFile(path) == TGraphicKind::gkJPEG;
    if (jpeg)
        emit imgFull->progress(TProgressStage::psStarting, 0);
    TThumbnailResult result;
    auto ahead = FAhead.find(path);
    if (ahead != FAhead.end()) {
        result = ahead->Decode.result();
        FAhead.erase(ahead);
    } else {
        result = TryLoadThumbnail(path, ScreenBox());
    }
    if (jpeg)
        emit imgFull->progress(TProgressStage::psEnding, 100);
    result.RaiseIfFailed();
    imgFull->Picture().AssignThumbnail(result.Thumbnail);
    // The picture shown before is a neighbour of this one: kept, ReadAhead decides for how long.
    if (!FShownPath.isEmpty() && FShownPath != path && !FAhead.contains(FShownPath))
        FAhead.insert(FShownPath, TAhead {nullptr, QtFuture::makeReadyFuture(FShown)});
    FShownPath = path;
    FShown = result;
}

void TFullForm::ReadAhead()
{
    // Screen-sized copies of the neighbours of the picture shown (the next one only during a
    // show); copies of other entries are dropped.
    if (!FitToScreen && SlideSeconds < 1)
        return;
    const TCatalogue walked = Walked();
    if (walked.Count() <= 0)
        return;
    QList<int> wanted;
    if (SlideSeconds >= 1) {
        wanted << (CurrentIndex >= LastIndex ? 0 : CurrentIndex + 1);
    } else {
        if (CurrentIndex < LastIndex)
            wanted << CurrentIndex + 1;
        if (CurrentIndex > 0)
            wanted << CurrentIndex - 1;
    }
    FAheadWanted.clear();
    for (int index : wanted) {
        const QString entry = walked.Line(index);
        if (entry.isEmpty() || !TViewForm::IsImageExt(ExtractFileExt(entry).toLower()))
            continue;
        const QString path = walked.Path(index);
        if (path != FShownPath && !FAheadWanted.contains(path))
            FAheadWanted << path;
    }
    for (auto it = FAhead.begin(); it != FAhead.end();) {
        if (FAheadWanted.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->Batch)
            it->Batch->Cancel();
        it = FAhead.erase(it);
    }
    StartReadAhead();
}

void TFullForm::StartReadAhead()
{
    // One decode at a time: a dropped one that has not noticed yet still counts, so a quick run
    // of steps never has more than two decoders (this one and the step's own) at work.
    if (FClosed || FAheadRunning->isRunning())
        return;
    const QSize box = ScreenBox();
    for (const QString& path : std::as_const(FAheadWanted)) {
        if (FAhead.contains(path))
            continue;
        TAhead ahead;
        ahead.Batch = std::make_shared<TDecodeBatch>();
        ahead.Decode = QtConcurrent::run([batch = ahead.Batch, path, box] { return batch->Load(path, box); });
        FAhead.insert(path, ahead);
        FAheadRunning->setFuture(ahead.Decode);
        return;
    }
}

int TFullForm::ReadAheadRunning() const
{
    int running = 0;
    for (const TAhead& ahead : FAhead)
        running += ahead.Decode.isFinished() ? 0 : 1;
    return running;
}

void TFullForm::DropReadAhead()
{
    FAheadWanted.clear();
    for (TAhead& ahead : FAhead)
        if (ahead.Batch)
            ahead.Batch->Cancel();
    FAhead.clear();
    // A decode given up ends at its next band of rows or scan; its result goes with the watcher.
    FAheadRunning->waitForFinished();
    FAheadRunning->setFuture(QFuture<TThumbnailResult>());
    FShownPath.clear();
    FShown = TThumbnailResult();
}

QString TFullForm::WalkedPicture() const
{
    const QString entry = Walked().Line(CurrentIndex);
    return TViewForm::IsImageExt(ExtractFileExt(entry).toLower()) ? entry : QString();
}

void TFullForm::ShowWalked(const QString& entry, bool fitted)
{
    LoadEntry(Walked().Path(CurrentIndex), fitted);
    FileName = entry;
    imgFull->setAccessibleDescription(FileName); // what a screen reader says the picture is
    ImageHeight = imgFull->Picture().Height();
    ImageWidth = imgFull->Picture().Width();
}

void TFullForm::StepImage(bool forward)
{
    if (forward) {
        if (CurrentIndex == LastIndex) {
            MessageBeep(TBeepKind::Default);
            return;
        }
        if (CurrentIndex < LastIndex)
            ++CurrentIndex;
    } else {
        if (CurrentIndex == 0) {
            MessageBeep(TBeepKind::Default);
            return;
        }
        --CurrentIndex;
    }
    const QString entry = WalkedPicture();
    if (entry.isEmpty())
        return;
    try {
        ShowWalked(entry, FitToScreen);
    } catch (const std::exception& e) {
        Dialogs().MessageBox(CannotLoadImageText(entry, e), QStringLiteral("Error"), TMsgDlgType::mtError);
        return;
    }
    if (FitToScreen)
        FitToScreenBox();
    else
        SetScrollRanges();
    ReadAhead();
}

void TFullForm::ShowTimerTimer()
{
    if (CurrentIndex == LastIndex)
        CurrentIndex = 0;
    else if (CurrentIndex < LastIndex)
        ++CurrentIndex;
    if (FClosed)
        return;
    const QString entry = WalkedPicture();
    if (entry.isEmpty())
        return;
    try {
        ShowWalked(entry, true);
    } catch (const std::exception&) {
        return; // a slide that cannot be loaded is skipped without a word
    }
    FitToScreenBox(); // a slide is always fitted
    ParkPointer();
    ReadAhead();
}

void TFullForm::ParkPointer()
{
    // Four moves to the right (the screen's width and 8 more, twice, then the width, twice): the
    // pointer ends at the screen's right edge, and the moves count as input, so the desktop's
    // idle time starts again.
    const QSize screen = ScreenSize();
    for (int dx : {screen.width() + 8, screen.width() + 8, screen.width(), screen.width()}) {
        QPoint p = PointerPos() + QPoint(dx, 0);
        p.setX(std::min(p.x(), screen.width() - 1));
        SetPointerPos(p);
    }
}

void TFullForm::imgFullProgress(TProgressStage stage)
{
    // A fresh interval starts once the next picture begins to arrive.
    if (stage == TProgressStage::psStarting)
        ShowTimer->stop();
    else if (!ShowTimer->isActive())
        ShowTimer->start();
}

void TFullForm::FormKeyDown(int key)
{
    if (FClosed)
        return;
    switch (key) {
    case Qt::Key_Escape: close(); break;
    case Qt::Key_PageUp: StepImage(false); break;
    case Qt::Key_PageDown: StepImage(true); break;
    default: break;
    }
}

void TFullForm::FormClose()
{
    ShowTimer->stop();
    FProgressHooked = false;
    imgFull->Picture().Clear();
    FNoBlank.reset();
    FClosed = true;
    // A list that comes after this finds no panel to fill.
    if (FPrinterList == TPrinterListState::plWaiting) {
        EndPrinterWait();
        FPrinterList = TPrinterListState::plNone;
    }
    DropReadAhead();
}

void TFullForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Printing

void TFullForm::ShowPrinterPanel()
{
    lblPrint->setText(FitToPage ? QStringLiteral("Print to fit in page") : QStringLiteral("Print As Is"));
    pnlPrinter->show();
    pnlPrinter->raise();
    SetPointerPos(QPoint(125, 125)); // over the panel
    // Every message box brings another activation: after a failure, another wait would end in
    // another message, and so on. Printing anew from the main window tries again.
    if (FPrinterList == TPrinterListState::plWaiting || FPrinterList == TPrinterListState::plFailed)
        return;
    // Read again: a printer added or removed since the last print shows as it is now. The
    // print system may take minutes to answer (a hung scheduler): the window does not wait.
    FPrinterList = TPrinterListState::plWaiting;
    cbxPrinters->clear();
    cbxPrinters->setPlaceholderText(QStringLiteral("Waiting for the printers..."));
    cbxPrinters->setEnabled(false);
    btnPAccept->setEnabled(false);
    pnlPrinter->setCursor(Qt::BusyCursor);
    FPrinterTimeout->start(std::max(PrinterListTimeout, 0));
    FPrinterWatch->setFuture(Printer().ReadPrintersInBackground());
}

void TFullForm::PrinterListArrived()
{
    // Too late (the panel has said it could not load the printer) or the window closed.
    if (FPrinterList != TPrinterListState::plWaiting)
        return;
    const QFuture<TPrinterList> read = FPrinterWatch->future();
    if (read.resultCount() == 0) { // the source failed
        PrinterListFailed();
        return;
    }
    EndPrinterWait();
    FPrinterList = TPrinterListState::plReady;
    TPrinter& printer = Printer();
    printer.Refresh(read.result());
    cbxPrinters->setPlaceholderText(QString());
    cbxPrinters->addItems(printer.Printers());
    cbxPrinters->setCurrentIndex(printer.PrinterIndex());
    cbxPrinters->setEnabled(true);
    btnPAccept->setEnabled(true);
}

void TFullForm::PrinterListFailed()
{
    EndPrinterWait();
    FPrinterList = TPrinterListState::plFailed;
    // Nothing to choose and nothing to print on: only "&Return" is left.
    cbxPrinters->setPlaceholderText(QStringLiteral("Could not load printer"));
    Dialogs().MessageBox(QStringLiteral("Could not load printer"), Application() ? Application()->Title() : QString(),
        TMsgDlgType::mtCustom);
}

void TFullForm::EndPrinterWait()
{
    FPrinterTimeout->stop();
    pnlPrinter->unsetCursor();
}

void TFullForm::cbxPrintersClick()
{
    TPrinter& printer = Printer();
    char device[TPrinter::kNameSize];
    char driver[TPrinter::kNameSize];
    char port[TPrinter::kNameSize];
    uintptr_t deviceMode = 0;
    printer.SetPrinterIndex(cbxPrinters->currentIndex());
    printer.GetPrinter(device, driver, port, deviceMode);
    if (deviceMode == 0) {
        printer.SetPrinterIndex(cbxPrinters->currentIndex());
        printer.GetPrinter(device, driver, port, deviceMode);
    }
    if (deviceMode == 0)
        Dialogs().MessageBox(QStringLiteral(" Cannot load printer. "), QStringLiteral("Error"), TMsgDlgType::mtError);
}

void TFullForm::btnPAcceptClick(QObject* Sender)
{
    pnlPrinter->hide();
    if (Sender == btnPAccept)
        PrintImage();
    else
        close();
}

QSize TFullForm::OrientedPage() const
{
    return PrintMath::OrientedPage(PageWidth, PageHeight, Printer().Orientation() == TPrinterOrientation::poLandscape);
}

void TFullForm::ScaleToPage()
{
    const QSize page = OrientedPage();
    PrintMath::ScaleToPage(page.width(), page.height(), Printer().Orientation() == TPrinterOrientation::poLandscape,
        ImageWidth, ImageHeight, PrintRect);
}

void TFullForm::CentreOnPage()
{
    const QSize page = OrientedPage();
    PrintMath::CentreOnPage(page.width(), page.height(), PrintRect);
}

void TFullForm::PrintImage()
{
    TPrinter& printer = Printer();
    if (printer.PrinterIndex() < 0) {
        ShowError(QStringLiteral("No printer is installed, so the picture cannot be printed."));
        return;
    }
    TPicture& picture = imgFull->Picture();
    if (picture.Empty()) {
        ShowError(QStringLiteral("There is no picture to print."));
        return;
    }
    // Every pixel, not the copy the size of the screen. Loaded before the job begins, so a
    // picture that can no longer be read leaves no empty job behind.
    QImage image;
    try {
        image = picture.ToImage();
    } catch (const EPictureTooLarge& e) {
        ShowError(CannotLoadImageText(FileName, e));
        return;
    }

    auto place = std::make_unique<TPrintPlace>();
    PrintPlace = place.get();
    struct Forget {
        ~Forget() { PrintPlace = nullptr; }
    } forget;
    place->InitPrinter(10);
    place->PreparePage(0, 0, 0, 0);
    PageHeight = place->PageHeight;
    PageWidth = place->PageWidth;
    PrintRect = TPrintRect {0, 0, PageWidth, PageHeight};
    if (PrintMath::PrintsLandscape(ImageWidth, ImageHeight))
        printer.SetOrientation(TPrinterOrientation::poLandscape);

    printer.Title = FileName;
    printer.BeginDoc();
    // A failure goes on to the default error report; the job must not stay open, or the next
    // print would find the printer busy.
    TScopeExit abort([&printer] { printer.Abort(); });
    if (FitToPage) {
        ScaleToPage();
        CentreOnPage();
    } else {
        PrintMath::AsIsSize(picture.Width(), picture.Height(), place->PixelsPerInchX, place->PixelsPerInchY, PrintRect);
    }
    printer.Canvas().StretchDraw(PrintRect.ToQRect(), image);
    printer.EndDoc();
    abort.Release();
}
