#pragma once
// Qt's image readers, as the bitmap and icon classes use them. Thread-safe.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Decodes data with Qt's reader for format ("bmp", "ico"); a null image on failure, with
// Qt's reason in *reason. Qt's reader refuses to allocate more than MaxPictureBytes.
QImage ReadQtImage(const QByteArray& data, const char* format, QString* reason);
