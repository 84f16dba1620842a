/*
 * Supplies what assistive technologies see of a TImage: a graphic whose description falls back to
 * the control's hint, and whose press and show-menu actions are offered only while something is
 * connected to activated() or menuRequested(). Actions are queued onto the event loop rather than
 * emitted inside the request. A factory registered once hands this interface to widgets whose
 * meta-object class is exactly TImage.
 */
#include "pictures/ImageAccessible.h"

#include "pictures/Image.h"

#include <QLatin1StringView>
#include <QPointer>

TImageAccessible::TImageAccessible(TImage* image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

TImage* TImageAccessible::Image() const
{
    // The cast holds because the factory builds this interface only for objects whose class is
    // TImage.
    return static_cast<TImage*>(widget());
}

QString TImageAccessible::text(QAccessible::Text t) const
{
    // The hint, also while hints are not shown as tooltips.
    if (t == QAccessible::Description && Image()->accessibleDescription().isEmpty())
        return Image()->Hint();
    // An accessible description set on the widget wins over the hint.
    return QAccessibleWidget::text(t);
}

QStringList TImageAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (Image()->Activatable())
        names << pressAction();
    if (Image()->HasMenu())
        names << showMenuAction();
    return names;
}

void TImageAccessible::doAction(const QString& actionName)
{
    // The control is the queued call's context object, so a control destroyed before the call runs
    // receives nothing.
    const QPointer<TImage> image(Image());
    if (actionName == pressAction())
        QMetaObject::invokeMethod(
            image, [image] { emit image->activated(); }, Qt::QueuedConnection);
    else if (actionName == showMenuAction())
        QMetaObject::invokeMethod(
            image, [image] { emit image->menuRequested(); }, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList TImageAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return")};
    if (actionName == showMenuAction())
        return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

namespace {

// A TImage itself, by its meta-object's class name: a subclass keeps whatever it is given.
QAccessibleInterface* ImageAccessibleFactory(const QString& className, QObject* object)
{
    if (object && object->isWidgetType() && className == QLatin1StringView(TImage::staticMetaObject.className()))
        return new TImageAccessible(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace

void InstallImageAccessibility()
{
    // A function-local static is initialised once, so the factory is registered a single time
    // however many controls are built.
    static const bool installed = [] {
        QAccessible::installFactory(ImageAccessibleFactory);
        return true;
    }();
    static_cast<void>(installed);
}
