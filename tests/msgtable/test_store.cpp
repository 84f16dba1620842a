// "Do not ask me again" kept between runs in a settings group (StoreKey), and the default that
// keeps it in memory only. A run is a component of its own over the same settings.
#include "DemoMessages.h"
#include "DialogDouble.h"
#include "MsgArray.h"
#include "MsgDemo.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "app/Dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The application's settings live in a sandbox for the test's length.
class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOrganisation = QCoreApplication::organizationName();
        QCoreApplication::setOrganizationName(QStringLiteral("suite-store-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, box.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, box.path());
    }
    void TearDown() override { QCoreApplication::setOrganizationName(FOrganisation); }

    // A run of a program: a component with the demo's table and the given store.
    static std::unique_ptr<TMsgArray> Run(const QString& storeKey)
    {
        auto a = std::make_unique<TMsgArray>();
        a->SetMessagesArray(kDemoLines);
        a->SetStoreKey(storeKey);
        return a;
    }
    // Answers the next dialog with OK/YES (or the named button), ticking or clearing its check
    // box first.
    void Answer(bool tick, const char* name = nullptr)
    {
        dialogs.onModal([tick, name](QDialog& d) {
            auto* box = d.findChild<QCheckBox*>("chkAgain");
            if (box->isChecked() != tick)
                QTest::mouseClick(box, Qt::LeftButton);
            auto* yes = d.findChild<QPushButton*>(name ? name : "btnYES");
            QTest::mouseClick(yes ? yes : d.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
    }
    QString Stored(const QString& key) const { return QSettings().value(key).toString(); }
    QStringList StoredKeys(const QString& group) const
    {
        QSettings settings;
        settings.beginGroup(group);
        return settings.allKeys();
    }

    Sandbox box;
    DialogDouble dialogs;
    QString FOrganisation;
};

TEST_F(Store, EmptyKeyKeepsTheAnswersInMemoryOnly)
{
    auto first = Run({});
    EXPECT_EQ(first->StoreKey(), "");
    Answer(true);
    first->ShowByIndex(1);
    EXPECT_EQ(first->DontShowAgainText().Strings(1), "Y");
    EXPECT_TRUE(QSettings().allKeys().isEmpty());

    auto second = Run({});
    Answer(false);
    second->ShowByIndex(1);
    EXPECT_EQ(dialogs.modalTitles.size(), 2u) << "a later run asks again";
}

TEST_F(Store, TickedAnswerIsNotAskedAgainInALaterRunUntilCleared)
{
    auto first = Run("Messages");
    Answer(true);
    EXPECT_EQ(first->ShowByID("MSG_TEST3"), mrYes);
    EXPECT_EQ(StoredKeys("Messages"), QStringList({"MSG_TEST3"}));
    EXPECT_EQ(Stored("Messages/MSG_TEST3"), "YES");

    // A later run: the flag is set as soon as the key is, and the stored answer comes back
    // without a dialog.
    auto second = Run("Messages");
    EXPECT_EQ(second->DontShowAgainText().Lines(), QStringList({"D", "N", "Y", "D", "D"}));
    EXPECT_EQ(TMsgArray::GetField(second->MessagesArray().Strings(2), "||", 5), "Y");
    EXPECT_EQ(second->ShowByID("MSG_TEST3"), mrYes);
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);

    // Another group, and the default, know nothing of it.
    EXPECT_EQ(Run("Other")->DontShowAgainText().Strings(2), "N");
    EXPECT_EQ(Run({})->DontShowAgainText().Strings(2), "N");

    // Shown by force and cleared: asked again from then on.
    Answer(false);
    second->ShowByID("MSG_TEST3", true);
    EXPECT_TRUE(StoredKeys("Messages").isEmpty());
    EXPECT_EQ(Run("Messages")->DontShowAgainText().Strings(2), "N");
}

TEST_F(Store, AnswerKeptIsTheButtonPressedAndCancelKeepsNothing)
{
    auto first = Run("Messages");
    Answer(true, "btnNO");
    EXPECT_EQ(first->ShowByID("MSG_TEST3"), mrNo);
    EXPECT_EQ(Stored("Messages/MSG_TEST3"), "NO");
    auto second = Run("Messages");
    EXPECT_EQ(TMsgArray::GetField(second->MessagesArray().Strings(2), "||", 7), "NO");
    EXPECT_EQ(second->ShowByID("MSG_TEST3"), mrNo);
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);

    // Shown by force, box cleared, then the close box: nothing changes, here or in the store.
    dialogs.onModal([](QDialog& d) {
        QTest::mouseClick(d.findChild<QCheckBox*>("chkAgain"), Qt::LeftButton);
        d.close();
    });
    EXPECT_EQ(second->ShowByID("MSG_TEST3", true), mrCancel);
    EXPECT_EQ(Stored("Messages/MSG_TEST3"), "NO");
    EXPECT_EQ(second->DontShowAgainText().Strings(2), "Y");
}

TEST_F(Store, EntryThatNamesNoButtonIsAskedAgain)
{
    {
        QSettings settings;
        settings.setValue("Messages/MSG_TEST3", true); // says skip, but not with which answer
    }
    auto a = Run("Messages");
    EXPECT_EQ(a->DontShowAgainText().Strings(2), "N");
    Answer(true, "btnNO");
    EXPECT_EQ(a->ShowByID("MSG_TEST3"), mrNo);
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);
    EXPECT_EQ(Stored("Messages/MSG_TEST3"), "NO");
}

