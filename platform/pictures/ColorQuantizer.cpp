/*
 * Reduces a picture to an indexed palette of at most maxColors entries. QuantizeColors first
 * collects the distinct opaque colours and, if they fit, maps them one to one through
 * ExactPalette. Otherwise it builds a histogram of 5-bit-per-channel cells holding per-cell pixel
 * counts and channel sums. It then splits boxes of cells with Fit and Split until the palette is
 * full or nothing more can be split. The mean colour of each box becomes a palette entry, and a
 * per-cell lookup table maps every pixel to the entry nearest its cell's mean.
 */
#include "pictures/ColorQuantizer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

constexpr int Cells = 32 * 32 * 32;

int CellOf(QRgb c)
{
    // Packs the top 5 bits of each channel as red<<10 | green<<5 | blue, giving 0..32767; for
    // example (200, 100, 50) gives cells 25, 12, 6, which is 25600 + 384 + 6 = 25990. Alpha is
    // ignored.
    return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
}

struct Histogram {
    std::vector<uint32_t> count = std::vector<uint32_t>(Cells, 0);
    std::vector<uint64_t> sumR = std::vector<uint64_t>(Cells, 0);
    std::vector<uint64_t> sumG = std::vector<uint64_t>(Cells, 0);
    std::vector<uint64_t> sumB = std::vector<uint64_t>(Cells, 0);
};

struct Box {
    // lo starts at 31 and hi at 0 so that Fit's first occupied cell sets both bounds; a box that
    // finds no cell keeps lo > hi, and loops from lo to hi over it run zero times.
    std::array<int, 3> lo {31, 31, 31};
    std::array<int, 3> hi {0, 0, 0};
    uint64_t pixels = 0;
    int cells = 0; // occupied cells

    int LongestAxis() const
    {
        // Strict > keeps the lower axis on a tie, so red wins over green and green over blue.
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (hi[a] - lo[a] > hi[axis] - lo[axis])
                axis = a;
        return axis;
    }
    int Side(int axis) const { return hi[axis] - lo[axis]; }
};

int Component(int cell, int axis)
{
    // Axis 0 (red) is shifted by 10, axis 1 (green) by 5 and axis 2 (blue) by 0, matching the
    // layout of CellOf.
    return (cell >> (10 - 5 * axis)) & 31;
}

// Shrinks a box to the occupied cells inside it and counts them.
void Fit(Box& box, const Histogram& h)
{
    // A fresh Box, so the bounds come only from occupied cells, and pixels and cells are recounted
    // from zero.
    Box fitted;
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                const int cell = r << 10 | g << 5 | b;
                if (!h.count[size_t(cell)])
                    continue;
                const std::array<int, 3> v {r, g, b};
                for (int a = 0; a < 3; ++a) {
                    fitted.lo[a] = std::min(fitted.lo[a], v[a]);
                    fitted.hi[a] = std::max(fitted.hi[a], v[a]);
                }
                fitted.pixels += h.count[size_t(cell)];
                ++fitted.cells;
            }
    box = fitted;
}

// Splits box at the pixel median of its longest side; false when it cannot be split.
bool Split(Box& box, Box& other, const Histogram& h)
{
    // A single occupied cell is the finest unit the histogram knows, so it cannot be divided.
    if (box.cells < 2)
        return false;
    const int axis = box.LongestAxis();
    std::vector<uint64_t> slice(32, 0);
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                const int cell = r << 10 | g << 5 | b;
                slice[size_t(Component(cell, axis))] += h.count[size_t(cell)];
            }
    uint64_t running = 0;
    int cut = box.lo[axis];
    // Stops at hi - 1, so cut < hi and the upper half always keeps the last slice. With slices
    // 3..5 holding 10, 1 and 1 of 12 pixels, v = 3 gives 10 * 2 >= 12, so cut is 3: one box gets
    // 3..3 and the other 4..5.
    for (int v = box.lo[axis]; v < box.hi[axis]; ++v) {
        running += slice[size_t(v)];
        cut = v;
        if (running * 2 >= box.pixels)
            break;
    }
    other = box;
    box.hi[axis] = cut;
    other.lo[axis] = cut + 1;
    Fit(box, h);
    Fit(other, h);
    // After both halves are refitted, the split counts only when each keeps at least one occupied
    // cell.
    return box.cells > 0 && other.cells > 0;
}

