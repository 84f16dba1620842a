// "Do not ask me again" kept between runs in a settings group (StoreKey), the default that
// keeps it in memory only, and the stores behind them (memory, settings, a program's own),
// each through the same cases. A run is a component of its own over the same store.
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

#include <QMap>

#include <functional>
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

// ---------------------------------------------------------------------------------------------
// The stores, each through the same cases

// A program's own store: its answers in a map, and every call it was given.
class MapStore : public TMsgAnswerStore {
public:
    QString Answer(const QString& id) const override { return answers.value(id); }
    void SetAnswer(const QString& id, const QString& answer) override
    {
        calls << id + "=" + answer;
        if (answer.isEmpty())
            answers.remove(id);
        else
            answers[id] = answer;
    }
    void Clear() override
    {
        calls << "clear";
        answers.clear();
    }
    QMap<QString, QString> answers;
    QStringList calls;
};

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<TMsgAnswerStore>(const Sandbox&)> make;
};

const StoreKind kStoreKinds[] = {
    {"memory", [](const Sandbox&) { return std::make_unique<TMsgMemoryStore>(); }},
    {"settings", [](const Sandbox& box) { return std::make_unique<TMsgSettingsStore>("Messages", box.file("a.ini")); }},
    {"custom", [](const Sandbox&) { return std::make_unique<MapStore>(); }},
};

class Stores : public ::testing::TestWithParam<StoreKind> {
protected:
    void AnswerNext(bool tick, const char* name)
    {
        dialogs.onModal([tick, name](QDialog& d) {
            auto* box = d.findChild<QCheckBox*>("chkAgain");
            if (box->isChecked() != tick)
                QTest::mouseClick(box, Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>(name), Qt::LeftButton);
        });
    }
    // A run of a program over the store.
    std::unique_ptr<TMsgArray> Run()
    {
        auto a = std::make_unique<TMsgArray>();
        a->SetMessagesArray(kDemoLines);
        a->SetStore(store.get());
        return a;
    }

    Sandbox box;
    DialogDouble dialogs;
    std::unique_ptr<TMsgAnswerStore> store = GetParam().make(box);
};

TEST_P(Stores, KeepsForgetsAndClears)
{
    EXPECT_EQ(store->Answer("MSG"), "");
    store->SetAnswer("MSG", "YES");
    store->SetAnswer("A/B\\C", "NO"); // separators of settings keys are part of the name
    store->SetAnswer("A", "OK");
    EXPECT_EQ(store->Answer("MSG"), "YES");
    EXPECT_EQ(store->Answer("A/B\\C"), "NO");
    EXPECT_EQ(store->Answer("A"), "OK");
    store->SetAnswer("MSG", "NO");
    EXPECT_EQ(store->Answer("MSG"), "NO");
    store->SetAnswer("MSG", "");
    EXPECT_EQ(store->Answer("MSG"), "");
    EXPECT_EQ(store->Answer("A"), "OK");
    store->Clear();
    EXPECT_EQ(store->Answer("A/B\\C"), "");
    EXPECT_EQ(store->Answer("A"), "");
}

TEST_P(Stores, TickedAnswerIsKeptUntilClearedAndLaterRunsFollowIt)
{
    auto first = Run();
    AnswerNext(true, "btnNO");
    EXPECT_EQ(first->ShowByID("MSG_TEST3"), mrNo);
    EXPECT_EQ(store->Answer("MSG_TEST3"), "NO");
    AnswerNext(false, "btnOK");
    first->ShowByIDFmt("MSG_TEST2", {2});
    EXPECT_EQ(store->Answer("MSG_TEST2"), "") << "asked again: nothing kept";

    // A later run takes the answer as soon as it is given the store, and asks nothing.
    auto second = Run();
    EXPECT_EQ(second->DontShowAgainText().Lines(), QStringList({"D", "N", "Y", "D", "D"}));
    EXPECT_EQ(TMsgArray::GetField(second->MessagesArray().Strings(2), "||", 7), "NO");
    EXPECT_EQ(second->ShowByID("MSG_TEST3"), mrNo);
    EXPECT_EQ(dialogs.modalTitles.size(), 2u);

    // Shown by force, box cleared, answered: the store forgets it.
    AnswerNext(false, "btnYES");
    EXPECT_EQ(second->ShowByID("MSG_TEST3", true), mrYes);
    EXPECT_EQ(store->Answer("MSG_TEST3"), "");
    EXPECT_EQ(Run()->DontShowAgainText().Strings(2), "N");
}

