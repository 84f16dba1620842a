#include "CheckFolderAndFiles.h"
#include "FileNames.h"

#include "VelCheckFiles12.h"
#include "VelCheckFolder12.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>

TCheckFolderAndFilesForm::TCheckFolderAndFilesForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CheckFolderAndFilesForm"));
    setWindowTitle(QStringLiteral("CheckFolderAndFiles"));
    resize(956, 640);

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
    CheckFiles = new TVelCheckFiles(Splitter1);
    CheckFiles->setObjectName(QStringLiteral("CheckFiles"));
    Splitter1->addWidget(CheckFolder);
    Splitter1->addWidget(CheckFiles);
    Splitter1->setSizes({width() / 2, width() / 2});
    // The link: the tree tells the list what to read and check; the list pushes its state back.
    CheckFolder->SetLinkToCheckFiles(CheckFiles);
    CheckFolder->SetOnChangeFolder(
        [this](const QString& path) { statusBar()->showMessage(QStringLiteral(" ") + path); });

    for (TFileDialogBase* d :
        {static_cast<TFileDialogBase*>(&OpenDialog1), static_cast<TFileDialogBase*>(&SaveDialog1)}) {
        d->InitialDir = CurrentFolder();
        d->DefaultExt = QStringLiteral("vsl");
        d->Filter = QStringLiteral("VelCheckExplorer-Selection (*.vsl)|*.vsl");
    }
}

TCheckFolderAndFilesForm::~TCheckFolderAndFilesForm()
{
    CheckFolder->SetLinkToCheckFiles(nullptr);
}

void TCheckFolderAndFilesForm::mnuSaveCheckesClick()
{
    if (SaveDialog1.Execute())
        CheckFolder->SaveChecksToDisk(SaveDialog1.FileName);
}

void TCheckFolderAndFilesForm::mnuLoadCheckesFromDiskClick()
{
    if (OpenDialog1.Execute())
        CheckFolder->LoadChecksFromDisk(OpenDialog1.FileName);
}
