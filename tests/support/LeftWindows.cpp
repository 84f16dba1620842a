#include "LeftWindows.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace {

// Test binaries that still leave windows behind, checked only when SUITE_LEFT_WINDOWS is "on".
// Each goes from the list once its tests close their windows.
const QStringList kLeftWindowsOptOut = {};

bool contains(const std::vector<QPointer<QWidget>>& list, const QWidget* w)
{
    return std::any_of(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return p.data() == w; });
}

// Notes which windows get a close event while a test runs.
class CloseWatch : public QObject {
public:
    std::vector<QPointer<QWidget>> Closed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && !contains(Closed, w))
                Closed.emplace_back(w);
        }
        return false;
    }
};

class LeftWindowCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        FBefore.clear();
        FActive = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
            && LeftWindowCheckEnabled(QString::fromLocal8Bit(program_invocation_short_name));
        if (!FActive)
            return;
        FBefore = TopLevelWindowsNow();
        FWatch = new CloseWatch;
        QCoreApplication::instance()->installEventFilter(FWatch);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!FActive)
            return;
        FActive = false;
        // A test that made its own application object and ended it took the watch with it.
        std::vector<QPointer<QWidget>> closed;
        if (FWatch) {
            closed = FWatch->Closed;
            delete FWatch.data();
        }
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        const QStringList left = WindowsLeftOpen(FBefore, closed);
        FBefore.clear();
        // A failure added here counts for the test that just ended (the result printer, which
        // runs after this listener, reports it with the test).
        if (!left.isEmpty())
            ADD_FAILURE() << "the test left " << left.size() << " window(s) open (close or delete them):\n  "
                          << left.join(QStringLiteral("\n  ")).toStdString();
    }

    bool FActive = false;
    std::vector<QPointer<QWidget>> FBefore;
    QPointer<CloseWatch> FWatch;
};

// Registered before main runs, so every binary that links the test support has it, whatever
// its main. GoogleTest owns the listener.
[[maybe_unused]] const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftWindowCheck);
    return true;
}();

} // namespace

std::vector<QPointer<QWidget>> TopLevelWindowsNow()
{
    std::vector<QPointer<QWidget>> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        r.emplace_back(w);
    return r;
}

QString DescribeWindow(const QWidget& window)
{
    QString s = QString::fromLatin1(window.metaObject()->className());
    if (!window.objectName().isEmpty())
        s += QStringLiteral(" \"%1\"").arg(window.objectName());
    if (!window.windowTitle().isEmpty())
        s += QStringLiteral(" titled \"%1\"").arg(window.windowTitle());
    s += window.isVisible() ? QStringLiteral(", shown") : QStringLiteral(", hidden");
    return s;
}

QStringList WindowsLeftOpen(const std::vector<QPointer<QWidget>>& before, const std::vector<QPointer<QWidget>>& closed)
{
    // Deleting one window may hand others to deleteLater: a few rounds, until none is left.
    for (int round = 0; round < 8; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (contains(before, w) || w->parentWidget() || w->windowType() == Qt::ToolTip)
            continue;
        if (!w->isVisible() && contains(closed, w))
            continue;
        left << DescribeWindow(*w);
    }
    left.sort();
    return left;
}

bool LeftWindowCheckEnabled(const QString& binaryName)
{
    const QByteArray mode = qgetenv("SUITE_LEFT_WINDOWS");
    if (mode == "off")
        return false;
    if (mode == "on")
        return true;
    return !kLeftWindowsOptOut.contains(QFileInfo(binaryName).fileName());
}
