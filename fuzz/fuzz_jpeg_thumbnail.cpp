// The display copy of a JPEG, read from an open file as a page's cells read it: scaled by
// libjpeg, and a progressive file at 1/8 from its first scans through the DC-only coefficient
// store. Each input is decoded for a small cell (1/8, the DC-only path) and for a larger one,
// the second given up after a few bands of rows for some inputs, as a replaced page does.

#include "FuzzSupport.h"
#include "JpegSeeds.h"

#include "pictures/JpegCodec.h"

#include <QBuffer>

#include <algorithm>

using namespace rtl;

namespace {

// The pixels a display copy for box would have (a progressive file at 1/8 may come out smaller).
int64_t CopyPixels(const TJpegHeader& header, const QSize& box)
{
    const int scale = JpegThumbnailScale(header.Width, header.Height, box);
    return (int64_t(header.Width) * scale + 7) / 8 * ((int64_t(header.Height) * scale + 7) / 8);
}

void DecodeFor(const QByteArray& bytes, const TJpegHeader& header, const QSize& box, const TStopRequest& stop)
{
    if (CopyPixels(header, box) > FuzzDecodePixels)
        return;
    QByteArray shared = bytes; // QBuffer wants a non-const array; it only reads it
    QBuffer file(&shared);
    file.open(QIODevice::ReadOnly);
    try {
        TJpegHeader header;
        const QImage image = JpegDecodeThumbnail(file, box, &header, stop);
        FUZZ_EXPECT(!image.isNull());
        const int side = std::max(header.Width, header.Height); // the copy may be turned upright
        FUZZ_EXPECT(image.width() <= side && image.height() <= side);
    } catch (const Exception&) {
        // refused (or given up) as the program refuses it
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteJpegSeeds, TFuzzApplication::faGui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    TJpegHeader header;
    try {
        header = JpegReadHeader(bytes);
    } catch (const Exception&) {
        // the decode refuses it too; it still runs, as a page would run it
    }
    DecodeFor(bytes, header, QSize(4, 4), {});
    int asked = 0;
    const int stopAfter = size % 5 == 0 ? 3 : -1;
    DecodeFor(bytes, header, QSize(150, 100), [&] { return stopAfter > 0 && ++asked >= stopAfter; });
    return 0;
}
