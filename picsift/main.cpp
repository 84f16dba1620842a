// picsift: an image browser. Starts in the process's current folder, or in the folder (or at the
// picture) named on the command line; of several paths, at the first.
#include "BenchExit.h"
#include "Viewmain.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "folders/FolderListing.h"
#include "rtl/Allocator.h"
#include "rtl/FileNames.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <clocale>

using namespace rtl;

int main(int argc, char** argv)
{
    // The command line before anything else: --help, --version and a mistake answer without a
    // display. A launcher hands over every file chosen; the window opens at the first.
    TCommandLine commandLine(QStringLiteral("Browse the pictures of a folder a page at a time."));
    commandLine.AddPositional(QStringLiteral("FOLDER|FILE"),
        QStringLiteral("A folder to open, or a picture (JPEG, bitmap, icon) to open its folder at."),
        QStringLiteral("[FOLDER|FILE...]"));
    commandLine.TakeMore();
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;
    // The allocator is set up first, as the threads start here, and the locale as Qt will set it.
    TuneAllocator();
    std::setlocale(LC_ALL, "");

    // A path is taken from the folder the program was started in, before that changes. A folder
    // named is where the window opens, as it would open in the current folder: its first page
    // is the one decoded early and shown first. A picture's folder is entered too; its line is
    // then opened once the window is up. Anything else stays for OpenPath to report, and the
    // window opens in the current folder.
    // The file system is asked on a thread of its own, at most for a few seconds: a folder on a
    // network share that no longer answers must not keep the window from coming up.
    bool openPath = !commandLine.Positional().isEmpty();
    TPathArgument target;
    if (openPath) {
        target = CheckPathArgumentWithin(commandLine.First());
        const QString folder = TViewForm::FolderToOpen(target);
        const bool entered = !folder.isEmpty() && SetCurrentFolder(folder);
        // A folder is open once entered; a picture still has its line to open.
        openPath = !entered || target.Kind == TPathArgumentKind::pakFile;
    }

    // The first page's pictures start decoding on the pool now, while Qt connects to the display
    // and the window is built, for a screen of one device pixel per pixel, the common case.
    // Until the application object exists only the JPEG files among them decode.
    // A large folder is read on a thread meanwhile; its page starts once Qt is up.
    constexpr qreal kGuessedPixelRatio = 1;
    std::shared_ptr<TEarlyDecodes> early;
    if (ReadFolderListingAhead(CurrentFolder()))
        early = TViewForm::StartFirstPageDecodes(CurrentFolder(), kGuessedPixelRatio);
    TApplication app(argc, argv);
    // Another screen: those decodes are of the wrong size, and the page's start now.
    // A large folder is still being read: the window is built meanwhile, and its page decodes
    // start as its file list takes the listing (the first request waits for the read).
    const qreal pixelRatio
        = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    if (early && pixelRatio != kGuessedPixelRatio) {
        early->Batch()->Cancel();
        early = TViewForm::StartFirstPageDecodes(CurrentFolder(), pixelRatio);
    } else if (early) {
        early->StartWaiting();
    }
    app.SetTitle(QStringLiteral("Lumenfind?"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_APP_ID_PREFIX "picsift"));
    TViewForm form(nullptr, {std::move(early), true});
    WatchForBenchExit(form);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    // Once the window is up, so a message about the path stands over it.
    if (openPath)
        QTimer::singleShot(0, &form, [&form, target, given = commandLine.First()] { form.OpenPath(target, given); });
    return app.exec();
}
