/*
 * Maps each TStockIcon kind to a QIcon taken from the application style, the application's window
 * icon or the icon theme. StockIconPixmap renders that icon as a pixmap measuring kStockIconSize
 * on each side.
 */
#include "app/StockIcons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// The system logo: the distribution's own where the icon theme has it, else a drawn one.
QIcon systemLogo()
{
    // The names are tried in this order, and the first one the theme provides is returned.
    for (const char* name : {"distributor-logo", "start-here", "computer"}) {
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
        if (!icon.isNull())
            return icon;
    }
    // The pixmap starts transparent, so the area outside the rounded square stays see-through.
    QPixmap pm(kStockIconSize, kStockIconSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x6d, 0xb4));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 9, 14, 14));
    p.setBrush(QColor(0x2e, 0x6d, 0xb4));
    p.drawEllipse(QRectF(13, 13, 6, 6));
    return QIcon(pm);
}

} // namespace

QIcon StockIcon(TStockIcon kind)
{
    QStyle* style = QApplication::style();
    switch (kind) {
    case TStockIcon::None: return QIcon();
    case TStockIcon::Application: {
        const QIcon icon = QApplication::windowIcon();
        // An application without a window icon gets the style's desktop icon instead.
        return icon.isNull() ? style->standardIcon(QStyle::SP_DesktopIcon) : icon;
    }
    case TStockIcon::Information: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case TStockIcon::Warning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case TStockIcon::Error: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case TStockIcon::Question: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case TStockIcon::WinLogo: return systemLogo();
    }
    // Reached only for a value outside the enumerators, since every enumerator returns inside the
    // switch.
    return QIcon();
}

QPixmap StockIconPixmap(TStockIcon kind)
{
    const QIcon icon = StockIcon(kind);
    if (icon.isNull())
        return QPixmap();
    QPixmap pm = icon.pixmap(QSize(kStockIconSize, kStockIconSize));
    // A pixmap that is not 32 x 32 in device-independent units, such as one from an icon that only
    // has smaller sizes, is rescaled to fit 32 x 32 device pixels at ratio 1.
    if (pm.deviceIndependentSize().toSize() != QSize(kStockIconSize, kStockIconSize)) {
        pm = pm.scaled(kStockIconSize, kStockIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pm.setDevicePixelRatio(1);
    }
    return pm;
}
