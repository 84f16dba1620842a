#include "Save.h"
#include "rtl/FileNames.h"

#include "Fonts.h"

#include "Viewmain.h"
#include "app/Dialogs.h"
#include "app/FileDialogs.h"
#include "pictures/Bitmap.h"
#include "pictures/Image.h"
#include "pictures/JPEGImage.h"
#include "rtl/SysUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace rtl;

namespace {

constexpr int kClientWidth = 662;
constexpr int kClientHeight = 383;
constexpr int kPreviewWidth = 370;

const char* const kPixelFormats[]
    = {"Device", "1-bit", "4-bit", "8-bit", "15-bit", "16-bit", "24-bit", "32-bit", "Custom"};
constexpr int kIndex1Bit = 1;
constexpr int kIndex24Bit = 6;

QLabel* makeTitle(QWidget* page, const char* name, int left, int top)
{
    auto* label = new QLabel(QStringLiteral("Change Properties"), page);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(label->text());
    label->setFont(ArialFont(13, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
    label->setPalette(pal);
    label->setGeometry(left, top, 140, 18);
    return label;
}

QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(text);
    label->setGeometry(left, top, width, 16);
    return label;
}

QFrame* makeBevel(QWidget* page, const char* name, const QRect& place)
{
    auto* bevel = new QFrame(page);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setAccessibleName(QStringLiteral("Change Properties"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(place);
    return bevel;
}

// A check box with its caption left of the box, as designed; as wide as its caption and box, so
// the caption starts at the designed place.
QCheckBox* makeCheck(QWidget* page, const char* name, const QString& caption, const QPoint& place)
{
    auto* check = new QCheckBox(caption, page);
    check->setObjectName(QString::fromLatin1(name));
    check->setAccessibleName(caption);
    check->setLayoutDirection(Qt::RightToLeft);
    check->setGeometry(QRect(place, QSize(check->sizeHint().width(), 18)));
    return check;
}

QPushButton* makeButton(QWidget* page, const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString(caption).remove(u'&'));
    button->setAutoDefault(false);
    button->setGeometry(left, top, 86, 30);
    return button;
}

TImage* makePreview(QWidget* page, const char* name, const QString& accessibleName, const QRect& place)
{
    auto* preview = new TImage(page);
    preview->setObjectName(QString::fromLatin1(name));
    preview->setAccessibleName(accessibleName);
    preview->SetShowHint(false);
    preview->SetCenter(true);
    preview->setGeometry(place);
    return preview;
}

// The quality typed: anything but a decimal integer reads 0, which the range check refuses.
int QualityOf(const QString& text)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

QString MessageOf(const std::exception& e)
{
    if (const auto* ours = dynamic_cast<const Exception*>(&e))
        return ours->Message();
    return QString::fromLocal8Bit(e.what());
}

// Restores the process's current folder when it goes out of scope.
class CurrentFolderKeeper {
public:
    CurrentFolderKeeper()
        : FSaved(CurrentFolder())
    {
    }
    ~CurrentFolderKeeper() { SetCurrentFolder(FSaved); }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

private:
    QString FSaved;
};

} // namespace

TSaveForm::TSaveForm(TImageInfo source, TCellPictures cells, QWidget* parent)
    : QDialog(parent)
    , FSource(std::move(source))
    , FCells(std::move(cells))
{
    setObjectName(QStringLiteral("SaveForm"));
    SetCaption(QStringLiteral("Save"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    // The designed controls' small dialog font: the labels fit their designed places.
    setFont(ArialFont(11));

    // A page control whose tabs are hidden: only the active page is ever seen.
    pgcImage = new QTabWidget(this);
    pgcImage->setObjectName(QStringLiteral("pgcImage"));
    pgcImage->setAccessibleName(QStringLiteral("Save"));
    pgcImage->setDocumentMode(true);
    pgcImage->tabBar()->hide();
    pgcImage->setGeometry(rect());
    pgcImage->setFocusPolicy(Qt::NoFocus);

    BuildBitmapPage();
    BuildJpegPage();
    // The page control sizes only the page it shows; the other one is given the same place now,
    // so its preview has its designed size before it is first shown.
    for (QWidget* page : {BitTab, JpegTab})
        page->setGeometry(rect());

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
}

TSaveForm::~TSaveForm() = default;

void TSaveForm::BuildBitmapPage()
{
    BitTab = new QWidget;
    BitTab->setObjectName(QStringLiteral("BitTab"));
    BitTab->setAccessibleName(QStringLiteral("Save as Bitmap"));
    pgcImage->addTab(BitTab, QStringLiteral("Save as Bitmap"));

    imgBit = makePreview(BitTab, "imgBit", QStringLiteral("Bitmap preview"), QRect(0, 0, kPreviewWidth, 370));
    bvlBit = makeBevel(BitTab, "bvlBit", QRect(381, 1, 162, 93));
    lblBSProperties = makeTitle(BitTab, "lblBSProperties", 392, 8);
    lblBSPF = makeLabel(BitTab, "lblBSPF", QStringLiteral("Pixel Format"), 389, 44, 70);
    cbxBit = new QComboBox(BitTab);
    cbxBit->setObjectName(QStringLiteral("cbxBit"));
    cbxBit->setAccessibleName(QStringLiteral("Pixel Format"));
    for (const char* item : kPixelFormats)
        cbxBit->addItem(QString::fromLatin1(item));
    cbxBit->setGeometry(461, 41, 70, 22);
    lblBSPF->setBuddy(cbxBit);
    chkMono = makeCheck(BitTab, "chkMono", QStringLiteral("Monochrome"), QPoint(390, 71));
    btnBSAccept = makeButton(BitTab, "btnBSAccept", QStringLiteral("&Save"), 556, 8);
    btnBSCancel = makeButton(BitTab, "btnBSCancel", QStringLiteral("&Return"), 556, 40);

    // User actions only: the set-up's own changes raise none of these, as it needs.
    connect(cbxBit, &QComboBox::activated, this, [this](int) { cbxBitChange(); });
    connect(chkMono, &QCheckBox::clicked, this, [this] { chkMonoClick(); });
    connect(btnBSAccept, &QPushButton::clicked, this, [this] { btnBSAcceptClick(btnBSAccept); });
    connect(btnBSCancel, &QPushButton::clicked, this, [this] { btnBSAcceptClick(btnBSCancel); });
}

void TSaveForm::BuildJpegPage()
{
    JpegTab = new QWidget;
    JpegTab->setObjectName(QStringLiteral("JpegTab"));
    JpegTab->setAccessibleName(QStringLiteral("Save as Jpeg"));
    pgcImage->addTab(JpegTab, QStringLiteral(" Save as Jpeg"));

    // Full page height: the page fills the window, since the page control shows no tabs.
    imgJPeg
        = makePreview(JpegTab, "imgJPeg", QStringLiteral("JPEG preview"), QRect(0, 0, kPreviewWidth, kClientHeight));
    JpegTab->installEventFilter(this); // and follows the page if it ever differs
    bvlJpeg = makeBevel(JpegTab, "bvlJpeg", QRect(381, 1, 159, 104));
    lblJSProperties = makeTitle(JpegTab, "lblJSProperties", 397, 8);
    lblComp = makeLabel(JpegTab, "lblComp", QStringLiteral("Compression Quality"), 395, 44, 105);
    edtCompress = new QLineEdit(QStringLiteral("100"), JpegTab);
    edtCompress->setObjectName(QStringLiteral("edtCompress"));
    edtCompress->setAccessibleName(QStringLiteral("Compression Quality"));
    edtCompress->setGeometry(502, 42, 31, 21);
    lblComp->setBuddy(edtCompress);
    chkPEncode = makeCheck(JpegTab, "chkPEncode", QStringLiteral("Progressive Encoding"), QPoint(393, 74));
    chkPEncode->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    btnJSAccept = makeButton(JpegTab, "btnJSAccept", QStringLiteral("&Save"), 555, 8);
    btnJSCancel = makeButton(JpegTab, "btnJSCancel", QStringLiteral("&Return"), 555, 40);

    connect(chkPEncode, &QCheckBox::clicked, this, [this] { chkPEncodeClick(); });
    connect(btnJSAccept, &QPushButton::clicked, this, [this] { btnJSAcceptClick(btnJSAccept); });
    connect(btnJSCancel, &QPushButton::clicked, this, [this] { btnJSAcceptClick(btnJSCancel); });
}

bool TSaveForm::event(QEvent* event)
{
    const bool result = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !FSaving && !FClosed)
        FormActivate();
    return result;
}

bool TSaveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == JpegTab && event->type() == QEvent::Resize)
        imgJPeg->resize(kPreviewWidth, JpegTab->height());
    return QDialog::eventFilter(watched, event);
}

void TSaveForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TSaveForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    // What a screen reader announces: the caption without its designed leading blank.
    setAccessibleName(caption.trimmed());
}

