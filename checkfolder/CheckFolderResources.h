#pragma once
// The program resources of the checkable folder components: bitmaps and cursors by resource
// name (TV_STATUS1..5, TV_PENCIL), compiled into the checkfolder library.

#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QString>

// The bitmap of a resource name; a null pixmap for an unknown name.
QPixmap LoadResourceBitmap(const QString& name);
// The cursor of a resource name with its hot spot (the pointer's tip); the arrow for an unknown
// name.
QCursor LoadResourceCursor(const QString& name, QPoint hotSpot);
