/*
 * Helpers shared by every kind of picture. They give bit counts per pixel format, check a
 * picture's memory budget before allocation, and open, read and write picture files, raising
 * EFOpenError, EPictureTooLarge or EInvalidGraphic. They also map file extensions to kinds and
 * dialog filters. TGraphic's shared members load a file through the subclass's LoadFromData, draw
 * through ToImage, and forward progress to the handler that was set.
 */
#include "pictures/Graphics.h"

#include "rtl/FileNames.h"

#include <QFile>
#include <QPainter>

#include <cmath>

#include <unistd.h>

using namespace rtl;

int BitsPerPixel(TPixelFormat format)
{
    switch (format) {
    case TPixelFormat::pf1bit: return 1;
    case TPixelFormat::pf4bit: return 4;
    case TPixelFormat::pf8bit: return 8;
    case TPixelFormat::pf15bit: return 15;
    case TPixelFormat::pf16bit: return 16;
    case TPixelFormat::pf24bit: return 24;
    case TPixelFormat::pfDevice:
    case TPixelFormat::pf32bit: return 32;
    case TPixelFormat::pfCustom: return 0;
    }
    return 0;
}

void CheckPictureSize(int64_t width, int64_t height, int bytesPerPixel)
{
    // Checking height first keeps the division below from dividing by zero; bytesPerPixel must be
    // positive as well.
    if (width <= 0 || height <= 0)
        throw EInvalidGraphic(QStringLiteral("The picture has no pixels (%1 x %2)").arg(width).arg(height));
    // Compared by division: two sides of 31 bits at 4 bytes a pixel overflow 64 bits.
    if (width > MaxPictureBytes / bytesPerPixel / height)
        throw EPictureTooLarge(
            QStringLiteral("The picture of %1 x %2 pixels needs %3 MB, more than the %4 MB "
                           "a picture may take.")
                .arg(width)
                .arg(height)
                .arg(std::ceil(double(width) * double(height) * bytesPerPixel / (1 << 20)), 0, 'f', 0)
                .arg(MaxPictureBytes >> 20));
}

void OpenPictureFile(QFile& file, QIODevice::OpenMode extraMode)
{
    const QString fileName = file.fileName();
    // A FIFO or a device would block or never end; only regular files are read, checked on the
    // opened descriptor.
    QString reason;
    const int fd = OpenRegularFileForReading(fileName, &reason);
    if (fd < 0)
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayFileName(fileName), reason));
    // AutoCloseHandle lets the QFile close the descriptor once it owns it; when open fails it does
    // not own it, so the descriptor is closed here.
    if (!file.open(fd, QIODevice::ReadOnly | extraMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw EFOpenError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayFileName(fileName), file.errorString()));
    }
}

QByteArray ReadPictureFile(const QString& fileName)
{
    QFile file(fileName);
    OpenPictureFile(file);
    // The size is checked before readAll, so an oversized file is never read. The message rounds
    // up to whole MB, so 1 byte over shows one MB more.
    if (file.size() > MaxPictureFileBytes)
        throw EPictureTooLarge(QStringLiteral("The file of %1 MB is larger than the %2 MB a picture file may take.")
                                   .arg((file.size() + (1 << 20) - 1) >> 20)
                                   .arg(MaxPictureFileBytes >> 20));
    QByteArray data = file.readAll();
    // readAll can stop partway through, which shows up only in error().
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(
            QStringLiteral("Cannot read file \"%1\". %2").arg(DisplayFileName(fileName), file.errorString()));
    return data;
}

void WritePictureFile(const QString& fileName, const QByteArray& data)
{
    WriteFileReplacing(fileName, data);
}

TGraphicKind GraphicKindForFile(const QString& fileName)
{
    // The extension is lowercased, so ".JPG" and ".Bmp" match as well.
    const QString ext = LowerCase(ExtractFileExt(fileName));
    if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg"))
        return TGraphicKind::gkJPEG;
    if (ext == QLatin1String(".bmp"))
        return TGraphicKind::gkBitmap;
    if (ext == QLatin1String(".ico"))
        return TGraphicKind::gkIcon;
    return TGraphicKind::gkNone;
}

void RaiseUnknownExtension(const QString& fileName)
{
    QString ext = ExtractFileExt(fileName);
    // The leading dot is dropped because the message adds its own; a name without an extension
    // shows "(.)".
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (.%1)").arg(ext));
}

void TGraphic::LoadFromFile(const QString& fileName)
{
    LoadFromData(ReadPictureFile(fileName));
}

void TGraphic::Draw(QPainter& painter, const QRect& r) const
{
    // Skipping empty pictures avoids a ToImage call that has nothing to decode.
    if (Empty())
        return;
    const QImage image = ToImage();
    painter.drawImage(r, image);
}

void TGraphic::Progress(TProgressStage stage, int percentDone) const
{
    // Without a handler, progress reports are dropped.
    if (FOnProgress)
        FOnProgress(stage, percentDone);
}

QString GraphicFilter(TGraphicKind kind)
{
    switch (kind) {
    case TGraphicKind::gkJPEG:
        return QStringLiteral("JPEG Image File (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");
    case TGraphicKind::gkBitmap: return QStringLiteral("Bitmaps (*.bmp)");
    case TGraphicKind::gkIcon: return QStringLiteral("Icons (*.ico)");
    case TGraphicKind::gkNone: break;
    }
    return QString();
}
