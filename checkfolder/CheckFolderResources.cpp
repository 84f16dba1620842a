#include "CheckFolderResources.h"

#include <QImageReader>

// Resources of a static library are registered by hand, once, before the first look-up.
static void InitCheckFolderResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(checkfolder);
        return true;
    }();
    (void)done;
}

QPixmap LoadResourceBitmap(const QString& name)
{
    InitCheckFolderResources();
    return QPixmap(QStringLiteral(":/checkfolder/") + name, "XPM");
}

QCursor LoadResourceCursor(const QString& name, QPoint hotSpot)
{
    const QPixmap picture = LoadResourceBitmap(name);
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}
