#pragma once
// The message dialog's layout as arithmetic, apart from any widget: from a parsed message, the
// figures of the dialog's font and style, and the screen's available area, every rectangle the
// dialog places. TMsgDialog measures the figures and applies the result; tests give figures of
// their own and check the result directly.

#include "MsgLine.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Layout values in pixels, from the average character size (cx, cy) of the dialog's font.
struct TMsgDialogMetrics {
    int HM; // horizontal margin
    int VM; // vertical margin
    int BW; // button width
    int BH; // button height
    int BS; // button spacing
};

TMsgDialogMetrics MsgDialogMetrics(int cx, int cy);

// The message text as the dialog lays it out: its lines and their extent (the widest line's
// advance, and one font height per line).
struct TMsgTextLayout {
    QStringList Lines;
    int Width = 0;
    int Height = 0;
    bool Wrapped = false; // some line was wider than the width allowed
    // What wrapping cost: the characters handed to the line breaker, counted each time they are
    // handed over, and the most it was given at once. A line breaker's work grows faster than
    // the length of what it is given at once (with the square of a long word's length), so
    // wrapping hands it a few lines' worth at a time: the first figure stays a small multiple
    // of the text's length, the second follows the width (and the longest line, where a run of
    // blanks, which never wraps, makes one long), never the text's length.
    qsizetype CharsLaidOut = 0;
    qsizetype MostCharsAtOnce = 0;
};

// Lays the text out within a width (0 or less: no limit); see LayoutMessageText.
using TMsgTextMeasure = std::function<TMsgTextLayout(int maxWidth)>;

// The widest client a message dialog takes before its text wraps: two thirds of the available
// width of a screen.
int MaxMsgDialogWidth(int availableWidth);

// The check box's height at 96 dots per inch.
constexpr int kCheckBoxHeight = 17;

// What the layout reads from the dialog's font and style.
struct TMsgDialogFigures {
    QSize AverageChar; // cx x cy (AverageCharSize); cy is also the height of one text line
    int CheckCaptionWidth = 0; // the check box caption's advance
    int CheckBoxWidth = 0; // the least width the style gives the check box with its caption
    int TitleBarHeight = 0;
    int ScrollBarWidth = 0;
};

struct TMsgDialogLayout {
    TMsgDialogMetrics Metrics;
    TMsgTextLayout Text; // the lines the label shows
    QSize Client;
    bool HasIcon = false;
    QRect Icon;
    // The whole text, LW x LH. Where it scrolls, TextView is the part shown with the scroll bar
    // beside it, and the label is that view's content; otherwise TextView is Label.
    QRect Label;
    QRect TextView;
    bool Scrolls = false;
    bool CheckVisible = false;
    QRect CheckBox;
    std::vector<QRect> Buttons; // one per name of the buttons field, by its position in the row
    std::optional<QPoint> Position; // the top left on the screen, when there is one
};

// icon: the icon's natural size when the message has a kind (0 x 0 for a number kind), none
// without. screen: the available area of the screen the dialog opens on, none without a screen
// (then the text never wraps and the dialog is not placed).
TMsgDialogLayout LayoutMsgDialog(const TMsgLine& message, std::optional<QSize> icon, const TMsgDialogFigures& figures,
    std::optional<QRect> screen, const TMsgTextMeasure& measureText);
