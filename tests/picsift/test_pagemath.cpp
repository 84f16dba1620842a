// Page arithmetic, the cell grid and the fit rule, as plain functions.
#include "PageMath.h"
#include "PrintQtValues.h"

#include <gtest/gtest.h>

namespace {

// Steps a position through a sequence of buttons, recording where each page starts.
struct Walker {
    // The list being paged; showPage and MovePosition both read and move its Next, and showPage
    // sets Shown, so it carries the position from one press to the next.
    TPicList list;
    int pageSize;
    // One entry per page shown: the Next that page started from, including the first page shown by
    // hand.
    std::vector<int> starts;
    // Every MovePosition result in press order, beeps and maNone included, so a test can check the
    // last one.
    std::vector<TMoveAction> actions;

    // Shows a page from Next, as ShowPage does: every cell advances Next up to Total.
    void showPage()
    {
        starts.push_back(list.Next);
        list.Shown = 0;
        // The loop stops at pageSize cells or at Total, whichever comes first: 20 pictures at 9 a
        // page give a last page of Shown 2 from Next 18.
        for (int n = 0; n < pageSize && list.Next < list.Total; ++n) {
            ++list.Shown;
            ++list.Next;
        }
    }
    void press(TMoveButton b)
    {
        // MovePosition moves list.Next itself; only maShowPage adds a start, so a beep leaves
        // starts as it was.
        const TMoveAction a = MovePosition(list, b, pageSize);
        actions.push_back(a);
        if (a == TMoveAction::maShowPage)
            showPage();
    }
};

TEST(PageMath, NineOfTwentyForwardBackAndLast)
{
    Walker w {{20, 0, 0, 0, {}}, 9, {}, {}};
    w.showPage(); // the first page
    w.press(TMoveButton::btnDown);
    w.press(TMoveButton::btnDown);
    EXPECT_EQ(w.starts, (std::vector<int> {0, 9, 18}));
    EXPECT_EQ(w.list.Next, 20);
    EXPECT_EQ(w.list.Shown, 2);
    w.press(TMoveButton::btnUp); // 20 - (9 + 2)
    w.press(TMoveButton::btnUp); // 18 - (9 + 9)
    // Last starts a full page before the end: 20 - 9 = 11.
    w.press(TMoveButton::btnLast);
    EXPECT_EQ(w.starts, (std::vector<int> {0, 9, 18, 9, 0, 11}));
    w.press(TMoveButton::btnDown); // at the end: a beep
    EXPECT_EQ(w.actions.back(), TMoveAction::maBeep);
    w.press(TMoveButton::btnFirst);
    EXPECT_EQ(w.starts.back(), 0);
    // The page shown starts at 0 (Next 9 less Shown 9), so there is no earlier page; the page from
    // 3 in the next test instead goes back to a start of 0.
    w.press(TMoveButton::btnUp); // at the start: a beep
    EXPECT_EQ(w.actions.back(), TMoveAction::maBeep);
}

TEST(PageMath, FourOfTenAndStartsAtADoubleClickedLine)
{
    Walker w {{10, 0, 0, 0, {}}, 4, {}, {}};
    w.showPage();
    w.press(TMoveButton::btnDown);
    w.press(TMoveButton::btnDown);
    EXPECT_EQ(w.starts, (std::vector<int> {0, 4, 8}));
    EXPECT_EQ(w.list.Next, 10);
    w.press(TMoveButton::btnUp);
    EXPECT_EQ(w.starts.back(), 4); // 10 - (4 + 2)

    // A double-click on index 3 shows 3..6; previous then starts at 0.
    w.list.Next = 3;
    w.showPage();
    EXPECT_EQ(w.list.Next, 7);
    w.press(TMoveButton::btnUp);
    // 7 - (4 + 4) is -1, which becomes 0 rather than a beep, since the page shown did not start at
    // 0.
    EXPECT_EQ(w.starts.back(), 0);

    // Nine of twelve, double-click on 10: two lines; previous goes to 0 (12 is not above 16).
    Walker v {{12, 0, 0, 0, {}}, 9, {}, {}};
    v.list.Next = 10;
    v.showPage();
    EXPECT_EQ(v.list.Next, 12);
    EXPECT_EQ(v.list.Shown, 2);
    v.press(TMoveButton::btnUp);
    EXPECT_EQ(v.starts.back(), 0);
}

TEST(PageMath, LastDoesNothingWhenEverythingFitsOnAPage)
{
    TPicList list {25, 25, 25, 3, {}};
    // All 25 pictures fit a page of 25, so Last has nowhere to go and leaves Next at 25.
    EXPECT_EQ(MovePosition(list, TMoveButton::btnLast, 25), TMoveAction::maNone);
    EXPECT_EQ(list.Next, 25);
    list.Total = 26;
    EXPECT_EQ(MovePosition(list, TMoveButton::btnLast, 25), TMoveAction::maShowPage);
    // One more picture than the page holds: Last starts at 26 - 25 = 1.
    EXPECT_EQ(list.Next, 1);
    // First clears the selection as well.
    EXPECT_EQ(MovePosition(list, TMoveButton::btnFirst, 25), TMoveAction::maShowPage);
    EXPECT_EQ(list.Selected, 0);
}

TEST(PageMath, GridOfTheDesignedPanel)
{
    const struct {
        int columns;
        QSize size;
        std::vector<int> lefts;
        std::vector<int> tops;
    } rows[] = {
        {2, {277, 250}, {6, 289}, {6, 262}},
        {3, {183, 165}, {6, 195, 384}, {6, 177, 348}},
        {4, {136, 122}, {6, 148, 290, 432}, {6, 134, 262, 390}},
        {5, {107, 97}, {6, 119, 232, 345, 458}, {6, 109, 212, 315, 418}},
    };
    for (const auto& r : rows) {
        // The rows agree with 6-pixel gaps around and between cells and a size of (572 - 6 × (n +
        // 1)) / n rounded to the nearest pixel: 3 columns give 548 / 3 = 182.67, so 183, and lefts
        // 6, 6 + 189 and 6 + 2 × 189.
        EXPECT_EQ(CellSize(572, 519, r.columns), r.size) << r.columns;
        for (int row = 0; row < r.columns; ++row)
            for (int col = 0; col < r.columns; ++col) {
                const QRect rc = CellRect(572, 519, r.columns, row * r.columns + col + 1);
                EXPECT_EQ(rc.left(), r.lefts[col]);
                EXPECT_EQ(rc.top(), r.tops[row]);
                EXPECT_EQ(rc.size(), r.size);
            }
    }
}

TEST(PageMath, FitImageExamples)
{
    const struct {
        int ph, pw;
        bool alignClient, stretch;
        QRect place; // checked when not aligned to the parent
    } rows[] = {
        {300, 400, true, false, {}},
        {1000, 800, false, true, {78, 0, 415, 519}},
        {540, 500, false, false, {36, 0, 572, 519}},
        {549, 600, false, false, {0, 0, 572, 519}},
        {2000, 3000, false, true, {0, 69, 572, 381}},
    };
    for (const auto& r : rows) {
        TFitControl c;
        // Starting at 50 × 50, an expected rect can only match if FitImage wrote the size.
        c.Width = c.Height = 50;
        FitImage(519, 572, r.ph, r.pw, c);
        EXPECT_EQ(c.AlignClient, r.alignClient) << r.ph << "x" << r.pw;
        EXPECT_EQ(c.Stretch, r.stretch) << r.ph << "x" << r.pw;
        if (!r.alignClient) {
            EXPECT_EQ(QRect(c.Left, c.Top, c.Width, c.Height), r.place) << r.ph << "x" << r.pw;
        }
    }
    // 519 / 1000 = 0.519 is below 572 / 800 = 0.715, so the smaller factor wins; the second
    // FitImage row's 800 × 0.519 = 415.2 gives width 415 and left (572 - 415) / 2 = 78.
    EXPECT_DOUBLE_EQ(FitRatio(519, 1000, 572, 800), 0.519);
    EXPECT_DOUBLE_EQ(FitRatio(519, 549, 572, 600), 0.0);
    EXPECT_DOUBLE_EQ(FitRatio(519, 1038, 572, 1144), 0.5); // equal factors: the height's
    EXPECT_DOUBLE_EQ(FitRatio(768, 1500, 1024, 2000), 0.512);
}

TEST(PageMath, CentreRoundsHalvesToEven)
{
    TFitControl c;
    CentreImage(519, 572, 519, 415, c); // (572 - 415) / 2 = 78.5 -> 78
    EXPECT_EQ(c.Left, 78);
    EXPECT_EQ(c.Top, 0);
    CentreImage(519, 572, 516, 569, c); // 1.5 -> 2
    EXPECT_EQ(c.Left, 2);
    EXPECT_EQ(c.Top, 2);
    TFitControl d;
    d.Left = d.Top = 7;
    CentreImage(100, 100, 100, 200, d); // nothing to centre: unchanged
    EXPECT_EQ(d.Left, 7);
    EXPECT_EQ(d.Top, 7);
}

} // namespace
