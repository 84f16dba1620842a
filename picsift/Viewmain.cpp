#include "Viewmain.h"

#include "Fonts.h"

#include "About.h"
#include "Full.h"
#include "Glyphs.h"
#include "GoodBye.h"
#include "Help.h"
#include "Save.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/FileNameItems.h"
#include "app/RadioGroup.h"
#include "app/Screen.h"
#include "app/UpDown.h"
#include "folders/DirectoryListBox.h"
#include "folders/DriveComboBox.h"
#include "folders/FileListBox.h"
#include "folders/FileMask.h"
#include "folders/FileSearch.h"
#include "pictures/Image.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// The designed client area.
constexpr int kClientWidth = 782;
constexpr int kClientHeight = 549;
constexpr int kTopBarHeight = 30;
constexpr int kFilePanelWidth = 210;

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
    mono.setPixelSize(11);
    e->setFont(mono);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    e->setPalette(pal);
    return e;
}

} // namespace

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

TViewForm::TViewForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewForm"));
    setWindowTitle(QStringLiteral(" Lumenfind"));
    setAccessibleName(QStringLiteral("Lumenfind"));
    setFixedSize(kClientWidth, kClientHeight);
    BuildControls();
    qApp->installEventFilter(this); // key preview
    FormCreate();
}

TViewForm::~TViewForm()
{
    qApp->removeEventFilter(this);
    AbandonPage(); // its decodes hold no reference to the window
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
    for (QToolButton* b : {btnHelp, btnSlide, btnSearch})
        b->setIconSize(QSize(22, 22));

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
        = makeCounter(pnlImageControl, "edtImageCount", QStringLiteral("Total Image Files"), QRect(88, 92, 37, 16));
    lblTotImage->setBuddy(edtImageCount);
    lblLast = new QLabel(QStringLiteral("Last"), pnlImageControl);
    lblLast->setObjectName(QStringLiteral("lblLast"));
    lblLast->setFont(ArialFont(10));
    lblLast->move(138, 92);
    lblLast->adjustSize();
    edtCount = makeCounter(pnlImageControl, "edtCount", QStringLiteral("Last"), QRect(162, 92, 37, 16));
    lblLast->setBuddy(edtCount);

    FileListBox1 = new TFileListBox(pnlFile);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(QStringLiteral("Files"));
    FileListBox1->setGeometry(1, pnlFile->height() - 135 - 1, 206, 135);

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
    }
    BuildSlidePanel();
    BuildPictureMenu();
    BuildDetailPanel();
    BuildHelpMenu();

    rdgType->OnClick = [this](QObject* s) { rdgTypeClick(s); };
    rdgCount->OnClick = [this](QObject* s) { rdgCountClick(s); };
    FileListBox1->SetOnDblClick([this](QObject* s) { FileListBox1DblClick(s); });
    connect(lbxFileSearch, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(lbxFileSearch); });
}

void TViewForm::FormCreate()
{
    InSearch = false;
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

QStringList TViewForm::CatalogueLines() const
{
    if (!InSearch)
        return FileListBox1->Items();
    QStringList lines;
    lines.reserve(lbxFileSearch->count());
    for (int i = 0; i < lbxFileSearch->count(); ++i)
        lines << FileNameOfItem(lbxFileSearch->item(i));
    return lines;
}

QString TViewForm::CatalogueLine(int index) const
{
    if (index < 0 || index >= CatalogueCount())
        return QString();
    return InSearch ? FileNameOfItem(lbxFileSearch->item(index)) : FileListBox1->Items().at(index);
}

int TViewForm::CatalogueCount() const
{
    return InSearch ? lbxFileSearch->count() : FileListBox1->Count();
}

QString TViewForm::CataloguePath(const QString& line) const
{
    // Folder mode lines are bare names in the current folder; found lines are full paths.
    return InSearch ? line : ExpandFileName(line);
}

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
        PicList.Total = CatalogueCount();
        if (PicList.Total == 0)
            ClearCells();
        edtImageCount->setText(QString::number(PicList.Total));
        edtImageCount->repaint();
        ShowPage();
    } catch (const std::exception&) {
        ShowError(QStringLiteral("Cannot load directory"));
    }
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
    if (FPageBatch)
        FPageBatch->Cancel();
    FPage.clear();
    FPagePlanned = false;
    ++FPageGeneration;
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
    planned.Line = CatalogueLine(PicList.Next);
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
    FPageBatch = std::make_shared<TDecodeBatch>();
    const QSize box = DecodeBox();
    for (int n = 1; n <= PageSize && PicList.Next < PicList.Total; ++n) {
        TPlannedCell planned = PlanCell(n);
        if (planned.Picture) {
            const QString path = CataloguePath(planned.Line);
            planned.Decode = QtConcurrent::run([batch = FPageBatch, path, box] { return batch->Load(path, box); });
            planned.Decoding = true;
        }
        FPage.append(planned);
    }
    FPagePlanned = true;
}

