#include "Viewmain.h"

#include "Application.h"
#include "DirectoryListBox.h"
#include "Dialogs.h"
#include "DriveComboBox.h"
#include "FileListBox.h"
#include "Glyphs.h"
#include "Image.h"
#include "RadioGroup.h"
#include "Screen.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>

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

QFont arial(int pixelSize = 11, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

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

TViewForm::TViewForm(QWidget* parent) : QWidget(parent)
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
    for (auto& f : FPending)
        f.waitForFinished();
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
    btnStop->setFont(arial(12, true));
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
    rdgType->setFont(arial());
    rdgType->setGeometry(6, 0, 93, 89);
    rdgType->SetItems({QStringLiteral("All Graphics"), QStringLiteral("Jpeg"), QStringLiteral("Bitmap"),
                       QStringLiteral("Icon")});
    rdgCount = new TRadioGroup(pnlImageControl);
    rdgCount->setObjectName(QStringLiteral("rdgCount"));
    rdgCount->setTitle(QStringLiteral(" Image Display  "));
    rdgCount->setAccessibleName(QStringLiteral("Image Display"));
    rdgCount->setFont(arial());
    rdgCount->setGeometry(108, 0, 93, 89);
    rdgCount->SetItems(
        {QStringLiteral("Single"), QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("16"), QStringLiteral("25")});

    lblTotImage = new QLabel(QStringLiteral("Total Image Files"), pnlImageControl);
    lblTotImage->setObjectName(QStringLiteral("lblTotImage"));
    lblTotImage->setFont(arial(10));
    lblTotImage->move(7, 92);
    lblTotImage->adjustSize();
    edtImageCount = makeCounter(pnlImageControl, "edtImageCount", QStringLiteral("Total Image Files"),
                                QRect(88, 92, 37, 16));
    lblTotImage->setBuddy(edtImageCount);
    lblLast = new QLabel(QStringLiteral("Last"), pnlImageControl);
    lblLast->setObjectName(QStringLiteral("lblLast"));
    lblLast->setFont(arial(10));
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

    // The search panel; its contents belong to the search.
    pnlSearch = new QFrame(pnlFile);
    pnlSearch->setObjectName(QStringLiteral("pnlSearch"));
    pnlSearch->setFrameShape(QFrame::Box);
    pnlSearch->setGeometry(0, 22, kFilePanelWidth, pnlFile->height());
    pnlSearch->setAutoFillBackground(true);
    pnlSearch->hide();
    lbxFileSearch = new QListWidget(pnlSearch);
    lbxFileSearch->setObjectName(QStringLiteral("lbxFileSearch"));
    lbxFileSearch->setAccessibleName(QStringLiteral("Found files"));
    lbxFileSearch->setFont(arial(11));
    lbxFileSearch->setGeometry(4, 150, kFilePanelWidth - 8, 300);

    // Image panel with its 25 cells.
    pnlImage = new QFrame(this);
    pnlImage->setObjectName(QStringLiteral("pnlImage"));
    pnlImage->setGeometry(kFilePanelWidth, kTopBarHeight, kClientWidth - kFilePanelWidth, kClientHeight - kTopBarHeight);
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
        connect(cell, &TImage::progress, this, [this, cell](TProgressStage stage, int) { AllImageProgress(cell, stage); });
    }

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
    // Tooltip colours of the application's hints.
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tip.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tip);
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
        lines << lbxFileSearch->item(i)->text();
    return lines;
}

QString TViewForm::CatalogueLine(int index) const
{
    if (index < 0 || index >= CatalogueCount())
        return QString();
    return InSearch ? lbxFileSearch->item(index)->text() : FileListBox1->Items().at(index);
}

int TViewForm::CatalogueCount() const
{
    return InSearch ? lbxFileSearch->count() : FileListBox1->Count();
}

QString TViewForm::CataloguePath(const QString& line) const
{
    // Folder mode lines are bare names in the current folder; found lines are full paths.
    return InSearch ? line : QDir::current().absoluteFilePath(line);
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
    for (int n = 1; n <= kCellCount; ++n) {
        TImage* cell = Cell(n);
        cell->Picture().Clear();
        cell->SetHint(QString());
        cell->setVisible(n <= PageSize);
    }
}

void TViewForm::StartPageDecoding()
{
    // Everything this page will load, decoded on the thread pool at once; FillCell then takes
    // the results in cell order. Results of an earlier page are dropped (their work finishes
    // on its own).
    FPending.clear();
    const qreal ratio = devicePixelRatioF();
    QSize box = PageSize == 1 ? pnlImage->size() : CellSize(pnlImage->width(), pnlImage->height(), Columns);
    box = (QSizeF(box) * ratio).toSize();
    const int end = std::min({PicList.Total, PicList.Next + PageSize, CatalogueCount()});
    for (int i = PicList.Next; i < end; ++i) {
        const QString line = CatalogueLine(i);
        if (!IsImageExt(ExtractFileExt(line).toLower()))
            continue;
        const QString path = CataloguePath(line);
        FPending.insert(i, QtConcurrent::run([path, box] { return TryLoadThumbnail(path, box); }));
    }
}

void TViewForm::ShowPage()
{
    if (PicList.Total <= 0)
        return;
    try {
        ClearCells();
        if (!InSearch)
            PicList.Directory = QDir::currentPath();
        PicList.Shown = 0;
        StartPageDecoding();
        for (int n = 1; n <= PageSize; ++n)
            FillCell(n);
        FPending.clear();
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
        FPending.clear();
        ShowError(QStringLiteral("Cannot load image : ") + e.Message());
    } catch (const std::exception& e) {
        FPending.clear();
        ShowError(QStringLiteral("Cannot load image : ") + QString::fromUtf8(e.what()));
    }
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
    const int index = PicList.Next;
    // One line, not a copy of the catalogue: a search can find a hundred thousand files.
    const QString line = CatalogueLine(index);
    const QString ext = ExtractFileExt(line).toLower();
    if (IsImageExt(ext)) {
        TImage* cell = Cell(n);
        const bool jpeg = ext == u".jpg" || ext == u".jpeg";
        try {
            TThumbnailResult result;
            auto pending = FPending.find(index);
            if (jpeg)
                AllImageProgress(cell, TProgressStage::psStarting);
            if (pending != FPending.end()) {
                result = pending->result();
                FPending.erase(pending);
            } else {
                QSize box = PageSize == 1 ? pnlImage->size() : cell->size();
                box = (QSizeF(box) * devicePixelRatioF()).toSize();
                result = TryLoadThumbnail(CataloguePath(line), box);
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
        } catch (const std::exception&) {
            cell->Picture().Clear();
            cell->SetHint(QString());
            ShowError(QStringLiteral("Cannot load image : ") + line);
        }
    }
    ++PicList.Shown;
    ++PicList.Next;
    if (PicList.Next > PicList.Total)
        PicList.Next = PicList.Total;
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
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (w->window() == this && isActiveWindow() && w == QApplication::focusWidget() &&
            (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown))
            FormKeyDown(key->key());
    }
    return QWidget::eventFilter(watched, event);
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
    const int listHeight = fileHeight - (DirectoryListBox1->y() + DirectoryListBox1->height() + pnlImageControl->height()) - 5;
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
