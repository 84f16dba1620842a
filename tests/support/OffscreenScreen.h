#pragma once
// One screen of a chosen size for the offscreen platform, and a scale factor, so a test binary
// sees the screen a user has (1366 x 768; 1920 x 1080 at 150 %). Both must be set before the
// application starts: call UseOffscreenScreen from a namespace-scope initializer.

#include <QByteArray>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTemporaryFile>

#include <string>

// width and height in device pixels; scale as QT_SCALE_FACTOR takes it ("1.5"), or nullptr.
inline bool UseOffscreenScreen(int width, int height, const char* scale = nullptr)
{
    static QTemporaryFile config(QStringLiteral("suite-screen-XXXXXX.json"));
    if (!config.open())
        return false;
    config.write(QByteArrayLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": )")
        + QByteArray::number(width) + QByteArrayLiteral(R"(, "height": )") + QByteArray::number(height)
        + QByteArrayLiteral(R"(, "logicalDpi": 96, "logicalBaseDpi": 96}]})"));
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    if (scale)
        qputenv("QT_SCALE_FACTOR", scale);
    return true;
}

// The screen's area for windows, once the application runs.
inline QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A place for a failure message.
inline std::string Place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}
