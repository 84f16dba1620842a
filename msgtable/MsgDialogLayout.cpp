#include "MsgDialogLayout.h"

#include "rtl/SysUtils.h"

#include <algorithm>

using namespace rtl;

TMsgDialogMetrics MsgDialogMetrics(int cx, int cy)
{
    return {MulDiv(8, cx, 4), MulDiv(6, cy, 8), MulDiv(50, cx, 4), MulDiv(14, cy, 8), MulDiv(4, cx, 4)};
}

int MaxMsgDialogWidth(int availableWidth)
{
    return availableWidth * 2 / 3;
}

TMsgDialogLayout LayoutMsgDialog(const TMsgLine& message, std::optional<QSize> icon, const TMsgDialogFigures& figures,
    std::optional<QRect> screen, const TMsgTextMeasure& measureText)
{
    TMsgDialogLayout r;
    const TMsgDialogMetrics m = MsgDialogMetrics(figures.AverageChar.width(), figures.AverageChar.height());
    const int lineHeight = figures.AverageChar.height();
    r.Metrics = m;

    // The icon comes first: the room it takes decides how wide the text may grow.
    r.HasIcon = icon.has_value();
    const int IW = r.HasIcon ? icon->width() : 0;
    const int IH = r.HasIcon ? icon->height() : 0;
    const int iconRight = r.HasIcon ? IW + m.HM : 0;
    if (r.HasIcon)
        r.Icon = QRect(m.HM, m.VM, IW, IH);

    // The text keeps its natural size (one line per line break) unless that would make the
    // dialog wider than two thirds of the screen; only then are its long lines wrapped.
    const int maxTextWidth = screen ? MaxMsgDialogWidth(screen->width()) - 2 * m.HM - iconRight : 0;
    r.Text = measureText(maxTextWidth);
    const int LW = r.Text.Width;
    const int LH = r.Text.Height;
    r.CheckVisible = message.CheckVisible();

    // A text taller than the screen would push the check box and the buttons off it: the text
    // then shows as many whole lines as leave room for the rest, and scrolls.
    int shownLH = LH;
    int scrollBarWidth = 0;
    if (screen) {
        const int rest = m.VM + (r.CheckVisible ? m.VM + kCheckBoxHeight : 0) + m.VM + m.BH + m.VM;
        const int room = screen->height() - figures.TitleBarHeight - rest;
        if (LH > room && lineHeight > 0) {
            shownLH = std::max(1, room / lineHeight) * lineHeight;
            scrollBarWidth = figures.ScrollBarWidth;
            r.Scrolls = true;
        }
    }
    // With an icon and a short text, the bottom of the text lines up with the icon's middle.
    const int iconLabelTop = r.HasIcon ? m.VM + IH / 2 - shownLH : 0;

    const int N = static_cast<int>(message.ButtonNames.size());
    const int rowWidth = N > 0 ? N * m.BW + (N - 1) * m.BS : 0;

    int clientWidth = std::max(LW + scrollBarWidth + 2 * m.HM + iconRight, rowWidth + 2 * m.HM);

    const int labelLeft = iconRight + m.HM;
    const int labelTop = iconLabelTop > 0 ? iconLabelTop : m.VM;
    r.Label = QRect(labelLeft, labelTop, LW, LH);
    r.TextView = r.Scrolls ? QRect(labelLeft, labelTop, LW + scrollBarWidth, shownLH) : r.Label;

    // The caption's width and two margins leave room for the box itself in every style we know;
    // the style's own need wins where it is larger. A hidden box keeps its bottom on the text's.
    const int checkWidth = std::max(figures.CheckCaptionWidth + 2 * m.HM, figures.CheckBoxWidth);
    const int checkTop = r.CheckVisible ? labelTop + shownLH + m.VM : labelTop + shownLH - kCheckBoxHeight;
    r.CheckBox = QRect(labelLeft, checkTop, checkWidth, kCheckBoxHeight);
    // A short text leaves the client narrower than the check box's caption: widen it so the
    // caption is read whole, with the same margin on the right as on the left.
    if (r.CheckVisible)
        clientWidth = std::max(clientWidth, labelLeft + checkWidth + m.HM);

    int buttonTop = checkTop + kCheckBoxHeight + m.VM;
    if (r.HasIcon)
        buttonTop = std::max(buttonTop, m.VM + IH + m.VM);
    r.Client = QSize(clientWidth, buttonTop + m.BH + m.VM);

    // Names that make no button keep their place, so the row is centred as laid out for all.
    for (int i = 0; i < N; ++i)
        r.Buttons.emplace_back((clientWidth - rowWidth) / 2 + i * (m.BW + m.BS), buttonTop, m.BW, m.BH);

    // Centred on the screen and kept inside it: where the dialog is larger than the screen, its
    // top left corner (the title bar) stays reachable.
    if (screen) {
        const QSize c = r.Client;
        QPoint pos = screen->center() - QPoint(c.width() / 2, c.height() / 2);
        pos.setX(std::max(screen->left(), std::min(pos.x(), screen->right() + 1 - c.width())));
        pos.setY(std::max(screen->top(), std::min(pos.y(), screen->bottom() + 1 - c.height())));
        r.Position = pos;
    }
    return r;
}
