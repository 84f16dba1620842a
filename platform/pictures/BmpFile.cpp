#include "pictures/BmpFile.h"

#include "pictures/ColorQuantizer.h"
#include "pictures/Shrink.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_ALPHABITFIELDS = 6;

uint16_t U16(const QByteArray& d, int at)
{
    return qFromLittleEndian<uint16_t>(d.constData() + at);
}

uint32_t U32(const QByteArray& d, int at)
{
    return qFromLittleEndian<uint32_t>(d.constData() + at);
}

void Put16(QByteArray& d, int at, uint16_t v)
{
    qToLittleEndian<uint16_t>(v, d.data() + at);
}

void Put32(QByteArray& d, int at, uint32_t v)
{
    qToLittleEndian<uint32_t>(v, d.data() + at);
}

bool IsIndexed(const QImage& image)
{
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono
        || image.format() == QImage::Format_MonoLSB;
}

QImage ToIndexed(const QImage& image, int maxColors)
{
    if (IsIndexed(image) && image.colorCount() > 0 && image.colorCount() <= maxColors)
        return image.convertToFormat(QImage::Format_Indexed8);
    if (maxColors == 2)
        return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither)
            .convertToFormat(QImage::Format_Indexed8);
    return QuantizeColors(image, maxColors);
}

} // namespace

TPixelFormat PixelFormatOfHeader(uint16_t bitCount, uint32_t compression, const uint32_t masks[3])
{
    const bool fields = compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS;
    switch (bitCount) {
    case 1: return TPixelFormat::pf1bit;
    case 4: return TPixelFormat::pf4bit;
    case 8: return TPixelFormat::pf8bit;
    case 24: return TPixelFormat::pf24bit;
    case 16:
        if (compression == BI_RGB || (fields && masks[0] == 0x7C00 && masks[1] == 0x03E0 && masks[2] == 0x001F))
            return TPixelFormat::pf15bit;
        if (fields && masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F)
            return TPixelFormat::pf16bit;
        return TPixelFormat::pfCustom;
    case 32: {
        if (compression == BI_RGB)
            return TPixelFormat::pf32bit;
        // Eight contiguous bits a channel, wherever they sit: still 32 bits of plain colour.
        const auto eightBits = [](uint32_t m) {
            if (!m)
                return false;
            while (!(m & 1))
                m >>= 1;
            return m == 0xFF;
        };
        if (fields && eightBits(masks[0]) && eightBits(masks[1]) && eightBits(masks[2]) && !(masks[0] & masks[1])
            && !(masks[1] & masks[2]) && !(masks[0] & masks[2]))
            return TPixelFormat::pf32bit;
        return TPixelFormat::pfCustom;
    }
    default: return TPixelFormat::pfCustom;
    }
}

TBmpHeaderFacts BmpHeaderFields(const QByteArray& data)
{
    TBmpHeaderFacts f;
    if (data.size() < 18)
        return f;
    f.FileSize = U32(data, 2);
    f.OffBits = U32(data, 10);
    f.HeaderSize = U32(data, 14);
    if (f.HeaderSize == 12) {
        if (data.size() < 26)
            return f;
        f.Width = U16(data, 18);
        f.Height = U16(data, 20);
        f.Planes = U16(data, 22);
        f.BitCount = U16(data, 24);
    } else {
        if (f.HeaderSize < 16 || data.size() < 30)
            return f;
        f.Width = int32_t(U32(data, 18));
        f.Height = int32_t(U32(data, 22));
        f.Planes = U16(data, 26);
        f.BitCount = U16(data, 28);
        if (f.HeaderSize >= 20 && data.size() >= 34)
            f.Compression = U32(data, 30);
        if (f.HeaderSize >= 40 && data.size() >= 54) {
            f.SizeImage = U32(data, 34);
            f.XPelsPerMeter = int32_t(U32(data, 38));
            f.YPelsPerMeter = int32_t(U32(data, 42));
            f.ClrUsed = U32(data, 46);
        }
        // The masks follow a 40-byte header, and sit inside the longer ones, at the same place.
        if (data.size() >= 66)
            for (int i = 0; i < 3; ++i)
                f.Masks[i] = U32(data, 54 + 4 * i);
    }
    f.PixelFormat = PixelFormatOfHeader(f.BitCount, f.Compression, f.Masks);
    return f;
}

