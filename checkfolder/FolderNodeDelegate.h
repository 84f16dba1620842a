#pragma once
// TFolderNodeDelegate: draws a folder tree's node as the shell's tree control does: the state
// picture of the node's check state, its icon (the open icon while selected) with its overlay,
// and its caption, highlighted only while the node is selected. Layout() is the one place that
// says where each part lies, so hit testing and repainting agree with what is drawn.
//
// GUI thread only.

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStyledItemDelegate>

class TFolderNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 16;
    static constexpr int kLabelGap = 3; // between the icon and the caption
    static constexpr int kLabelPadding = 2; // inside the caption's highlight, left and right

    struct TLayout {
        QRect state; // empty when the node shows no state picture
        QRect icon;
        QRect label;
    };

    explicit TFolderNodeDelegate(QObject* parent = nullptr);

    // The parts of a node's cell. hasStatePicture: the node's state has a picture and state
    // pictures are shown.
    static TLayout Layout(const QRect& cell, bool hasStatePicture, int textWidth);

    // The state pictures, indexed by state (picture N for state N); none: no state pictures.
    void SetStateImages(const QList<QPixmap>* images) { FStateImages = images; }
    // Whether state pictures are shown and state has one.
    bool ShowsState(int state) const;
    // With HideSelection, the selected caption is highlighted only while the view has focus.
    void SetHideSelection(bool value) { FHideSelection = value; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Checks change only through the tree's own click handling, never through the delegate.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false;
    }

private:
    const QList<QPixmap>* FStateImages = nullptr;
    bool FHideSelection = true;
};