void TViewForm::ShowPage()
{
    if (PicList.Total <= 0)
        return;
    try {
        ClearCells();
        if (!InSearch)
            PicList.Directory = CurrentFolder();
        PicList.Shown = 0;
        PlanPage();
        // Asked while a page is being filled further down the stack (a key handled while a
        // cell waited for its decode): that page gives way, and the loop filling it fills
        // this one. No nesting deeper than one page, however fast the keys come.
        if (FFillingPage)
            return;
        if (!FillPlannedPage())
            return;
        if (!InSearch) {
            edtCount->setText(QString::number(PicList.Next));
            edtCount->repaint();
        }
        const bool more = PicList.Next != PicList.Total;
        btnDown->setEnabled(more);
        btnLast->setEnabled(more);
        const bool before = PicList.Next > PageSize;
        btnUp->setEnabled(before);
        btnFirst->setEnabled(before);
    } catch (const Exception& e) {
        ShowError(QStringLiteral("Cannot load image : ") + e.Message());
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Cannot load image : ") + QString::fromUtf8(e.what()));
    }
}

bool TViewForm::FillPlannedPage()
{
    FFillingPage = true;
    const auto filled = qScopeGuard([this] { FFillingPage = false; });
    for (;;) {
        const int generation = FPageGeneration;
        const QList<TPlannedCell> page = FPage; // replaced if another page starts meanwhile
        bool replaced = false;
        for (const TPlannedCell& planned : page) {
            // A message box of a cell lets events in too.
            if (!ShowPlannedCell(planned, generation) || generation != FPageGeneration) {
                replaced = true;
                break;
            }
        }
        if (!replaced)
            return FPagePlanned;
    }
}

