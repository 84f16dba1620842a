#pragma once
// Palette building for 4- and 8-bit bitmaps: median cut.
//
// A picture with no more colours than the palette holds keeps its colours exactly. Otherwise
// the colours are counted at 5 bits per channel, the colour box with the most weight (pixels
// times its longest side) is split at the median of its longest side until the palette is
// full, each palette entry is the pixel-weighted mean of its box, and every pixel takes the
// entry nearest to its 5-bit cell. No dithering: flat areas stay flat, and the result is the
// same on every run. Thread-safe (a pure function).

#include <QImage>

// An Format_Indexed8 image with at most maxColors (2..256) entries in its colour table.
// Alpha is dropped (bitmaps with palettes have none).
QImage QuantizeColors(const QImage& source, int maxColors);
