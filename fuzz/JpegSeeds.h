#pragma once
// Small JPEG files of the kinds the decoders tell apart, made with our own encoder: baseline
// and progressive, colour (4:2:0) and grey, sizes that are and are not whole blocks.

#include "FuzzSupport.h"

#include "pictures/JpegCodec.h"

#include <QImage>

// Decodes here stop at a megapixel of output: every pixel the project's own code touches costs
// the instrumented build about a microsecond (CMYK is converted pixel by pixel), so a larger
// picture runs past the time limit however sound its code is. Headers, the checks made before
// decoding and scaled decodes of larger pictures are still fuzzed.
inline constexpr int64_t FuzzDecodePixels = 1 << 20;

inline QImage FuzzGradient(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * y) & 0xFF));
    return image.convertToFormat(format);
}

inline void WriteJpegSeeds(const TSeedSink& sink)
{
    struct Kind {
        const char* name;
        int width, height;
        QImage::Format format;
        int quality;
        bool progressive;
    };
    static constexpr Kind kinds[] = {
        {"baseline-16x16.jpg", 16, 16, QImage::Format_RGB32, 75, false},
        {"baseline-17x9.jpg", 17, 9, QImage::Format_RGB32, 50, false},
        {"progressive-24x16.jpg", 24, 16, QImage::Format_RGB32, 75, true},
        {"progressive-gray-9x9.jpg", 9, 9, QImage::Format_Grayscale8, 90, true},
        {"baseline-gray-8x8.jpg", 8, 8, QImage::Format_Grayscale8, 100, false},
        {"progressive-1x1.jpg", 1, 1, QImage::Format_RGB32, 10, true},
    };
    for (const Kind& k : kinds)
        sink(QString::fromLatin1(k.name),
            JpegEncode(FuzzGradient(k.width, k.height, k.format), k.quality, k.progressive));
}
