#pragma once
// TDriveComboBox: the drive box. It lists the local volumes of this machine (a volume is what
// the programs call a drive; its path is its mount point, "/" first) and shows the one that
// holds the current folder. Choosing a drive moves the linked folder list (DirList) to the
// drive's mount point, which makes it the current folder and re-reads the file list linked to
// the folder list. When the folder list moves onto another volume by itself, the box follows.
// The list of volumes is read again each time the box opens, so newly mounted media appear.
// Window thread only.

#include <QComboBox>
#include <QPointer>
#include <QString>

#include <functional>

class TDirectoryListBox;

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    // Item data role holding a line's mount point.
    static constexpr int MountPointRole = Qt::UserRole + 1;

    // Lists the volumes and shows the one holding the process's current folder.
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // The mount point of the drive shown; empty when none is.
    QString Drive() const { return FDrive; }
    // Shows the drive that holds path (a mount point or any path on the volume) and moves the
    // linked folder list to its mount point, then raises OnChange. The drive shown already
    // changes nothing. When the folder list cannot go there the box goes back to the drive it
    // showed and the failure (EInOutError) is raised.
    void SetDrive(const QString& path);
    // The text of the line shown.
    QString Text() const { return currentText(); }

    // Reads the volumes again, keeping the drive shown.
    void Update();

    TDirectoryListBox* DirList() const { return FDirList; }
    // Links a folder list; the box then shows the drive of the list's folder.
    void SetDirList(TDirectoryListBox* dirList);

    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

    void showPopup() override;

private:
    void ReadVolumes(const QString& keep);
    // Selects the line of mountPoint, adding one for a volume that is not a local drive (a
    // folder on a network share or on /tmp still has a drive to show). False for an empty one.
    bool ShowDrive(const QString& mountPoint);
    void Activated(int index);

    QString FDrive; // the drive shown, as set by code or a choice that succeeded
    QPointer<TDirectoryListBox> FDirList;
    QMetaObject::Connection FDirListConnection;
    TNotifyEvent FOnChange;
};
