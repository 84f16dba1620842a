#include "TestVelCheckFolder10.h"
#include "rtl/FileNames.h"

#include "SelectionFile.h"
#include "UnsavedChecks.h"
#include "VelCheckFolder12.h"
#include "app/Dialogs.h"
#include "app/FileNameModel.h"
#include "app/Screen.h"
#include "rtl/SysUtils.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>

using namespace rtl;

QString SelectionDir;

namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" TestVelCheckFolder 2.0"));
    resize(956, 747);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(14);
    setFont(f);

    Men1 = menuBar()->addMenu(QStringLiteral("&Menu"));
    Men1->setObjectName(QStringLiteral("Men1"));
    mnuSaveCheckes = AddItem(Men1, "mnuSaveCheckes", QStringLiteral("&SaveChecksToDisk"));
    mnuLoadCheckesFromDisk = AddItem(Men1, "mnuLoadCheckesFromDisk", QStringLiteral("&LoadChecksFromDisk"));
    mnuCancel = AddItem(Men1, "mnuCancel", QStringLiteral("C&ancel")); // closes the menu, nothing more
    Tools1 = menuBar()->addMenu(QStringLiteral("&Tools"));
    Tools1->setObjectName(QStringLiteral("Tools1"));
    mnuCountFoldesChecked = AddItem(Tools1, "mnuCountFoldesChecked", QStringLiteral("&CountFolderChecked"));
    mnuShowDirectory = AddItem(Tools1, "mnuShowDirectory", QStringLiteral("&ChooseDirectory"));
    mnuCreateList = AddItem(Tools1, "mnuCreateList", QStringLiteral("&CreateFolderList"));
    Reset1 = AddItem(Tools1, "Reset1", QStringLiteral("Reset"));
    mnuCancelList = AddItem(Tools1, "mnuCancelList", QStringLiteral("Cancel &FolderList"));
    mnuCancelList->setShortcut(QKeySequence(Qt::Key_Escape));
    mnuCancelList->setEnabled(false);
    addAction(mnuCancelList); // Escape reaches it with the menu closed
    connect(mnuSaveCheckes, &QAction::triggered, this, &TForm1::mnuSaveCheckesClick);
    connect(mnuLoadCheckesFromDisk, &QAction::triggered, this, &TForm1::mnuLoadCheckesFromDiskClick);
    connect(mnuCountFoldesChecked, &QAction::triggered, this, &TForm1::mnuCountFoldesCheckedClick);
    connect(mnuShowDirectory, &QAction::triggered, this, &TForm1::mnuShowDirectoryClick);
    connect(mnuCreateList, &QAction::triggered, this, &TForm1::mnuCreateListClick);
    connect(mnuCancelList, &QAction::triggered, this, &TForm1::mnuCancelListClick);
    connect(Reset1, &QAction::triggered, this, &TForm1::Reset1Click);

    // The tree and the list box side by side, with a 6-pixel bar between them to move.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(6);
    Splitter1->setChildrenCollapsible(false);
    setCentralWidget(Splitter1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(24);
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(QStringLiteral(" "), StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setAccessibleName(QStringLiteral("Status %1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        FPanels[i] = panel;
    }
    FPanels[0]->setFixedWidth(700);
    StatusBar1->addWidget(FPanels[0]);
    StatusBar1->addWidget(FPanels[1], 1); // the last panel reaches the right edge
    StatusBar1->installEventFilter(this);
    setStatusBar(StatusBar1);

    // Centred on the screen, and shrunk to it on a screen smaller than the designed window.
    PlaceOnScreen(this);
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StatusBar1 && event->type() == QEvent::Resize)
        StatusBar1Resize();
    return QMainWindow::eventFilter(watched, event);
}

QString TForm1::PanelText(int panel) const
{
    return FPanels[panel]->text();
}

void TForm1::SetPanelText(int panel, const QString& text)
{
    FPanels[panel]->setText(text);
    FPanels[panel]->setAccessibleDescription(text);
}

int TForm1::PanelWidth(int panel) const
{
    return FPanels[panel]->width();
}

void TForm1::FormCreate()
{
    CreateCheckFolder();
    CreateFolderListBox();
    SelectionDir = CurrentFolder();
}

void TForm1::FormDestroy()
{
    // The tree and the list box are the window's children and go with it.
}

void TForm1::CreateCheckFolder()
{
    CheckFolder = new TVelCheckFolder(Splitter1);
    CheckFolder->setObjectName(QStringLiteral("CheckFolder"));
    // A click on the selected folder and a key would start renaming its caption: nothing here
    // renames folders, so nothing offers to.
    CheckFolder->SetReadOnly(true);
    Splitter1->addWidget(CheckFolder);
    CheckFolder->SetOnChangeFolder([this](const QString& path) { ShowFolderPath(path); });
    CheckFolder->SetOnCheckedFolderListProgress([this](int found) { FolderListProgress(found); });
    CheckFolder->SetOnCheckedFolderListDone([this](bool completed) { FolderListDone(completed); });
}

void TForm1::CreateFolderListBox()
{
    FolderListBox = new QListView(Splitter1);
    FolderListBox->setObjectName(QStringLiteral("FolderListBox"));
    FolderListBox->setAccessibleName(QStringLiteral("Checked folders"));
    FolderLines = new TFileNameModel(FolderListBox);
    FolderListBox->setModel(FolderLines);
    // Every line is one line of text: the view lays out 200,000 of them without measuring each.
    FolderListBox->setUniformItemSizes(true);
    // The button face, as the window's own background, behind the lines too.
    QPalette palette = FolderListBox->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    FolderListBox->setPalette(palette);
    Splitter1->addWidget(FolderListBox);
    // The tree takes half the window's width, the list box the rest.
    const int half = width() / 2;
    Splitter1->setSizes({half, width() - half - Splitter1->handleWidth()});
    Splitter1->setStretchFactor(1, 1);
}

void TForm1::ShowFolderPath(const QString& path)
{
    SetPanelText(0, QStringLiteral(" ") + path);
}

void TForm1::StatusBar1Resize()
{
    FPanels[0]->setFixedWidth(static_cast<int>(Round(width() * 0.71)));
}

void TForm1::mnuSaveCheckesClick()
{
    SaveDialog1.InitialDir = SelectionDir;
    SaveDialog1.DefaultExt = QStringLiteral("vsl");
    SaveDialog1.Filter = QStringLiteral("VelCheckExplorer-Selection (*.vsl)");
    // Replaced unasked, an earlier selection file would be lost.
    SaveDialog1.OverwritePrompt = true;
    if (!SaveDialog1.Execute())
        return;
    CheckFolder->SaveChecksToDisk(SaveDialog1.FileName);
    WarnOfUnsavedChecks(*CheckFolder);
}

void TForm1::mnuLoadCheckesFromDiskClick()
{
    FolderLines->SetNames({});
    OpenDialog1.InitialDir = SelectionDir;
    OpenDialog1.DefaultExt = QStringLiteral("vsl");
    OpenDialog1.Filter = QStringLiteral("Tidewell-Selection (*.vsl)");
    if (OpenDialog1.Execute())
        CheckFolder->LoadChecksFromDisk(OpenDialog1.FileName);
    QString text = QStringLiteral(" Checked Folder(recursiv) = ") + QString::number(CheckFolder->CheckedFolderCount());
    // Lines the tree could not restore (a missing folder, an unplugged drive) are kept for the
    // next save: the user learns they exist.
    if (const qsizetype kept = CheckFolder->UnrestoredLines().size(); kept > 0)
        text += QStringLiteral(", %1 not restored").arg(kept);
    SetPanelText(1, text);
}

void TForm1::mnuCountFoldesCheckedClick()
{
    SetPanelText(1, QStringLiteral(" Folder checked: ") + QString::number(CheckFolder->CheckedFolderCount()));
}

void TForm1::mnuShowDirectoryClick()
{
    CheckFolder->ShowDirectory(QStringLiteral("/usr"));
}

void TForm1::mnuCreateListClick()
{
    FolderLines->SetNames({});
    FolderListBox->repaint();
    // The hourglass for as long as the walk runs; FolderListDone puts the default back.
    SetScreenCursor(crHourGlass);
    mnuCancelList->setEnabled(true);
    CheckFolder->StartCheckedFolderList();
}

void TForm1::mnuCancelListClick()
{
    CheckFolder->CancelCheckedFolderList();
}

void TForm1::FolderListProgress(int found)
{
    SetPanelText(1, QStringLiteral(" Folders found: ") + QString::number(found));
}

void TForm1::FolderListDone(bool completed)
{
    SetScreenCursor(crDefault);
    mnuCancelList->setEnabled(false);
    if (!completed) {
        SetPanelText(1, QStringLiteral(" Folder list cancelled"));
        return;
    }
    TStringList& list = CheckFolder->LastCheckedFolderList();
    if (!list.Sorted()) // the tree keeps it sorted; sorting it again would cost a collation per step
        list.Sort();
    FolderLines->SetNames(list.Lines());
    SetPanelText(1, QStringLiteral(" SUM = ") + QString::number(FolderLines->rowCount()));
}

void TForm1::Reset1Click()
{
    CheckFolder->ResetChecks();
    SetPanelText(1, QStringLiteral(" "));
    FolderLines->SetNames({});
}
