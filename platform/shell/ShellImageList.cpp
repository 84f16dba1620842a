/*
 * Keeps the system image list: a table mapping icon keys to stable indices, filled on demand under
 * a mutex so any thread may ask for an index, and a cache of icons that only the GUI thread builds
 * and reads. Icon and OverlayIcon give a null icon off the GUI thread. MakeIcon turns a key into
 * an icon from the current theme, falling back to QFileIconProvider's standard icons, and the
 * overlays fall back to emblems painted here.
 */
#include "shell/ShellImageList.h"

#include "shell/ShellConstants.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QThread>

namespace {

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object no thread counts as the GUI thread.
    return app && QThread::currentThread() == app->thread();
}

QIcon Themed(const QString& name, const QIcon& fallback)
{
    const QIcon icon = QIcon::fromTheme(name);
    // The fallback is used only when the theme has no icon of that name.
    return icon.isNull() ? fallback : icon;
}

// Without an icon theme (a bare window manager, the tests' offscreen platform) the emblems are
// drawn here, in the corner where an overlay sits.
QIcon DrawnLinkOverlay()
{
    // A transparent square of the list's icon size, with a small white box and a curved arrow
    // drawn near its lower-left corner.
    QPixmap pixmap(TSystemImageList::kIconSize, TSystemImageList::kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 8.5, 7, 7));
    QPainterPath arrow;
    arrow.moveTo(2, 14);
    arrow.quadTo(2, 11, 5.5, 11);
    p.drawPath(arrow);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(4.5, 9), QPointF(7, 11), QPointF(4.5, 13)}));
    return QIcon(pixmap);
}

QIcon DrawnShareOverlay()
{
    // A transparent square with a small blue disc drawn near its lower-left corner.
    QPixmap pixmap(TSystemImageList::kIconSize, TSystemImageList::kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x4a, 0x87), 1.5));
    p.setBrush(QColor(0x72, 0x9f, 0xcf));
    p.drawEllipse(QRectF(1, 9, 6, 6));
    return QIcon(pixmap);
}

} // namespace

int TSystemImageList::IndexOf(const QString& key)
{
    // The lock covers both the lookup and the insert, so two threads asking for the same new key
    // get one index.
    std::lock_guard lock(FMutex);
    const auto found = FIndexOfKey.constFind(key);
    if (found != FIndexOfKey.cend())
        return *found;
    // Indices follow the order of first request and keys are never removed, so an index stays
    // valid: the first key is 0, a second new key 1, and asking for the first again gives 0.
    const int index = static_cast<int>(FKeys.size());
    FKeys.append(key);
    FIndexOfKey.insert(key, index);
    return index;
}

int TSystemImageList::Count() const
{
    std::lock_guard lock(FMutex);
    return static_cast<int>(FKeys.size());
}

QString TSystemImageList::Key(int index) const
{
    std::lock_guard lock(FMutex);
    // An index out of range gives an empty key, which Icon treats as no icon.
    return index >= 0 && index < FKeys.size() ? FKeys.at(index) : QString();
}

QIcon TSystemImageList::Icon(int index)
{
    if (!OnGuiThread())
        return {};
    const QString key = Key(index);
    if (key.isEmpty())
        return {};
    // Only the GUI thread touches FIcons, so no lock is held while icons are made.
    if (FIcons.size() <= index)
        FIcons.resize(index + 1);
    // New slots from resize are null icons, so each icon is made once, on first use.
    if (FIcons.at(index).isNull())
        FIcons[index] = MakeIcon(key);
    return FIcons.at(index);
}

QIcon TSystemImageList::OverlayIcon(int overlay)
{
    if (!OnGuiThread())
        return {};
    if (overlay == SHELL_OVERLAY_LINK) {
        // Each overlay is built once and then served from its field.
        if (FLinkOverlay.isNull())
            FLinkOverlay = Themed(QStringLiteral("emblem-symbolic-link"), DrawnLinkOverlay());
        return FLinkOverlay;
    }
    if (overlay == SHELL_OVERLAY_SHARE) {
        if (FShareOverlay.isNull())
            FShareOverlay = Themed(QStringLiteral("emblem-shared"), DrawnShareOverlay());
        return FShareOverlay;
    }
    // Any other overlay number gives a null icon.
    return {};
}

QIcon TSystemImageList::MakeIcon(const QString& key) const
{
    const QFileIconProvider provider;
    // The plain folder icon is the fallback for every folder-like key.
    const QIcon folder = Themed(QStringLiteral("folder"), provider.icon(QAbstractFileIconProvider::Folder));
    if (key == u"folder")
        return folder;
    if (key == u"folder-open")
        return Themed(QStringLiteral("folder-open"), folder);
    if (key == u"documents")
        return Themed(QStringLiteral("folder-documents"), folder);
    if (key == u"home")
        return Themed(QStringLiteral("user-home"), folder);
    if (key == u"desktop")
        return Themed(QStringLiteral("user-desktop"), provider.icon(QAbstractFileIconProvider::Desktop));
    if (key == u"computer")
        return Themed(QStringLiteral("computer"), provider.icon(QAbstractFileIconProvider::Computer));
    if (key == u"network")
        return Themed(QStringLiteral("network-workgroup"), provider.icon(QAbstractFileIconProvider::Network));
    if (key == u"drive")
        return Themed(QStringLiteral("drive-harddisk"), provider.icon(QAbstractFileIconProvider::Drive));
    if (key == u"network-volume")
        return Themed(QStringLiteral("folder-remote"), provider.icon(QAbstractFileIconProvider::Network));
    const QIcon file = provider.icon(QAbstractFileIconProvider::File);
    // "mime:image/jpeg" gives "image/jpeg" after mid(5); the type's own icon name is tried, then
    // its generic one, then the plain file icon.
    if (key.startsWith(u"mime:")) {
        const QMimeType type = QMimeDatabase().mimeTypeForName(key.mid(5));
        if (type.isValid())
            return Themed(type.iconName(), Themed(type.genericIconName(), file));
    }
    // Any key not matched above, or an unknown MIME type, gets the plain file icon.
    return file;
}

TSystemImageList& SystemImageList()
{
    // One list for the whole process, built on first use.
    static TSystemImageList list;
    return list;
}
