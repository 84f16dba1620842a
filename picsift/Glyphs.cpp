/*
 * Draws picsift's button symbols as vector paths in a 24 x 24 design box and wraps them in an icon
 * engine, so Qt can ask for any size and pixel ratio. GlyphIcon gives QIcon a new engine. The
 * engine centres the largest square that fits the requested rect, scales it to 24 units and calls
 * drawGlyph. Pixmap requests paint the same way into a transparent pixmap. Colours are read from
 * the application palette at every paint, so a theme change reaches the next paint.
 */
#include "Glyphs.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace {

const QColor kLensInk(0x2b, 0x4c, 0x7e); // deep blue: the emblem keeps its own colours
const QColor kAccent(0xc0, 0x00, 0x20); // the program's red

// Draws glyph into a 24 x 24 design box (the painter is scaled to the real size). The symbols
// take the button text colour of the application's palette, so they read on a dark theme as
// on a light one; the emblem and the logo are pictures of their own, drawn on white.
void drawGlyph(QPainter& p, TGlyph glyph, bool enabled)
{
    const QPalette palette = QGuiApplication::palette();
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    QColor ink = palette.color(group, QPalette::ButtonText);
    // When disabled, the red accent falls back to the ink colour, so the whole symbol greys out
    // together.
    const QColor accent = enabled ? kAccent : ink;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Each triangle is 8 units wide and runs from y 5 to y 19; it points to x + 8 when right is
    // set and to x otherwise.
    auto triangle = [&](qreal x, bool right) {
        QPainterPath path;
        if (right) {
            path.moveTo(x, 5);
            path.lineTo(x + 8, 12);
            path.lineTo(x, 19);
        } else {
            path.moveTo(x + 8, 5);
            path.lineTo(x, 12);
            path.lineTo(x + 8, 19);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (glyph) {
    case TGlyph::First:
        // The bar covers 4 to 6.5, and the two overlapping left triangles cover 7.5 to 15.5 and
        // 13.5 to 21.5.
        p.drawRoundedRect(QRectF(4, 5, 2.5, 14), 1, 1);
        triangle(7.5, false);
        triangle(13.5, false);
        break;
    case TGlyph::Previous: triangle(8, false); break;
    case TGlyph::Next: triangle(8, true); break;
    case TGlyph::Last:
        // These positions mirror First about the box's centre: the triangle at 7.5 to 15.5 maps to
        // 8.5 to 16.5, and the bar at 4 to 6.5 maps to 17.5 to 20.
        triangle(2.5, true);
        triangle(8.5, true);
        p.drawRoundedRect(QRectF(17.5, 5, 2.5, 14), 1, 1);
        break;
    case TGlyph::Help: {
        p.drawEllipse(QRectF(2, 2, 20, 20));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        // The "?" is drawn in the button background colour, so it shows as a hole in the ink disc.
        p.setPen(palette.color(group, QPalette::Button)); // cut out of the disc
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case TGlyph::SlideShow: {
        p.setPen(QPen(ink, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.5, 4.5, 19, 15), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        QPainterPath play;
        play.moveTo(9.5, 8);
        play.lineTo(16, 12);
        play.lineTo(9.5, 16);
        play.closeSubpath();
        p.drawPath(play);
        break;
    }
    case TGlyph::Search:
        p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3.5, 3.5, 11, 11));
        p.drawLine(QPointF(13.5, 13.5), QPointF(20, 20));
        break;
    case TGlyph::Go:
    case TGlyph::Logo: {
        // A lens: a ring with a coloured iris and a highlight.
        ink = enabled ? kLensInk : palette.color(QPalette::Disabled, QPalette::ButtonText);
        p.setBrush(ink);
        p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5, 5, 14, 14));
        p.setBrush(accent);
        p.drawEllipse(QRectF(7.5, 7.5, 9, 9));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QRectF(9, 9, 3, 3));
        break;
    }
    }
}

class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(TGlyph glyph)
        : FGlyph(glyph)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        const qreal side = std::min(rect.width(), rect.height());
        // For a 32 x 24 rect, side is 24, so the box shifts right by 4 and is scaled by 1; for 48
        // x 48, the scale is 2.
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 24.0, side / 24.0);
        drawGlyph(*painter, FGlyph, mode != QIcon::Disabled);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // For size 24 x 24 at scale 2, this makes a 48 x 48 pixmap with ratio 2, and painting in
        // the 24 x 24 logical rect fills it.
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // The glyph is the engine's only state, so a clone needs nothing else.
    QIconEngine* clone() const override { return new GlyphEngine(FGlyph); }
    QString key() const override { return QStringLiteral("picsift-glyph"); }

private:
    TGlyph FGlyph;
};

} // namespace

QIcon GlyphIcon(TGlyph glyph)
{
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new GlyphEngine(glyph));
}
