#include "Viewmain.h"

#include "SearchPanel.h"

#include "Fonts.h"

#include "About.h"
#include "DetailPanel.h"
#include "Glyphs.h"
#include "GoodBye.h"
#include "Help.h"
#include "ImageFit.h"
#include "SlidePanel.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/RadioGroup.h"
#include "app/Screen.h"
#include "folders/DirectoryListBox.h"
#include "folders/DriveComboBox.h"
#include "folders/FileListBox.h"
#include "folders/FileMask.h"
#include "folders/FolderListing.h"
#include "pictures/Image.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using namespace rtl;

namespace {

// The designed client area.
constexpr int kClientWidth = 782;
constexpr int kClientHeight = 549;
constexpr int kTopBarHeight = 30;
constexpr int kFilePanelWidth = 210;
constexpr int kStartColumns = 3; // "9" is the page size chosen at start

const char* const kTypeMasks[] = {
    "*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf",
    "*.jpg;*.jpeg",
    "*.bmp",
    "*.ico",
};

QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& hint, const QRect& place)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    return b;
}

// The counters' designed places; the "Last" label's left is kLastLabelLeft.
const QRect kTotalCounterPlace(88, 92, 37, 16);
const QRect kLastCounterPlace(162, 92, 37, 16);
constexpr int kLastLabelLeft = 138;
constexpr int kCounterPixelSize = 11;
// The least room kept between a counter and the label beside it, and at the panel's right edge.
constexpr int kCounterGap = 4;
constexpr int kCounterRightMargin = 2;
// A line edit keeps this much room at each side of its text inside its frame.
constexpr int kLineEditTextMargin = 2;

// The width a line edit's text has when the box is width wide: inside the style's frame and
// the text margins; the text must also leave a pixel for the cursor to show it unscrolled.
int lineEditTextWidth(const QLineEdit* e, int width)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = QRect(0, 0, width, e->height());
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins text = e->textMargins();
    return contents.width() - text.left() - text.right() - 2 * kLineEditTextMargin - 1;
}

// The box width that shows e's text whole in font.
int counterWidthFor(const QLineEdit* e, const QFont& font)
{
    const int chrome = e->width() - lineEditTextWidth(e, e->width());
    return QFontMetrics(font).horizontalAdvance(e->text()) + chrome;
}

QLineEdit* makeCounter(QWidget* parent, const char* name, const QString& label, const QRect& place)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(label);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setGeometry(place);
    e->setFrame(true);
    e->setTextMargins(0, 0, 0, 0);
    QFont mono(QStringLiteral("Terminal"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(kCounterPixelSize);
    e->setFont(mono);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    e->setPalette(pal);
    return e;
}

} // namespace

void TViewForm::ArrangeCounters()
{
    // Narrower and narrower letters first (the digits keep their height), then smaller ones;
    // the last step is small enough for two counters of ten digits.
    QFont font = edtImageCount->font();
    font.setPixelSize(kCounterPixelSize);
    font.setStretch(QFont::Unstretched);
    const int right = pnlImageControl->width() - kCounterRightMargin;
    const int lastLabelToBox = kLastCounterPlace.left() - kLastLabelLeft;
    for (;;) {
        const int totalWidth = std::max(kTotalCounterPlace.width(), counterWidthFor(edtImageCount, font));
        const int lastWidth = std::max(kLastCounterPlace.width(), counterWidthFor(edtCount, font));
        const int labelLeft = std::max(kLastLabelLeft, kTotalCounterPlace.left() + totalWidth + kCounterGap);
        const int lastLeft = std::max(labelLeft + lastLabelToBox, labelLeft + lblLast->width() + kCounterGap);
        const bool fits = lastLeft + lastWidth <= std::max(right, kLastCounterPlace.right() + 1);
        const bool smallest = font.stretch() <= 50 && font.pixelSize() <= 6;
        if (fits || smallest) {
            edtImageCount->setGeometry(QRect(kTotalCounterPlace.topLeft(), QSize(totalWidth, 16)));
            lblLast->move(labelLeft, lblLast->y());
            edtCount->setGeometry(QRect(QPoint(lastLeft, kLastCounterPlace.top()), QSize(lastWidth, 16)));
            edtImageCount->setFont(font);
            edtCount->setFont(font);
            return;
        }
        if (font.stretch() > 50)
            font.setStretch(font.stretch() - 5);
        else
            font.setPixelSize(font.pixelSize() - 1);
    }
}

