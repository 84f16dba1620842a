// TViewForm's picture menu: selecting a cell reads the facts of its file (size, date, the
// bitmap header, the picture's own facts) into ImageInfo and opens the menu; the menu's items
// open the full-screen window (also for printing), the save window, the details panel and the
// clipboard. Copy to stays with the window's file dialogs in Viewmain.cpp. Window thread only.
#include "Viewmain.h"

#include "SearchPanel.h"

#include "DetailPanel.h"
#include "Full.h"
#include "Save.h"
#include "SlidePanel.h"
#include "app/Application.h"
#include "app/Dialogs.h"
#include "app/Screen.h"
#include "pictures/BmpFile.h"
#include "pictures/Image.h"
#include "rtl/FileNames.h"
#include "rtl/SysUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <sys/stat.h>

using namespace rtl;

// Each action's "Tag" property is what OpenFullScreen reads to choose a mode: 1 fits the picture
// to the screen, 2 shows it at full size, 4 prints it as it is, and 5 prints it to fill the page.
void TViewForm::BuildPictureMenu()
{
    pumPicture = new QMenu(this);
    pumPicture->setObjectName(QStringLiteral("pumPicture"));
    // Adds a captioned action to the given menu, names it and tags it, and returns it so the
    // caller can keep the pointer in its field.
    auto item = [](QMenu* menu, const char* name, const QString& caption, int tag) {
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
    // Only the submenu's own action is kept and tagged (as mniSave). The two entries inside it do
    // the saving.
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

    // The paired items share one handler and pass themselves as the sender. The handler then tells
    // them apart by their Tag, not by their caption.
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

// The sender is the clicked cell. OpenCellMenu takes its Tag as the selected cell and opens
// nothing when that number lies outside 1 to kCellCount.
void TViewForm::AllImageClick(QObject* sender)
{
    OpenCellMenu(sender, PointerPos());
}

void TViewForm::ImageContextPopup(QObject* sender)
{
    AllImageClick(sender);
}

// The cell's hint is its catalogue line and becomes the file name. With no cell at the selected
// number, the name is empty. Transposed is reset so that a picture which is not a JPEG does not
// keep the previous picture's value.
void TViewForm::SelectImage()
{
    TImage* cell = Cell(PicList.Selected);
    ImageInfo.FileName = cell ? cell->Hint() : QString();
    ImageInfo.Ext = ExtractFileExt(ImageInfo.FileName).toLower();
    ImageInfo.Transposed = false;
    if (!IsImageExt(ImageInfo.Ext) || !ReadFileInfo(ImageInfo.FileName, ImageInfo.Ext))
        return;
    // The picture's facts are read once. The bitmap branch and the JPEG branch each take only the
    // fields that apply to their kind.
    const TPictureFacts facts = cell->Picture().Facts();
    // For a bitmap, the width and height come from its file header (ReadBitmapHeader). The pixel
    // format is only copied when that header is one of the sizes it accepts.
    if (ImageInfo.Ext == u".bmp" && ReadBitmapHeader(ImageInfo.FileName)) {
        ImageInfo.PixelFormat = facts.PixelFormat;
        ImageInfo.Monochrome = facts.Monochrome;
    }
    if (ImageInfo.Ext == u".jpg" || ImageInfo.Ext == u".jpeg") {
        ImageInfo.Height = cell->Picture().Height();
        ImageInfo.Width = cell->Picture().Width();
        ImageInfo.Progressive = facts.MultipleScans;
        ImageInfo.Transposed = facts.Transposed;
    }
}

// The size and date come from fstat on the handle that was actually opened, not from a second
// lookup by name, so they belong to the file that was read.
bool TViewForm::ReadFileInfo(const QString& name, const QString&)
{
    const QString path = FCatalogue.PathOf(name);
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
    const QString path = FCatalogue.PathOf(name);
    QFile f;
    QString reason;
    if (!OpenRegularFile(f, path, &reason))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayFileName(path), reason));
    // 54 bytes is the 14-byte bitmap file header plus a 40-byte info header. A shorter file raises
    // EReadError instead of reading fields that are not there.
    const QByteArray h = f.read(54);
    if (h.size() < 54)
        throw EReadError(QStringLiteral("Stream read error"));
    const TBmpHeaderFacts header = BmpHeaderFields(h);
    // The header's size tells its layout: 12 is the old core header, while 40, 108 and 124 share
    // the info header's leading fields. Any other size shows a message and returns false.
    switch (header.HeaderSize) {
    case 12:
        // The core header's fields beyond the size are not shown.
        ImageInfo.Width = header.Width;
        ImageInfo.Height = header.Height;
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
        ImageInfo.Width = header.Width;
        ImageInfo.Height = header.Height;
        ImageInfo.Planes = header.Planes;
        ImageInfo.BitCount = header.BitCount;
        ImageInfo.Compression = header.Compression;
        ImageInfo.SizeImage = header.SizeImage;
        ImageInfo.XPelsPerMeter = header.XPelsPerMeter;
        ImageInfo.YPelsPerMeter = header.YPelsPerMeter;
        return true;
    default: ShowError(QStringLiteral("Unkown Bitmap")); return false;
    }
}

