#pragma once
// Reading back the PDF files that printing tests make, with poppler's tools (poppler-utils):
// a page rendered to pixels, the document's title, the sizes of the pictures it embeds; and
// the box of a rendered page's ink.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>

// True when the tools are there; outside CI a test without them skips.
inline bool PopplerAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

inline bool InCI()
{
    const char* ci = std::getenv("CI");
    return ci && QString::fromUtf8(ci) == QStringLiteral("true");
}

// Runs a tool and returns its standard output ("" when it fails).
inline QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page at dpi dots per inch (a null image when it cannot be rendered).
inline QImage RenderPdfPage(const QString& pdf, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline int PdfPageCount(const QString& pdf)
{
    for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {pdf}).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The document's title, without the parentheses some writers leave around it.
inline QString PdfTitle(const QString& pdf)
{
    for (const QString& line : RunTool(QStringLiteral("pdfinfo"), {pdf}).split(u'\n')) {
        if (!line.startsWith(QStringLiteral("Title:")))
            continue;
        QString t = line.mid(6).trimmed();
        if (t.startsWith(u'(') && t.endsWith(u')'))
            t = t.mid(1, t.size() - 2);
        return t;
    }
    return {};
}

// Width and height of every picture the document embeds, in pixels.
inline QList<QSize> PdfImageSizes(const QString& pdf)
{
    QList<QSize> sizes;
    bool table = false;
    for (const QString& line : RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n')) {
        if (line.startsWith(QStringLiteral("----"))) {
            table = true;
            continue;
        }
        const QStringList cols = line.simplified().split(u' ');
        if (table && cols.size() > 4)
            sizes.append(QSize(cols[3].toInt(), cols[4].toInt()));
    }
    return sizes;
}

// The smallest rectangle holding every pixel that is not (nearly) white.
inline QRect InkBox(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = row[x];
            if (qRed(c) < 230 || qGreen(c) < 230 || qBlue(c) < 230)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// True when r and expected differ by at most tolerance pixels on every edge.
inline bool NearRect(const QRect& r, const QRect& expected, int tolerance)
{
    return std::abs(r.left() - expected.left()) <= tolerance && std::abs(r.top() - expected.top()) <= tolerance
        && std::abs(r.right() - expected.right()) <= tolerance && std::abs(r.bottom() - expected.bottom()) <= tolerance;
}