QString FileTypeMask(int typeIndex)
{
    if (typeIndex < 0 || typeIndex > 3)
        typeIndex = 0;
    return QString::fromLatin1(kTypeMasks[typeIndex]);
}

QString CannotLoadImageText(const QString& line, const std::exception& failure)
{
    QString text = QStringLiteral("Cannot load image : ") + DisplayFileName(line);
    if (const auto* tooLarge = dynamic_cast<const EPictureTooLarge*>(&failure))
        text += QLatin1Char('\n') + tooLarge->Message();
    return text;
}

TViewForm::TViewForm(QWidget* parent, TViewStart start)
    : QWidget(parent)
    , FFillWhenShown(start.FillWhenShown)
{
    FSchedule.Seed(std::move(start.EarlyDecodes));
    setObjectName(QStringLiteral("ViewForm"));
    setWindowTitle(QStringLiteral(" Lumenfind"));
    setAccessibleName(QStringLiteral("Lumenfind"));
    // The designed size is the smallest; the window can be maximised, and restored to it.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    BuildControls();
    FResizeSettled = new QTimer(this);
    FResizeSettled->setSingleShot(true);
    FResizeSettled->setInterval(150); // a drag resizes many times; decode for where it stops
    connect(FResizeSettled, &QTimer::timeout, this, &TViewForm::RedecodeForSize);
    qApp->installEventFilter(this); // key preview
    FormCreate();
    // Not on screen yet, so nobody waits for it to answer: the first page is there on return.
    if (!FFillWhenShown)
        FillReadyCells(TPageWait::pwBlock);
}

TViewForm::~TViewForm()
{
    qApp->removeEventFilter(this);
    StopSearch();
    AbandonPage(); // its decodes hold no reference to the window
    // The file list empties as it goes, after the catalogue it would update.
    disconnect(FileListBox1->model(), nullptr, this, nullptr);
}

