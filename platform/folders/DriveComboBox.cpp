#include "folders/DriveComboBox.h"
#include "rtl/FileNames.h"

#include "app/Application.h"
#include "folders/DirectoryListBox.h"
#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"
#include "shell/Volumes.h"

#include <QDir>
#include <QStyle>

using namespace rtl;

namespace {

QIcon driveIcon(const QWidget* widget, bool network)
{
    const QIcon fallback = widget->style()->standardIcon(network ? QStyle::SP_DriveNetIcon : QStyle::SP_DriveHDIcon);
    return QIcon::fromTheme(network ? QStringLiteral("folder-remote") : QStringLiteral("drive-harddisk"), fallback);
}

// "Label (/mount/point)", or the mount point alone where the name says nothing more.
QString driveText(const TVolume& v)
{
    if (v.displayName.isEmpty() || v.displayName == v.mountPoint)
        return v.mountPoint;
    return QStringLiteral("%1 (%2)").arg(v.displayName, v.mountPoint);
}

} // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("DriveComboBox"));
    setAccessibleName(tr("Drive"));
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &TDriveComboBox::Activated);
    ReadVolumes(ExtractFileDrive(CurrentFolder()));
}

void TDriveComboBox::SetDrive(const QString& path)
{
    const QString drive = ExtractFileDrive(ExpandFileName(path));
    if (drive.isEmpty())
        throw EInOutError(tr("No drive given"));
    const QString before = FDrive;
    if (drive == before)
        return; // the drive shown already: the folder list stays where it is
    ShowDrive(drive);
    if (FDirList) {
        // A folder list that cannot go there leaves the box showing the drive it had.
        TScopeExit showBefore([this, &before] { ShowDrive(before); });
        FDirList->SetDirectory(drive);
        showBefore.Release();
        // Moving the folder list has shown the drive already (DirectoryChanged).
    }
    if (FOnChange)
        FOnChange(this);
}

void TDriveComboBox::Update()
{
    ReadVolumes(FDrive);
}

void TDriveComboBox::SetDirList(TDirectoryListBox* dirList)
{
    disconnect(FDirListConnection);
    FDirList = dirList;
    if (!FDirList)
        return;
    FDirListConnection = connect(FDirList, &TDirectoryListBox::DirectoryChanged, this,
        [this](const QString& folder) { ShowDrive(ExtractFileDrive(folder)); });
    if (!FDirList->Directory().isEmpty())
        ShowDrive(ExtractFileDrive(FDirList->Directory()));
}

void TDriveComboBox::showPopup()
{
    Update();
    QComboBox::showPopup();
}

void TDriveComboBox::ReadVolumes(const QString& keep)
{
    const bool wasBlocked = blockSignals(true);
    clear();
    for (const TVolume& v : LocalVolumes()) {
        addItem(driveIcon(this, v.network), driveText(v), v.mountPoint);
        setItemData(count() - 1, v.mountPoint, MountPointRole);
        setItemData(count() - 1, v.device.isEmpty() ? v.mountPoint : v.device, Qt::ToolTipRole);
    }
    blockSignals(wasBlocked);
    ShowDrive(keep);
}

bool TDriveComboBox::ShowDrive(const QString& mountPoint)
{
    const bool wasBlocked = blockSignals(true);
    int index = -1;
    if (!mountPoint.isEmpty()) {
        index = findData(mountPoint, MountPointRole);
        if (index < 0) {
            addItem(driveIcon(this, IsNetworkPath(mountPoint)), mountPoint, mountPoint);
            index = count() - 1;
            setItemData(index, mountPoint, MountPointRole);
        }
    }
    setCurrentIndex(index);
    blockSignals(wasBlocked);
    FDrive = index >= 0 ? mountPoint : QString();
    return index >= 0;
}

void TDriveComboBox::Activated(int index)
{
    // The box shows the chosen line already; FDrive still names the drive it had. The choice
    // arrives through a signal, which a failure must not unwind: it is reported as the default
    // error report would, and the box goes back.
    try {
        SetDrive(itemData(index, MountPointRole).toString());
    } catch (const std::exception& e) {
        ShowDrive(FDrive);
        if (Application())
            Application()->ShowException(e);
    }
}
