// The list of checked folders built on a worker: the window keeps answering while a large tree is
// walked, Escape or Cancel stops the walk and drops its result, and a walk that ends gives the
// list the synchronous reading gives.
#include "CheckedFolders.h"
#include "DemoFixture.h"
#include "DialogDouble.h"
#include "PrintQtValues.h"
#include "Sandbox.h"
#include "ShellSandbox.h"
#include "TestVelCheckFolder10.h"
#include "VelCheckFolder12.h"
#include "WaitFor.h"
#include "app/Screen.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <thread>

using namespace rtl;

namespace {

// 20 x 20 x 10 leaves: 4 421 folders below "big", with "big" itself.
constexpr int kTop = 20, kMid = 20, kLeaf = 10;
constexpr int kBigFolders = 1 + kTop + kTop * kMid + kTop * kMid * kLeaf;

void MakeBigTree(const QString& root)
{
    for (int i = 0; i < kTop; ++i)
        for (int j = 0; j < kMid; ++j)
            for (int k = 0; k < kLeaf; ++k)
                ASSERT_TRUE(QDir().mkpath(QStringLiteral("%1/t%2/m%3/l%4").arg(root).arg(i).arg(j).arg(k)));
}

class FolderListWalk : public DemoFixture {
protected:
    void SetUp() override
    {
        DemoFixture::SetUp();
        box.mkdir("disk/other"); // unchecked: the disk stays partly checked, out of the list
        big = disk + "/big";
        MakeBigTree(big);
        StartForm();
        if (HasFatalFailure())
            return;
        tree->ExpandToPath(disk, false);
        TTreeNode* node = Node(big);
        ASSERT_TRUE(node);
        tree->ToggleCheck(node);
    }

    QString big;
};

TEST_F(FolderListWalk, TheWindowAnswersWhileTheWalkRunsAndTheResultMatchesTheSynchronousList)
{
    bool tickedBeforeEnd = false, ended = false;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!ended)
            tickedBeforeEnd = true;
    });
    form->mnuCreateList->trigger();
    // Back at once: nothing shown yet, the hourglass up and Cancel offered.
    EXPECT_TRUE(tree->CheckedFolderListRunning());
    EXPECT_EQ(ListCount(), 0);
    EXPECT_EQ(ScreenCursor(), crHourGlass);
    EXPECT_TRUE(form->mnuCancelList->isEnabled());
    tick.start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree->CheckedFolderListRunning(); }, 60000));
    ended = true;
    EXPECT_TRUE(tickedBeforeEnd) << "the window thread served a timer while the walk ran";
    EXPECT_EQ(form->PanelText(1), " SUM = " + QString::number(kBigFolders));
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_FALSE(form->mnuCancelList->isEnabled());

    const QStringList shown = ListLines();
    ASSERT_EQ(shown.size(), kBigFolders);
    EXPECT_TRUE(shown.contains(big + "/*.*"));
    EXPECT_TRUE(shown.contains(big + "/t19/m0/l9/*.*"));
    EXPECT_EQ(shown, tree->CheckedFolderList().Lines()) << "the same list as the synchronous reading";
    // One line of text each: the view lays out a list of any length without measuring each line.
    EXPECT_TRUE(form->FolderListBox->uniformItemSizes());
}

TEST_F(FolderListWalk, TheListTakesTheWalksOrderAndStillFindsEachLine)
{
    // Names that sort differently by code unit, ignoring case and by the locale, side by side.
    for (const char* name : {"b", "B", "a", "_x", "Z9", "z10", "\u00e9t\u00e9", "ete", "Eta"})
        ASSERT_TRUE(QDir().mkpath(big + "/t0/" + QString::fromUtf8(name)));
    int done = 0;
    tree->SetOnCheckedFolderListDone([&](bool) { ++done; });
    tree->StartCheckedFolderList();
    WaitFor([&] { return done == 1; }, 60000);
    ASSERT_EQ(done, 1);
    const TStringList& list = tree->LastCheckedFolderList();
    ASSERT_EQ(list.Count(), kBigFolders + 9);
    // The list is searched by halves: every line is found where it is, and nothing is found twice.
    for (int i = 0; i < list.Count(); ++i)
        ASSERT_EQ(list.IndexOf(list[i]), i) << list[i].toStdString();
    for (int i = 1; i < list.Count(); ++i)
        ASSERT_NE(list[i - 1], list[i]);
}

