// The default error report and the dialog interface.
#include "DialogDouble.h"
#include "app/Application.h"
#include "rtl/SysUtils.h"
#include "PrintQtValues.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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

TEST(DefaultErrorReport, FailureEscapingAHandlerIsShownAndTheProgramCarriesOn)
{
    DialogDouble dialogs;
    const QString savedTitle = Application()->Title();
    Application()->SetTitle("Lumen Test");
    Thrower t;
    QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&t, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "Format '%d' invalid or incompatible with argument");
    EXPECT_EQ(dialogs.boxes[0].caption, "Lumen Test");
    EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
    EXPECT_EQ(dialogs.boxes[1].text, "plain failure");

    // A click handler that throws: same report, the button still works afterwards.
    QPushButton button("Go");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        throw Exception("Cannot resize");
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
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

} // namespace