void TViewForm::BuildControls()
{
    // Top bar.
    pnlControl = new QFrame(this);
    pnlControl->setObjectName(QStringLiteral("pnlControl"));
    pnlControl->setGeometry(0, 0, kClientWidth, kTopBarHeight);
    pnlControl->setFrameShape(QFrame::StyledPanel);
    pnlControl->setAutoFillBackground(true);

    btnGo = makeToolButton(pnlControl, "btnGo", QStringLiteral("Lumenfind"), QRect(5, 3, 40, 24));
    btnGo->setIcon(GlyphIcon(TGlyph::Go));
    btnGo->setIconSize(QSize(22, 22));
    btnStop = makeToolButton(pnlControl, "btnStop", QStringLiteral("Loading "), QRect(7, 3, 79, 24));
    btnStop->setText(QStringLiteral("Loading "));
    btnStop->setFont(ArialFont(12, true));
    btnStop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnStop->setAutoFillBackground(true);
    btnStop->hide();
    btnHelp = makeToolButton(pnlControl, "btnHelp", QStringLiteral("Help"), QRect(98, 1, 36, 28));
    btnHelp->setIcon(GlyphIcon(TGlyph::Help));
    btnSlide = makeToolButton(pnlControl, "btnSlide", QStringLiteral("Slide Show"), QRect(135, 1, 36, 28));
    btnSlide->setIcon(GlyphIcon(TGlyph::SlideShow));
    btnSearch = makeToolButton(pnlControl, "btnSearch", QStringLiteral("Search for files"), QRect(172, 1, 36, 28));
    btnSearch->setIcon(GlyphIcon(TGlyph::Search));
    for (QToolButton* b : {btnHelp, btnSlide, btnSearch}) {
        b->setIconSize(QSize(22, 22));
        b->setFocusPolicy(Qt::TabFocus); // reachable by Tab; a click leaves the focus where it is
    }

    pnlButtons = new QFrame(pnlControl);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setGeometry(270, 2, 448, 27);
    pnlButtons->setFrameShape(QFrame::Box);
    pnlButtons->setLineWidth(1);
    const struct {
        QToolButton** button;
        const char* name;
        const char* hint;
        int left;
        TGlyph glyph;
    } nav[] = {
        {&btnFirst, "btnFirst", "First Image", 1, TGlyph::First},
        {&btnUp, "btnUp", "Previous Image", 112, TGlyph::Previous},
        {&btnDown, "btnDown", "Next Image", 223, TGlyph::Next},
        {&btnLast, "btnLast", "Last Image", 334, TGlyph::Last},
    };
    for (const auto& n : nav) {
        QToolButton* b = makeToolButton(pnlButtons, n.name, QString::fromLatin1(n.hint), QRect(n.left, 0, 110, 24));
        b->setIcon(GlyphIcon(n.glyph));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QToolButton::clicked, this, [this, b] { MoveClick(b); });
        *n.button = b;
    }

    // File panel.
    pnlFile = new QFrame(this);
    pnlFile->setObjectName(QStringLiteral("pnlFile"));
    pnlFile->setGeometry(0, kTopBarHeight, kFilePanelWidth, kClientHeight - kTopBarHeight);

    DriveComboBox1 = new TDriveComboBox(pnlFile);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setAccessibleName(QStringLiteral("Drive"));
    DriveComboBox1->setGeometry(2, 2, 204, 19);
    DirectoryListBox1 = new TDirectoryListBox(pnlFile);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setAccessibleName(QStringLiteral("Folders"));
    DirectoryListBox1->setGeometry(1, 22, 206, 251);

    pnlImageControl = new QFrame(pnlFile);
    pnlImageControl->setObjectName(QStringLiteral("pnlImageControl"));
    pnlImageControl->setGeometry(1, 273, 206, 108);
    rdgType = new TRadioGroup(pnlImageControl);
    rdgType->setObjectName(QStringLiteral("rdgType"));
    rdgType->setTitle(QStringLiteral(" File Type"));
    rdgType->setAccessibleName(QStringLiteral("File Type"));
    rdgType->setFont(ArialFont());
    rdgType->setGeometry(6, 0, 93, 89);
    rdgType->SetItems(
        {QStringLiteral("All Graphics"), QStringLiteral("Jpeg"), QStringLiteral("Bitmap"), QStringLiteral("Icon")});
    rdgCount = new TRadioGroup(pnlImageControl);
    rdgCount->setObjectName(QStringLiteral("rdgCount"));
    rdgCount->setTitle(QStringLiteral(" Image Display  "));
    rdgCount->setAccessibleName(QStringLiteral("Image Display"));
    rdgCount->setFont(ArialFont());
    rdgCount->setGeometry(108, 0, 93, 89);
    rdgCount->SetItems({QStringLiteral("Single"), QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("16"),
        QStringLiteral("25")});

    lblTotImage = new QLabel(QStringLiteral("Total Image Files"), pnlImageControl);
    lblTotImage->setObjectName(QStringLiteral("lblTotImage"));
    lblTotImage->setFont(ArialFont(10));
    lblTotImage->move(7, 92);
    lblTotImage->adjustSize();
    edtImageCount
        = makeCounter(pnlImageControl, "edtImageCount", QStringLiteral("Total Image Files"), kTotalCounterPlace);
    lblTotImage->setBuddy(edtImageCount);
    lblLast = new QLabel(QStringLiteral("Last"), pnlImageControl);
    lblLast->setObjectName(QStringLiteral("lblLast"));
    lblLast->setFont(ArialFont(10));
    lblLast->move(kLastLabelLeft, 92);
    lblLast->adjustSize();
    edtCount = makeCounter(pnlImageControl, "edtCount", QStringLiteral("Last"), kLastCounterPlace);
    lblLast->setBuddy(edtCount);
    for (QLineEdit* counter : {edtImageCount, edtCount})
        connect(counter, &QLineEdit::textChanged, this, &TViewForm::ArrangeCounters);

    FileListBox1 = new TFileListBox(pnlFile);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(QStringLiteral("Files"));
    FileListBox1->setGeometry(1, pnlFile->height() - 135 - 1, 206, 135);
    // Every re-read of the file list (new folder, mask or files) ends in these, whoever asked.
    QAbstractItemModel* files = FileListBox1->model();
    connect(files, &QAbstractItemModel::modelReset, this, &TViewForm::TakeFolderLines);
    connect(files, &QAbstractItemModel::rowsInserted, this, &TViewForm::TakeFolderLines);
    connect(files, &QAbstractItemModel::rowsRemoved, this, &TViewForm::TakeFolderLines);
    TakeFolderLines();

    DriveComboBox1->SetDirList(DirectoryListBox1);
    DirectoryListBox1->SetFileList(FileListBox1);

    BuildSearchPanel();

    // Image panel with its 25 cells.
    pnlImage = new QFrame(this);
    pnlImage->setObjectName(QStringLiteral("pnlImage"));
    pnlImage->setGeometry(
        kFilePanelWidth, kTopBarHeight, kClientWidth - kFilePanelWidth, kClientHeight - kTopBarHeight);
    pnlImage->setAutoFillBackground(true);
    QPalette pal = pnlImage->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pnlImage->setPalette(pal);
    for (int n = 1; n <= kCellCount; ++n) {
        auto* cell = new TImage(pnlImage);
        cell->setObjectName(QStringLiteral("Image") + QString::number(n));
        cell->setAccessibleName(QStringLiteral("Picture ") + QString::number(n));
        cell->setProperty("Tag", n);
        cell->SetCenter(true);
        cell->SetStretch(true);
        cell->SetShowHint(true);
        cell->SetIncrementalDisplay(n == 1 || n == 10 || n == 19);
        cell->setGeometry(0, 0, 50, 50);
        cell->hide();
        connect(
            cell, &TImage::progress, this, [this, cell](TProgressStage stage, int) { AllImageProgress(cell, stage); });
        connect(cell, &TImage::clicked, this, [this, cell] { AllImageClick(cell); });
        connect(cell, &TImage::doubleClicked, this, [this, cell] { AllImageClick(cell); });
        connect(cell, &TImage::contextPopup, this, [this, cell](const QPoint&) { ImageContextPopup(cell); });
        WireCellKeys(cell);
    }
    // The window opens with the drive box focused; the top bar's buttons come before it only
    // in the tab order.
    DriveComboBox1->setFocus();
    BuildSlidePanel();
    BuildPictureMenu();
    pnlDetail = new TDetailPanel(this);
    BuildHelpMenu();
    UpdateActions();

    rdgType->OnClick = [this](QObject* s) { rdgTypeClick(s); };
    rdgCount->OnClick = [this](QObject* s) { rdgCountClick(s); };
    FileListBox1->SetOnDblClick([this](QObject* s) { FileListBox1DblClick(s); });
    connect(pnlSearch->lbxFileSearch, &QAbstractItemView::doubleClicked, this,
        [this] { FileListBox1DblClick(pnlSearch->lbxFileSearch); });
}

