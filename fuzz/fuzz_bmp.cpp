// Bitmap files: the 54-byte header reader the picture details use, the checked header and
// structure reading, and the whole load through Qt's reader. A bitmap that loads is written
// back with our writer and must load again at the same size: what a person saves they can open.

#include "FuzzSupport.h"

#include "pictures/Bitmap.h"
#include "pictures/BmpFile.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace rtl;

namespace {

constexpr int64_t FullLoadPixels = 1 << 20;

void Put16(QByteArray& b, int at, uint16_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void Put32(QByteArray& b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A bitmap with a 40-byte header, a palette of `colors` grey entries and these pixel bytes.
QByteArray HandMadeBmp(int width, int height, int bitCount, uint32_t compression, int colors, const QByteArray& pixels)
{
    const int offBits = 54 + 4 * colors;
    QByteArray b(offBits, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, uint32_t(offBits + pixels.size()));
    Put32(b, 10, uint32_t(offBits));
    Put32(b, 14, 40);
    Put32(b, 18, uint32_t(width));
    Put32(b, 22, uint32_t(height));
    Put16(b, 26, 1);
    Put16(b, 28, uint16_t(bitCount));
    Put32(b, 30, compression);
    Put32(b, 34, uint32_t(pixels.size()));
    Put32(b, 46, uint32_t(colors));
    for (int i = 0; i < colors; ++i) {
        const char g = char(i * 255 / std::max(1, colors - 1));
        b[54 + 4 * i] = g;
        b[55 + 4 * i] = g;
        b[56 + 4 * i] = g;
    }
    return b + pixels;
}

void WriteSeeds(const TSeedSink& sink)
{
    QImage picture(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 19, y * 36, (x ^ y) * 16));
    const struct {
        const char* name;
        TPixelFormat format;
    } formats[] = {
        {"pf1bit.bmp", TPixelFormat::pf1bit},
        {"pf4bit.bmp", TPixelFormat::pf4bit},
        {"pf8bit.bmp", TPixelFormat::pf8bit},
        {"pf15bit.bmp", TPixelFormat::pf15bit},
        {"pf16bit.bmp", TPixelFormat::pf16bit},
        {"pf24bit.bmp", TPixelFormat::pf24bit},
        {"pf32bit.bmp", TPixelFormat::pf32bit},
    };
    for (const auto& f : formats)
        sink(QString::fromLatin1(f.name), EncodeBmp(picture, f.format));
    // Run-length data: a run, literal pixels, a move, end of line, end of bitmap.
    const char rle8[] = {3, 1, 0, 3, 2, 3, 4, 0, 0, 2, 1, 1, 0, 0, 2, 5, 0, 1};
    sink(QStringLiteral("rle8.bmp"), HandMadeBmp(6, 3, 8, 1, 8, QByteArray(rle8, sizeof rle8)));
    const char rle4[] = {4, 0x12, 0, 3, 0x34, 0x50, 0, 0, 6, 0x77, 0, 1};
    sink(QStringLiteral("rle4.bmp"), HandMadeBmp(7, 2, 4, 2, 16, QByteArray(rle4, sizeof rle4)));
    // A top-down 8-bit bitmap and an OS/2 core header.
    QByteArray topDown = HandMadeBmp(4, 2, 8, 0, 4, QByteArray("\0\1\2\3\3\2\1\0", 8));
    Put32(topDown, 22, uint32_t(-2));
    sink(QStringLiteral("topdown.bmp"), topDown);
    QByteArray core(26, '\0');
    core[0] = 'B';
    core[1] = 'M';
    Put32(core, 10, 26 + 6);
    Put32(core, 14, 12);
    Put16(core, 18, 2);
    Put16(core, 20, 1);
    Put16(core, 22, 1);
    Put16(core, 24, 1);
    core += QByteArray("\0\0\0\xFF\xFF\xFF\x80\0\0\0", 10);
    Put32(core, 2, uint32_t(core.size()));
    sink(QStringLiteral("os2-core.bmp"), core);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteSeeds, TFuzzApplication::faGui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    // What the details read: the first 54 bytes, unchecked.
    const TBmpHeaderFacts shown = BmpHeaderFields(bytes.left(54));
    const TBmpHeaderFacts whole = BmpHeaderFields(bytes);
    FUZZ_EXPECT(shown.Width == whole.Width && shown.Height == whole.Height && shown.BitCount == whole.BitCount);
    try {
        const TBmpHeaderFacts facts = ReadBmpHeaderFacts(bytes);
        CheckBmpStructure(bytes, facts);
        // The spans are asked for what Qt decodes to 8-bit indexes: 8-bit and 4-bit run lengths.
        if ((facts.Compression == 1 && facts.BitCount == 8) || (facts.Compression == 2 && facts.BitCount == 4)) {
            try {
                CheckPictureSize(facts.Width, std::abs(int64_t(facts.Height)));
                for (const TRleSpan& span : RleDrawnSpans(bytes, facts))
                    FUZZ_EXPECT(0 <= span.Row && span.Row < std::abs(int64_t(facts.Height)) && 0 <= span.First
                        && span.First <= span.Last && span.Last <= facts.Width);
            } catch (const Exception&) {
            }
        }
    } catch (const Exception&) {
    }
    // Whole loads only up to a megapixel: every pixel costs the instrumented build about a
    // microsecond, so a larger picture runs past the time limit however sound its code is. Its
    // header, structure and run-length data are still read above; that is where a hostile file
    // makes its claims.
    if (int64_t(whole.Width) * std::abs(int64_t(whole.Height)) > FullLoadPixels)
        return 0;
    std::optional<TBitmap> bitmap;
    try {
        bitmap.emplace();
        bitmap->LoadFromData(bytes);
    } catch (const Exception&) {
        return 0;
    }
    const TPictureFacts facts = bitmap->Facts();
    FUZZ_EXPECT(facts.Width == whole.Width && int64_t(facts.Height) == std::abs(int64_t(whole.Height)));
    QByteArray saved;
    try {
        saved = bitmap->SaveToData();
    } catch (const EInvalidGraphicOperation&) {
        return 0; // too large for a bitmap file
    }
    TBitmap again;
    try {
        again.LoadFromData(saved);
    } catch (const Exception& e) {
        std::fprintf(stderr, "fuzz: the bitmap written back does not load: %s\n", qPrintable(e.Message()));
        FUZZ_EXPECT(false);
    }
    FUZZ_EXPECT(again.Width() == bitmap->Width() && again.Height() == bitmap->Height());
    return 0;
}