TEST_P(Stores, SetAllAgainFlagsFillsAndClearsTheStore)
{
    auto a = Run();
    a->SetAllAgainFlags(true);
    EXPECT_EQ(store->Answer("MSG_TEST1"), "") << "no check box: never stored";
    EXPECT_EQ(store->Answer("MSG_TEST2"), "OK");
    EXPECT_EQ(store->Answer("MSG_TEST3"), "YES");
    a->SetAllAgainFlags(false);
    EXPECT_EQ(store->Answer("MSG_TEST2"), "");
    EXPECT_EQ(store->Answer("MSG_TEST3"), "");
}

TEST_P(Stores, EntryThatNamesNoButtonIsAsked)
{
    store->SetAnswer("MSG_TEST3", "maybe");
    store->SetAnswer("MSG_TEST2", " ok "); // a button name, however written
    auto a = Run();
    EXPECT_EQ(a->DontShowAgainText().Lines(), QStringList({"D", "Y", "N", "D", "D"}));
    AnswerNext(true, "btnYES");
    EXPECT_EQ(a->ShowByID("MSG_TEST3"), mrYes);
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);
    EXPECT_EQ(store->Answer("MSG_TEST3"), "YES");
}

INSTANTIATE_TEST_SUITE_P(
    , Stores, ::testing::ValuesIn(kStoreKinds), [](const auto& info) { return std::string(info.param.name); });

TEST(StoreOfAComponent, TheTableByDefaultAndAfterAProgramsStore)
{
    DialogDouble dialogs;
    TMsgArray a;
    a.SetMessagesArray(kDemoLines);
    dialogs.onModal([](QDialog& d) {
        QTest::mouseClick(d.findChild<QCheckBox*>("chkAgain"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>("btnNO"), Qt::LeftButton);
    });
    a.ShowByID("MSG_TEST3");
    EXPECT_EQ(a.Store().Answer("MSG_TEST3"), "NO");
    EXPECT_EQ(a.ShowByID("MSG_TEST3"), mrNo);
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);

    // The table (or its flags) given anew is what counts: its "N" asks again.
    a.SetMessagesArray(kDemoLines);
    EXPECT_EQ(a.Store().Answer("MSG_TEST3"), "");
    a.ShowByID("MSG_TEST3");
    EXPECT_EQ(dialogs.modalTitles.size(), 2u);
    a.DontShowAgainText().Put(a.IndexOfID("MSG_TEST3"), "N");
    EXPECT_EQ(a.Store().Answer("MSG_TEST3"), "");

    // Told an answer, the default store writes it into the line.
    a.Store().SetAnswer("MSG_TEST3", "YES");
    EXPECT_EQ(a.ShowByID("MSG_TEST3"), mrYes);
    EXPECT_EQ(dialogs.modalTitles.size(), 2u);

    MapStore mine;
    a.SetStore(&mine);
    EXPECT_EQ(&a.Store(), &mine);
    EXPECT_TRUE(mine.calls.isEmpty()) << "taking a store only reads it";
    a.SetStoreKey({});
    EXPECT_EQ(a.Store().Answer("MSG_TEST3"), "YES") << "back to its own table, answers and all";
    a.Store().Clear();
    EXPECT_EQ(a.DontShowAgainText().Strings(a.IndexOfID("MSG_TEST3")), "N");
}

TEST(SettingsStore, KeepsItsGroupInTheIniFileAsStoreKeyDoes)
{
    Sandbox box;
    const QString ini = box.file("answers.ini");
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("Messages/MSG_TEST2", "OK"); // as a component with StoreKey wrote it
        settings.setValue("Other/MSG_TEST3", "YES");
        settings.setValue("top", 1);
    }
    TMsgSettingsStore store("Messages", ini);
    EXPECT_EQ(store.Answer("MSG_TEST2"), "OK");
    EXPECT_EQ(store.Answer("MSG_TEST3"), "");
    store.SetAnswer("A/B", "NO");
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Messages/A%2FB").toString(), "NO");
    store.Clear();
    const QSettings after(ini, QSettings::IniFormat);
    EXPECT_EQ(after.allKeys(), QStringList({"Other/MSG_TEST3", "top"})) << "only its own group goes";

    // Without a group the messages are top-level keys: clearing takes those, not other groups.
    TMsgSettingsStore top("", ini);
    top.SetAnswer("MSG_TEST1", "OK");
    EXPECT_EQ(top.Answer("MSG_TEST1"), "OK");
    top.Clear();
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).allKeys(), QStringList({"Other/MSG_TEST3"}));
}

} // namespace
