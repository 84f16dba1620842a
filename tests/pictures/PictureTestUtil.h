#pragma once
// Small pictures made by the tests themselves, and ways to compare pixels.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

// A picture with smooth gradients and a few hard edges: every codec path has something to do.
inline QImage MakeTestImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(
                255 * x / std::max(1, width - 1), 255 * y / std::max(1, height - 1), (x / 16 + y / 16) % 2 ? 200 : 40);
    }
    return image;
}

// Mean absolute difference per channel of two pictures of the same size.
inline double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 1e9;
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            sum += std::abs(qRed(p[c]) - qRed(q[c])) + std::abs(qGreen(p[c]) - qGreen(q[c]))
                + std::abs(qBlue(p[c]) - qBlue(q[c]));
    }
    return sum / (3.0 * x.width() * x.height());
}