TBmpHeaderFacts ReadBmpHeaderFacts(const QByteArray& data)
{
    if (data.size() < 18 || data[0] != 'B' || data[1] != 'M')
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    const uint32_t headerSize = U32(data, 14);
    const bool complete = headerSize == 12 ? data.size() >= 26 : headerSize >= 16 && data.size() >= 30;
    if (!complete)
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    return BmpHeaderFields(data);
}

namespace {

[[noreturn]] void Invalid(const char* why)
{
    throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid (%1)").arg(QLatin1String(why)));
}

bool ContiguousMask(uint32_t m)
{
    if (!m)
        return false;
    while (!(m & 1))
        m >>= 1;
    return (m & (m + 1)) == 0;
}

// Walks an RLE8 or RLE4 stream and refuses one that draws outside width x height.
void CheckRle(const QByteArray& data, uint32_t offBits, int64_t width, int64_t height, bool rle4)
{
    const auto* d = reinterpret_cast<const uint8_t*>(data.constData());
    const int64_t size = data.size();
    int64_t pos = offBits, x = 0, y = 0;
    while (pos + 1 < size) {
        const int n = d[pos], c = d[pos + 1];
        pos += 2;
        if (n > 0) { // a run of n pixels
            x += n;
            if (x > width || y >= height)
                Invalid("run-length data outside the picture");
            continue;
        }
        switch (c) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            if (y < height - 1 || (y == height - 1 && x < width))
                Invalid("run-length data ends before the picture does");
            return;
        case 2: // move by (dx, dy)
            if (pos + 1 >= size)
                return;
            x += d[pos];
            y += d[pos + 1];
            pos += 2;
            if (x > width || y > height)
                Invalid("run-length data outside the picture");
            break;
        default: { // c literal pixels, padded to a 16-bit boundary
            x += c;
            if (x > width || y >= height)
                Invalid("run-length data outside the picture");
            const int64_t bytes = rle4 ? (c + 1) / 2 : c;
            pos += (bytes + 1) & ~int64_t(1);
            break;
        }
        }
    }
    // Qt leaves the rows a cut stream never reaches (ended by the data or by an early end of
    // bitmap) as uninitialised memory: refused, so a picture never shows leftover memory.
    if (y < height)
        Invalid("run-length data ends before the picture does");
}

} // namespace

std::vector<TRleSpan> RleDrawnSpans(const QByteArray& data, const TBmpHeaderFacts& f)
{
    const int64_t width = f.Width;
    const int64_t height = std::abs(int64_t(f.Height));
    std::vector<TRleSpan> spans;
    const auto* d = reinterpret_cast<const uint8_t*>(data.constData());
    const int64_t size = data.size();
    const bool rle4 = f.Compression == 2;
    int64_t pos = f.OffBits, x = 0, y = 0;
    auto draw = [&](int64_t from, int64_t to) {
        if (y >= 0 && y < height && from < to)
            spans.push_back({int(y), int(std::clamp<int64_t>(from, 0, width)), int(std::clamp<int64_t>(to, 0, width))});
    };
    while (pos + 1 < size && y < height) {
        const int n = d[pos], c = d[pos + 1];
        pos += 2;
        if (n > 0) {
            draw(x, x + n);
            x += n;
            continue;
        }
        if (c == 0) {
            x = 0;
            ++y;
        } else if (c == 1) {
            break;
        } else if (c == 2) {
            if (pos + 1 >= size)
                break;
            x += d[pos];
            y += d[pos + 1];
            pos += 2;
        } else {
            draw(x, x + c);
            x += c;
            const int64_t bytes = rle4 ? (c + 1) / 2 : c;
            pos += (bytes + 1) & ~int64_t(1);
        }
    }
    return spans;
}

