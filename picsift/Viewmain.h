#pragma once
// TViewForm: picsift's main window. On the left a drive box, a folder list and a file list; on
// the right an image panel of 25 picture cells, of which one page (1, 4, 9, 16 or 25 cells) is
// in use. The catalogue is the list of lines of the file list (folder mode) or of the search
// panel's found list (search mode); the window pages through it.
//
// A page's pictures decode in parallel on a thread pool to display copies the size of their
// cell (in device pixels); each decode's end is a signal to the window thread, which fills the
// cells in cell order as far as they are ready, so message boxes about bad files still come one
// per file, in cell order. The window answers as usual meanwhile: a key that asks for another
// page replaces the page being built, whose decodes are abandoned. The full-size picture of a
// cell is decoded only when it is needed (full screen, saving, printing, the clipboard).
//
// The window's code lies in five units besides this one, all window thread: ViewPages.cpp (the
// catalogue's pages and the filling of the cells), ViewSearch.cpp (the name search, walked on a
// worker), ViewPictureMenu.cpp (selecting a cell, the picture menu, the details), ViewSlideShow.cpp
// (the slide show) and ViewKeyboard.cpp (the cells from the keyboard). The search, slide show
// and details panels are classes of their own (SearchPanel.h, SlidePanel.h, DetailPanel.h) that
// own their controls; the catalogue (Catalogue.h) and the page's decodes (PageSchedule.h) are
// plain classes the window owns. Which actions are enabled is decided in one place,
// ActionStates. The full-screen and save windows are given a copy of the catalogue and the
// cells' pictures, not the window.
//
// Window thread only.

#include "Catalogue.h"
#include "ImageInfo.h"
#include "PageMath.h"
#include "PageSchedule.h"
#include "pictures/Thumbnail.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TDetailPanel;
class TSearchPanel;
class TSlidePanel;
struct TSlideShowSettings;
class TDirectoryListBox;
class TFullForm;
class TDriveComboBox;
class TFileListBox;
class TImage;
class TRadioGroup;
enum class TProgressStage;

// The settings of the file-name search.
struct TSearchInfo {
    QString NameMask; // the trimmed search text followed by "*"
    QString Ext; // ".jpg", ".bmp", ".ico", or ".*" for every picture type
    QString StartDir; // where the search starts, ending in a separator
    bool Cancelled = false;
};

constexpr int kCellCount = 25;

// How the program's window starts. A window made with the defaults builds its first page before
// the constructor returns, which is what the tests of the page model drive.
struct TViewStart {
    // The first page's decodes, started before the window was built (StartFirstPageDecodes).
    std::shared_ptr<TEarlyDecodes> EarlyDecodes;
    // The first page is planned as usual but its cells are filled only once the window is on
    // screen, each as its decode ends: the window no longer waits for every picture to appear.
    bool FillWhenShown = false;
};

struct TPathArgument;
struct TNameSearch;

class TViewForm : public QWidget {
    Q_OBJECT
public:
    explicit TViewForm(QWidget* parent = nullptr, TViewStart start = {});
    ~TViewForm() override;

    // The decodes of the page the window will open on when made in folder, at the designed size
    // on a screen of the given pixel ratio: the folder's first nine pictures of any type.
    static std::shared_ptr<TEarlyDecodes> StartFirstPageDecodes(const QString& folder, qreal pixelRatio);
    // The box those decodes are made for.
    static QSize FirstPageDecodeBox(qreal pixelRatio);

    // ".jpg", ".jpeg", ".bmp", ".ico" (lower case, with the dot) are pictures to show.
    static bool IsImageExt(const QString& ext);

