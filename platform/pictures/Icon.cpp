#include "pictures/Icon.h"

#include "pictures/QtImageReading.h"

#include <QtEndian>

namespace {

// Qt refuses an entry whose directory size disagrees with its bitmap (a directory that says
// 16 x 32 for a 16 x 16 icon); Windows and other readers go by the bitmap. The copy handed to
// Qt takes each bitmap entry's size from its own header.
QByteArray WithDirectoryFromPayload(const QByteArray& data)
{
    if (data.size() < 6)
        return data;
    QByteArray fixed = data;
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    const int count = qFromLittleEndian<uint16_t>(d + 4);
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= data.size(); ++i) {
        const int entry = 6 + 16 * i;
        const uint32_t offset = qFromLittleEndian<uint32_t>(d + entry + 12);
        if (offset > uint32_t(data.size()) || data.size() - offset < 12
            || qFromLittleEndian<uint32_t>(d + offset) != 40)
            continue; // PNG payloads, or nothing readable
        const int32_t width = qFromLittleEndian<int32_t>(d + offset + 4);
        const int32_t height = qFromLittleEndian<int32_t>(d + offset + 8) / 2; // colour rows + mask rows
        if (width > 0 && width <= 256 && height > 0 && height <= 256) {
            fixed[entry] = char(width == 256 ? 0 : width);
            fixed[entry + 1] = char(height == 256 ? 0 : height);
        }
    }
    return fixed;
}

} // namespace

TPictureFacts TIcon::Facts() const
{
    TPictureFacts facts;
    facts.Kind = TGraphicKind::gkIcon;
    facts.Width = Width();
    facts.Height = Height();
    facts.PixelFormat = TPixelFormat::pfDevice;
    return facts;
}

void TIcon::LoadFromData(const QByteArray& data)
{
    QString reason;
    const QList<QImage> images = ReadQtImages(WithDirectoryFromPayload(data), "ico", &reason);
    const QImage* best = nullptr;
    for (const QImage& image : images) {
        const int64_t pixels = int64_t(image.width()) * image.height();
        if (!best || pixels > int64_t(best->width()) * best->height())
            best = &image;
    }
    if (!best)
        throw EInvalidGraphic(QStringLiteral("Icon image is not valid (%1)").arg(reason));
    CheckPictureSize(best->width(), best->height());
    FImage = best->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FData = data;
    FImageCount = int(images.size());
}

void TIcon::SaveToFile(const QString& fileName)
{
    if (FData.isEmpty())
        throw EInvalidGraphicOperation(QStringLiteral("Cannot save an empty icon"));
    WritePictureFile(fileName, FData);
}

std::unique_ptr<TGraphic> TIcon::Clone() const
{
    return std::make_unique<TIcon>(*this);
}
