#pragma once
// TFullForm: one picture over the whole screen, fitted or at full size with scroll bars,
// stepped through a catalogue with Page Up and Page Down, or a timed slide show looping over
// it. Opened modally by the main window, which gives it a copy of its catalogue and its cells'
// pictures and sets the public fields first; the window hands nothing back. Escape closes it.
//
// Pictures shown fitted are decoded to a copy the size of the screen (in device pixels), and the
// neighbours of the picture shown are decoded ahead on the thread pool, so stepping does not
// wait for a decoder; a read-ahead no longer wanted is abandoned. The read-ahead is a bounded
// queue: one decode at a time, the next picture first, and besides the picture shown at most its
// two neighbours' copies are held (the picture shown before is kept as one of them), so memory
// does not grow with the pictures' sizes times the threads of the pool. Everything is dropped
// when the window closes. Full size is refused, with a message, for a picture above the picture
// memory budget.
//
// Window thread only.

#include <QDialog>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QString>

#include <memory>

#include "Catalogue.h"
#include "ImageInfo.h"
#include "PrintMath.h"
#include "pictures/Printer.h"
#include "pictures/Thumbnail.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class TImage;
class TScreenSaverInhibitor;
enum class TProgressStage;

class TFullForm : public QDialog {
    Q_OBJECT
public:
    // Steps through catalogue (its found lines in a show with sub-folders); the picture shown
    // first is CellNumber's of cells.
    TFullForm(TCatalogue catalogue, TCellPictures cells);
    ~TFullForm() override;

    // Set by the opener before the window is shown.
    int ScreenHeight = 0;
    int ScreenWidth = 0;
    QString FileName; // entry of the picture shown, as the walked list holds it
    int CurrentIndex = -1; // position of the picture shown in the walked list; -1: not in it
    int LastIndex = -1; // the walked list's last position
    int SlideSeconds = 0; // 1 or more: a slide show
    bool IncludeSubfolders = false;
    int CellNumber = 1; // the thumbnail cell whose picture is shown first
    int ImageHeight = 0;
    int ImageWidth = 0;
    bool FitToScreen = true;
    bool PrintMode = false;
    bool FitToPage = true;
    // How long the printer panel waits for the print system's list of printers (ms) before it
    // says "Could not load printer".
    int PrinterListTimeout = 5000;

    // Printing: the printable page measured in portrait, and where the picture goes on it
    // (printer pixels).
    int PageHeight = 0;
    int PageWidth = 0;
    TPrintRect PrintRect;

    TImage* imgFull;
    QTimer* ShowTimer;
    QFrame* pnlPrinter;
    QLabel* lblPrint;
    QComboBox* cbxPrinters;
    QPushButton* btnPAccept;
    QPushButton* btnPCancel;

    void FormActivate();
    void FormKeyDown(int key);
    void ShowTimerTimer();
    void imgFullProgress(TProgressStage stage);
    void FormClose();
    void StepImage(bool forward);
    void SetScrollRanges();

    // The printer panel. Its list of printers is read off the window thread; while it is
    // awaited, the list and "&Print" are disabled under a busy cursor, and "&Return" and Escape
    // still close the window.
    void cbxPrintersClick();
    // The panel waits for the list of printers.
    bool PrinterListPending() const { return FPrinterList == TPrinterListState::plWaiting; }
    // Both panel buttons: "&Print" prints and leaves the window open, "&Return" closes it.
    void btnPAcceptClick(QObject* Sender);
    // Prints the picture shown, full size, on the current printer as FitToPage says; the job is
    // titled FileName. Failures of the printer reach the default error report.
    void PrintImage();
    void ScaleToPage();
    void CentreOnPage();

    // The scroll ranges of full-size display: the picture's height / width where it is larger
    // than the screen, 0 where it fits (no scroll bar).
    int VertScrollRange() const { return FVertRange; }
    int HorzScrollRange() const { return FHorzRange; }

    // The read-ahead, for tests and benchmarks: the paths whose screen-sized copies are held or
    // being decoded, and how many of those decodes are still running.
    QStringList ReadAheadPaths() const { return FAhead.keys(); }
    int ReadAheadRunning() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The walked list: the catalogue, or its found lines in a show with sub-folders; read by
    // position at every step.
    TCatalogue Walked() const;
    // Loads the file at path into imgFull (a screen-sized copy when fitting, every pixel
    // otherwise); raises what loading raises.
    void LoadEntry(const QString& path, bool fitted);
    // The walked line at CurrentIndex when it names a picture, else empty.
    QString WalkedPicture() const;
    // Loads the walked picture at CurrentIndex (its line is entry) and makes it the one shown;
    // raises what loading raises, and then nothing changes.
    void ShowWalked(const QString& entry, bool fitted);
    // Sets which neighbours are wanted ahead, drops the others, and starts the next decode.
    void ReadAhead();
    // Starts decoding the first wanted neighbour not yet held, unless a decode runs.
    void StartReadAhead();
    // Gives up every read-ahead and forgets the copies held (closing).
    void DropReadAhead();
    void ParkPointer();
    // Fills and shows the printer panel (activation in PrintMode).
    void ShowPrinterPanel();
    void PrinterListArrived();
    // The list did not come in time, or its reading failed.
    void PrinterListFailed();
    void EndPrinterWait();
    // The page in the printer's current orientation (PW x PH).
    QSize OrientedPage() const;
    void SetCanvasSize(const QSize& size);
    // Fits the picture of ImageHeight x ImageWidth to the screen with the main window's rule.
    void FitToScreenBox();
    QSize ScreenBox() const;

    TCatalogue FCatalogue;
    TCellPictures FCells;
    QScrollArea* FScroller;
    QWidget* FCanvas; // the scrolled area imgFull fills
    int FVertRange = 0;
    int FHorzRange = 0;
    bool FProgressHooked = false;
    bool FClosed = false;
    std::unique_ptr<TScreenSaverInhibitor> FNoBlank;
    // Screen-sized copies decoded ahead or kept, by path; each decode its own batch, so a
    // neighbour no longer wanted is abandoned alone. Kept copies have no batch.
    struct TAhead {
        std::shared_ptr<TDecodeBatch> Batch;
        QFuture<TThumbnailResult> Decode;
    };
    QHash<QString, TAhead> FAhead;
    QStringList FAheadWanted; // paths wanted ahead, in the order they are decoded
    QFutureWatcher<TThumbnailResult>* FAheadRunning; // the one read-ahead decode running
    // The screen-sized copy shown, and its path (empty while full size is shown).
    QString FShownPath;
    TThumbnailResult FShown;
    enum class TPrinterListState { plNone, plWaiting, plReady, plFailed };
    TPrinterListState FPrinterList = TPrinterListState::plNone;
    QFutureWatcher<TPrinterList>* FPrinterWatch;
    QTimer* FPrinterTimeout;
    // The file whose full size was refused as too large: activation, which comes again when
    // the message box closes, shows nothing of it instead of asking again.
    QString FFullSizeRefused;
};