TViewForm::TActionStates TViewForm::ActionStates() const
{
    TActionStates states;
    states.First = states.Up = FPageEnds.Before;
    states.Down = states.Last = FPageEnds.More;
    const bool walking = Searching() && !SearchInfo.Cancelled;
    states.Search = !walking;
    states.CancelSearch = walking;
    states.Print = ImageInfo.Ext != u".ico";
    return states;
}

void TViewForm::UpdateActions()
{
    const TActionStates states = ActionStates();
    btnFirst->setEnabled(states.First);
    btnUp->setEnabled(states.Up);
    btnDown->setEnabled(states.Down);
    btnLast->setEnabled(states.Last);
    pnlSearch->btnFSearch->setEnabled(states.Search);
    pnlSearch->btnFCancel->setEnabled(states.CancelSearch);
    mniPrint->setEnabled(states.Print);
    mniPrintFullPage->setEnabled(states.Print);
}

void TViewForm::FormCreate()
{
    SetSearchMode(false);
    // Without the change handler, choosing the type only re-reads the folder; choosing the page
    // size then loads the catalogue once.
    FileListBox1->SetOnChange(nullptr);
    FLoadAttached = false;
    // The application's hints: aqua, after 400 ms, for 5 s.
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tip.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tip);
    if (TApplication* app = Application()) {
        app->SetHintPause(400);
        app->SetHintHidePause(5000);
    }
    // The radio groups start on "All Graphics" and "9" without raising their handlers, which
    // then run once each, in this order.
    const auto typeClick = std::move(rdgType->OnClick);
    const auto countClick = std::move(rdgCount->OnClick);
    rdgType->OnClick = nullptr;
    rdgCount->OnClick = nullptr;
    rdgType->SetItemIndex(0);
    rdgCount->SetItemIndex(2);
    rdgType->OnClick = typeClick;
    rdgCount->OnClick = countClick;
    rdgTypeClick(rdgType);
    rdgCountClick(rdgCount);
    FileListBox1->SetOnChange([this](QObject* s) { LoadDirectory(s); });
    FLoadAttached = true;
}

