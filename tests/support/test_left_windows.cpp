// The check that tests close their windows: what it counts as left open, and that it fails the
// test that left one (this binary runs its own probe tests, which are disabled otherwise, in a
// child process).
#include "LeftWindows.h"
#include "PrintQtValues.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(LeftWindows, CountsOnlyTopLevelWindowsTheTestMadeAndKept)
{
    QWidget earlier;
    earlier.setObjectName("earlier");
    earlier.show();
    const auto before = TopLevelWindowsNow();

    QWidget hidden;
    hidden.setObjectName("neverShown");
    QWidget shown;
    shown.setObjectName("shown");
    shown.setWindowTitle("Title");
    shown.show();
    QDialog child(&earlier); // a window of its own, but it goes with its parent
    child.show();
    QWidget tip(nullptr, Qt::ToolTip);
    tip.show();
    QWidget closed;
    closed.show();
    closed.close();
    QWidget closedUnseen; // hidden by close(), but the close event was not seen
    closedUnseen.show();
    closedUnseen.hide();
    auto* later = new QWidget;
    later->show();
    later->deleteLater();

    const std::vector<QPointer<QWidget>> closedSeen = {&closed};
    EXPECT_EQ(WindowsLeftOpen(before, closedSeen),
        QStringList(
            {"QWidget \"neverShown\", hidden", "QWidget \"shown\" titled \"Title\", shown", "QWidget, hidden"}));
}

TEST(LeftWindows, EnvironmentSwitch)
{
    const struct {
        const char* mode;
        bool on;
    } cases[] = {{nullptr, true}, {"off", false}, {"on", true}, {"", true}};
    const QByteArray saved = qgetenv("SUITE_LEFT_WINDOWS");
    const bool had = qEnvironmentVariableIsSet("SUITE_LEFT_WINDOWS");
    for (const auto& c : cases) {
        if (c.mode)
            qputenv("SUITE_LEFT_WINDOWS", c.mode);
        else
            qunsetenv("SUITE_LEFT_WINDOWS");
        EXPECT_EQ(LeftWindowCheckEnabled("some_test_binary"), c.on) << (c.mode ? c.mode : "(unset)");
    }
    if (had)
        qputenv("SUITE_LEFT_WINDOWS", saved);
    else
        qunsetenv("SUITE_LEFT_WINDOWS");
}

// Probes, run only by the test below. What they leave is reachable from here, so a leak
// checker does not take it for lost memory.
QWidget* gKept = nullptr;

TEST(LeftWindowsProbe, DISABLED_LeavesAWindow)
{
    gKept = new QWidget;
    gKept->setObjectName("leftBehind");
    gKept->show();
}

TEST(LeftWindowsProbe, DISABLED_ClosesItsWindow)
{
    gKept = new QWidget;
    gKept->show();
    gKept->close();
}

TEST(LeftWindowsProbe, DISABLED_HandsItsWindowToDeleteLater)
{
    auto* w = new QWidget;
    w->show();
    w->deleteLater();
}

struct ProbeRun {
    int exitCode = -1;
    QString output;
};

ProbeRun RunProbe(const char* name, const char* mode = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (mode)
        env.insert("SUITE_LEFT_WINDOWS", mode);
    else
        env.remove("SUITE_LEFT_WINDOWS");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"),
            QStringLiteral("--gtest_filter=LeftWindowsProbe.DISABLED_%1").arg(name)});
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

TEST(LeftWindows, FailsTheTestThatLeftAWindowAndOnlyThat)
{
    const ProbeRun left = RunProbe("LeavesAWindow");
    EXPECT_EQ(left.exitCode, 1) << left.output.toStdString();
    EXPECT_TRUE(left.output.contains("left 1 window(s) open")) << left.output.toStdString();
    EXPECT_TRUE(left.output.contains("QWidget \"leftBehind\", shown")) << left.output.toStdString();
    EXPECT_TRUE(left.output.contains("[  FAILED  ] LeftWindowsProbe.DISABLED_LeavesAWindow"))
        << left.output.toStdString();

    for (const char* probe : {"ClosesItsWindow", "HandsItsWindowToDeleteLater"}) {
        const ProbeRun run = RunProbe(probe);
        EXPECT_EQ(run.exitCode, 0) << probe << "\n" << run.output.toStdString();
    }
    const ProbeRun off = RunProbe("LeavesAWindow", "off");
    EXPECT_EQ(off.exitCode, 0) << off.output.toStdString();
}

} // namespace
