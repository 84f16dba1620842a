#pragma once
// TForm1: the window of TestVelCheckFolder, the demonstration of the checkable folder tree. The
// tree (made at run time, on the left) and a plain list box (the rest) share the window; the
// menus save the checked folders to a selection file, load them again, count them, list them
// with every folder below them (built on a worker: the window stays live, Escape stops it), reset them, and jump to a
// folder. The status bar shows the selected folder's path (panel 0) and the result of the last command (panel 1). No
// file list is linked to the tree here.
//
// GUI thread only. Failures of saving or loading reach the application's default error report.

#include "app/FileDialogs.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QSplitter;
class QStatusBar;
class TFileNameModel;
class TVelCheckFolder;

// The folder the program started in (its current folder when the window was made): both
// selection dialogs open there.
extern QString SelectionDir;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, by their design names (tests drive them).
    QSplitter* Splitter1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1;
    QMenu* Men1 = nullptr;
    QAction* mnuSaveCheckes = nullptr;
    QAction* mnuLoadCheckesFromDisk = nullptr;
    QAction* mnuCancel = nullptr;
    QMenu* Tools1 = nullptr;
    QAction* mnuCountFoldesChecked = nullptr;
    QAction* mnuShowDirectory = nullptr;
    QAction* mnuCreateList = nullptr;
    // Stops the folder list being built (Escape too); enabled only while it is.
    QAction* mnuCancelList = nullptr;
    QAction* Reset1 = nullptr;
    // Made by FormCreate, owned by the window.
    TVelCheckFolder* CheckFolder = nullptr;
    QListView* FolderListBox = nullptr;
    // The list box's lines: a view over the folder list, not an item per line, so 200,000
    // folders are shown at once and cost nothing per line until one is painted or read.
    TFileNameModel* FolderLines = nullptr;

    // Text and width of a status bar panel (0 or 1).
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    int PanelWidth(int panel) const;

    // Handlers.
    void FormCreate();
    void FormDestroy();
    void StatusBar1Resize();
    void mnuSaveCheckesClick();
    void mnuLoadCheckesFromDiskClick();
    void mnuCountFoldesCheckedClick();
    void mnuShowDirectoryClick();
    void mnuCreateListClick();
    void mnuCancelListClick();
    void Reset1Click();
    // The tree's OnChangeFolder: panel 0 shows the path.
    void ShowFolderPath(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateCheckFolder();
    void CreateFolderListBox();
    void FolderListProgress(int found);
    void FolderListDone(bool completed);

    QLabel* FPanels[2] = {nullptr, nullptr};
};
