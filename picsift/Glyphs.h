#pragma once
// The pictures of picsift's buttons, drawn as vectors at whatever size and pixel ratio the
// screen asks for, so they stay sharp at 1x and 2x.

#include <QIcon>

enum class TGlyph {
    First, // to the first page
    Previous, // to the previous page
    Next, // to the next page
    Last, // to the last page
    Help,
    SlideShow,
    Search,
    Go, // the top bar's emblem
    Logo, // the program's logo (about window)
};

QIcon GlyphIcon(TGlyph glyph);
