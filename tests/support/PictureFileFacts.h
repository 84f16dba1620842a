#pragma once
// Facts read back from written picture files, independently of the code that wrote them: a
// bitmap's bit depth from its header, whether a JPEG's frame is progressive from its markers,
// and the quality a JPEG was compressed with, estimated from its quantization tables.
// Users link libjpeg (JPEG::JPEG).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

inline QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bits per pixel of a Windows bitmap file (the info header's field at offset 28); -1 when the
// bytes are no bitmap with a 40-byte or larger info header.
inline int BmpBitCount(const QByteArray& bmp)
{
    if (bmp.size() < 30 || !bmp.startsWith("BM"))
        return -1;
    if (qFromLittleEndian<quint32>(bmp.constData() + 14) < 40)
        return -1;
    return qFromLittleEndian<quint16>(bmp.constData() + 28);
}

// The JPEG's frame marker is a progressive one (SOF2, SOF6, SOF10, SOF14); false for bytes
// that are no JPEG. Walks the marker segments up to the first frame header.
inline bool JpegIsProgressive(const QByteArray& jpeg)
{
    const auto* p = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return false;
        const unsigned marker = p[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        at += 2 + ((p[at + 2] << 8) | p[at + 3]);
    }
    return false;
}

// The quality libjpeg's scaling of the standard luminance table gives back, estimated from the
// file's first quantization table; -1 for bytes libjpeg cannot read a header from.
inline int JpegQualityEstimate(const QByteArray& jpeg)
{
    static const int standard[64] = {16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40,
        57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    // libjpeg's own error exit ends the process: jump back instead (nothing here needs unwinding).
    struct Errors : jpeg_error_mgr {
        std::jmp_buf back;
    };
    static jpeg_decompress_struct info;
    static Errors err;
    info = {};
    info.err = jpeg_std_error(&err);
    err.error_exit = [](j_common_ptr c) { std::longjmp(static_cast<Errors*>(c->err)->back, 1); };
    err.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&info);
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&info);
        return -1;
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !info.quant_tbl_ptrs[0]) {
        jpeg_destroy_decompress(&info);
        return -1;
    }
    double scale = 0;
    for (int i = 0; i < 64; ++i)
        scale += 100.0 * info.quant_tbl_ptrs[0]->quantval[i] / standard[i];
    jpeg_destroy_decompress(&info);
    scale /= 64;
    return int(std::lround(scale <= 100 ? (200 - scale) / 2 : 5000 / scale));
}