    // Page model.
    void LoadDirectory(QObject* sender = nullptr);
    void ResetPosition();
    // Plans the page at the position and starts its decodes; its cells fill as they end, and
    // PageShown follows the last. Returns at once.
    void ShowPage();
    // A page is planned whose cells are not all filled yet.
    bool PageFilling() const { return FSchedule.Planned(); }
    // Loads the cell at the position now, on this thread.
    void FillCell(int n);
    void ClearCells();
    // An empty catalogue: no cells, "Last" 0 in every mode, no navigation.
    void ShowEmptyPage();
    // Shows a number in a counter ("Total Image Files" or "Last") at once.
    void ShowCount(QLineEdit* counter, int value);
    void MoveClick(QObject* sender);
    void FileListBox1DblClick(QObject* sender);
    void rdgTypeClick(QObject* sender);
    void rdgCountClick(QObject* sender);

    // Layout.
    void ArrangeCells();
    void ArrangePanels();
    // The two counters and the "Last" label: as designed while their numbers fit, else each box
    // as wide as its number and the row moved along; past the panel's width their font is
    // condensed, and then made smaller, until both numbers read whole.
    void ArrangeCounters();
    void FitImage(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control);
    static double FitRatio(int boxHeight, int picHeight, int boxWidth, int picWidth);
    void CentreImage(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control);
    void AllImageProgress(QObject* sender, TProgressStage stage);

    // File-name search.
    void btnSearchClick(QObject* sender = nullptr);
    void btnFSearchClick(QObject* sender = nullptr);
    void btnFCancelClick(QObject* sender = nullptr);
    void btnSCloseClick(QObject* sender = nullptr);
    void rdgExtClick(QObject* sender = nullptr);
    // A search started by btnFSearchClick is walking; it ends with the found list filled.
    bool Searching() const;

    // Selection and the picture menu.
    // A click on a cell: selects it and opens the picture menu at the pointer.
    void AllImageClick(QObject* sender);
    // Selects the cell (sender) and opens the picture menu at a screen position.
    void OpenCellMenu(QObject* sender, const QPoint& at);
    // Return on a cell: selects it and shows its picture fitted to the screen.
    void CellShowInScreen(TImage* cell);
    // The cell an arrow key moves to from cell (1 to PageSize): its neighbour in the grid, or
    // the cell itself at the page's edge.
    int NeighbourCell(int cell, int key) const;
    void ImageContextPopup(QObject* sender);
    void SelectImage();
    // Size and date of the selected file; raises EFOpenError when it cannot be opened (it went
    // away after its page was built), which the default error report shows.
    bool ReadFileInfo(const QString& name, const QString& ext);
    bool ReadBitmapHeader(const QString& name);
    void mniFullScreenClick(QAction* sender);
    void mniPrintClick(QAction* sender);
    // "As Bitmap" / "As Jpeg": the save window for the selected cell (icons are refused).
    void mniSaveAsClick(QAction* sender);

    void mniDetailsClick(QObject* sender = nullptr);
    void btnDetailOKClick(QObject* sender = nullptr);
    void mniCopytoClipboardClick(QObject* sender = nullptr);
    // Copies the selected file to a place the user chooses, replacing a file there.
    void mniCopytoClick(QObject* sender = nullptr);

    // Help and about.
    void HelpPopup(QObject* sender = nullptr);
    void btnHelpClick(QObject* sender = nullptr);
    void btnInfoClick(QObject* sender = nullptr);

    // Slide show set-up.
    void btnSlideClick(QObject* sender = nullptr);
    void btnSOKClick(QObject* sender);

    // Opens what the command line names (ViewOpenPath.cpp): a folder as if chosen in the folder
    // list; a picture's folder, its line selected and the page starting at it, as a double-click
    // on the line does. A path that is missing, cannot be read, or is neither a folder nor a
    // picture gives an error box naming it and why, and changes nothing; false then.
    bool OpenPath(const QString& path);
    // The same for a path already looked at (CheckPathArgumentWithin), which the window thread
    // then need not ask the file system about again; given is the path as it was given.
    bool OpenPath(const TPathArgument& target, const QString& given);
    // The folder OpenPath opens for a path it was given: the folder itself, or a picture's
    // folder; empty for anything else.
    static QString FolderToOpen(const TPathArgument& target);

