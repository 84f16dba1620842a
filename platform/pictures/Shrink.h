#pragma once
// Making a picture smaller, each pixel of the result the average of the area of the picture it
// covers (a box filter with fractional edges). The picture may come a row at a time, so a
// decoder hands over its rows as it makes them and the whole picture never lies in memory.
//
// Plain code over pixels: no painter, font or plugin is touched, so any thread may shrink at
// any time, even before the application object exists.

#include <QImage>
#include <QSize>

#include <vector>

class TImageShrinker {
public:
    // format: Format_RGB32, Format_ARGB32_Premultiplied or Format_Grayscale8 (what AddRow
    // takes and Image gives). target is no larger than source in either direction and not empty.
    TImageShrinker(const QSize& source, const QSize& target, QImage::Format format);

    // False when the memory of the result was refused.
    bool Valid() const { return !FImage.isNull(); }
    // The next row of the picture, top to bottom: source.width() pixels of the format.
    void AddRow(const uchar* row) { AddRows(row, 1); }
    // The next count rows, all alike (rows of one colour, such as the rows a run-length bitmap
    // skips): the row is averaged across once, so each further row costs the target's width.
    void AddRows(const uchar* row, int count);
    // Once every row is added: the smaller picture. A null image if its memory was refused.
    QImage Image();

private:
    void EmitRow(std::vector<float>& sums);

    struct TSpan {
        int Out = 0; // the target column or row the source one starts in
        float First = 1; // its share of that one; the rest goes to the next
    };
    static std::vector<TSpan> Spans(int source, int target);

    QSize FSource;
    QSize FTarget;
    int FChannels;
    QImage FImage;
    std::vector<TSpan> FColumns;
    std::vector<TSpan> FRows;
    std::vector<float> FLine; // the current source row, shrunk across
    std::vector<float> FCurrent; // sums of the target row being filled
    std::vector<float> FNext; // and of the one after it
    int FRow = 0; // the next source row
    int FOutRow = 0; // the target row FCurrent sums
    float FScale; // 1 / the source area of one target pixel
};

// image made no larger than target in either direction, by the same averaging; an image that
// is not larger comes back as it is. The result is Format_RGB32, Format_ARGB32_Premultiplied
// (for a picture with alpha) or Format_Grayscale8.
QImage ShrinkImage(const QImage& image, const QSize& target);
