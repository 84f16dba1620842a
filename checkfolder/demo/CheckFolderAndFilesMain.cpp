// CheckFolderAndFiles: the folder tree with a linked file list, for programs that embed both.
#include "CheckFolderAndFiles.h"
#include "app/Application.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("CheckFolderAndFiles"));
    TCheckFolderAndFilesForm form;
    form.show();
    return app.exec();
}