namespace {

// The header sizes Qt's reader knows for run-length data (Windows 3 and OS/2 2, Windows 4 and 5).
bool KnownRleHeader(uint32_t headerSize)
{
    return headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
}

// Walks the codes of a run-length stream, as Qt's reader does for data CheckRle accepts, and
// writes the pixels they draw through canvas.Row(y), which gives the width indices of file row
// y (counted from the first row the file stores), set to 0, once per row that is drawn on, rows
// in increasing order. Skipped pixels and rows are never visited: the work is the codes. Safe on
// any data: nothing is read past its end or written outside the picture.
template <class Canvas>
void WalkRle(const QByteArray& data, qsizetype start, int width, int height, bool rle4, int colors, Canvas& canvas)
{
    const auto* d = reinterpret_cast<const uint8_t*>(data.constData());
    const qsizetype size = data.size();
    qsizetype pos = start;
    int64_t x = 0, y = 0;
    uchar* row = nullptr;
    int64_t rowY = -1;
    const auto rowOf = [&] {
        if (rowY != y) {
            row = canvas.Row(int(y));
            rowY = y;
        }
        return row;
    };
    const auto check = [colors](uint8_t index) {
        if (index >= colors)
            Invalid("a colour index lies outside the palette");
        return index;
    };
    while (y < height && pos + 1 < size) {
        const int n = d[pos], c = d[pos + 1];
        pos += 2;
        if (n > 0) { // n pixels of one index (8 bit), or of two alternating ones (4 bit)
            const int64_t count = std::min<int64_t>(n, width - x);
            if (count > 0) {
                uchar* p = rowOf() + x;
                if (!rle4) {
                    std::memset(p, check(uint8_t(c)), size_t(count));
                } else {
                    const uint8_t pair[2] = {check(uint8_t(c >> 4)), count > 1 ? check(uint8_t(c & 0x0F)) : uint8_t(0)};
                    for (int64_t i = 0; i < count; ++i)
                        p[i] = pair[i & 1];
                }
            }
            x += n;
            continue;
        }
        if (c == 0) { // end of line
            x = 0;
            ++y;
        } else if (c == 1) { // end of bitmap
            break;
        } else if (c == 2) { // move right and up
            if (pos + 1 >= size)
                break;
            x += d[pos];
            y += d[pos + 1];
            pos += 2;
        } else { // c indices as they are, padded to a 16-bit boundary
            const qsizetype bytes = rle4 ? (c + 1) / 2 : c;
            if (pos + bytes > size)
                Invalid("run-length data ends before the picture does");
            const int64_t count = std::min<int64_t>(c, width - x);
            if (count > 0) {
                uchar* p = rowOf() + x;
                for (int64_t i = 0; i < count; ++i)
                    p[i] = check(rle4 ? uint8_t(i & 1 ? d[pos + i / 2] & 0x0F : d[pos + i / 2] >> 4) : d[pos + i]);
            }
            x += c;
            pos += (bytes + 1) & ~qsizetype(1);
        }
    }
}

// The palette and where the codes start, as Qt's reader takes them: ClrUsed entries (all 2^bits
// when it is 0) of four bytes (blue, green, red, unused) right after the header, the codes at
// OffBits. Raises EInvalidGraphic where Qt's reader fails, or where the codes would start inside
// the palette (Qt would read them from its end, against what OffBits says).
struct TRleLayout {
    QList<QRgb> Palette;
    qsizetype Start = 0;
};

TRleLayout RleLayout(const QByteArray& data, const TBmpHeaderFacts& f)
{
    if (!KnownRleHeader(f.HeaderSize))
        Invalid("run-length data behind a header of unknown size");
    TRleLayout r;
    const int64_t colors = f.ClrUsed ? int64_t(f.ClrUsed) : int64_t(1) << f.BitCount;
    if (colors > (int64_t(1) << f.BitCount))
        Invalid("more palette entries than the bit count allows");
    const int64_t at = 14 + int64_t(f.HeaderSize);
    const int64_t end = at + 4 * colors;
    if (end >= data.size())
        Invalid("the file ends inside the palette");
    if (int64_t(f.OffBits) < end)
        Invalid("the pixel data begins inside the palette");
    const auto* d = reinterpret_cast<const uint8_t*>(data.constData());
    r.Palette.reserve(colors);
    for (int64_t i = 0; i < colors; ++i) {
        const uint8_t* e = d + at + 4 * i;
        r.Palette << qRgb(e[2], e[1], e[0]);
    }
    r.Start = qsizetype(f.OffBits);
    return r;
}

} // namespace

