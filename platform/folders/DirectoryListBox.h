#pragma once
// TDirectoryListBox: the folder list control. It shows the chain of folders from the root down
// to its current folder, each level indented one step further under an open-folder icon, and
// below it the current folder's sub-folders under a closed-folder icon (sorted ignoring case,
// hidden ones left out; a link to a folder is shown and entered like a folder). A folder that
// cannot be read shows no sub-folders and raises no error.
//
// Setting Directory, or double-clicking a line (or Return on it), makes that folder the
// process's current folder, moves the linked file list (FileList) to it, and then raises the
// DirectoryChanged signal and OnChange. Window thread only.

#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class TFileListBox;

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    // Item data roles: the line's full path and its indentation level (0 for the root).
    static constexpr int PathRole = Qt::UserRole + 1;
    static constexpr int LevelRole = Qt::UserRole + 2;

    // Starts on the process's current folder (without changing it).
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // The current folder, absolute, without a trailing separator except for the root "/";
    // empty when there is none (the process's current folder could not be determined).
    QString Directory() const { return FDirectory; }
    // Enters the folder (a relative path is taken from the current folder). Raises EInOutError
    // with the system's reason when the folder cannot be made the current folder; nothing
    // changes then.
    void SetDirectory(const QString& directory);
    // Reads the current folder's sub-folders again.
    void Update();

    // The full path of a line; an empty string for a bad index.
    QString ItemPath(int index) const;
    // The line of the current folder in the chain (-1 when there is none).
    int CurrentFolderIndex() const { return FCurrentIndex; }

    TFileListBox* FileList() const;
    // Links a file list: it takes the current folder now and whenever the folder changes.
    void SetFileList(TFileListBox* fileList);

    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

    // The names of the sub-folders of folder that the list shows, sorted.
    static QStringList ReadSubFolders(const QString& folder);

signals:
    void DirectoryChanged(const QString& directory);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildItems();
    void OpenLine(int index);

    QString FDirectory;
    int FCurrentIndex = -1;
    QPointer<TFileListBox> FFileList;
    TNotifyEvent FOnChange;
};