bool TViewForm::IsImageExt(const QString& ext)
{
    return ext == u".jpg" || ext == u".jpeg" || ext == u".bmp" || ext == u".ico";
}

TImage* TViewForm::Cell(int n) const
{
    return pnlImage->findChild<TImage*>(QStringLiteral("Image") + QString::number(n), Qt::FindDirectChildrenOnly);
}

TCellPictures TViewForm::CellPictures() const
{
    return [this](int n) -> const TPicture* {
        const TImage* cell = Cell(n);
        return cell ? &cell->Picture() : nullptr;
    };
}

void TViewForm::TakeFolderLines()
{
    FCatalogue.SetFolderLines(FileListBox1->Directory(), FileListBox1->Items());
}

void TViewForm::SetSearchMode(bool inSearch)
{
    InSearch = inSearch;
    FCatalogue.SetMode(inSearch ? TCatalogueMode::cmSearch : TCatalogueMode::cmFolder);
}

void TViewForm::FormKeyDown(int key)
{
    if (key == Qt::Key_PageUp)
        MoveClick(btnUp);
    else if (key == Qt::Key_PageDown)
        MoveClick(btnDown);
}

bool TViewForm::eventFilter(QObject* watched, QEvent* event)
{
    // Key preview: the window sees Page Up and Page Down before the control with the focus,
    // which still gets them afterwards.
    // A key event goes to the focus widget, or to the window itself when nothing has the focus;
    // it is seen here once, on its first receiver.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (event->type() == QEvent::KeyPress && watched == first && first->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
            FormKeyDown(key->key());
        else if (pnlSlide->TakeKey(key->key()))
            return true;
        else if (auto* cell = qobject_cast<TImage*>(watched); cell && cell->parentWidget() == pnlImage)
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && CellKey(cell, key->key()))
                return true;
    }
    // A folder line opened by a double-click or Return: the open may be refused (a folder that
    // cannot be entered) after the click has moved the highlight. Looked at once the open and
    // its message are under way.
    const bool opening = (watched == DirectoryListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick)
        || (watched == DirectoryListBox1 && event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
    if (opening)
        QMetaObject::invokeMethod(this, &TViewForm::FolderOpenEnded, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void TViewForm::FolderOpenEnded()
{
    const int current = DirectoryListBox1->CurrentFolderIndex();
    if (current >= 0 && DirectoryListBox1->currentRow() != current)
        DirectoryListBox1->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
}

void TViewForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!FFillWhenShown)
        return;
    FFillWhenShown = false;
    // After the window's first paint has been asked for: the cells then fill one by one over it.
    if (FFillDeferred)
        QMetaObject::invokeMethod(this, &TViewForm::FillDeferredPage, Qt::QueuedConnection);
}

