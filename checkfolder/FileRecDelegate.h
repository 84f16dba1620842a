#pragma once
// TFileRecDelegate: paints a file list row's state picture (its check box) in the first 16
// pixels of the name cell, then the icon and name beside it as usual. TVelCheckFiles hit-tests
// the same 16 pixels.
//
// GUI thread only.

#include <QStyledItemDelegate>

class TVelCheckFiles;

class TFileRecDelegate : public QStyledItemDelegate {
public:
    static constexpr int kStateWidth = 16;

    explicit TFileRecDelegate(TVelCheckFiles* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TVelCheckFiles* FList;
};
