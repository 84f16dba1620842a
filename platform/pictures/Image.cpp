#include "pictures/Image.h"

#include "pictures/ImageAccessible.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <utility>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    // Before anything is announced to a screen reader: the first announcement fixes the
    // interface it sees.
    InstallImageAccessibility();
    FPicture.OnChange = [this] { PictureChanged(); };
    FPicture.OnProgress = [this](TProgressStage stage, int percent) { emit progress(stage, percent); };
    WatchParent();
}

TImage::~TImage()
{
    // The picture outlives nothing of ours, but its handlers point at this widget.
    FPicture.OnChange = nullptr;
    FPicture.OnProgress = nullptr;
}

void TImage::SetCenter(bool value)
{
    if (FCenter != value) {
        FCenter = value;
        update();
    }
}

void TImage::SetStretch(bool value)
{
    if (FStretch != value) {
        FStretch = value;
        FScaled = QImage();
        update();
    }
}

void TImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    ApplyAutoSize();
}

void TImage::SetAlign(TAlign value)
{
    FAlign = value;
    FollowParent();
    ApplyAutoSize();
}

void TImage::SetHint(const QString& hint)
{
    FHint = hint;
    setToolTip(FShowHint ? FHint : QString());
    // Screen readers read the hint as the control's description.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TImage::SetShowHint(bool value)
{
    FShowHint = value;
    setToolTip(FShowHint ? FHint : QString());
}

QRect TImage::DestRect() const
{
    int w = FPicture.Width();
    int h = FPicture.Height();
    if (FStretch) {
        w = width();
        h = height();
    }
    QRect r(0, 0, w, h);
    if (FCenter)
        r.translate((width() - w) / 2, (height() - h) / 2); // truncating: an odd pixel goes right and down
    return r;
}

QSize TImage::sizeHint() const
{
    if (!FPicture.Empty())
        return QSize(FPicture.Width(), FPicture.Height());
    return QWidget::sizeHint();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPicture(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TImage::DrawPicture(QPainter& painter)
{
    if (FPicture.Empty())
        return;
    const QRect dest = DestRect();
    if (dest.isEmpty())
        return;
    QImage source;
    try {
        source = FPicture.DisplayImage();
    } catch (const std::exception&) {
        return; // a picture that cannot decode draws nothing; loading reported it
    }
    if (source.isNull())
        return;
    painter.save();
    const auto restore = qScopeGuard([&painter] { painter.restore(); });
    if (source.size() == dest.size()) {
        painter.drawImage(dest.topLeft(), source); // natural size: one pixel a logical pixel
        return;
    }
    // Scaled pictures are drawn at the screen's own pixels: a display copy decoded for a
    // high-density screen keeps its detail instead of being halved and then doubled.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(dest.size()) * ratio).toSize();
    if (source.width() > device.width() && source.height() > device.height()) {
        if (FScaled.size() != device || FScaled.devicePixelRatio() != ratio) {
            FScaled = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            FScaled.setDevicePixelRatio(ratio);
        }
        painter.drawImage(dest.topLeft(), FScaled);
        return;
    }
    // Enlarged (or the copy is already the size on screen): drawn through the painter, which
    // computes only the pixels inside the area being painted, however large the picture is.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(dest), source);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    QWidget::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = FPressed && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        FPressed = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not a press: the release that follows a double click is no click of its own.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TImage::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard
        && isSignalConnected(QMetaMethod::fromSignal(&TImage::menuRequested))) {
        event->accept();
        FMenuKeyServed = true;
        emit menuRequested();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TImage::contextPopup))) {
        event->accept();
        emit contextPopup(event->pos());
    } else {
        event->ignore();
    }
}

bool TImage::Activatable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::activated));
}

bool TImage::HasMenu() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::menuRequested));
}

void TImage::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey
        = event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (event->key() != Qt::Key_Menu)
        FMenuKeyServed = false;
    // Keys nothing answers go on to the parent, as for any control.
    const bool activation = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (activation && Activatable()) {
        event->accept();
        if (!event->isAutoRepeat())
            emit activated();
    } else if (menuKey && HasMenu()) {
        event->accept();
        if (!std::exchange(FMenuKeyServed, false) && !event->isAutoRepeat())
            emit menuRequested();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TImage::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void TImage::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

bool TImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWatchedParent && event->type() == QEvent::Resize)
        FollowParent();
    return QWidget::eventFilter(watched, event);
}

bool TImage::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        WatchParent();
        FollowParent();
    } else if (event->type() == QEvent::Resize) {
        FScaled = QImage();
    }
    return QWidget::event(event);
}

void TImage::PictureChanged()
{
    FScaled = QImage();
    ApplyAutoSize();
    update();
}

void TImage::ApplyAutoSize()
{
    if (FAutoSize && FAlign == TAlign::alNone && FPicture.Width() > 0 && FPicture.Height() > 0)
        resize(FPicture.Width(), FPicture.Height());
}

void TImage::FollowParent()
{
    if (FAlign == TAlign::alClient && parentWidget())
        setGeometry(parentWidget()->rect());
}

void TImage::WatchParent()
{
    if (FWatchedParent)
        FWatchedParent->removeEventFilter(this);
    FWatchedParent = parentWidget();
    if (FWatchedParent)
        FWatchedParent->installEventFilter(this);
}
