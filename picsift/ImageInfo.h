#pragma once
// What picsift's other windows are given about the picture they open on: the facts the main
// window read about the selected file, and the cells' pictures by cell number.

#include <QString>

#include <cstdint>
#include <functional>

class TPicture;
enum class TPixelFormat : uint8_t;

// Facts about the selected picture.
struct TImageInfo {
    QString FileName; // the selected cell's catalogue line
    QString Ext; // lower case with its dot; ".jpeg" stays ".jpeg"
    qint64 Size = 0;
    int Width = 0;
    int Height = 0;
    double Date = 0; // last write time, days since 1899-12-30
    TPixelFormat PixelFormat {};
    quint16 BitCount = 0;
    quint32 Compression = 0;
    quint16 Planes = 0;
    quint32 SizeImage = 0;
    qint32 XPelsPerMeter = 0;
    qint32 YPelsPerMeter = 0;
    bool Monochrome = false;
    bool Progressive = false;
    bool Transposed = false; // Width and Height are upright, the file's swapped (EXIF orientation)
};

// The picture of cell n (1 to 25), or null for no such cell.
using TCellPictures = std::function<const TPicture*(int cell)>;