TEST_F(Store, TableLoadedAfterTheKeyLearnsTheStoredAnswerWhenAsked)
{
    {
        QSettings settings;
        settings.setValue("Messages/MSG_TEST2", "OK");
        settings.setValue("Messages/MSG_TEST1", "OK"); // a message without check box: shown
    }
    TMsgArray a;
    a.SetStoreKey("Messages");
    a.SetMessagesArray(kDemoLines);
    EXPECT_EQ(a.DontShowAgainText().Strings(1), "N");
    EXPECT_EQ(a.ShowByIDFmt("MSG_TEST2", {2}), mrOk);
    EXPECT_EQ(a.DontShowAgainText().Strings(1), "Y");
    EXPECT_TRUE(dialogs.modalTitles.empty());
    a.ShowByID("MSG_TEST1");
    EXPECT_EQ(dialogs.modalTitles, (std::vector<QString> {"Hello!"}));
}

TEST_F(Store, SetAllAgainFlagsTakesTheStoreAlong)
{
    auto first = Run("Messages");
    first->SetAllAgainFlags(true);
    EXPECT_EQ(StoredKeys("Messages"), QStringList({"MSG_TEST2", "MSG_TEST3"}));
    EXPECT_EQ(Stored("Messages/MSG_TEST3"), "YES"); // the line's own answer: its first button
    EXPECT_EQ(Run("Messages")->DontShowAgainText().Lines(), QStringList({"D", "Y", "Y", "D", "D"}));

    {
        QSettings settings;
        settings.setValue("Keep/MSG_TEST2", "OK");
    }
    first->SetAllAgainFlags(false);
    EXPECT_TRUE(StoredKeys("Messages").isEmpty());
    EXPECT_EQ(StoredKeys("Keep"), QStringList({"MSG_TEST2"})) << "only its own group is cleared";
    auto later = Run("Messages");
    EXPECT_EQ(later->DontShowAgainText().Lines(), QStringList({"D", "N", "N", "D", "D"}));
    Answer(false);
    later->ShowByID("MSG_TEST3");
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);
}

TEST_F(Store, IdentifierWithSeparatorsIsOneKey)
{
    TMsgArray a;
    a.SetMessagesArray({"A/B\\C||Text||T||OK||N||||"});
    a.SetStoreKey("Messages");
    Answer(true);
    a.ShowByIndex(0);
    EXPECT_EQ(StoredKeys("Messages").size(), 1);
    TMsgArray b;
    b.SetMessagesArray({"A/B\\C||Text||T||OK||N||||", "A||Text||T||OK||N||||"});
    b.SetStoreKey("Messages");
    EXPECT_EQ(b.DontShowAgainText().Lines(), QStringList({"Y", "N"}));
}

TEST_F(Store, DemoWindowKeepsTheDefault)
{
    TForm1 form; // its creation shows the three test messages, answered by the close box
    EXPECT_EQ(form.MsgArray1->StoreKey(), "");
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

} // namespace
