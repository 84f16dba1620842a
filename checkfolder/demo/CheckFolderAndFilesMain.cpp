// CheckFolderAndFiles: the folder tree with a linked file list, for programs that embed both. A
// folder named on the command line is shown in the tree (and so in the list).
#include "CheckFolderAndFiles.h"
#include "FolderArgument.h"
#include "app/Application.h"
#include "app/CommandLine.h"

#include <QTimer>

int main(int argc, char** argv)
{
    TCommandLine commandLine(QStringLiteral("The checkable folder tree with a linked checkable file list."));
    commandLine.AddPositional(QStringLiteral("FOLDER"), QStringLiteral("A folder to open and select in the tree."));
    if (const auto status = commandLine.Parse(argc, argv))
        return *status;
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("CheckFolderAndFiles"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SUITE_APP_ID_PREFIX "CheckFolderAndFiles"));
    TCheckFolderAndFilesForm form;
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
