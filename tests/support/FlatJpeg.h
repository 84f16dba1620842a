#pragma once
// Large JPEG files of one flat colour, written by libjpeg a row at a time: a 12000 x 9000
// photo-sized file takes about 600 KB on disk and no picture in memory. Needs JPEG::JPEG.

#include <QColor>
#include <QString>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

struct TFlatJpeg {
    int Width = 0;
    int Height = 0;
    QColor Colour = QColor(40, 120, 200);
    bool Gray = false;
    // Progressive scans: libjpeg's encoder then holds every coefficient of the picture (128
    // bytes an 8 x 8 block), so keep those pictures moderate.
    bool Progressive = false;
    bool Arithmetic = false;
};

// Writes f to path; throws std::runtime_error when the file cannot be written.
inline void WriteFlatJpeg(const QString& path, const TFlatJpeg& f)
{
    FILE* out = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + path.toStdString());
    jpeg_compress_struct info {};
    jpeg_error_mgr err {};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(f.Width);
    info.image_height = JDIMENSION(f.Height);
    info.input_components = f.Gray ? 1 : 3;
    info.in_color_space = f.Gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.arith_code = f.Arithmetic ? TRUE : FALSE;
    if (f.Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(f.Width) * size_t(info.input_components));
    for (size_t x = 0; x < size_t(f.Width); ++x) {
        if (f.Gray) {
            row[x] = JSAMPLE(qGray(f.Colour.rgb()));
        } else {
            row[3 * x] = JSAMPLE(f.Colour.red());
            row[3 * x + 1] = JSAMPLE(f.Colour.green());
            row[3 * x + 2] = JSAMPLE(f.Colour.blue());
        }
    }
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::fclose(out) != 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}