std::shared_ptr<TEarlyDecodes> TViewForm::StartFirstPageDecodes(const QString& folder, qreal pixelRatio)
{
    auto early = std::make_shared<TEarlyDecodes>();
    // The lines the file list will show with the start's "All Graphics" and the paths the
    // catalogue makes of them; a picture type's lines only, as the page loads only those.
    // Only the page's lines are needed: the folder's listing is walked until they are found
    // (the listing itself is kept for the file list, which the window then fills from it).
    const TFileMask mask(FileTypeMask(0));
    QStringList lines;
    const QStringList names = ReadFolderListing(folder).Files;
    for (const QString& name : names) {
        if (lines.size() == kStartColumns * kStartColumns)
            break;
        if (mask.Matches(name))
            lines << name;
    }
    TCatalogue catalogue;
    catalogue.SetFolderLines(folder, lines);
    QStringList paths;
    for (int n = 0; n < kStartColumns * kStartColumns && n < catalogue.Count(); ++n)
        if (IsImageExt(ExtractFileExt(catalogue.Line(n)).toLower()))
            paths << catalogue.Path(n);
    early->Start(paths, FirstPageDecodeBox(pixelRatio));
    return early;
}

QSize TViewForm::FirstPageDecodeBox(qreal pixelRatio)
{
    const QSize cell = CellSize(kClientWidth - kFilePanelWidth, kClientHeight - kTopBarHeight, kStartColumns);
    return (QSizeF(cell) * pixelRatio).toSize();
}

void TViewForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AlignPanels();
    ArrangeCells(); // FormResize
    if (event->oldSize().isValid() && event->oldSize() != event->size())
        FResizeSettled->start();
}

void TViewForm::AlignPanels()
{
    // The top bar runs across the window, the file panel down its left side, and the image
    // panel takes the rest; at the designed size this is the designed layout.
    pnlControl->resize(width(), kTopBarHeight);
    pnlFile->resize(kFilePanelWidth, height() - kTopBarHeight);
    pnlImage->resize(width() - kFilePanelWidth, height() - kTopBarHeight);
}

void TViewForm::ArrangePanels()
{
    pnlButtons->move((width() - pnlImage->width()) + (pnlImage->width() - pnlButtons->width()) / 2, pnlButtons->y());
    const int fileHeight = pnlFile->height();
    DirectoryListBox1->resize(DirectoryListBox1->width(), fileHeight / 2);
    pnlImageControl->move(pnlImageControl->x(), DirectoryListBox1->y() + DirectoryListBox1->height() + 1);
    const int listHeight
        = fileHeight - (DirectoryListBox1->y() + DirectoryListBox1->height() + pnlImageControl->height()) - 5;
    FileListBox1->setGeometry(FileListBox1->x(), fileHeight - listHeight - 1, FileListBox1->width(), listHeight);
    pnlSearch->FitHeight(fileHeight);
}

void TViewForm::ArrangeCells()
{
    if (PageSize == 1) {
        ArrangePanels();
        FitImage(pnlImage->height(), pnlImage->width(), ImageInfo.Height, ImageInfo.Width, Cell(1));
        return;
    }
    Cell(1)->SetAlign(TAlign::alNone);
    try {
        for (int n = 1; n <= PageSize; ++n) {
            TImage* cell = Cell(n);
            cell->setGeometry(CellRect(pnlImage->width(), pnlImage->height(), Columns, n));
            cell->setVisible(true);
        }
        ArrangePanels();
    } catch (const std::exception&) {
        ShowError(QStringLiteral("Cannot resize"));
    }
}

