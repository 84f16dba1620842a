// A window with the checkable folder tree in every check state, and a strip of the five state
// pictures, for the README's screenshot. Not a test: it builds a small documents folder in a
// temporary folder, points the shell's documents folder at it, checks some folders and waits.
// With a file name as argument it saves a picture of its window there after showing it.
#include "CheckFolderResources.h"
#include "VelCheckFolder12.h"
#include "app/Application.h"
#include "shell/ShellFolder.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    QTemporaryDir dir;
    const QString docs = dir.path() + "/Documents";
    for (const char* folder : {"Projects/Alpha/src", "Projects/Alpha/docs", "Projects/Beta/notes", "Projects/Temp",
             "Projects/Archive/2023", "Projects/Archive/2024", "Letters"})
        QDir().mkpath(docs + "/" + folder);
    QDir().mkpath(dir.path() + "/Desktop");
    SetSpecialFolderFixture(CSIDL_DESKTOP, dir.path() + "/Desktop");
    SetSpecialFolderFixture(CSIDL_PERSONAL, docs);

    QWidget window;
    window.setWindowTitle("TVelCheckFolder");
    auto* layout = new QVBoxLayout(&window);
    auto* tree = new TVelCheckFolder(&window);
    tree->SetHideSelection(false); // a virtual screen without window manager gives no focus
    tree->ShowDirectory(docs + "/Projects/Archive");
    layout->addWidget(tree);
    auto* legend = new QHBoxLayout;
    for (int n = 1; n <= 5; ++n) {
        auto* picture = new QLabel(&window);
        picture->setPixmap(LoadResourceBitmap(QStringLiteral("TV_STATUS%1").arg(n)));
        legend->addWidget(picture);
        legend->addWidget(new QLabel(QStringLiteral("TV_STATUS%1").arg(n), &window));
    }
    legend->addStretch();
    layout->addLayout(legend);
    window.resize(420, 360);
    window.show();

    auto node = [tree](const QString& path) {
        return tree->Items().Item(tree->FindNodeIndex(tree->Items().GetFirstNode(), path));
    };
    for (const char* folder : {"Projects", "Projects/Alpha", "Projects/Beta", "Projects/Archive"}) {
        tree->ExpandToPath(docs + "/" + folder, false);
        if (TTreeNode* n = node(docs + "/" + folder))
            tree->LoadChildren(n, false);
    }
    tree->ToggleCheck(node(docs + "/Projects/Alpha/src")); // Alpha and Projects partly checked
    tree->ToggleCheck(node(docs + "/Projects/Archive")); // checked with its sub-folders
    for (const char* folder : {"Projects", "Projects/Alpha", "Projects/Archive"})
        if (TTreeNode* n = node(docs + "/" + folder))
            n->Expand(false);
    tree->setFocus();

    if (argc > 1) {
        const QString file = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(500, &window, [&window, file] {
            window.grab().save(file);
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
