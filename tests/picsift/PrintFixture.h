#pragma once
// Pictures and printers for printing tests: a picture whose left half is red and right half
// blue (so a page shows which way it was turned), and printers that write PDF files of known
// paper, edge and resolution, installed as the global printer object while the test runs.

#include "PrintMath.h"
#include "Sandbox.h"
#include "pictures/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <ostream>
#include <stdexcept>

inline void PrintTo(const TPrintRect& r, std::ostream* os)
{
    *os << '(' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}

inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << 'x' << s.height();
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
}

inline QString MakeSplitPicture(const Sandbox& box, const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, QColor(220, 0, 0));
    p.fillRect(w / 2, 0, w - w / 2, h, QColor(0, 0, 220));
    p.end();
    const QString path = box.file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool jpeg = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
    if (!img.save(path, jpeg ? "JPG" : "BMP", jpeg ? 95 : -1))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

inline bool Reddish(QRgb c)
{
    return qRed(c) > 150 && qBlue(c) < 100;
}

inline bool Bluish(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 100;
}

// 6 x 8 inch paper with a one-inch edge all round: the printable area is 4 x 6 inches.
inline TPdfFilePrinter PdfPrinter(const QString& name, const QString& file, int dpi = 100)
{
    TPdfFilePrinter p;
    p.Name = name;
    p.FileName = file;
    p.Resolution = dpi;
    p.PageSize = QPageSize(QSizeF(6, 8), QPageSize::Inch, QStringLiteral("Test paper"));
    p.Margins = QMarginsF(25.4, 25.4, 25.4, 25.4);
    return p;
}

// Installs a printer object over the given PDF-file printers as the global one while alive.
class PdfPrinters {
public:
    explicit PdfPrinters(QList<TPdfFilePrinter> printers)
        : printer(std::move(printers))
        , FBefore(SetPrinter(&printer))
    {
    }
    ~PdfPrinters() { SetPrinter(FBefore); }
    PdfPrinters(const PdfPrinters&) = delete;
    PdfPrinters& operator=(const PdfPrinters&) = delete;

    TPrinter printer;

private:
    TPrinter* FBefore;
};