void TSaveForm::done(int result)
{
    if (!FClosed)
        FormClose();
    QDialog::done(result);
}

void TSaveForm::FormActivate()
{
    ++FActivations;
    if (SaveKind == 0)
        SetUpBitmapPage();
    else if (SaveKind == 1)
        SetUpJpegPage();
}

void TSaveForm::FormClose()
{
    imgBit->Picture().Clear();
    imgJPeg->Picture().Clear();
    FClosed = true;
}

void TSaveForm::SetUpBitmapPage()
{
    pgcImage->setCurrentWidget(BitTab);
    SetCaption(QStringLiteral(" Save image as Bitmap"));
    ShowPreview(imgBit);
    // Programmatic changes raise neither cbxBitChange nor chkMonoClick.
    if (SourceExt != u".bmp") {
        cbxBit->setCurrentIndex(kIndex24Bit);
        chkMono->setChecked(false);
    } else {
        const int format = static_cast<int>(FSource.PixelFormat);
        cbxBit->setCurrentIndex(format >= 0 && format < cbxBit->count() ? format : kIndex24Bit);
        chkMono->setChecked(FSource.Monochrome);
    }
}

void TSaveForm::SetUpJpegPage()
{
    SetCaption(QStringLiteral(" Save image as JPeg"));
    pgcImage->setCurrentWidget(JpegTab);
    ShowPreview(imgJPeg);
    edtCompress->setText(QStringLiteral("100"));
    chkPEncode->setChecked(false);
}

