#pragma once
// TFileListBox: the file list control. It lists the names (without path) of the ordinary files
// of its Directory that match its Mask, sorted by name ignoring case. Left out are folders,
// hidden files (a name that begins with ".") and system files (anything that is not a regular
// file: devices, FIFOs, sockets, links that lead nowhere). A symbolic link to a regular file is
// an ordinary file. A folder that cannot be read, or that has vanished, gives an empty list.
//
// OnChange runs after every re-read and after every change of the selected line (by the user or
// by SetItemIndex), once per change. OnDblClick runs when a line is double-clicked (not the
// empty space below the lines) or Return is pressed on the selected line. Window thread only.
//
// The lines are a view over the list of names (a TFileNameModel), not an item per file, so a
// folder of a million files costs its names and nothing per line until a line is shown.
// Setting the folder or the mask takes the folder's listing of this turn of events where there
// is one (ReadFolderListing): a window that sets the folder, then the mask, reads it once.
// Update always reads again.

#include "folders/FileMask.h"

#include <QListView>
#include <QString>
#include <QStringList>

#include <functional>

class TFileNameModel;

class TFileListBox : public QListView {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    // Starts on the process's current folder with the mask "*.*" (read at once).
    explicit TFileListBox(QWidget* parent = nullptr);

    // The folder listed, absolute, without a trailing separator except for the root "/".
    QString Directory() const { return FDirectory; }
    // Takes the folder (a relative path is taken from the current folder) and re-reads.
    void SetDirectory(const QString& directory);

    QString Mask() const { return FMask.Text(); }
    // A different mask re-reads; the same mask does nothing. An empty mask stands for "*.*".
    void SetMask(const QString& mask);

    // Reads the folder again; the selected name stays selected when it is still listed.
    void Update();

    // The selected line, -1 for none.
    int ItemIndex() const { return FItemIndex; }
    // Selects line index (-1 for none); raises OnChange when the selected line changes.
    void SetItemIndex(int index);
    QStringList Items() const { return FNames; }
    int Count() const { return static_cast<int>(FNames.size()); }
    // Full path of the selected file, empty when no line is selected.
    QString FileName() const;

    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
    TNotifyEvent OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TNotifyEvent handler) { FOnDblClick = std::move(handler); }

    // The file names of folder that the list would show for mask, sorted. Exposed so that the
    // rule can be used without a control; a listing read in the same turn is shared
    // (ReadFolderListing).
    static QStringList ReadFileNames(const QString& folder, const TFileMask& mask);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReadFiles(const QString& keepSelected, bool fresh);
    int SelectedRow() const;
    void SelectionChanged();
    void Change();
    void DblClick();

    QString FDirectory;
    TFileMask FMask;
    QStringList FNames;
    TFileNameModel* FModel;
    int FItemIndex = -1;
    bool FReading = false;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnDblClick;
};
