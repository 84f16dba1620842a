// The demo window's start: failures before the event loop runs reach the default error report,
// and the window is made all the same.
#include "DialogDouble.h"
#include "MsgArray.h"
#include "MsgDemo.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "app/Application.h"
#include "app/FormReader.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace rtl;

static QString builtInForm()
{
    Q_INIT_RESOURCE(msgdemo);
    QFile f(kMsgDemoStoredForm);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

namespace {

QString failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

TEST(MsgDemo, FailuresWhileTheWindowIsMadeAreReportedAndTheWindowCarriesOn)
{
    const QString original = builtInForm();
    ASSERT_FALSE(original.isEmpty());
    const QString badText = "Ok. %d is 100% done.";
    const struct {
        const char* name;
        QString form;
        QString failure; // the failure's own text, as the report must show it
        std::vector<QString> dialogs; // the messages shown before the failure
        int buttonsLoaded; // how many of the three buttons got their design before the failure
    } rows[] = {
        {"bad format string in the creation event",
            QString(original).replace("Ok. This message %d nd dialog with check box.", badText),
            failureOf([&] { Format(badText, {2}); }), {"Hello!"}, 3},
        {"kind too long for a number", QString(original).replace("||INFORMATION||", "||99999999999||"),
            failureOf([] { StrToInt("99999999999"); }), {}, 3},
        {"unknown property in the stored form", QString(original).replace("    TabOrder = 1\n", "    Foo = 1\n"),
            "Property Button2.Foo does not exist", {}, 2},
        {"malformed stored form", QString(original).replace("object Button3: TButton", "object Button3"),
            failureOf([&] { ParseStoredForm(QString(original).replace("object Button3: TButton", "object Button3")); }),
            {}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.form, original);
        ASSERT_FALSE(r.failure.isEmpty());
        Sandbox box;
        const QString path = box.write("Form1.dfm", r.form.toUtf8());
        DialogDouble dialogs;
        std::unique_ptr<TForm1> form;
        ASSERT_NO_THROW(form = std::make_unique<TForm1>(nullptr, path));
        EXPECT_EQ(dialogs.modalTitles, r.dialogs);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, r.failure);
        EXPECT_EQ(dialogs.boxes[0].caption, Application()->Title());
        EXPECT_EQ(dialogs.boxes[0].kind, TMsgDlgType::mtError);
        const int loaded
            = !form->Button1->text().isEmpty() + !form->Button2->text().isEmpty() + !form->Button3->text().isEmpty();
        EXPECT_EQ(loaded, r.buttonsLoaded);
        if (r.buttonsLoaded == 3) {
            // Later, the same failure from a button reaches the same report.
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            ASSERT_EQ(dialogs.boxes.size(), 2u);
            EXPECT_EQ(dialogs.boxes[1].text, r.failure);
        }
    }
}

} // namespace