void TViewForm::mniPrintClick(QAction* sender)
{
    mniFullScreenClick(sender);
}

// With no sender, the tag defaults to 1 (Show In Screen). A selected cell of 0 means nothing is
// selected, so nothing opens.
void TViewForm::mniFullScreenClick(QAction* sender)
{
    if (PicList.Selected == 0)
        return;
    const int tag = sender ? sender->property("Tag").toInt() : 1;
    // While the slide panel is shown, any full-screen or print item starts a slide show with its
    // settings. Settings raises EConvertError from here when the seconds box does not hold a
    // number.
    if (pnlSlide->isVisibleTo(this)) {
        const TSlideShowSettings show = pnlSlide->Settings();
        if (show.IncludeSubfolders) {
            // The show walks every picture below the folder: they are searched for first, and
            // the show starts once the search has ended.
            if (Searching())
                return;
            // Found lines are cleared first so the show walks only this search's results. The
            // panel is hidden only after the modal full-screen window has closed.
            pnlSlide->SetWaiting(true);
            SetFoundLines({});
            FAfterSearch = [this, tag, show] {
                pnlSlide->SetWaiting(false);
                OpenFullScreen(tag, show);
                pnlSlide->hide();
            };
            btnFSearchClick(pnlSearch->btnFSearch);
            return;
        }
        OpenFullScreen(tag, show);
        return;
    }
    OpenFullScreen(tag, std::nullopt);
}

// The full-screen form lives in the inner block, so it is destroyed before the message box appears
// and before the pointer moves.
void TViewForm::OpenFullScreen(int tag, const std::optional<TSlideShowSettings>& slideShow)
{
    bool shown = false;
    {
        TFullForm full(FCatalogue, CellPictures());
        const QSize screen = ScreenSize();
        full.ScreenHeight = screen.height();
        full.ScreenWidth = screen.width();
        full.FileName = ImageInfo.FileName;
        full.CurrentIndex = FCatalogue.IndexOf(full.FileName);
        full.LastIndex = FCatalogue.Count() - 1;
        // Worked through the tags: 2 gives FitToScreen false, PrintMode false and FitToPage true.
        // 4 gives FitToScreen true, PrintMode true and FitToPage false. 5 gives all three true.
        full.FitToScreen = tag != 2;
        full.PrintMode = tag == 4 || tag == 5;
        full.FitToPage = tag != 4;
        full.CellNumber = PicList.Selected;
        full.ImageHeight = ImageInfo.Height;
        full.ImageWidth = ImageInfo.Width;
        bool show = true;
        if (slideShow) {
            // When PrepareSlideShow returns false, the window is never executed and the "No Images
            // found" message follows instead.
            show = PrepareSlideShow(full, *slideShow);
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
    // Moves the pointer to the middle of this window's frame, including its title bar.
    SetPointerPos(frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2));
}

void TViewForm::mniSaveAsClick(QAction* sender)
{
    // Icons are refused before the save window is built.
    if (ImageInfo.Ext == u".ico") {
        ShowInformation(QStringLiteral("Cannot save icon."));
        return;
    }
    TSaveForm save(ImageInfo, CellPictures(), this);
    save.SourceExt = ImageInfo.Ext;
    // Only the bitmap item gives kind 0. Any other sender, the JPEG item included, gives 1.
    save.SaveKind = sender == mniAsBitmap ? 0 : 1;
    save.CellNumber = PicList.Selected;
    Dialogs().ExecModal(save);
}

// The details panel and the clipboard.

void TViewForm::mniDetailsClick(QObject*)
{
    pnlDetail->ShowFacts(ImageInfo);
}

void TViewForm::btnDetailOKClick(QObject*)
{
    pnlDetail->hide();
}

void TViewForm::mniCopytoClipboardClick(QObject*)
{
    TImage* cell = Cell(PicList.Selected);
    // These cases raise exceptions to the caller. A picture too large to convert, by contrast, is
    // reported here in a message and the clipboard is left as it was.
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
