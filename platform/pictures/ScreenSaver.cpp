/*
 * Stops the screen from blanking while the object exists. The constructor asks the session bus
 * screen-saver service to inhibit and keeps the cookie it returns. The destructor hands that
 * cookie back. Without the service or a valid reply the cookie stays 0, and both ends do nothing.
 */
#include "pictures/ScreenSaver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace {

const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";
const char* const kInterface = "org.freedesktop.ScreenSaver";

bool serviceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Checks the bus and the service first, so no call is made to a service that is not
    // registered.
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value();
}

} // namespace

TScreenSaverInhibitor::TScreenSaverInhibitor(const QString& reason)
{
    if (!serviceAvailable())
        return;
    QDBusInterface iface(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
        QDBusConnection::sessionBus());
    iface.setTimeout(1000); // never hold the window up for a desktop that does not answer
    const QDBusReply<uint> reply = iface.call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(), reason);
    // An invalid reply, such as a timeout, leaves FCookie at 0, so Active() is false and the
    // destructor makes no call.
    if (reply.isValid())
        FCookie = reply.value();
}

TScreenSaverInhibitor::~TScreenSaverInhibitor()
{
    if (FCookie == 0)
        return;
    QDBusInterface iface(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
        QDBusConnection::sessionBus());
    iface.setTimeout(1000);
    // NoBlock keeps destruction from waiting on the desktop's answer.
    iface.call(QDBus::NoBlock, QStringLiteral("UnInhibit"), FCookie);
}
