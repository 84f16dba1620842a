#pragma once
// The designed fonts of picsift's windows: Arial at a pixel height (Liberation Sans, its
// metric twin, where Arial itself is not installed), and the heaviest sans faces installed, which
// stand in for Arial Black: free systems do not carry it, and what the font configuration puts
// in its place is a plain bold face of whatever family it prefers.

#include <QFont>
#include <QStringList>

inline QFont ArialFont(int pixelSize = 11, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The installed families the system's font configuration offers for "sans-serif", in its order
// of preference.
QStringList SansSerifFamilies();

// The faces of the heaviest weight any sans family has, one per family that has it, in order of
// preference, at the pixel height.
QList<QFont> HeaviestSansFonts(int pixelSize);