QImage ExactPalette(const QImage& rgb, const QList<QRgb>& colors)
{
    // At most 256 colours reach here, so every index fits in a uchar.
    QHash<QRgb, uchar> index;
    for (int i = 0; i < colors.size(); ++i)
        index.insert(colors[i], uchar(i));
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(colors);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            line[x] = index.value(in[x] | 0xff000000u);
    }
    return out;
}

} // namespace

QImage QuantizeColors(const QImage& source, int maxColors)
{
    // Values outside 2..256 are clamped, so 1000 becomes 256 and 0 becomes 2.
    maxColors = std::clamp(maxColors, 2, 256);
    if (source.isNull())
        return {};
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);

    // Few colours: keep them exactly.
    QList<QRgb> colors;
    {
        QHash<QRgb, int> seen;
        // The scan stops as soon as maxColors + 1 colours have been seen; that one extra colour is
        // enough to rule out an exact palette without reading the whole picture.
        for (int y = 0; y < rgb.height() && seen.size() <= maxColors; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb c = in[x] | 0xff000000u;
                if (!seen.contains(c)) {
                    seen.insert(c, 0);
                    colors.append(c);
                    if (seen.size() > maxColors)
                        break;
                }
            }
        }
        if (colors.size() <= maxColors)
            return ExactPalette(rgb, colors);
    }

    // Four tables of 32768 entries each, about 900 KB in all, allocated on every call that gets
    // this far.
    Histogram h;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const size_t cell = size_t(CellOf(in[x]));
            ++h.count[cell];
            h.sumR[cell] += uint64_t(qRed(in[x]));
            h.sumG[cell] += uint64_t(qGreen(in[x]));
            h.sumB[cell] += uint64_t(qBlue(in[x]));
        }
    }

    std::vector<Box> boxes(1);
    boxes[0].lo = {0, 0, 0};
    boxes[0].hi = {31, 31, 31};
    Fit(boxes[0], h);
    // Each pass splits the box with the greatest weight, pixels times (longest side + 1). A box of
    // 1000 pixels and side 10 (weight 11000) is split before one of 5000 pixels and side 1 (weight
    // 10000).
    while (int(boxes.size()) < maxColors) {
        int best = -1;
        uint64_t bestWeight = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            if (b.cells < 2)
                continue;
            const uint64_t weight = b.pixels * uint64_t(b.Side(b.LongestAxis()) + 1);
            if (best < 0 || weight > bestWeight) {
                best = int(i);
                bestWeight = weight;
            }
        }
        // No box has two occupied cells left, so the palette stays smaller than maxColors.
        if (best < 0)
            break;
        Box other;
        // This reference points into boxes and must not be used after the push_back, which may
        // reallocate.
        Box& chosen = boxes[size_t(best)];
        if (!Split(chosen, other, h))
            break;
        boxes.push_back(other);
    }

    // Palette entries: pixel-weighted means. The cell -> entry table maps each occupied cell
    // to the entry nearest its own mean colour.
    QList<QRgb> palette;
    for (const Box& b : boxes) {
        uint64_t r = 0, g = 0, bl = 0, n = 0;
        for (int rr = b.lo[0]; rr <= b.hi[0]; ++rr)
            for (int gg = b.lo[1]; gg <= b.hi[1]; ++gg)
                for (int bb = b.lo[2]; bb <= b.hi[2]; ++bb) {
                    const size_t cell = size_t(rr << 10 | gg << 5 | bb);
                    r += h.sumR[cell];
                    g += h.sumG[cell];
                    bl += h.sumB[cell];
                    n += h.count[cell];
                }
        // A box with no pixels adds no entry, so the palette may hold fewer entries than there are
        // boxes.
        if (n)
            palette.append(qRgb(int(r / n), int(g / n), int(bl / n)));
    }

    // Cells with no pixels keep index 0; no pixel can fall in one, because every pixel was counted
    // in its own cell.
    std::vector<uchar> lut(Cells, 0);
    for (int cell = 0; cell < Cells; ++cell) {
        const uint32_t n = h.count[size_t(cell)];
        if (!n)
            continue;
        const int r = int(h.sumR[size_t(cell)] / n), g = int(h.sumG[size_t(cell)] / n),
                  b = int(h.sumB[size_t(cell)] / n);
        int bestIndex = 0;
        int bestDistance = INT_MAX;
        for (int i = 0; i < palette.size(); ++i) {
            const int dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
            // Squared distance, at most 3 * 255 * 255 = 195075, which fits in an int. On a tie the
            // lower palette index wins.
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                bestIndex = i;
            }
        }
        lut[size_t(cell)] = uchar(bestIndex);
    }

    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            line[x] = lut[size_t(CellOf(in[x]))];
    }
    return out;
}
