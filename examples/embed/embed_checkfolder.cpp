// A folder tree with check boxes and, beside it, the checkable files of the selected folder.
//   embed_checkfolder [FOLDER]
#include "VelCheckFiles12.h"
#include "VelCheckFolder12.h"

#include <QApplication>
#include <QDir>
#include <QSplitter>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QSplitter window;
    window.resize(900, 600);
    auto* tree = new TVelCheckFolder(&window);
    auto* files = new TVelCheckFiles(&window);
    tree->SetLinkToCheckFiles(files);
    tree->ShowDirectory(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::homePath());
    window.show();
    const int status = app.exec();
    tree->SetLinkToCheckFiles(nullptr); // before the window deletes its children: the tree never watches the list
    return status;
}