void TSaveForm::ShowPreview(TImage* preview)
{
    TPicture& picture = preview->Picture();
    if (const TPicture* cell = FCells ? FCells(CellNumber) : nullptr)
        picture.Assign(*cell);
    else
        picture.Clear();
    // The cell holds a copy the size of its cell; the preview gets one the size of its own
    // control (every pixel where the picture is smaller than the control either way).
    const QString source = picture.FileName();
    if (!source.isEmpty() && picture.HasDisplayCopy()) {
        const QSize box = (QSizeF(preview->size()) * devicePixelRatioF()).toSize();
        try {
            if (FPreviewCopy.FileName != source || FPreviewBox != box) {
                FPreviewCopy = LoadThumbnail(source, box);
                FPreviewBox = box;
            }
            picture.AssignThumbnail(FPreviewCopy);
        } catch (const std::exception&) {
            // The file changed or vanished since the page was built: the cell's copy shows.
        }
    }
    preview->SetStretch(picture.Height() >= preview->height() && picture.Width() >= preview->width());
}

void TSaveForm::cbxBitChange()
{
    chkMono->setChecked(cbxBit->currentIndex() == kIndex1Bit);
}

void TSaveForm::chkMonoClick()
{
    if (cbxBit->currentIndex() == kIndex1Bit)
        return;
    Inform(QStringLiteral("Cannot be mono unless 1-bit selected"));
    chkMono->setChecked(false);
}

void TSaveForm::chkPEncodeClick()
{
    if (QualityOf(edtCompress->text()) != 100)
        return;
    chkPEncode->setChecked(false);
    Inform(QStringLiteral("Can only encode if quality less than 100"));
}

void TSaveForm::Inform(const QString& text)
{
    const int activations = FActivations;
    ShowInformation(text);
    // A window system re-activates the window when the box closes; where none did (or not yet),
    // the page is set up again here, so the result does not depend on the window manager.
    if (activations == FActivations && !FClosed)
        FormActivate();
}

QString TSaveForm::SuggestedName(const QString& defaultExt) const
{
    const QString stem = ChangeFileExt(ExtractFileName(FSource.FileName), QString());
    // A stem such as "photo.2023" would look like a name with an extension to the dialog, which
    // then adds none, and the file would not end in defaultExt.
    if (stem.contains(u'.'))
        return stem + defaultExt;
    return stem;
}

