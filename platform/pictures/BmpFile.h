#pragma once

#include <vector>
// The Windows bitmap file format: the facts of a file's header, the pixel layout each pixel
// format stands for, and our writer. Qt reads bitmaps; it writes only some depths, so every
// bitmap is written here: 1, 4 and 8 bit with a palette (BI_RGB), 15 bit (5-5-5, BI_RGB),
// 16 bit (5-6-5, BI_BITFIELDS), 24 and 32 bit (BI_RGB), all bottom-up with a 40-byte
// BITMAPINFOHEADER, which every reader knows. Thread-safe (pure functions).

#include "pictures/Graphics.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>

struct TBmpHeaderFacts {
    uint32_t FileSize = 0; // bfSize: what the file says its size is
    uint32_t OffBits = 0; // where the pixel data starts
    uint32_t HeaderSize = 0; // 12 (OS/2 core), 40, 52, 56, 64, 108, 124, ...
    int32_t Width = 0;
    int32_t Height = 0; // negative for a top-down bitmap
    uint16_t Planes = 0;
    uint16_t BitCount = 0;
    uint32_t Compression = 0;
    uint32_t Masks[3] = {0, 0, 0}; // red, green, blue masks of a BI_BITFIELDS file
    int32_t XPelsPerMeter = 0;
    int32_t YPelsPerMeter = 0;
    uint32_t SizeImage = 0;
    uint32_t ClrUsed = 0;
    TPixelFormat PixelFormat = TPixelFormat::pfCustom;
};

// The header facts the first bytes of a bitmap file hold, as far as they reach: 26 bytes hold
// a 12-byte (OS/2 core) header's, 54 bytes every field but the colour masks, 66 the masks too.
// A field the data does not reach stays 0. Checks nothing, not even the "BM": for a caller that
// reports the header as it finds it; ReadBmpHeaderFacts is the checked reading.
TBmpHeaderFacts BmpHeaderFields(const QByteArray& data);

// Reads the file header and info header. Raises EInvalidGraphic when the data is not a
// bitmap ("BM" missing, too short for its header).
TBmpHeaderFacts ReadBmpHeaderFacts(const QByteArray& data);

// Refuses (EInvalidGraphic) a bitmap whose header contradicts itself or its file, which Qt's
// reader would otherwise show in some made-up way: a file shorter than its header says or than
// its pixel rows need, more palette entries than the bit count allows, more than one plane,
// colour masks that are empty, split or overlapping, an impossible pixel shape (one side over
// 1000 times the other), and RLE data that draws outside the picture or ends before its last
// row (Qt would show uninitialised memory for the rest).
void CheckBmpStructure(const QByteArray& data, const TBmpHeaderFacts& facts);

// Pixels [First, Last) of row Row, counted from the bottom row as the file stores them.
struct TRleSpan {
    int Row = 0;
    int First = 0;
    int Last = 0;
};

// For a run-length compressed bitmap (BI_RLE8, BI_RLE4): the pixels its data draws, in the
// order it draws them (row by row upwards, left to right within a row). Pixels a stream skips
// (with a move, or an end of line before the row's end) are drawn by no one; Qt's reader leaves
// them uninitialised. Call after CheckBmpStructure. The list grows with the data, never with
// the picture's height: a few bytes of moves can cross millions of rows.
std::vector<TRleSpan> RleDrawnSpans(const QByteArray& data, const TBmpHeaderFacts& facts);

// A bitmap of 8 bits a pixel in BI_RLE8 or of 4 in BI_RLE4: run-length data, which our own
// decoder reads (DecodeRleBitmap), not Qt's. A few bytes of its codes can skip millions of
// pixels; Qt's reader leaves those uninitialised in a picture it allocates whole, which then
// had to be walked row by row.
bool IsRleBitmap(const TBmpHeaderFacts& facts);

// Decodes a run-length bitmap, after CheckBmpStructure and CheckPictureSize, to what Qt's reader
// gives for it (Format_Indexed8 with the file's palette, the file's resolution), the pixels the
// codes skip set to the first colour of the palette, as on a freshly made bitmap. The work is
// one fill of the picture's memory and the codes. Raises EInvalidGraphic where Qt's reader
// refuses the file (a header size it does not know with run-length data, a palette cut off by
// the end of the file), for codes that start inside the palette, for a colour index outside the
// palette and for literal pixels cut off by the end of the file; EPictureTooLarge when the
// memory is refused.
QImage DecodeRleBitmap(const QByteArray& data, const TBmpHeaderFacts& facts);

// The same picture made `target` in size (no larger than the picture in either direction, not
// empty), each pixel the average of the area it covers (TImageShrinker), Format_RGB32: the rows
// are decoded one at a time straight into the shrinker, so the whole picture never lies in
// memory. Raises as DecodeRleBitmap.
QImage DecodeRleBitmapShrunk(const QByteArray& data, const TBmpHeaderFacts& facts, const QSize& target);

// The pixel format a bitmap with this header is shown and saved in: 1, 4, 8 and 24 bit by
// their bit count; 16 bit is 15-bit (5-5-5) unless its masks say 5-6-5; 32 bit with BI_RGB
// or three 8-bit masks; anything else (2 or 64 bit, odd masks, embedded JPEG or PNG)
// is custom.
TPixelFormat PixelFormatOfHeader(uint16_t bitCount, uint32_t compression, const uint32_t masks[3]);

// The pixels in the form a format stands for: Format_Indexed8 with at most 2, 16 or 256
// colours for 1, 4 and 8 bit (an indexed picture that fits keeps its palette; 1 bit otherwise
// becomes black and white with error diffusion, 4 and 8 bit take a median-cut palette),
// RGB555, RGB16, RGB888, and RGB32 (ARGB32 where the picture has alpha) for 32 bit and device.
// Raises EInvalidGraphicOperation for pfCustom.
QImage ConvertToPixelFormat(const QImage& image, TPixelFormat format);

// The bytes of a bitmap file of image in format (pfDevice is written as 32 bit).
QByteArray EncodeBmp(const QImage& image, TPixelFormat format, int32_t xPelsPerMeter = 0, int32_t yPelsPerMeter = 0);