bool IsRleBitmap(const TBmpHeaderFacts& f)
{
    return (f.Compression == 1 && f.BitCount == 8) || (f.Compression == 2 && f.BitCount == 4);
}

QImage DecodeRleBitmap(const QByteArray& data, const TBmpHeaderFacts& f)
{
    const TRleLayout layout = RleLayout(data, f);
    const int width = f.Width;
    const int height = int(std::abs(int64_t(f.Height)));
    // Zeroed memory straight from the system (calloc of a block this large maps fresh pages):
    // what the codes skip shows the first colour, as on a freshly made bitmap, and a page the
    // codes never draw on is never touched, however many rows they skip.
    const qsizetype stride = (qsizetype(width) + 3) & ~qsizetype(3); // rows 32-bit aligned
    void* memory = std::calloc(size_t(stride) * size_t(height), 1);
    QImage image = memory ? QImage(
                       static_cast<uchar*>(memory), width, height, stride, QImage::Format_Indexed8,
                       [](void* p) { std::free(p); }, memory)
                          : QImage();
    if (image.isNull()) {
        std::free(memory);
        throw EPictureTooLarge(
            QStringLiteral("Not enough memory for a picture of %1 x %2 pixels").arg(width).arg(height));
    }
    image.setColorTable(layout.Palette);
    image.setDotsPerMeterX(f.XPelsPerMeter);
    image.setDotsPerMeterY(f.YPelsPerMeter);
    uchar* bits = image.bits(); // once: scanLine() would ask whether to detach on every row
    const bool topDown = f.Height < 0;
    struct {
        uchar* Bits;
        qsizetype Stride;
        int Height;
        bool TopDown;
        uchar* Row(int y) { return Bits + Stride * (TopDown ? y : Height - 1 - y); }
    } canvas {bits, stride, height, topDown};
    WalkRle(data, layout.Start, width, height, f.Compression == 2, int(layout.Palette.size()), canvas);
    return image;
}

QImage DecodeRleBitmapShrunk(const QByteArray& data, const TBmpHeaderFacts& f, const QSize& target)
{
    const TRleLayout layout = RleLayout(data, f);
    const int width = f.Width;
    const int height = int(std::abs(int64_t(f.Height)));
    // The rows go to the shrinker in the file's order, bottom row first unless the file is
    // top-down; the averages of a picture turned upside down are those of the picture, turned.
    TImageShrinker shrinker(QSize(width, height), target, QImage::Format_RGB32);
    if (!shrinker.Valid())
        throw EPictureTooLarge(QStringLiteral("Not enough memory for a picture of %1 x %2 pixels")
                                   .arg(target.width())
                                   .arg(target.height()));
    struct TRows {
        TImageShrinker& Shrinker;
        const QList<QRgb>& Palette;
        std::vector<uchar> Indices;
        std::vector<QRgb> Colours;
        std::vector<QRgb> Blank; // a row the codes skip whole
        int Next = 0; // the next file row the shrinker takes
        bool Drawn = false; // Indices holds row Next
        // Hands the shrinker every row before row `until`: the one drawn, then those skipped.
        void PassUntil(int until)
        {
            if (Drawn && Next < until) {
                for (size_t i = 0; i < Indices.size(); ++i)
                    Colours[i] = Palette[Indices[i]];
                Shrinker.AddRow(reinterpret_cast<const uchar*>(Colours.data()));
                Drawn = false;
                ++Next;
            }
            if (Next < until) {
                Shrinker.AddRows(reinterpret_cast<const uchar*>(Blank.data()), until - Next);
                Next = until;
            }
        }
        uchar* Row(int y)
        {
            PassUntil(y);
            std::fill(Indices.begin(), Indices.end(), uchar(0));
            Drawn = true;
            return Indices.data();
        }
    } rows {shrinker, layout.Palette, std::vector<uchar>(size_t(width)), std::vector<QRgb>(size_t(width)),
        std::vector<QRgb>(size_t(width), layout.Palette.value(0))};
    WalkRle(data, layout.Start, width, height, f.Compression == 2, int(layout.Palette.size()), rows);
    rows.PassUntil(height);
    const QImage image = shrinker.Image();
    return f.Height < 0 ? image : image.mirrored(false, true);
}

