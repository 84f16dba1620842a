// Shared main of the test binaries: a QApplication on the offscreen platform (unless the
// environment names another), then every GoogleTest case. Widget tests need the application
// object to exist before any widget is made. The check that each test closes its windows
// (LeftWindows.h) registers itself and needs nothing here.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Application.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; a test run without a session has none.
        std::string dir = "/tmp/suite-runtime-XXXXXX";
        if (mkdtemp(dir.data()))
            qputenv("XDG_RUNTIME_DIR", dir.c_str());
    }
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