bool TViewForm::WaitForDecode(const QFuture<TThumbnailResult>& decode, int generation)
{
    if (!decode.isFinished()) {
        QFutureWatcher<TThumbnailResult> watcher;
        watcher.setFuture(decode); // its end is an event, which wakes the loop below
        while (!decode.isFinished() && generation == FPageGeneration)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return generation == FPageGeneration;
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
    ShowPlannedCell(PlanCell(n), FPageGeneration);
}

bool TViewForm::ShowPlannedCell(const TPlannedCell& planned, int generation)
{
    if (!planned.Picture)
        return true; // refused lines leave the cell empty, without a message
    const QString& line = planned.Line;
    const QString ext = ExtractFileExt(line).toLower();
    TImage* cell = Cell(planned.Cell);
    const bool jpeg = ext == u".jpg" || ext == u".jpeg";
    try {
        TThumbnailResult result;
        if (jpeg)
            AllImageProgress(cell, TProgressStage::psStarting);
        if (planned.Decoding) {
            const bool wanted = WaitForDecode(planned.Decode, generation);
            if (!wanted) {
                if (jpeg)
                    AllImageProgress(cell, TProgressStage::psEnding);
                return false;
            }
            result = planned.Decode.result();
        } else {
            result = TryLoadThumbnail(CataloguePath(line), DecodeBox());
        }
        if (jpeg)
            AllImageProgress(cell, TProgressStage::psEnding);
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
    return true;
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
    if (sender == lbxFileSearch)
        PicList.Next = lbxFileSearch->currentRow();
    else
        PicList.Next = FileListBox1->ItemIndex();
    if (PicList.Next < 0)
        PicList.Next = 0; // a double-click with no line selected starts at the first line
    ShowPage();
}

void TViewForm::FormKeyDown(int key)
{
    TApplication::ProcessMessages();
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
        else if (SlidePanelKey(key->key()))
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

void TViewForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ArrangeCells(); // FormResize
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
    pnlSearch->resize(pnlSearch->width(), fileHeight);
    lbxFileSearch->resize(lbxFileSearch->width(), pnlSearch->height() - (lbxFileSearch->y() + 30));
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

namespace {

TFitControl readFit(TImage* c)
{
    TFitControl f;
    f.AlignClient = c->Align() == TAlign::alClient;
    f.Stretch = c->Stretch();
    f.AutoSize = c->AutoSize();
    f.Left = c->x();
    f.Top = c->y();
    f.Width = c->width();
    f.Height = c->height();
    return f;
}

void writeFit(TImage* c, const TFitControl& f)
{
    c->SetAutoSize(f.AutoSize);
    c->SetStretch(f.Stretch);
    if (f.AlignClient) {
        c->SetAlign(TAlign::alClient);
        return;
    }
    c->SetAlign(TAlign::alNone);
    c->setGeometry(f.Left, f.Top, f.Width, f.Height);
}

} // namespace

void TViewForm::FitImage(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control)
{
    TFitControl f = readFit(control);
    ::FitImage(boxHeight, boxWidth, picHeight, picWidth, f);
    writeFit(control, f);
}

void TViewForm::CentreImage(int boxHeight, int boxWidth, int picHeight, int picWidth, TImage* control)
{
    TFitControl f = readFit(control);
    ::CentreImage(boxHeight, boxWidth, picHeight, picWidth, f);
    writeFit(control, f);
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

// ---------------------------------------------------------------------------------------------
// File-name search

void TViewForm::BuildSearchPanel()
{
    // Over the file panel, below the drive box.
    pnlSearch = new QFrame(pnlFile);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    pnlSearch->setFrameShape(QFrame::Box);
    pnlSearch->setGeometry(0, 22, kFilePanelWidth, pnlFile->height());
    pnlSearch->setAutoFillBackground(true);
    pnlSearch->hide();

    auto* caption = new QLabel(QStringLiteral("Names beginning with"), pnlSearch);
    caption->setObjectName(QStringLiteral("lblSearchFor"));
    caption->setFont(ArialFont(11));
    caption->setGeometry(6, 4, 170, 16);
    btnSClose = new QPushButton(QStringLiteral("X"), pnlSearch);
    btnSClose->setObjectName(QStringLiteral("btnSClose"));
    btnSClose->setAccessibleName(QStringLiteral("Close search"));
    btnSClose->setToolTip(QStringLiteral("Close search"));
    QFont bold = ArialFont(12, true);
    btnSClose->setFont(bold);
    btnSClose->setGeometry(kFilePanelWidth - 26, 2, 22, 20);
    edtSearch = new QLineEdit(pnlSearch);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setAccessibleName(QStringLiteral("Names beginning with"));
    edtSearch->setGeometry(6, 22, kFilePanelWidth - 14, 22);
    caption->setBuddy(edtSearch);
    rdgExt = new TRadioGroup(pnlSearch);
    rdgExt->setObjectName(QStringLiteral("rdgExt"));
    rdgExt->setTitle(QStringLiteral(" File Type"));
    rdgExt->setAccessibleName(QStringLiteral("Search file type"));
    rdgExt->setFont(ArialFont());
    rdgExt->setGeometry(6, 48, 104, 89);
    rdgExt->SetItems(
        {QStringLiteral("All Graphics"), QStringLiteral("Jpeg"), QStringLiteral("Bitmap"), QStringLiteral("Icon")});
    rdgExt->SetItemIndex(0);
    btnFSearch = new QPushButton(QStringLiteral("Search"), pnlSearch);
    btnFSearch->setObjectName(QStringLiteral("btnFSearch"));
    btnFSearch->setAccessibleName(QStringLiteral("Search"));
    btnFSearch->setGeometry(118, 58, 82, 26);
    btnFSearch->setDefault(true);
    btnFCancel = new QPushButton(QStringLiteral("Cancel"), pnlSearch);
    btnFCancel->setObjectName(QStringLiteral("btnFCancel"));
    btnFCancel->setAccessibleName(QStringLiteral("Cancel search"));
    btnFCancel->setGeometry(118, 92, 82, 26);
    btnFCancel->setEnabled(false);
    lblFound = new QLabel(QStringLiteral("Found : "), pnlSearch);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    lblFound->setFont(ArialFont(12, true));
    lblFound->setGeometry(8, 142, 190, 18);
    lblFound->hide();
    lbxFileSearch = new QListWidget(pnlSearch);
    lbxFileSearch->setObjectName(QStringLiteral("lbxFileSearch"));
    lbxFileSearch->setAccessibleName(QStringLiteral("Found files"));
    lbxFileSearch->setFont(ArialFont(11));
    lbxFileSearch->setUniformItemSizes(true);
    lbxFileSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbxFileSearch->setGeometry(4, 162, kFilePanelWidth - 8, 300);

    connect(btnFSearch, &QPushButton::clicked, this, [this] { btnFSearchClick(btnFSearch); });
    connect(btnFCancel, &QPushButton::clicked, this, [this] { btnFCancelClick(btnFCancel); });
    connect(btnSClose, &QPushButton::clicked, this, [this] { btnSCloseClick(btnSClose); });
    connect(edtSearch, &QLineEdit::returnPressed, this, [this] {
        if (btnFSearch->isEnabled())
            btnFSearchClick(btnFSearch);
    });
    rdgExt->OnClick = [this](QObject* sender) { rdgExtClick(sender); };
    connect(btnSearch, &QToolButton::clicked, this, [this] { btnSearchClick(btnSearch); });
}

namespace {

// Lines of the found list: 14 pixels high, and the list scrolls sideways over 600 pixels.
void setFoundLines(QListWidget* list, const QStringList& lines)
{
    list->setUpdatesEnabled(false);
    list->clear();
    AddFileNameItems(list, lines);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(600, 14));
    list->setUpdatesEnabled(true);
}

} // namespace

void TViewForm::btnSearchClick(QObject*)
{
    lbxFileSearch->clear();
    lblFound->hide();
    lblFound->clear();
    edtSearch->clear();
    rdgExt->SetItemIndex(rdgType->ItemIndex());
    pnlSearch->show();
    pnlSearch->raise();
    edtSearch->setFocus();
    InSearch = true;
    // The found list is the catalogue from now on; it is empty until the first search, so the
    // page shows what it holds: nothing.
    LoadDirectory(btnSearch);
}

void TViewForm::rdgExtClick(QObject*)
{
    static const char* const exts[] = {".*", ".jpg", ".bmp", ".ico"};
    const int index = std::clamp(rdgExt->ItemIndex(), 0, 3);
    SearchInfo.Ext = QString::fromLatin1(exts[index]);
}

void TViewForm::btnFSearchClick(QObject*)
{
    if (FSearching)
        return;
    lblFound->hide();
    lblFound->clear();
    SearchInfo.Cancelled = false;
    SearchInfo.NameMask = Trim(edtSearch->text());
    // A dot after the last separator is an extension (a dot at the end counts).
    const int lastSep = SearchInfo.NameMask.lastIndexOf(u'/');
    if (SearchInfo.NameMask.indexOf(u'.', lastSep + 1) >= 0) {
        ShowInformation(QStringLiteral("No file extensions please."));
        return;
    }
    SearchInfo.NameMask += u'*';
    rdgExtClick(rdgExt);
    lbxFileSearch->clear();
    if (InSearch)
        LoadDirectory(btnFSearch); // the emptied list is the catalogue while the walk runs
    btnFSearch->setEnabled(false);
    btnFCancel->setEnabled(true);
    SearchInfo.StartDir = IncludeTrailingPathDelimiter(CurrentFolder());
    TApplication::ProcessMessages();

    QStringList found;
    FSearching = true;
    try {
        SearchFiles(SearchInfo.StartDir, SearchInfo.NameMask, found);
    } catch (...) {
        FSearching = false;
        btnFCancel->setEnabled(false);
        throw;
    }
    FSearching = false;
    if (FClosing)
        return;

    if (found.isEmpty()) {
        setFoundLines(lbxFileSearch, {QStringLiteral("No matches found")});
    } else if (SearchInfo.Cancelled) {
        setFoundLines(lbxFileSearch, {QStringLiteral("Search cancelled")});
    } else {
        setFoundLines(lbxFileSearch, found);
        lblFound->setText(QStringLiteral("Found : ") + QString::number(found.size()));
        lblFound->show();
    }
    LoadDirectory(btnFSearch);
    btnFSearch->setEnabled(true);
    btnFCancel->setEnabled(false);
}

bool TViewForm::SearchFiles(const QString& startFolder, const QString& nameMask, QStringList& lines)
{
    btnFSearch->setEnabled(false);
    THourGlass hourglass;
    const TFileMask mask(nameMask);
    const QString ext = SearchInfo.Ext;
    TFileSearch walk;
    walk.OnEntry = [&](const QString& folder, const TWalkEntry& entry) {
        if (!mask.Matches(entry.Name))
            return;
        const QString entryExt = ExtractFileExt(entry.Name).toLower();
        const bool take = ext == u".*" ? IsImageExt(entryExt) : entryExt == ext;
        if (take)
            lines << folder + entry.Name;
    };
    walk.OnFolderDone = [this](const QString&) {
        TApplication::ProcessMessages();
        return !SearchInfo.Cancelled && !FClosing;
    };
    const bool complete = walk.Walk(startFolder);
    if (complete)
        btnFSearch->setEnabled(true);
    return complete;
}

void TViewForm::btnFCancelClick(QObject*)
{
    SearchInfo.Cancelled = true;
    btnFSearch->setEnabled(true);
    btnFCancel->setEnabled(false);
}

void TViewForm::btnSCloseClick(QObject*)
{
    InSearch = false;
    SearchInfo.Cancelled = false;
    btnFSearch->setEnabled(true);
    btnFCancel->setEnabled(false);
    pnlSearch->hide();
    LoadDirectory(btnSClose);
}

void TViewForm::closeEvent(QCloseEvent* event)
{
    FClosing = true;
    AbandonPage();
    QWidget::closeEvent(event);
    if (event->isAccepted())
        TGBForm::ShowGoodbye(this); // FormClose
}

// ---------------------------------------------------------------------------------------------
// Selection and the picture menu

void TViewForm::BuildPictureMenu()
{
    pumPicture = new QMenu(this);
    pumPicture->setObjectName(QStringLiteral("pumPicture"));
    auto item = [this](QMenu* menu, const char* name, const QString& caption, int tag) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("Tag", tag);
        return a;
    };
    mniFullScreen = item(pumPicture, "mniFullScreen", QStringLiteral("Show In Screen"), 1);
    mniShowFullSize = item(pumPicture, "mniShowFullSize", QStringLiteral("Show Full Size"), 2);
    mniDetails = item(pumPicture, "mniDetails", QStringLiteral("Details"), 3);
    mniPrint = item(pumPicture, "mniPrint", QStringLiteral("Print As Is"), 4);
    mniPrintFullPage = item(pumPicture, "mniPrintFullPage", QStringLiteral("Print Full Page"), 5);
    mniCopytoClipboard = item(pumPicture, "mniCopytoClipboard", QStringLiteral("Copy to Clipboard"), 6);
    QMenu* save = pumPicture->addMenu(QStringLiteral("Save to File"));
    save->setObjectName(QStringLiteral("mnuSave"));
    mniSave = save->menuAction();
    mniSave->setObjectName(QStringLiteral("mniSave"));
    mniSave->setProperty("Tag", 7);
    mniAsBitmap = item(save, "mniAsBitmap", QStringLiteral("As Bitmap"), 0);
    mniAsJpeg = item(save, "mniAsJpeg", QStringLiteral("As Jpeg"), 0);
    mniCopyto = item(pumPicture, "mniCopyto", QStringLiteral("Copy to"), 0);
    pumPicture->addSeparator()->setObjectName(QStringLiteral("N1"));
    mniExit = item(pumPicture, "mniExit", QStringLiteral("Exit"), 9);

    connect(mniFullScreen, &QAction::triggered, this, [this] { mniFullScreenClick(mniFullScreen); });
    connect(mniShowFullSize, &QAction::triggered, this, [this] { mniFullScreenClick(mniShowFullSize); });
    connect(mniPrint, &QAction::triggered, this, [this] { mniPrintClick(mniPrint); });
    connect(mniPrintFullPage, &QAction::triggered, this, [this] { mniPrintClick(mniPrintFullPage); });
    connect(mniDetails, &QAction::triggered, this, [this] { mniDetailsClick(mniDetails); });
    connect(mniCopytoClipboard, &QAction::triggered, this, [this] { mniCopytoClipboardClick(mniCopytoClipboard); });
    connect(mniAsBitmap, &QAction::triggered, this, [this] { mniSaveAsClick(mniAsBitmap); });
    connect(mniAsJpeg, &QAction::triggered, this, [this] { mniSaveAsClick(mniAsJpeg); });
    connect(mniCopyto, &QAction::triggered, this, [this] { mniCopytoClick(mniCopyto); });
}

void TViewForm::AllImageClick(QObject* sender)
{
    const QPoint at = PointerPos();
    PicList.Selected = sender ? sender->property("Tag").toInt() : 0;
    if (PicList.Selected < 1 || PicList.Selected > kCellCount)
        return;
    pnlDetail->hide();
    SelectImage();
    const bool printable = ImageInfo.Ext != u".ico";
    mniPrint->setEnabled(printable);
    mniPrintFullPage->setEnabled(printable);
    pumPicture->popup(at);
}

void TViewForm::ImageContextPopup(QObject* sender)
{
    AllImageClick(sender);
}

QString TViewForm::SelectedFilePath(const QString& name) const
{
    if (InSearch)
        return name;
    return IncludeTrailingPathDelimiter(PicList.Directory) + name;
}

void TViewForm::SelectImage()
{
    TImage* cell = Cell(PicList.Selected);
    ImageInfo.FileName = cell ? cell->Hint() : QString();
    ImageInfo.Ext = ExtractFileExt(ImageInfo.FileName).toLower();
    if (!IsImageExt(ImageInfo.Ext) || !ReadFileInfo(ImageInfo.FileName, ImageInfo.Ext))
        return;
    const TPictureFacts facts = cell->Picture().Facts();
    if (ImageInfo.Ext == u".bmp" && ReadBitmapHeader(ImageInfo.FileName)) {
        ImageInfo.PixelFormat = facts.PixelFormat;
        ImageInfo.Monochrome = facts.Monochrome;
    }
    if (ImageInfo.Ext == u".jpg" || ImageInfo.Ext == u".jpeg") {
        ImageInfo.Height = cell->Picture().Height();
        ImageInfo.Width = cell->Picture().Width();
        ImageInfo.Progressive = facts.MultipleScans;
    }
    TApplication::ProcessMessages();
}

bool TViewForm::ReadFileInfo(const QString& name, const QString&)
{
    const QString path = SelectedFilePath(name);
    QFile f;
    QString reason;
    // A file deleted or replaced since its page was built is reported as any failed read is,
    // instead of showing its name with the previous file's facts.
    if (!OpenRegularFile(f, path, &reason))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayFileName(path), reason));
    struct stat st { };
    if (::fstat(f.handle(), &st) != 0)
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayFileName(path), f.errorString()));
    ImageInfo.Size = st.st_size;
    // Last write time to two seconds, the granularity the details have always shown.
    ImageInfo.Date = DateTimeFromQt(QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec) & ~qint64(1)));
    return true;
}

