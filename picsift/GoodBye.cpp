#include "GoodBye.h"

#include "Fonts.h"

#include <QLabel>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>

namespace {

// Arial Black as designed: its "Goodbye" at 37 pixels spans about three quarters of the window.
// Of the heaviest sans faces installed, the one whose text fills the most of the room.
QFont GoodbyeFont(const QString& text, int pixelSize, int room)
{
    const QList<QFont> faces = HeaviestSansFonts(pixelSize);
    QFont best = faces.isEmpty() ? ArialFont(pixelSize, true) : faces.first();
    int bestWidth = -1;
    for (const QFont& face : faces) {
        const int w = QFontMetrics(face).horizontalAdvance(text);
        if (w <= room && w > bestWidth) {
            best = face;
            bestWidth = w;
        }
    }
    return best;
}

} // namespace

TGBForm::TGBForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GBForm"));
    setWindowTitle(QStringLiteral("Goodbye"));
    setAccessibleName(QStringLiteral("Goodbye"));
    setFixedSize(240, 79);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 0, 32));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    lblGB = new QLabel(QStringLiteral("Goodbye"), this);
    lblGB->setObjectName(QStringLiteral("lblGB"));
    lblGB->setFont(GoodbyeFont(lblGB->text(), 37, width() - 8));
    lblGB->setAlignment(Qt::AlignCenter);
    lblGB->setAttribute(Qt::WA_TranslucentBackground);
    lblGB->setGeometry(rect());
    FormCreate();
}

void TGBForm::FormCreate()
{
    // No border, no title bar; the window itself is a rounded rectangle.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, 238, 80), 6, 6); // corner ellipses of 12 x 12
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void TGBForm::FormActivate()
{
    lblGB->repaint();
}

TGBForm* TGBForm::ShowGoodbye(const QWidget* owner, int milliseconds)
{
    auto* gb = new TGBForm;
    gb->setAttribute(Qt::WA_DeleteOnClose);
    if (owner) {
        const QRect f = owner->frameGeometry();
        gb->move(f.center() - QPoint(gb->width() / 2, gb->height() / 2));
    }
    gb->show();
    // Painted at once, as the program's end does not wait for the event loop; it stays for its
    // time as the last window open, and the program ends when it closes.
    gb->FormActivate();
    QTimer::singleShot(milliseconds, gb, &QWidget::close);
    return gb;
}
