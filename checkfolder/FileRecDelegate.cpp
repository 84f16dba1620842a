/*
 * Paints the first column of a check-box list in two parts: the row's state picture, taken from
 * Qt::UserRole, in a kStateWidth strip at the left, then the usual icon and text in the rest of
 * the cell. sizeHint widens that column by the same strip.
 */
#include "FileRecDelegate.h"

#include "VelCheckFiles12.h"

#include <QPainter>

TFileRecDelegate::TFileRecDelegate(TVelCheckFiles* list)
    : QStyledItemDelegate(list)
    , FList(list)
{
}

void TFileRecDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0 || !FList->CheckBoxes()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // An invalid state draws no picture, but the strip stays reserved.
    const QVariant state = index.data(Qt::UserRole);
    const QRect box(option.rect.left(), option.rect.top(), kStateWidth, option.rect.height());
    if (state.isValid()) {
        const QPixmap picture = FList->StatePicture(state.toInt());
        if (!picture.isNull())
            painter->drawPixmap(box.left(), box.top() + (box.height() - picture.height()) / 2, picture);
    }
    // The icon and name start past the strip, never under the picture.
    QStyleOptionViewItem rest(option);
    rest.rect.setLeft(option.rect.left() + kStateWidth);
    QStyledItemDelegate::paint(painter, rest, index);
}

QSize TFileRecDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() == 0 && FList->CheckBoxes())
        size.rwidth() += kStateWidth;
    // Every column's rows are at least kStateWidth + 2 = 18 pixels high.
    size.setHeight(std::max(size.height(), kStateWidth + 2));
    return size;
}
