// The radio group's click handler: it runs once for every change of the chosen item, whichever
// way the item was chosen, and not when nothing changes.
#include "PrintQtValues.h"
#include "app/RadioGroup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Group {
    Group()
    {
        group.setObjectName("rdgCount");
        group.setGeometry(0, 0, 93, 89);
        group.SetItems({"Single", "4", "9", "16", "25"});
        group.SetItemIndex(2);
        group.OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, &group);
            seen.push_back(group.ItemIndex());
        };
        group.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&group));
    }
    QRadioButton* item(int i) { return group.Button(i); }

    TRadioGroup group;
    std::vector<int> seen; // ItemIndex as each OnClick saw it
};

void DoAccessibleAction(QWidget* w, const QString& action)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
}

TEST(RadioGroup, EveryWayOfChoosingAnItemRunsOnClickOnce)
{
    struct Way {
        const char* name;
        std::function<void(Group&)> choose1; // chooses item 1 ("4") from item 2 ("9")
    };
    const Way ways[] = {
        {"mouse click", [](Group& g) { QTest::mouseClick(g.item(1), Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"arrow key",
            [](Group& g) {
                g.item(2)->setFocus();
                QTest::keyClick(g.item(2), Qt::Key_Up);
            }},
        {"accessible toggle",
            [](Group& g) { DoAccessibleAction(g.item(1), QAccessibleActionInterface::toggleAction()); }},
        {"accessible press",
            [](Group& g) {
                // Not offered for a radio button by Qt's own interface; a client may still ask it.
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(g.item(1));
                ASSERT_NE(iface, nullptr);
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }},
        {"setChecked", [](Group& g) { g.item(1)->setChecked(true); }},
        {"ItemIndex", [](Group& g) { g.group.SetItemIndex(1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Group g;
        way.choose1(g);
        // A press is animated: the click comes a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !g.seen.empty(); }, 2000));
        // A press's animation is over: the click it ends in is the only one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !g.item(1)->isDown(); }, 2000));
        EXPECT_EQ(g.group.ItemIndex(), 1);
        EXPECT_EQ(g.seen, std::vector<int> {1});
    }
}

TEST(RadioGroup, ChoosingTheChosenItemAgainIsNoChange)
{
    Group g;
    QTest::mouseClick(g.item(2), Qt::LeftButton, {}, QPoint(5, 5));
    g.group.SetItemIndex(2);
    g.item(2)->setChecked(true);
    EXPECT_TRUE(g.seen.empty());
    // Nothing chosen is a change too.
    g.group.SetItemIndex(-1);
    EXPECT_EQ(g.group.ItemIndex(), -1);
    ASSERT_EQ(g.seen.size(), 1u);
    EXPECT_EQ(g.seen[0], -1);
    g.group.SetItemIndex(4);
    ASSERT_EQ(g.seen.size(), 2u);
    EXPECT_EQ(g.seen[1], 4);
}

} // namespace
