#include "pictures/Icon.h"

#include "pictures/QtImageReading.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int HeaderBytes = 6;
constexpr int EntryBytes = 16;

// One image of an icon file as its directory and its own header describe it.
struct IconEntry {
    int index = 0; // in the directory
    uint32_t offset = 0; // of its data in the file
    uint32_t size = 0;
    int width = 0; // from the image's own header: directories are often wrong
    int height = 0;
    bool png = false;
};

QString NotValid(const QString& reason)
{
    return QStringLiteral("Icon image is not valid (%1)").arg(reason);
}

// The size an image's own header claims, read without decoding it: a PNG's IHDR, or a bitmap's
// info header (whose height counts the colour rows and the mask rows). Nothing for data that is
// neither, which no reader can decode.
std::optional<IconEntry> ReadEntryHeader(const uchar* payload, uint32_t size)
{
    static constexpr uchar PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    IconEntry entry;
    if (size >= 24 && std::equal(PngSignature, PngSignature + 8, payload)) {
        if (!std::equal(payload + 12, payload + 16, reinterpret_cast<const uchar*>("IHDR")))
            return std::nullopt;
        const uint32_t width = qFromBigEndian<uint32_t>(payload + 16);
        const uint32_t height = qFromBigEndian<uint32_t>(payload + 20);
        if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
            return std::nullopt;
        entry.width = int(width);
        entry.height = int(height);
        entry.png = true;
        return entry;
    }
    if (size < 12 || qFromLittleEndian<uint32_t>(payload) < 40)
        return std::nullopt;
    const int32_t width = qFromLittleEndian<int32_t>(payload + 4);
    const int32_t height = qFromLittleEndian<int32_t>(payload + 8) / 2;
    if (width <= 0 || height <= 0)
        return std::nullopt;
    entry.width = width;
    entry.height = height;
    return entry;
}

// The directory, checked before any image is decoded: a reserved word of 0, type 1 (icon), at
// least one entry, and every entry's data inside the file and after the directory. Raises
// EInvalidGraphic otherwise. Entries whose data is no image (no PNG, no bitmap header) are
// left out.
std::vector<IconEntry> ReadDirectory(const QByteArray& data)
{
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    if (data.size() < HeaderBytes || qFromLittleEndian<uint16_t>(d) != 0 || qFromLittleEndian<uint16_t>(d + 2) != 1)
        throw EInvalidGraphic(NotValid(QStringLiteral("not an icon file")));
    const int count = qFromLittleEndian<uint16_t>(d + 4);
    const int64_t directoryEnd = HeaderBytes + int64_t(EntryBytes) * count;
    if (count == 0 || directoryEnd > data.size())
        throw EInvalidGraphic(NotValid(QStringLiteral("broken directory")));
    std::vector<IconEntry> entries;
    for (int i = 0; i < count; ++i) {
        const uchar* e = d + HeaderBytes + EntryBytes * i;
        const uint32_t size = qFromLittleEndian<uint32_t>(e + 8);
        const uint32_t offset = qFromLittleEndian<uint32_t>(e + 12);
        if (size == 0 || offset < directoryEnd || offset > uint32_t(data.size()) || size > data.size() - offset)
            throw EInvalidGraphic(NotValid(QStringLiteral("image %1 lies outside the file").arg(i)));
        if (std::optional<IconEntry> entry = ReadEntryHeader(d + offset, size)) {
            entry->index = i;
            entry->offset = offset;
            entry->size = size;
            entries.push_back(*entry);
        }
    }
    return entries;
}

// Refuses a PNG image with a chunk longer than the image's data: libpng allocates a chunk's
// claimed length before reading it, so a few bytes claiming 2 GB would cost 2 GB (Qt's reader
// sets no limit on chunks). The picture budget covers only the pixels. Every chunk whose
// length can be read is checked, the last one too when fewer bytes than its header and
// checksum are left.
void CheckPngChunks(const uchar* png, uint32_t size, int index)
{
    uint32_t pos = 8; // the signature
    while (pos < size && size - pos >= 4) {
        const uint32_t length = qFromBigEndian<uint32_t>(png + pos);
        if (size - pos < 12 || length > size - pos - 12)
            throw EInvalidGraphic(NotValid(QStringLiteral("a chunk of image %1 runs past its end").arg(index)));
        if (std::equal(png + pos + 4, png + pos + 8, reinterpret_cast<const uchar*>("IEND")))
            return;
        pos += 12 + length;
    }
}

// The file as Qt's reader should see it: the one entry to decode alone in the directory (so
// Qt neither decodes nor holds the others), its width and height taken from its own header
// (Qt refuses a bitmap whose directory size disagrees with it; Windows and other readers go
// by the bitmap). The image data stays where it was.
QByteArray WithOnlyEntry(const QByteArray& data, const IconEntry& entry)
{
    QByteArray one = data;
    uchar* d = reinterpret_cast<uchar*>(one.data());
    qToLittleEndian<uint16_t>(1, d + 4);
    std::memmove(d + HeaderBytes, data.constData() + HeaderBytes + EntryBytes * entry.index, EntryBytes);
    if (entry.width <= 256 && entry.height <= 256) {
        d[HeaderBytes] = uchar(entry.width == 256 ? 0 : entry.width);
        d[HeaderBytes + 1] = uchar(entry.height == 256 ? 0 : entry.height);
    }
    return one;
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
    const std::vector<IconEntry> entries = ReadDirectory(data);
    const IconEntry* best = nullptr;
    for (const IconEntry& entry : entries) {
        if (!best || int64_t(entry.width) * entry.height > int64_t(best->width) * best->height)
            best = &entry;
    }
    if (!best)
        throw EInvalidGraphic(NotValid(QStringLiteral("no image in the file")));
    // The size is checked before decoding: a few kilobytes of PNG can claim gigapixels.
    try {
        CheckPictureSize(best->width, best->height);
    } catch (const EPictureTooLarge& e) {
        throw EInvalidGraphic(NotValid(e.Message()));
    }
    if (best->png)
        CheckPngChunks(reinterpret_cast<const uchar*>(data.constData()) + best->offset, best->size, best->index);
    QString reason;
    const QImage image = ReadQtImage(WithOnlyEntry(data, *best), "ico", &reason);
    if (image.isNull())
        throw EInvalidGraphic(NotValid(reason));
    CheckPictureSize(image.width(), image.height());
    FImage = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FData = data;
    FImageCount = int(entries.size());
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
