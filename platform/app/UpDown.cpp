/*
 * Two auto-repeating arrow buttons are stacked to fill the widget, and each click calls Step with
 * +1 or -1. Step reads the associated edit box, clamps the result and writes it back through
 * SetPosition.
 */
#include "app/UpDown.h"

#include <QLineEdit>
#include <QToolButton>

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent)
    , FUp(new QToolButton(this))
    , FDown(new QToolButton(this))
{
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    FUp->setObjectName(QStringLiteral("btnUpDownUp"));
    FDown->setObjectName(QStringLiteral("btnUpDownDown"));
    FUp->setAccessibleName(QStringLiteral("More"));
    FDown->setAccessibleName(QStringLiteral("Less"));
    FUp->setAutoRepeat(true);
    FDown->setAutoRepeat(true);
    // The buttons never take focus, so clicking them leaves the caret in the edit box.
    FUp->setFocusPolicy(Qt::NoFocus);
    FDown->setFocusPolicy(Qt::NoFocus);
    connect(FUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetAssociate(QLineEdit* edit)
{
    FAssociate = edit;
}

void TUpDown::SetRange(int min, int max)
{
    FMin = min;
    // If max is below min, the range collapses to min alone; the position moves into the range,
    // but the box is not rewritten.
    FMax = std::max(min, max);
    FPosition = std::clamp(FPosition, FMin, FMax);
}

void TUpDown::SetPosition(int value)
{
    FPosition = std::clamp(value, FMin, FMax);
    if (FAssociate)
        FAssociate->setText(QString::number(FPosition));
}

void TUpDown::Step(int delta)
{
    int from = FPosition;
    if (FAssociate) {
        bool ok = false;
        // Text that is not a whole number, such as "12a", makes the step start from Position.
        const int typed = FAssociate->text().trimmed().toInt(&ok);
        if (ok)
            from = typed;
    }
    // Adding in 64 bits keeps a typed 2147483647 plus 1 from overflowing; with range 0..100 it
    // clamps to 100.
    const long long next = static_cast<long long>(from) + delta;
    SetPosition(static_cast<int>(std::clamp<long long>(next, FMin, FMax)));
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    const int h = height() / 2;
    FUp->setGeometry(0, 0, width(), h);
    FDown->setGeometry(0, h, width(), height() - h);
}
