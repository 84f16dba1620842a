#pragma once
// TImage: the image control, a widget that shows a TPicture.
//
// Drawing: the picture's natural size, or the control's size when
// Stretch is on (proportions ignored); placed at the top-left corner, or centred when Center is
// on (offset (control - picture) div 2, so a larger picture is cut evenly on both sides).
// AutoSize makes the control the picture's natural size whenever the picture changes. Align
// alClient makes the control fill its parent and follow its size.
//
// A picture that holds only a display copy (TPicture::AssignThumbnail) is drawn from the copy
// into the same rectangle, so Picture().Width() and Height() stay the natural size. Sizes and
// places are logical pixels; a picture drawn smaller than it is goes to the screen's device
// pixels (a display copy is decoded for devicePixelRatio times the size shown), and that scaled
// drawing is cached until the picture or the rectangle changes.
//
// The control takes the keyboard focus only where its owner gives it a focus policy; it then shows
// a focus frame, Return or Enter raise activated(), and the Menu key or Shift+F10 raise
// menuRequested(). Screen readers see it as a graphic named by its accessible name and described
// by its hint, with a press action (activated) and a show-menu action (menuRequested).
//
// Threads: GUI thread only.

#include "pictures/Graphics.h"
#include "pictures/Picture.h"

#include <QImage>
#include <QWidget>

enum class TAlign { alNone, alClient };

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }

    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    // Cells that draw while they decode; kept for the designer's settings, since a picture here
    // is drawn once it is decoded.
    bool IncrementalDisplay() const { return FIncrementalDisplay; }
    void SetIncrementalDisplay(bool value) { FIncrementalDisplay = value; }

    // The hint is the control's tooltip while ShowHint is on (the default).
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);

    // Place and size inside the parent, by the names the windows' stored forms use.
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int value) { move(value, y()); }
    void SetTop(int value) { move(x(), value); }
    void SetWidth(int value) { resize(value, height()); }
    void SetHeight(int value) { resize(width(), value); }

    // The rectangle the picture is drawn into, in the control's coordinates.
    QRect DestRect() const;

    QSize sizeHint() const override;

    // Whether anything answers activated() / menuRequested(): the actions a screen reader is
    // offered.
    bool Activatable() const;
    bool HasMenu() const;

signals:
    // A left-button click (press and release on the control). The second click of a double
    // click raises doubleClicked instead.
    void clicked();
    void doubleClicked();
    // A context-menu request at pos (control coordinates). While anything is connected the
    // request counts as handled and goes no further.
    void contextPopup(const QPoint& pos);
    // The picture's progress stages while it decodes for display.
    void progress(TProgressStage stage, int percentDone);
    // Return or Enter while the control has the focus, or an assistive technology's press.
    void activated();
    // The Menu key or Shift+F10 while the control has the focus, or an assistive technology's
    // show-menu action: a menu asked for without the pointer, so it belongs at the control.
    // While anything is connected, a context-menu request from the keyboard comes here instead
    // of contextPopup.
    void menuRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DrawPicture(QPainter& painter);
    void PictureChanged();
    void ApplyAutoSize();
    void FollowParent();
    void WatchParent();

    TPicture FPicture;
    bool FCenter = false;
    bool FStretch = false;
    bool FAutoSize = false;
    TAlign FAlign = TAlign::alNone;
    bool FIncrementalDisplay = false;
    QString FHint;
    bool FShowHint = true;
    bool FPressed = false;
    // The platform sent the Menu key's context-menu request ahead of the key itself, which then
    // asks for nothing more.
    bool FMenuKeyServed = false;
    QWidget* FWatchedParent = nullptr;
    QImage FScaled; // the display copy scaled to the last drawn rectangle, in device pixels
};
