/*
 * Shrinks an image by area averaging while taking the source one row at a time. Spans maps each
 * source column and row to the target pixel it falls in, and to the share of it that lands there.
 * AddRows adds a weighted row into FCurrent and carries the rest into FNext. A target row is
 * written when the source moves past it. Image() writes the rows still pending.
 */
#include "pictures/Shrink.h"

#include <algorithm>
#include <cmath>

std::vector<TImageShrinker::TSpan> TImageShrinker::Spans(int source, int target)
{
    // Source pixel i covers [i, i + 1); target pixel o covers [o * step, (o + 1) * step) with
    // step >= 1, so a source pixel reaches at most two target ones.
    std::vector<TSpan> spans(static_cast<size_t>(source));
    const double step = double(source) / target;
    for (int i = 0; i < source; ++i) {
        TSpan& s = spans[size_t(i)];
        s.Out = std::min(target - 1, int(i / step));
        const double end = (s.Out + 1) * step;
        // Example: 5 source pixels into 2 gives step 2.5. Pixels 0 and 1 go wholly to target 0,
        // pixel 2 gives 0.5 to each, and pixels 3 and 4 go to target 1.
        s.First = (s.Out + 1 < target && i + 1 > end) ? float(end - i) : 1.0f;
    }
    return spans;
}

TImageShrinker::TImageShrinker(const QSize& source, const QSize& target, QImage::Format format)
    : FSource(source)
    , FTarget(target)
    , FChannels(format == QImage::Format_Grayscale8 ? 1 : 4)
    , FImage(target, format)
    , FColumns(Spans(source.width(), target.width()))
    , FRows(Spans(source.height(), target.height()))
    , FLine(size_t(target.width()) * size_t(FChannels))
    , FCurrent(FLine.size())
    , FNext(FLine.size())
    , FScale(float(double(target.width()) * target.height() / (double(source.width()) * source.height())))
{
}

void TImageShrinker::AddRows(const uchar* row, int count)
{
    // Rows beyond the source height are ignored.
    if (FImage.isNull() || count <= 0 || FRow >= FSource.height())
        return;
    std::fill(FLine.begin(), FLine.end(), 0.0f);
    const int channels = FChannels;
    for (int x = 0; x < FSource.width(); ++x) {
        const TSpan& s = FColumns[size_t(x)];
        const uchar* p = row + size_t(x) * size_t(channels);
        float* first = &FLine[size_t(s.Out) * size_t(channels)];
        // The column weights are summed once into FLine and then applied to each of the count
        // rows.
        if (s.First == 1.0f) {
            for (int c = 0; c < channels; ++c)
                first[c] += p[c];
        } else {
            float* second = first + channels;
            for (int c = 0; c < channels; ++c) {
                first[c] += p[c] * s.First;
                second[c] += p[c] * (1.0f - s.First);
            }
        }
    }
    for (const int last = FRow + std::min(count, FSource.height() - FRow); FRow < last;) {
        const TSpan& r = FRows[size_t(FRow++)];
        // A source row that starts a new target row first writes the finished row, and the
        // carried-over sums become current.
        while (FOutRow < r.Out) {
            EmitRow(FCurrent);
            std::swap(FCurrent, FNext);
            std::fill(FNext.begin(), FNext.end(), 0.0f);
            ++FOutRow;
        }
        for (size_t i = 0; i < FLine.size(); ++i)
            FCurrent[i] += FLine[i] * r.First;
        if (r.First != 1.0f)
            for (size_t i = 0; i < FLine.size(); ++i)
                FNext[i] += FLine[i] * (1.0f - r.First);
    }
}

void TImageShrinker::EmitRow(std::vector<float>& sums)
{
    if (FOutRow >= FTarget.height())
        return;
    uchar* out = FImage.scanLine(FOutRow);
    for (size_t i = 0; i < sums.size(); ++i)
        out[i] = uchar(std::clamp(std::lround(sums[i] * FScale), 0L, 255L));
}

QImage TImageShrinker::Image()
{
    if (FImage.isNull())
        return FImage;
    // Writes every target row not yet written, including the last one, which receives no later
    // source row that would push it out.
    while (FOutRow < FTarget.height()) {
        EmitRow(FCurrent);
        std::swap(FCurrent, FNext);
        std::fill(FNext.begin(), FNext.end(), 0.0f);
        ++FOutRow;
    }
    return FImage;
}

QImage ShrinkImage(const QImage& image, const QSize& target)
{
    // Each dimension only shrinks, so step is at least 1 as Spans requires; the image comes back
    // unchanged when it is null, already fits, or the target is empty.
    const QSize size(std::min(image.width(), target.width()), std::min(image.height(), target.height()));
    if (image.isNull() || size == image.size() || size.isEmpty())
        return image;
    QImage::Format format = QImage::Format_RGB32;
    if (image.format() == QImage::Format_Grayscale8)
        format = QImage::Format_Grayscale8;
    else if (image.hasAlphaChannel())
        format = QImage::Format_ARGB32_Premultiplied; // averages of premultiplied colours are right
    const QImage source = image.convertToFormat(format);
    TImageShrinker shrinker(source.size(), size, format);
    for (int y = 0; y < source.height(); ++y)
        shrinker.AddRow(source.constScanLine(y));
    return shrinker.Image();
}
