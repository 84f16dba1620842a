#pragma once
// The check that every test closes the windows it opens. A test that leaves a top-level window
// behind (shown or hidden, neither closed nor deleted) fails, with the windows named in the
// failure. Not counted: windows that were there before the test began (Qt's own, or a suite's
// shared ones), tool tips, windows that have a parent window (they go with it), and windows
// handed to deleteLater, once the deferred deletions are done.
//
// Every test binary that links the test support has the check (it registers itself with
// GoogleTest before main runs). It does nothing while there is no QApplication.
//
// The environment variable SUITE_LEFT_WINDOWS switches it: "off" turns it off, "on" turns it on
// also in a binary that opts out (kLeftWindowsOptOut in LeftWindows.cpp). Any other value, or
// none, leaves each binary at its default.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

// The top-level windows there are now.
std::vector<QPointer<QWidget>> TopLevelWindowsNow();

// What a window is, for a person reading a failure: class, object name, title and whether it
// is shown.
QString DescribeWindow(const QWidget& window);

// The windows that are open now and were not among before (still alive), not counting tool
// tips, windows with a parent, and the windows in closed that are closed (not shown). Deferred
// deletions are carried out first.
QStringList WindowsLeftOpen(const std::vector<QPointer<QWidget>>& before, const std::vector<QPointer<QWidget>>& closed);

// Whether the check runs in a binary of that name under the environment as it is.
bool LeftWindowCheckEnabled(const QString& binaryName);
