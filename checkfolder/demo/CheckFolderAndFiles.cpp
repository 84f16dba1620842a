/*
 * Builds a main window that puts a folder tree and a file list side by side in a splitter, and
 * links them so the tree drives the list. A menu saves the tree's checks to a selection file, or
 * loads them from one, through two file dialogs that share the same starting folder, extension and
 * filter. The status bar shows the path of the folder last chosen in the tree on the left, and on
 * the right how many lines a load could not restore.
 */
#include "CheckFolderAndFiles.h"
#include "rtl/FileNames.h"

#include "SelectionFile.h"
#include "UnsavedChecks.h"
#include "VelCheckFiles12.h"
#include "VelCheckFolder12.h"
#include "app/Dialogs.h"
#include "app/Screen.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>

using namespace rtl;

TCheckFolderAndFilesForm::TCheckFolderAndFilesForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CheckFolderAndFilesForm"));
    setWindowTitle(QStringLiteral("CheckFolderAndFiles"));
    resize(956, 640);
    PlaceOnScreen(this);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    mnuSaveCheckes = menu->addAction(QStringLiteral("&SaveChecksToDisk"));
    mnuSaveCheckes->setObjectName(QStringLiteral("mnuSaveCheckes"));
    mnuLoadCheckesFromDisk = menu->addAction(QStringLiteral("&LoadChecksFromDisk"));
    mnuLoadCheckesFromDisk->setObjectName(QStringLiteral("mnuLoadCheckesFromDisk"));
    connect(mnuSaveCheckes, &QAction::triggered, this, &TCheckFolderAndFilesForm::mnuSaveCheckesClick);
    connect(mnuLoadCheckesFromDisk, &QAction::triggered, this, &TCheckFolderAndFilesForm::mnuLoadCheckesFromDiskClick);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(6);
    setCentralWidget(Splitter1);
    CheckFolder = new TVelCheckFolder(Splitter1);
    CheckFolder->SetReadOnly(true); // captions are names of folders: nothing here renames them
    CheckFiles = new TVelCheckFiles(Splitter1);
    CheckFiles->setObjectName(QStringLiteral("CheckFiles"));
    Splitter1->addWidget(CheckFolder);
    Splitter1->addWidget(CheckFiles);
    // The window's width at construction is split evenly between the two panes, so 956 gives 478
    // to each.
    Splitter1->setSizes({width() / 2, width() / 2});
    // The link: the tree tells the list what to read and check; the list pushes its state back.
    CheckFolder->SetLinkToCheckFiles(CheckFiles);
    // The path stays in the status bar while the pointer passes over the menus (a menu item's
    // empty status tip would clear a message).
    StatusPath = new QLabel(QStringLiteral(" "), this);
    StatusPath->setObjectName(QStringLiteral("StatusPath"));
    StatusPath->setAccessibleName(QStringLiteral("Folder"));
    StatusResult = new QLabel(this);
    StatusResult->setObjectName(QStringLiteral("StatusResult"));
    StatusResult->setAccessibleName(QStringLiteral("Result"));
    statusBar()->addWidget(StatusPath, 1);
    statusBar()->addPermanentWidget(StatusResult);
    // The leading space matches the label's initial text, so the path keeps the same inset as the
    // empty label.
    CheckFolder->SetOnChangeFolder(
        [this](const QString& path) { StatusPath->setText(QStringLiteral(" ") + DisplayFileName(path)); });

    // Both pointers are cast to the base type so the braced list has one element type to deduce.
    for (TFileDialogBase* d :
        {static_cast<TFileDialogBase*>(&OpenDialog1), static_cast<TFileDialogBase*>(&SaveDialog1)}) {
        d->InitialDir = CurrentFolder();
        d->DefaultExt = QStringLiteral("vsl");
        d->Filter = QStringLiteral("VelCheckExplorer-Selection (*.vsl)");
    }
    // Replaced unasked, an earlier selection file would be lost.
    SaveDialog1.OverwritePrompt = true;
}

TCheckFolderAndFilesForm::~TCheckFolderAndFilesForm()
{
    // Qt deletes child widgets only after this body runs, so the link is cut while both the tree
    // and the list still exist.
    CheckFolder->SetLinkToCheckFiles(nullptr);
}

void TCheckFolderAndFilesForm::mnuSaveCheckesClick()
{
    if (!SaveDialog1.Execute())
        return;
    CheckFolder->SaveChecksToDisk(SaveDialog1.FileName);
    WarnOfUnsavedChecks(*CheckFolder);
}

void TCheckFolderAndFilesForm::mnuLoadCheckesFromDiskClick()
{
    if (!OpenDialog1.Execute())
        return;
    CheckFolder->LoadChecksFromDisk(OpenDialog1.FileName);
    // If any lines are not restored, the count shows, such as 3 giving " 3 not restored ". Zero
    // clears the message left by an earlier load.
    const qsizetype kept = CheckFolder->UnrestoredLines().size();
    StatusResult->setText(kept > 0 ? QStringLiteral(" %1 not restored ").arg(kept) : QString());
}