bool TViewForm::ReadBitmapHeader(const QString& name)
{
    const QString path = SelectedFilePath(name);
    QFile f;
    QString reason;
    if (!OpenRegularFile(f, path, &reason))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayFileName(path), reason));
    const QByteArray h = f.read(54);
    if (h.size() < 54)
        throw EReadError(QStringLiteral("Stream read error"));
    const auto u16 = [&h](int at) { return qFromLittleEndian<quint16>(h.constData() + at); };
    const auto u32 = [&h](int at) { return qFromLittleEndian<quint32>(h.constData() + at); };
    const auto i32 = [&h](int at) { return qFromLittleEndian<qint32>(h.constData() + at); };
    switch (u32(14)) {
    case 12:
        ImageInfo.Width = u16(18);
        ImageInfo.Height = u16(20);
        ImageInfo.Planes = 0;
        ImageInfo.BitCount = 0;
        ImageInfo.Compression = 0;
        ImageInfo.SizeImage = 0;
        ImageInfo.XPelsPerMeter = 0;
        ImageInfo.YPelsPerMeter = 0;
        return true;
    case 40:
    case 108:
    case 124:
        ImageInfo.Width = i32(18);
        ImageInfo.Height = i32(22);
        ImageInfo.Planes = u16(26);
        ImageInfo.BitCount = u16(28);
        ImageInfo.Compression = u32(30);
        ImageInfo.SizeImage = u32(34);
        ImageInfo.XPelsPerMeter = i32(38);
        ImageInfo.YPelsPerMeter = i32(42);
        return true;
    default: ShowError(QStringLiteral("Unkown Bitmap")); return false;
    }
}

