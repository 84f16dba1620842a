#pragma once
// TCheckFolderAndFilesForm: the folder tree with a linked file list beside it, for programs that
// embed both components: how to link them (TVelCheckFolder::SetLinkToCheckFiles) and what the
// link does. Selecting a folder shows its files; checking a folder checks its files; a file
// checked alone makes its folder partly checked; a selection file holds the checked folders and
// then the files checked one by one.
//
// GUI thread only. Failures of saving or loading reach the application's default error report.

#include "FileDialogs.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QSplitter;
class TVelCheckFiles;
class TVelCheckFolder;

class TCheckFolderAndFilesForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TCheckFolderAndFilesForm(QWidget* parent = nullptr);
    // Unlinks the list before the window's children go: the tree never watches the list.
    ~TCheckFolderAndFilesForm() override;

    QSplitter* Splitter1 = nullptr;
    TVelCheckFolder* CheckFolder = nullptr;
    TVelCheckFiles* CheckFiles = nullptr;
    QAction* mnuSaveCheckes = nullptr;
    QAction* mnuLoadCheckesFromDisk = nullptr;
    // The selected folder's path; how many lines of the last loaded selection were kept
    // without a folder to check (empty when none).
    QLabel* StatusPath = nullptr;
    QLabel* StatusResult = nullptr;
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1;

    void mnuSaveCheckesClick();
    void mnuLoadCheckesFromDiskClick();
};
