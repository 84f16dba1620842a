// The default error report and the dialog interface.
#include "DialogDouble.h"
#include "PrintQtValues.h"
#include "app/Application.h"
#include "rtl/SysUtils.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace rtl;

namespace {

// Throws one of two exception kinds by event type: QEvent::User raises the library's EConvertError
// and User + 1 a plain std::runtime_error, so the test covers both. Any other event goes to
// QObject::event unchanged.
class Thrower : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw EConvertError("Format '%d' invalid or incompatible with argument");
        if (e->type() == QEvent::User + 1)
            throw std::runtime_error("plain failure");
        return QObject::event(e);
    }
};

// The report's caption comes from the application title, so the test sets a known title and puts
// the saved one back at the end.
TEST(DefaultErrorReport, FailureEscapingAHandlerIsShownAndTheProgramCarriesOn)
{
    DialogDouble dialogs;
    const QString savedTitle = Application()->Title();
    Application()->SetTitle("Lumen Test");
    Thrower t;
    // Both events are posted and then delivered by one processEvents call. Two boxes afterwards
    // show that the first throw did not stop delivery of the second.
    QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&t, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::processEvents();
    // ASSERT rather than EXPECT, so that the indexing below stays in range.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "Format '%d' invalid or incompatible with argument");
    EXPECT_EQ(dialogs.boxes[0].caption, "Lumen Test");
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
    // A std::runtime_error is reported by its what() text, just as the library exception is
    // reported by its message.
    EXPECT_EQ(dialogs.boxes[1].text, "plain failure");

    // A click handler that throws: same report, the button still works afterwards.
    QPushButton button("Go");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        // The slot counts before it throws, so clicks shows that it ran even though it never
        // returned normally.
        ++clicks;
        throw Exception("Cannot resize");
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // A second click shows the button still emits clicked after its slot threw. The totals below
    // are 2 clicks and 4 boxes: the two earlier reports plus one per click.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_EQ(dialogs.boxes[3].text, "Cannot resize");
    Application()->SetTitle(savedTitle);
}

TEST(Dialogs, ShorthandsUseTheFixedCaptionsAndKinds)
{
    DialogDouble dialogs;
    ShowError("Cannot load directory");
    ShowInformation("No matches found");
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].caption, "Error");
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_EQ(dialogs.boxes[0].buttons, unsigned(mbOK));
    EXPECT_EQ(dialogs.boxes[1].caption, "Information");
    EXPECT_EQ(dialogs.boxes[1].kind, TMsgDlgType::mtInformation);
}

// The hint shown now and the times its clocks were started with (its life among them).
QList<int> HintTimers()
{
    // Collects the interval of every timer registered on a visible QTipLabel, the toolkit's
    // tooltip widget, which is found by class name. The list is empty when no hint is shown.
    QList<int> intervals;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->inherits("QTipLabel") || !w->isVisible())
            continue;
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(w))
            intervals << int(timer.interval);
    }
    return intervals;
}

// Asks the widget for its hint at a point, as the toolkit does once the pointer rests there.
void AskHint(QWidget* w, QPoint at)
{
    // sendEvent delivers at once, so the hint is already up, with its timers started, when this
    // returns. The rest pause is never waited for.
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
}

TEST(Hints, TheApplicationsPausesReachEveryHint)
{
    // The destructor also runs when an ASSERT leaves the test early, so the pauses are unset and
    // the hint is hidden for later tests.
    struct Restore {
        ~Restore()
        {
            Application()->SetHintPause(0);
            Application()->SetHintHidePause(0);
            QToolTip::hideText();
        }
    } restore;
    Application()->SetHintPause(400);
    Application()->SetHintHidePause(5000);

    QWidget window;
    window.resize(300, 200);
    auto* button = new QToolButton(&window);
    button->setToolTip("First Image");
    button->setGeometry(0, 0, 40, 30);
    auto* sheeted = new QPushButton("Sheet", &window); // a style sheet wraps the style
    sheeted->setStyleSheet("QPushButton { padding: 1px; }");
    sheeted->setGeometry(50, 0, 60, 30);
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 40, 200, 150);
    list->addItem("photos");
    list->item(0)->setToolTip("/home/photos");
    auto* own = new QPushButton("Own", &window);
    own->setToolTip("kept");
    own->setToolTipDuration(1500);
    own->setGeometry(120, 0, 60, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The plain button and the style-sheet button both report 400. The pause therefore also
    // reaches widgets whose style is wrapped.
    for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(sheeted)})
        EXPECT_EQ(w->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, w), 400);

    AskHint(button, QPoint(5, 5));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "First Image");
    // Only one timer, at the hide pause of 5000 set above.
    EXPECT_EQ(HintTimers(), QList<int> {5000});

    // An item's hint is asked of the view's viewport, at the centre of the item's rectangle in
    // viewport coordinates.
    AskHint(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(QToolTip::text(), "/home/photos");
    EXPECT_EQ(HintTimers(), QList<int> {5000});

    AskHint(own, QPoint(5, 5));
    EXPECT_EQ(QToolTip::text(), "kept");
    // The widget's own toolTipDuration of 1500 wins over the application's hide pause.
    EXPECT_EQ(HintTimers(), QList<int> {1500});

    // Unset: the toolkit's own times again.
    Application()->SetHintPause(0);
    Application()->SetHintHidePause(0);
    EXPECT_NE(button->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button), 400);
    QToolTip::hideText();
    AskHint(button, QPoint(5, 5));
    EXPECT_EQ(QToolTip::text(), "First Image");
    // 10000 is the toolkit's own life for a short hint like this one, so the hide pause of 0
    // really is unset.
    EXPECT_EQ(HintTimers(), QList<int> {10000});
}

} // namespace
