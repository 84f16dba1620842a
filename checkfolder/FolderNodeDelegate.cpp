/*
 * Draws and measures a folder node's cell from the three rectangles that Layout returns, so paint,
 * sizeHint and updateEditorGeometry place the state picture, icon and caption identically. The
 * state picture appears only when ShowsState accepts the node's StateRole value. The icon, open
 * icon and overlay are taken from the system image list by the indices the model supplies.
 */
#include "FolderNodeDelegate.h"
#include "CheckStates.h"

#include "TreeNodes.h"
#include "shell/ShellConstants.h"
#include "shell/ShellImageList.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

TFolderNodeDelegate::TFolderNodeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

TFolderNodeDelegate::TLayout TFolderNodeDelegate::Layout(const QRect& cell, bool hasStatePicture, int textWidth)
{
    TLayout l;
    // Pictures are centred vertically, rounding down: a cell 21 high puts them 2 pixels below its
    // top.
    const int top = cell.top() + (cell.height() - kPictureSize) / 2;
    int x = cell.left();
    if (hasStatePicture) {
        l.state = QRect(x, top, kPictureSize, kPictureSize);
        x += kPictureSize;
    }
    l.icon = QRect(x, top, kPictureSize, kPictureSize);
    x += kPictureSize + kLabelGap;
    // Example: with a state picture and text 50 wide, the label starts 35 pixels in (16 + 16 + 3)
    // and is 54 wide.
    l.label = QRect(x, cell.top(), textWidth + 2 * kLabelPadding, cell.height());
    return l;
}

bool TFolderNodeDelegate::ShowsState(int state) const
{
    // Only states from csUnchecked up to the last picture index pass. This keeps
    // FStateImages->at(state) in paint in range, since Layout gives a non-empty state rectangle
    // only when this returns true.
    return FStateImages && state >= csUnchecked && state < FStateImages->size();
}

void TFolderNodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int state = index.data(TTreeNodes::StateRole).toInt();
    const TLayout l = Layout(opt.rect, ShowsState(state), opt.fontMetrics.horizontalAdvance(opt.text));
    painter->save();
    if (!l.state.isEmpty())
        painter->drawPixmap(l.state, FStateImages->at(state));

    const bool selected = opt.state & QStyle::State_Selected;
    int image = index.data(TTreeNodes::ImageIndexRole).toInt();
    const int open = index.data(TTreeNodes::SelectedIndexRole).toInt();
    // The open icon replaces the normal one only while the node is selected and the model gives a
    // non-negative index.
    if (selected && open >= 0)
        image = open;
    if (image >= 0)
        SystemImageList().Icon(image).paint(painter, l.icon);
    const int overlay = index.data(TTreeNodes::OverlayIndexRole).toInt();
    // A negative overlay index draws no overlay.
    if (overlay >= 0) // overlay 0 is the shell's first overlay image
        SystemImageList().OverlayIcon(overlay + 1).paint(painter, l.icon);

    // The current node carries the focus state while the view has the focus.
    const bool hasFocus = opt.state & QStyle::State_HasFocus;
    // With FHideSelection off, a selected node stays highlighted even when the view has no focus.
    const bool highlight = selected && (!FHideSelection || hasFocus);
    QPalette::ColorGroup group = (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    if (highlight) {
        painter->fillRect(l.label, opt.palette.brush(group, QPalette::Highlight));
        painter->setPen(opt.palette.color(group, QPalette::HighlightedText));
    } else {
        painter->setPen(opt.palette.color(group, QPalette::Text));
    }
    painter->setFont(opt.font);
    // The text is inset by kLabelPadding on each side, so the highlight reaches that far past it.
    painter->drawText(l.label.adjusted(kLabelPadding, 0, -kLabelPadding, 0),
        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, opt.text);
    if (selected && hasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(opt.widget);
        focus.rect = l.label;
        // The focus frame surrounds the whole label and is given the highlight as its background
        // colour.
        focus.backgroundColor = opt.palette.color(group, QPalette::Highlight);
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
    painter->restore();
}

QSize TFolderNodeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int state = index.data(TTreeNodes::StateRole).toInt();
    // The cell is measured at the origin, so label.right() + 1 is the full width. Example: label
    // left 35 and width 54 give right 88, a width of 89. The height is at least 18, or the font
    // height plus 2.
    const TLayout l = Layout(QRect(0, 0, 0, 0), ShowsState(state), opt.fontMetrics.horizontalAdvance(opt.text));
    return QSize(l.label.right() + 1, std::max(kPictureSize + 2, opt.fontMetrics.height() + 2));
}

void TFolderNodeDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int state = index.data(TTreeNodes::StateRole).toInt();
    // Only the label's left edge matters here, so the text width is 0. The editor stays at least
    // 60 wide even when the cell ends sooner.
    const TLayout l = Layout(option.rect, ShowsState(state), 0);
    editor->setGeometry(QRect(
        l.label.left(), option.rect.top(), std::max(option.rect.right() - l.label.left(), 60), option.rect.height()));
}
