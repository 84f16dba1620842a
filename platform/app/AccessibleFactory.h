#pragma once
// Gives every widget of class TWidget (by its meta-object's class name, so not its subclasses)
// the accessible interface TInterface, built as TInterface(TWidget*). Installed once per pair,
// however often it is called; call it before the first such widget is shown.

#include <QAccessible>
#include <QLatin1StringView>
#include <QObject>

template <class TWidget, class TInterface> void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (object && object->isWidgetType()
                && className == QLatin1StringView(TWidget::staticMetaObject.className()))
                return new TInterface(static_cast<TWidget*>(object));
            return nullptr;
        });
        return true;
    }();
    static_cast<void>(installed);
}
