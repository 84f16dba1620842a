#include "ExtensionFilter.h"

QString ExtensionOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

TExtensionFilter::TExtensionFilter(const QString& mask)
    : FAll(mask == QStringLiteral("*.*"))
{
    // The pieces as the filter walks them: "<mask>; " is cut at each ";", and the one character
    // after every ";" is dropped with it.
    QString rest = mask + QStringLiteral("; ");
    for (qsizetype p = rest.indexOf(u';'); p >= 0; p = rest.indexOf(u';')) {
        FPieces.append(rest.left(p).toLower());
        rest.remove(0, p + 2);
    }
}

bool TExtensionFilter::Passes(const QString& name) const
{
    if (FAll)
        return true;
    const QString ext = ExtensionOf(name);
    if (ext.isEmpty())
        return false;
    const QString star = QStringLiteral("*") + ext;
    for (const QString& piece : FPieces)
        if (star.contains(piece))
            return true;
    return false;
}

bool PassesFileMask(const QString& mask, const QString& name)
{
    return TExtensionFilter(mask).Passes(name);
}