double TViewForm::FitRatio(int boxHeight, int picHeight, int boxWidth, int picWidth)
{
    return ::FitRatio(boxHeight, picHeight, boxWidth, picWidth);
}

void TViewForm::FitImage(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control)
{
    FitImageControl(boxHeight, boxWidth, picHeight, picWidth, control);
}

void TViewForm::CentreImage(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control)
{
    CentreImageControl(boxHeight, boxWidth, picHeight, picWidth, control);
}

void TViewForm::AllImageProgress(QObject*, TProgressStage stage)
{
    if (stage == TProgressStage::psStarting) {
        btnStop->setVisible(true);
        btnStop->repaint();
    } else if (stage == TProgressStage::psEnding) {
        btnStop->setVisible(false);
    }
}

void TViewForm::closeEvent(QCloseEvent* event)
{
    FClosing = true;
    if (Searching())
        StopSearch();
    AbandonPage();
    QWidget::closeEvent(event);
    if (event->isAccepted())
        TGBForm::ShowGoodbye(this); // FormClose
}

// ---------------------------------------------------------------------------------------------
// Help and about

void TViewForm::BuildHelpMenu()
{
    pumHelp = new QMenu(this);
    pumHelp->setObjectName(QStringLiteral("pumHelp"));
    mniHelp = pumHelp->addAction(QStringLiteral("&Help"));
    mniHelp->setObjectName(QStringLiteral("mniHelp"));
    mniAbout = pumHelp->addAction(QStringLiteral("&About"));
    mniAbout->setObjectName(QStringLiteral("mniAbout"));
    connect(mniHelp, &QAction::triggered, this, [this] { btnHelpClick(mniHelp); });
    connect(mniAbout, &QAction::triggered, this, [this] { btnInfoClick(mniAbout); });
    connect(btnHelp, &QToolButton::clicked, this, [this] { HelpPopup(btnHelp); });
}

void TViewForm::HelpPopup(QObject*)
{
    // Pressed from the keyboard (Space on the focused button, the pointer elsewhere), the menu
    // opens under the button rather than wherever the pointer rests.
    const bool byKey = btnHelp->hasFocus() && !btnHelp->underMouse();
    pumHelp->popup(byKey ? btnHelp->mapToGlobal(QPoint(0, btnHelp->height())) : PointerPos());
}

void TViewForm::btnHelpClick(QObject*)
{
    THelpForm help;
    Dialogs().ExecModal(help);
}

void TViewForm::btnInfoClick(QObject*)
{
    TAboutForm about;
    // Centred over the main window.
    about.move(frameGeometry().center() - QPoint(about.width() / 2, about.height() / 2));
    Dialogs().ExecModal(about);
}

// ---------------------------------------------------------------------------------------------
// Copying the file

void TViewForm::mniCopytoClick(QObject*)
{
    TKeepCurrentDir keep; // whatever the dialog does to it
    TFileDialogRequest request;
    request.DefaultExt = ExtractFileExt(ImageInfo.FileName);
    request.OverwritePrompt = true;
    // The proposed name is the file's own name in either mode; the catalogue knows where it is.
    request.FileName = ExtractFileName(ImageInfo.FileName);
    const QString source = Catalogue().PathOf(InSearch ? ImageInfo.FileName : request.FileName);
    if (!Dialogs().SaveFileName(request))
        return;
    QString reason;
    if (!CopyFileReplacing(source, request.FileName, &reason))
        ShowError(
            DisplayFileName(source) + QStringLiteral(" not saved.") + (reason.isEmpty() ? QString() : u'\n' + reason));
}
