#include "GoodBye.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainterPath>
#include <QRegion>
#include <QThread>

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
    QFont f(QStringLiteral("Arial Black"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(37);
    f.setBold(true);
    lblGB->setFont(f);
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

void TGBForm::ShowGoodbye(const QWidget* owner, int milliseconds)
{
    TGBForm gb;
    if (owner) {
        const QRect f = owner->frameGeometry();
        gb.move(f.center() - QPoint(gb.width() / 2, gb.height() / 2));
    }
    gb.show();
    QElapsedTimer t;
    t.start();
    // Until it is on the screen and painted, then for the rest of its time; the user's input
    // waits, as the program is closing.
    bool painted = false;
    while (t.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        if (!painted && gb.isVisible()) {
            gb.FormActivate();
            painted = true;
        }
        QThread::msleep(10);
    }
}