bool TSaveForm::RunSaveDialog()
{
    // Dialogs on some systems make the folder they end in the current one; the main window's
    // bare file names must still resolve against the folder it lists.
    CurrentFolderKeeper keep;
    return SaveDialog1->Execute();
}

const TGraphic& TSaveForm::PreviewGraphic(TImage* preview)
{
    // The preview draws a copy; what is written is the full-size picture, read again from the
    // file where only the copy is held.
    const TGraphic* graphic = preview->Picture().Graphic();
    if (!graphic || graphic->Empty())
        throw EInvalidGraphicOperation(QStringLiteral("There is no picture to save"));
    return *graphic;
}

void TSaveForm::ReportSaveFailure(const QString& reason)
{
    Dialogs().MessageBox(QStringLiteral("Cannot save - ") + reason, QStringLiteral("Error"), TMsgDlgType::mtError);
}

void TSaveForm::btnBSAcceptClick(QObject* sender)
{
    if (sender == btnBSCancel) {
        close();
        return;
    }
    const int index = cbxBit->currentIndex();
    const auto format = static_cast<TPixelFormat>(index);
    if (index < 0 || format == TPixelFormat::pfDevice || format == TPixelFormat::pf15bit
        || format == TPixelFormat::pfCustom) {
        Inform(QStringLiteral("Cannot use that Pixel format."));
        return;
    }
    if (index == kIndex1Bit)
        chkMono->setChecked(true);
    // Read before the dialog: nothing may change them once the name is chosen.
    const bool monochrome = chkMono->isChecked();

    SaveDialog1->DefaultExt = QStringLiteral(".bmp");
    SaveDialog1->Filter = GraphicFilter(TGraphicKind::gkBitmap);
    SaveDialog1->OverwritePrompt = true;
    SaveDialog1->FileName = SuggestedName(SaveDialog1->DefaultExt);
    FSaving = true;
    if (RunSaveDialog()) {
        try {
            TBitmap bitmap;
            bitmap.Assign(PreviewGraphic(imgBit)); // a JPEG source is decoded here
            bitmap.SetPixelFormat(format);
            bitmap.SetMonochrome(monochrome);
            bitmap.SaveToFile(SaveDialog1->FileName);
        } catch (const EPictureTooLarge& e) {
            ShowError(CannotLoadImageText(FSource.FileName, e)); // the source, not the target
        } catch (const std::exception& e) {
            ReportSaveFailure(MessageOf(e));
        }
    }
    close();
}

void TSaveForm::btnJSAcceptClick(QObject* sender)
{
    if (sender == btnJSCancel) {
        close();
        return;
    }
    const int quality = QualityOf(edtCompress->text());
    if (quality < 1 || quality > 100) {
        Inform(QStringLiteral("Invalid compression rate"));
        return;
    }
    const bool progressive = chkPEncode->isChecked();

    SaveDialog1->DefaultExt = QStringLiteral(".jpg");
    SaveDialog1->Filter = GraphicFilter(TGraphicKind::gkJPEG);
    SaveDialog1->OverwritePrompt = true;
    SaveDialog1->FileName = SuggestedName(SaveDialog1->DefaultExt);
    FSaving = true;
    if (RunSaveDialog()) {
        try {
            // A JPEG source keeps its compressed bytes, so quality 100 writes them unchanged; a
            // bitmap source is compressed with the defaults (quality 90, baseline) when saved.
            TJPEGImage jpeg;
            jpeg.Assign(PreviewGraphic(imgJPeg));
            if (quality < 100) {
                // Compress encodes the source's pixels, so compressing with the defaults first
                // (JPEGNeeded) would change nothing but the time taken.
                jpeg.SetProgressiveDisplay(progressive);
                jpeg.SetProgressiveEncoding(progressive);
                jpeg.SetCompressionQuality(quality);
                jpeg.Compress();
            } else {
                jpeg.JPEGNeeded();
            }
            jpeg.SaveToFile(SaveDialog1->FileName);
        } catch (const EPictureTooLarge& e) {
            ShowError(CannotLoadImageText(FSource.FileName, e)); // the source, not the target
        } catch (const std::exception& e) {
            ReportSaveFailure(MessageOf(e));
        }
    }
    close();
}