    // Cell n (1 to 25), found by its name "Image<n>".
    TImage* Cell(int n) const;
    // The cells' pictures, for the windows opened over a cell.
    TCellPictures CellPictures() const;
    // The catalogue: the found list's lines in search mode, else the file list's, kept in step
    // with both lists as they change.
    const TCatalogue& Catalogue() const { return FCatalogue; }

    // The decodes of the page built last (or being built); cancelled once another page or
    // ClearCells replaces it.
    std::shared_ptr<const TDecodeBatch> PageDecodes() const { return FSchedule.Batch(); }

    // State read by the other windows.
    int PageSize = 9;
    int Columns = 3;
    TSearchInfo SearchInfo;
    TPicList PicList;
    TImageInfo ImageInfo;
    bool InSearch = false;

    // Controls, by their names.
    QFrame* pnlControl;
    QToolButton* btnGo;
    QToolButton* btnStop;
    QToolButton* btnHelp;
    QToolButton* btnSlide;
    QToolButton* btnSearch;
    QFrame* pnlButtons;
    QToolButton* btnFirst;
    QToolButton* btnUp;
    QToolButton* btnDown;
    QToolButton* btnLast;
    QFrame* pnlFile;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    QFrame* pnlImageControl;
    TRadioGroup* rdgType;
    TRadioGroup* rdgCount;
    QLabel* lblTotImage;
    QLineEdit* edtImageCount;
    QLabel* lblLast;
    QLineEdit* edtCount;
    TFileListBox* FileListBox1;
    QFrame* pnlImage;
    TSearchPanel* pnlSearch;

    TSlidePanel* pnlSlide;

    TDetailPanel* pnlDetail;

    QMenu* pumHelp;
    QAction* mniHelp;
    QAction* mniAbout;

    QMenu* pumPicture;
    QAction* mniFullScreen;
    QAction* mniShowFullSize;
    QAction* mniDetails;
    QAction* mniPrint;
    QAction* mniPrintFullPage;
    QAction* mniCopytoClipboard;
    QAction* mniSave;
    QAction* mniAsBitmap;
    QAction* mniAsJpeg;
    QAction* mniCopyto;
    QAction* mniExit;

signals:
    // The page's last cell is filled, and the counter and the buttons describe it.
    void PageShown();
    // The running search has found this many files so far.
    void SearchProgress(int found);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // The panels follow the window's size as their alignments say (top bar, file panel on the
    // left, image panel filling the rest).
    void AlignPanels();
    void FormKeyDown(int key);
    void BuildControls();
    void BuildSearchPanel();
    void BuildSlidePanel();
    void BuildPictureMenu();
    void BuildHelpMenu();
    // The full-screen window for the selected cell (a slide show with settings), modal.
    void OpenFullScreen(int tag, const std::optional<TSlideShowSettings>& slideShow);
    // The slide show branch of opening the full-screen window: settings, and whether to show.
    bool PrepareSlideShow(TFullForm& full, const TSlideShowSettings& show);
    // After the folder list was asked to open a line: the highlight stands on its current folder,
    // also when the folder was refused and the files shown are still the old folder's.
    void FolderOpenEnded();
    void SetCellStretch(TImage* cell);
    // A cell takes the focus from the keyboard and answers Return and the Menu key.
    void WireCellKeys(TImage* cell);
    // An arrow key on a cell with the focus moves it to the neighbour; true when taken.
    bool CellKey(TImage* cell, int key);