void CheckBmpStructure(const QByteArray& data, const TBmpHeaderFacts& f)
{
    const int64_t fileSize = data.size();
    if (f.FileSize > fileSize && f.FileSize > f.HeaderSize + 14u)
        Invalid("the file is shorter than its header says");
    if (f.OffBits > fileSize)
        Invalid("the pixel data lies past the end of the file");
    if (f.Planes != 1)
        Invalid("more than one colour plane");
    if (f.HeaderSize == 12) {
        // The OS/2 core header's sizes are unsigned 16-bit numbers, which Qt's reader takes as
        // signed: above 32767 it would show another picture than the header describes.
        if (f.Width > 0x7FFF || f.Height > 0x7FFF)
            Invalid("a core header's size above 32767");
        // Its pixels are never compressed; Qt leaves the rows a cut file lacks as leftover memory.
        const int64_t rowBytes = (int64_t(f.Width) * f.BitCount + 31) / 32 * 4;
        if (rowBytes * f.Height > fileSize - f.OffBits)
            Invalid("the file ends before the last row of pixels");
        return;
    }
    if (f.HeaderSize < 40)
        return; // the 16- to 36-byte OS/2 headers carry nothing more to check
    if (f.BitCount <= 8 && f.BitCount > 0 && f.ClrUsed > (1u << f.BitCount))
        Invalid("more palette entries than the bit count allows");
    if (f.XPelsPerMeter < 0 || f.YPelsPerMeter < 0
        || (f.XPelsPerMeter > 0 && f.YPelsPerMeter > 0
            && (int64_t(f.XPelsPerMeter) > 1000LL * f.YPelsPerMeter
                || int64_t(f.YPelsPerMeter) > 1000LL * f.XPelsPerMeter)))
        Invalid("impossible resolution");
    if (f.SizeImage > fileSize - f.OffBits)
        Invalid("the image data is larger than the file");
    const int64_t width = f.Width, height = std::abs(int64_t(f.Height));
    if (f.Compression == BI_BITFIELDS || f.Compression == BI_ALPHABITFIELDS) {
        if (f.BitCount == 16 || f.BitCount == 32) {
            for (int i = 0; i < 3; ++i)
                if (!ContiguousMask(f.Masks[i]))
                    Invalid("a colour mask is empty or split");
            if ((f.Masks[0] & f.Masks[1]) || (f.Masks[1] & f.Masks[2]) || (f.Masks[0] & f.Masks[2]))
                Invalid("colour masks overlap");
        }
    }
    if (f.Compression == BI_RGB || f.Compression == BI_BITFIELDS || f.Compression == BI_ALPHABITFIELDS) {
        const int64_t rowBytes = (width * f.BitCount + 31) / 32 * 4;
        const int64_t available = fileSize - f.OffBits;
        // By division: a row of 2^44 bytes times 2^31 rows is past any 64-bit product.
        if (available < 0 || (height > 0 && rowBytes > available / height))
            Invalid("the file ends before the last row of pixels");
    }
    if ((f.Compression == 1 && f.BitCount == 8) || (f.Compression == 2 && f.BitCount == 4))
        CheckRle(data, f.OffBits, width, height, f.Compression == 2);
}

QImage ConvertToPixelFormat(const QImage& image, TPixelFormat format)
{
    switch (format) {
    case TPixelFormat::pf1bit: return ToIndexed(image, 2);
    case TPixelFormat::pf4bit: return ToIndexed(image, 16);
    case TPixelFormat::pf8bit: return ToIndexed(image, 256);
    case TPixelFormat::pf15bit: return image.convertToFormat(QImage::Format_RGB555);
    case TPixelFormat::pf16bit: return image.convertToFormat(QImage::Format_RGB16);
    case TPixelFormat::pf24bit: return image.convertToFormat(QImage::Format_RGB888);
    case TPixelFormat::pf32bit:
    case TPixelFormat::pfDevice:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    case TPixelFormat::pfCustom: break;
    }
    throw EInvalidGraphicOperation(QStringLiteral("Invalid pixel format"));
}