TEST_F(FolderListWalk, ProgressIsReportedAndEndsAtTheNumberFound)
{
    std::vector<int> progress;
    tree->SetOnCheckedFolderListProgress([&](int found) { progress.push_back(found); });
    int done = 0;
    tree->SetOnCheckedFolderListDone([&](bool completed) {
        EXPECT_TRUE(completed);
        ++done;
    });
    tree->StartCheckedFolderList();
    WaitFor([&] { return done == 1; }, 60000);
    ASSERT_EQ(done, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), kBigFolders);
    EXPECT_EQ(tree->LastCheckedFolderList().Count(), kBigFolders);
}

TEST_F(FolderListWalk, CancelOrEscapeDropsTheResultAndSaysSo)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancel");
        form->mnuCreateList->trigger();
        ASSERT_TRUE(tree->CheckedFolderListRunning());
        if (byEscape)
            QTest::keyClick(tree, Qt::Key_Escape);
        else
            form->mnuCancelList->trigger();
        EXPECT_FALSE(tree->CheckedFolderListRunning());
        EXPECT_EQ(form->PanelText(1), " Folder list cancelled");
        EXPECT_EQ(ScreenCursor(), crDefault);
        EXPECT_FALSE(form->mnuCancelList->isEnabled());
        // Time for the worker to end: whatever it found never shows.
        QTest::qWait(300);
        EXPECT_EQ(ListCount(), 0);
        EXPECT_EQ(form->PanelText(1), " Folder list cancelled");
        EXPECT_EQ(tree->LastCheckedFolderList().Count(), 0);
    }
}

TEST_F(FolderListWalk, ANewWalkOrAResetDropsTheOneRunning)
{
    int completed = 0, cancelled = 0;
    tree->SetOnCheckedFolderListDone([&](bool ok) { ++(ok ? completed : cancelled); });
    tree->StartCheckedFolderList();
    tree->StartCheckedFolderList(); // replaces the first without a word
    WaitFor([&] { return completed == 1; }, 60000);
    ASSERT_EQ(completed, 1);
    QTest::qWait(100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);

    tree->StartCheckedFolderList();
    tree->ResetChecks();
    EXPECT_EQ(cancelled, 1);
    QTest::qWait(300);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tree->LastCheckedFolderList().Count(), 0) << "the reset's empty list stays";
}

TEST_F(FolderListWalk, ClosingTheWindowDuringAWalkWaitsForTheWorker)
{
    bool called = false;
    tree->SetOnCheckedFolderListDone([&](bool) { called = true; });
    form->mnuCreateList->trigger();
    form.reset(); // must neither crash nor call back into the window being torn down
    EXPECT_FALSE(called);
    QTest::qWait(50);
}

TEST(CheckedFolderWalk, AStopRequestEndsTheWalkEarly)
{
    Sandbox box;
    MakeBigTree(box.path() + "/big");
    TFolderWalkControl control;
    QStringList lines;
    bool completed = true;
    std::thread worker([&] { completed = CheckedFolderLines({box.path() + "/big"}, lines, control); });
    while (control.found.load() < 100)
        std::this_thread::yield();
    control.stop.store(true);
    worker.join();
    EXPECT_FALSE(completed);
    EXPECT_LT(lines.size(), kBigFolders);

    TFolderWalkControl fresh;
    lines.clear();
    EXPECT_TRUE(CheckedFolderLines({box.path() + "/big"}, lines, fresh));
    EXPECT_EQ(lines, CheckedFolderLines(QStringList {box.path() + "/big"}));
    EXPECT_EQ(fresh.found.load(), kBigFolders);
}

} // namespace