    // The catalogue follows the lists: the file list's lines whenever it changes, the found
    // list's through SetFoundLines, the mode through SetSearchMode.
    void TakeFolderLines();
    // Fills the found list (and the catalogue's search lines).
    void SetFoundLines(const QStringList& lines);
    void SetSearchMode(bool inSearch);
    // Walks startFolder and its sub-folders depth-first on a worker, for the full path of every
    // entry whose name matches nameMask and whose extension is taken by SearchInfo.Ext; the
    // finds come back as they are made, then the walk's end (SearchWalked).
    void StartSearch(const QString& startFolder, const QString& nameMask);
    void SearchFound(const std::shared_ptr<TNameSearch>& search, const QStringList& lines);
    // The walk ended, stopped or not: the found list and the page show its finds.
    void SearchWalked();
    // A search asked for is over, whether it ran or was refused.
    void SearchEnded();
    // Stops a running search and waits for its walk (which gives up the folder it is reading).
    void StopSearch();

    using TPlannedCell = TPageSchedule::TPlannedCell;
    // FillCell's bookkeeping for cell n (the position advances).
    TPlannedCell PlanCell(int n);
    // The bookkeeping of a whole page, its pictures' decodes started on the pool.
    void PlanPage();
    // A cell takes its picture, or reports why it has none.
    void ShowCellResult(const TPlannedCell& planned, const TThumbnailResult& result);
    enum class TPageWait { pwNone, pwBlock };
    // Fills the planned page's cells in cell order as far as their decodes have ended (pwBlock:
    // waiting for each, for a window not yet on screen); the last one finishes the page.
    void FillReadyCells(TPageWait wait = TPageWait::pwNone);
    // The page is filled: the counter and the buttons.
    void FinishPage();

    // Whether each action can be taken, from the window's state: the page last shown, the
    // search, the selected picture.
    struct TActionStates {
        bool First = false, Up = false, Down = false, Last = false;
        bool Search = false, CancelSearch = false;
        bool Print = false; // "Print As Is" and "Print Full Page": not for icons
    };
    TActionStates ActionStates() const;
    // Sets every action's enabled state from ActionStates; called whenever that state changes.
    void UpdateActions();
    // Where the page last shown lies in the catalogue: lines after it, lines before it. Both
    // until the first page is shown.
    struct {
        bool More = true;
        bool Before = true;
    } FPageEnds;
    // A page whose filling waited for the window to be shown.
    void FillDeferredPage();
    // The page being built is no longer wanted: its decodes are abandoned.
    void AbandonPage();
    // Once the window's size has settled: the display copies of the pictures on show are
    // decoded again for the cells' new size (sharp in a maximised window, small again once
    // restored). Failures say nothing (the page reported them when it was built); a cell
    // keeps its copy until the new one is there, and a page replaced meanwhile takes none.
    void RedecodeForSize();
    // The size a display copy is decoded for: a cell (or the panel on a single-cell page) in
    // device pixels.
    QSize DecodeBox() const;

    TCatalogue FCatalogue;
    TPageSchedule FSchedule;
    QTimer* FResizeSettled = nullptr; // RedecodeForSize once resizing pauses
    std::shared_ptr<TDecodeBatch> FRedecodes;
    QSize FDecodedBox; // the box the display copies on show were decoded for
    QList<QFutureWatcher<TThumbnailResult>*> FPageWatchers; // the page's decodes still running
    bool FFillingCells = false; // FillReadyCells is on the stack (a cell's message box is up)
    bool FWaitShown = false; // the loading indicator is up for the cell filled next
    bool FFillWhenShown = false; // until the first show
    bool FFillDeferred = false; // a planned page waits for the show to be filled
    bool FLoadAttached = false;
    bool FClosing = false; // the window is closing: a running search stops
    std::shared_ptr<TNameSearch> FSearch; // the search walking, if any
    std::function<void()> FAfterSearch; // runs once the search asked for has ended
};

// The file list's masks for the file type items, by index.
QString FileTypeMask(int typeIndex);

// "Cannot load image : " and the catalogue line, and for a picture too large to hold, why.
QString CannotLoadImageText(const QString& line, const std::exception& failure);