QByteArray EncodeBmp(const QImage& source, TPixelFormat format, int32_t xPelsPerMeter, int32_t yPelsPerMeter)
{
    if (source.isNull())
        throw EInvalidGraphicOperation(QStringLiteral("Cannot save an empty bitmap"));
    const QImage image = ConvertToPixelFormat(source, format);
    const int bits = BitsPerPixel(format);
    const int storedBits = bits == 15 ? 16 : bits; // 5-5-5 pixels take 16 bits
    const int width = image.width();
    const int height = image.height();
    const int64_t rowBytes = (int64_t(width) * storedBits + 31) / 32 * 4;
    const int paletteEntries = bits <= 8 ? int(image.colorCount()) : 0;
    const int maskBytes = format == TPixelFormat::pf16bit ? 12 : 0;
    const int64_t offBits = 14 + 40 + int64_t(paletteEntries) * 4 + maskBytes;
    const int64_t fileSize = offBits + rowBytes * height;
    if (fileSize > int64_t(UINT32_MAX))
        throw EInvalidGraphicOperation(QStringLiteral("The bitmap is too large for a bitmap file"));

    QByteArray out(qsizetype(fileSize), '\0');
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, uint32_t(fileSize));
    Put32(out, 10, uint32_t(offBits));
    Put32(out, 14, 40);
    Put32(out, 18, uint32_t(width));
    Put32(out, 22, uint32_t(height)); // positive: rows bottom-up
    Put16(out, 26, 1);
    Put16(out, 28, uint16_t(storedBits));
    Put32(out, 30, format == TPixelFormat::pf16bit ? BI_BITFIELDS : BI_RGB);
    Put32(out, 34, uint32_t(rowBytes * height));
    Put32(out, 38, uint32_t(xPelsPerMeter));
    Put32(out, 42, uint32_t(yPelsPerMeter));
    Put32(out, 46, uint32_t(paletteEntries));
    int at = 54;
    if (maskBytes) {
        Put32(out, at, 0xF800);
        Put32(out, at + 4, 0x07E0);
        Put32(out, at + 8, 0x001F);
        at += maskBytes;
    }
    for (int i = 0; i < paletteEntries; ++i, at += 4) {
        const QRgb c = image.color(i);
        out[at] = char(qBlue(c));
        out[at + 1] = char(qGreen(c));
        out[at + 2] = char(qRed(c));
    }

    for (int y = 0; y < height; ++y) {
        char* row = out.data() + offBits + rowBytes * (height - 1 - y);
        const uchar* in = image.constScanLine(y);
        switch (bits) {
        case 1:
        case 4:
            for (int x = 0; x < width; ++x) {
                const int shift = bits == 1 ? 7 - (x & 7) : (x & 1 ? 0 : 4);
                row[bits == 1 ? x >> 3 : x >> 1] |= char((in[x] & ((1 << bits) - 1)) << shift);
            }
            break;
        case 8: std::memcpy(row, in, size_t(width)); break;
        case 15:
        case 16:
            for (int x = 0; x < width; ++x) // Qt's RGB555 and RGB16 hold the bitmap's bit layout
                qToLittleEndian<uint16_t>(reinterpret_cast<const uint16_t*>(in)[x], row + 2 * x);
            break;
        case 24:
            for (int x = 0; x < width; ++x) {
                row[3 * x] = char(in[3 * x + 2]);
                row[3 * x + 1] = char(in[3 * x + 1]);
                row[3 * x + 2] = char(in[3 * x]);
            }
            break;
        case 32:
            for (int x = 0; x < width; ++x)
                qToLittleEndian<uint32_t>(reinterpret_cast<const QRgb*>(in)[x], row + 4 * x);
            break;
        }
    }
    return out;
}
