// TestVelCheckFolder: the checkable folder tree beside a list box, with commands to save, load,
// count, list and reset the checked folders. A folder named on the command line is shown in the
// tree.
#include "FolderArgument.h"
#include "FolderListBench.h"
#include "TestVelCheckFolder10.h"
#include "app/Application.h"
#include "app/CommandLine.h"

#include <QTimer>

int main(int argc, char** argv)
{
    TCommandLine commandLine(QStringLiteral("Pick folders in a tree of check boxes and save them as a selection."));
    commandLine.AddPositional(QStringLiteral("FOLDER"), QStringLiteral("A folder to open and select in the tree."));
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("TestVelCheckFolder"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_APP_ID_PREFIX "TestVelCheckFolder"));
    TForm1 form;
    WatchForFolderListBench(form);
    form.show();
    if (!commandLine.Positional().isEmpty())
        // Asked of the file system on a thread of its own: a share that no longer answers leaves
        // the window up, and says so.
        CheckPathArgumentLater(
            commandLine.FirstPath(), &form, [&form, path = commandLine.FirstPath()](const TPathArgument& target) {
                ShowFolderArgument(*form.CheckFolder, target, path);
            });
    return app.exec();
}
