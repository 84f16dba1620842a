#pragma once
// The designed fonts of picsift's windows: Arial at a pixel height (Liberation Sans, its
// metric twin, where Arial itself is not installed).

#include <QFont>

inline QFont ArialFont(int pixelSize = 11, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