void TViewForm::mniPrintClick(QAction* sender)
{
    mniFullScreenClick(sender);
}

void TViewForm::mniFullScreenClick(QAction* sender)
{
    if (PicList.Selected == 0)
        return;
    const int tag = sender ? sender->property("Tag").toInt() : 1;
    bool shown = false;
    {
        TFullForm full(this);
        const QSize screen = ScreenSize();
        full.ScreenHeight = screen.height();
        full.ScreenWidth = screen.width();
        full.FileName = ImageInfo.FileName;
        const QStringList lines = CatalogueLines();
        full.CurrentIndex = -1;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].compare(full.FileName, Qt::CaseInsensitive) == 0) {
                full.CurrentIndex = i;
                break;
            }
        full.LastIndex = static_cast<int>(lines.size()) - 1;
        full.FitToScreen = tag != 2;
        full.PrintMode = tag == 4 || tag == 5;
        full.FitToPage = tag != 4;
        full.CellNumber = PicList.Selected;
        full.ImageHeight = ImageInfo.Height;
        full.ImageWidth = ImageInfo.Width;
        bool show = true;
        if (pnlSlide->isVisibleTo(this)) {
            show = PrepareSlideShow(full);
        } else {
            full.SlideSeconds = 0;
            full.IncludeSubfolders = false;
        }
        if (show) {
            Dialogs().ExecModal(full);
            shown = true;
        }
    }
    if (!shown)
        ShowInformation(QStringLiteral("No Images found for SlideShow."));
    // Back over the middle of this window.
    const QRect frame = frameGeometry();
    SetPointerPos(frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2));
}

