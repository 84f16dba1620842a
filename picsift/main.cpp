// picsift: an image browser. Starts in the process's current folder, or in the folder (or at the
// picture) named on the command line.
#include "BenchExit.h"
#include "Viewmain.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "rtl/FileNames.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TCommandLine commandLine(QStringLiteral("Browse the pictures of a folder a page at a time."));
    commandLine.AddPositional(QStringLiteral("FOLDER|FILE"),
        QStringLiteral("A folder to open, or a picture (JPEG, bitmap, icon) to open its folder at."),
        QStringLiteral("[FOLDER|FILE]"));
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;
    // The first page's pictures decode on the pool while the window is being built.
    const qreal pixelRatio
        = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    auto early = TViewForm::StartFirstPageDecodes(CurrentFolder(), pixelRatio);
    app.SetTitle(QStringLiteral("Lumenfind?"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_APP_ID_PREFIX "picsift"));
    TViewForm form(nullptr, {std::move(early), true});
    WatchForBenchExit(form);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    // Once the window is up, so a message about the path stands over it.
    if (!commandLine.Positional().isEmpty())
        QTimer::singleShot(0, &form, [&form, path = commandLine.First()] { form.OpenPath(path); });
    return app.exec();
}