void TViewForm::mniSaveAsClick(QAction* sender)
{
    if (ImageInfo.Ext == u".ico") {
        ShowInformation(QStringLiteral("Cannot save icon."));
        return;
    }
    TSaveForm save(this);
    save.SourceExt = ImageInfo.Ext;
    save.SaveKind = sender == mniAsBitmap ? 0 : 1;
    save.CellNumber = PicList.Selected;
    Dialogs().ExecModal(save);
}

// ---------------------------------------------------------------------------------------------
// Slide show set-up

void TViewForm::BuildSlidePanel()
{
    pnlSlide = new QFrame(this);
    pnlSlide->setObjectName(QStringLiteral("pnlSlide"));
    pnlSlide->setFrameShape(QFrame::Box);
    pnlSlide->setAutoFillBackground(true);
    pnlSlide->setGeometry(227, 45, 207, 162);
    pnlSlide->hide();
    auto* title = new QLabel(QStringLiteral("Slide Show"), pnlSlide);
    title->setObjectName(QStringLiteral("lblSlideShow"));
    title->setFont(ArialFont(14, true));
    title->setGeometry(8, 6, 190, 20);
    auto* show = new QLabel(QStringLiteral("Show"), pnlSlide);
    show->setObjectName(QStringLiteral("lblShow"));
    show->setGeometry(12, 40, 40, 20);
    edtShowTime = new QLineEdit(QStringLiteral("5"), pnlSlide);
    edtShowTime->setObjectName(QStringLiteral("edtShowTime"));
    edtShowTime->setAccessibleName(QStringLiteral("Seconds"));
    edtShowTime->setGeometry(54, 38, 52, 24);
    UpDown1 = new TUpDown(pnlSlide);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setAccessibleName(QStringLiteral("Seconds"));
    UpDown1->setGeometry(106, 38, 16, 24);
    UpDown1->SetAssociate(edtShowTime);
    UpDown1->SetRange(3, 3600);
    UpDown1->SetPosition(5);
    auto* seconds = new QLabel(QStringLiteral("Seconds"), pnlSlide);
    seconds->setObjectName(QStringLiteral("lblSeconds"));
    seconds->setGeometry(128, 40, 70, 20);
    show->setBuddy(edtShowTime);
    chkSubs = new QCheckBox(QStringLiteral("Include Sub Directories"), pnlSlide);
    chkSubs->setObjectName(QStringLiteral("chkSubs"));
    chkSubs->setAccessibleName(QStringLiteral("Include Sub Directories"));
    chkSubs->setGeometry(12, 74, 190, 22);
    btnSOK = new QPushButton(QStringLiteral("OK"), pnlSlide);
    btnSOK->setObjectName(QStringLiteral("btnSOK"));
    btnSOK->setAccessibleName(QStringLiteral("OK"));
    btnSOK->setGeometry(14, 118, 84, 28);
    btnSCancel = new QPushButton(QStringLiteral("Cancel"), pnlSlide);
    btnSCancel->setObjectName(QStringLiteral("btnSCancel"));
    btnSCancel->setAccessibleName(QStringLiteral("Cancel"));
    btnSCancel->setGeometry(108, 118, 84, 28);
    pnlWait = new QLabel(QStringLiteral("Searching for Images"), pnlSlide);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setAlignment(Qt::AlignCenter);
    pnlWait->setFont(ArialFont(12));
    pnlWait->setAutoFillBackground(true);
    QPalette wait = pnlWait->palette();
    wait.setColor(QPalette::Window, wait.color(QPalette::ButtonText));
    wait.setColor(QPalette::WindowText, Qt::white);
    pnlWait->setPalette(wait);
    pnlWait->setGeometry(8, 114, 190, 36);
    pnlWait->hide();

    connect(btnSOK, &QPushButton::clicked, this, [this] { btnSOKClick(btnSOK); });
    connect(btnSCancel, &QPushButton::clicked, this, [this] { btnSOKClick(btnSCancel); });
    connect(btnSlide, &QToolButton::clicked, this, [this] { btnSlideClick(btnSlide); });
}

void TViewForm::btnSlideClick(QObject*)
{
    edtShowTime->setText(QStringLiteral("5"));
    chkSubs->setChecked(false);
    chkSubs->setVisible(!InSearch);
    pnlSlide->show();
    pnlSlide->raise();
    btnSOK->setFocus();
}

void TViewForm::btnSOKClick(QObject* sender)
{
    if (sender == btnSOK) {
        PicList.Selected = 1;
        mniFullScreenClick(mniFullScreen);
    }
    pnlSlide->hide();
}

bool TViewForm::SlidePanelKey(int key)
{
    if (!pnlSlide->isVisibleTo(this))
        return false;
    if (key == Qt::Key_Escape) {
        btnSCancel->click();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // As in a dialog: a push button with the focus takes Enter for itself.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && focused->window() == this && focused->isEnabled())
        focused->click();
    else
        btnSOK->click();
    return true;
}

bool TViewForm::PrepareSlideShow(TFullForm& full)
{
    full.SlideSeconds = StrToInt(edtShowTime->text());
    full.IncludeSubfolders = chkSubs->isChecked();
    if (full.IncludeSubfolders) {
        pnlWait->show();
        pnlWait->raise();
        lbxFileSearch->clear();
        btnFSearchClick(btnFSearch);
        pnlWait->hide();
        if (lbxFileSearch->count() == 0 || lbxFileSearch->item(0)->text() == u"No matches found")
            return false;
        full.CurrentIndex = 0;
        full.LastIndex = lbxFileSearch->count() - 1;
        return true;
    }
    return InSearch ? lbxFileSearch->count() > 0 : FileListBox1->Count() > 0;
}

// ---------------------------------------------------------------------------------------------
// Details and the clipboard

namespace {

QLineEdit* detailBox(QWidget* parent, const char* name, const QString& label, const QRect& place)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(label);
    e->setReadOnly(true);
    e->setGeometry(place);
    return e;
}

QLabel* detailLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblD") + QString(text).remove(u' '));
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

void TViewForm::BuildDetailPanel()
{
    pnlDetail = new QFrame(this);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    pnlDetail->setAccessibleName(QStringLiteral("Details"));
    pnlDetail->setFrameShape(QFrame::Box);
    pnlDetail->setAutoFillBackground(true);
    pnlDetail->setGeometry(439, 296, 310, 222);
    pnlDetail->hide();
    detailLabel(pnlDetail, QStringLiteral("Name"), 10, 14);
    edtDName = detailBox(pnlDetail, "edtDName", QStringLiteral("Name"), QRect(60, 10, 240, 22));
    detailLabel(pnlDetail, QStringLiteral("Height"), 10, 42);
    edtDHeight = detailBox(pnlDetail, "edtDHeight", QStringLiteral("Height"), QRect(60, 38, 70, 22));
    detailLabel(pnlDetail, QStringLiteral("pixels"), 136, 42);
    detailLabel(pnlDetail, QStringLiteral("Width"), 10, 70);
    edtDWidth = detailBox(pnlDetail, "edtDWidth", QStringLiteral("Width"), QRect(60, 66, 70, 22));
    detailLabel(pnlDetail, QStringLiteral("pixels"), 136, 70);
    detailLabel(pnlDetail, QStringLiteral("Size"), 10, 98);
    edtDSize = detailBox(pnlDetail, "edtDSize", QStringLiteral("Size"), QRect(60, 94, 110, 22));
    detailLabel(pnlDetail, QStringLiteral("bytes"), 176, 98);
    detailLabel(pnlDetail, QStringLiteral("Date"), 10, 126);
    edtDDate = detailBox(pnlDetail, "edtDDate", QStringLiteral("Date"), QRect(60, 122, 110, 22));

    pnlBitMap = new QFrame(pnlDetail);
    pnlBitMap->setObjectName(QStringLiteral("pnlBitMap"));
    pnlBitMap->setGeometry(6, 150, 200, 64);
    auto* format = detailLabel(pnlBitMap, QStringLiteral("Pixel Format"), 4, 8);
    edtDBitCount = detailBox(pnlBitMap, "edtDBitCount", QStringLiteral("Pixel Format"), QRect(90, 4, 70, 22));
    format->setBuddy(edtDBitCount);
    chkDMono = new QCheckBox(QStringLiteral("Monochrome"), pnlBitMap);
    chkDMono->setObjectName(QStringLiteral("chkDMono"));
    chkDMono->setAccessibleName(QStringLiteral("Monochrome"));
    chkDMono->setGeometry(4, 34, 150, 22);
    chkDMono->setAttribute(Qt::WA_TransparentForMouseEvents); // shows a fact, takes no input
    chkDMono->setFocusPolicy(Qt::NoFocus);
    pnlBitMap->hide();

    pnlJPeg = new QFrame(pnlDetail);
    pnlJPeg->setObjectName(QStringLiteral("pnlJPeg"));
    pnlJPeg->setGeometry(6, 150, 200, 64);
    chkDPEncode = new QCheckBox(QStringLiteral("Progressive Encoding"), pnlJPeg);
    chkDPEncode->setObjectName(QStringLiteral("chkDPEncode"));
    chkDPEncode->setAccessibleName(QStringLiteral("Progressive Encoding"));
    chkDPEncode->setGeometry(4, 8, 190, 22);
    chkDPEncode->setAttribute(Qt::WA_TransparentForMouseEvents);
    chkDPEncode->setFocusPolicy(Qt::NoFocus);
    pnlJPeg->hide();

    btnDetailOK = new QPushButton(QStringLiteral("OK"), pnlDetail);
    btnDetailOK->setObjectName(QStringLiteral("btnDetailOK"));
    btnDetailOK->setAccessibleName(QStringLiteral("OK"));
    btnDetailOK->setGeometry(220, 184, 80, 28);
    connect(btnDetailOK, &QPushButton::clicked, this, [this] { btnDetailOKClick(btnDetailOK); });
}

void TViewForm::mniDetailsClick(QObject*)
{
    pnlBitMap->hide();
    pnlJPeg->hide();
    pnlDetail->show();
    pnlDetail->raise();
    edtDName->setText(ImageInfo.FileName);
    edtDHeight->setText(QString::number(ImageInfo.Height));
    edtDWidth->setText(QString::number(ImageInfo.Width));
    edtDSize->setText(QString::number(ImageInfo.Size));
    edtDDate->setText(DateToStr(ImageInfo.Date));
    if (ImageInfo.Ext == u".bmp") {
        edtDBitCount->setText(QString::number(ImageInfo.BitCount) + QStringLiteral("-bit"));
        chkDMono->setChecked(ImageInfo.Monochrome);
        pnlBitMap->show();
    } else if (ImageInfo.Ext != u".ico") {
        chkDPEncode->setChecked(ImageInfo.Progressive);
        pnlJPeg->show();
    }
}

void TViewForm::btnDetailOKClick(QObject*)
{
    pnlDetail->hide();
}

void TViewForm::mniCopytoClipboardClick(QObject*)
{
    TImage* cell = Cell(PicList.Selected);
    if (!cell || cell->Picture().Empty())
        throw EInvalidGraphicOperation(QStringLiteral("There is no picture to copy"));
    if (cell->Picture().Facts().Kind == TGraphicKind::gkIcon)
        throw EInvalidGraphicOperation(QStringLiteral("Clipboard does not support Icons"));
    // Every pixel of the picture, not the cell's copy; other programs read it as an image.
    QImage image;
    try {
        image = cell->Picture().ToImage();
    } catch (const EPictureTooLarge& e) {
        ShowError(CannotLoadImageText(ImageInfo.FileName, e));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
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
    pumHelp->popup(PointerPos());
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
    TSaveDialogRequest request;
    request.DefaultExt = ExtractFileExt(ImageInfo.FileName);
    request.OverwritePrompt = true;
    QString source;
    if (InSearch) {
        source = ImageInfo.FileName;
        request.FileName = ExtractFileName(ImageInfo.FileName);
    } else {
        request.FileName = ExtractFileName(ImageInfo.FileName);
        source = IncludeTrailingPathDelimiter(PicList.Directory) + request.FileName;
    }
    if (!Dialogs().SaveFileName(request))
        return;
    QString reason;
    if (!CopyFileReplacing(source, request.FileName, &reason))
        ShowError(
            DisplayFileName(source) + QStringLiteral(" not saved.") + (reason.isEmpty() ? QString() : u'\n' + reason));
}
