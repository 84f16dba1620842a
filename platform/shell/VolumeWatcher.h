#pragma once
// TVolumeWatcher: tells a program that the mount table changed while it runs (a USB stick was
// plugged in, a share mounted or unmounted), so a view of the volumes can follow without asking
// the table again and again.
//
// The kernel's table (/proc/self/mountinfo) is watched on an open descriptor: the kernel marks it
// with POLLPRI after every change of the mount namespace, which the event loop waits for at no
// cost. A mount-table fixture (SetMountTableFixture) is watched as a file instead, the fixture
// in force when the watcher is made. A burst of changes (a desktop mounting several partitions
// of one disk) is told once.
//
// What changed is not told: the receiver reads the volumes again (LocalVolumes, NetworkVolumes),
// which see the change by then. GUI thread (any thread with an event loop), like every QObject.

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

class TVolumeWatcher : public QObject {
    Q_OBJECT
public:
    explicit TVolumeWatcher(QObject* parent = nullptr);
    ~TVolumeWatcher() override;
    TVolumeWatcher(const TVolumeWatcher&) = delete;
    TVolumeWatcher& operator=(const TVolumeWatcher&) = delete;

    // The file watched: the kernel's table or the fixture.
    const QString& Path() const { return FPath; }

signals:
    void MountTableChanged();

private:
    void FixtureTouched();

    QString FPath;
    int FFd = -1;
    QSocketNotifier* FNotifier = nullptr;
    QFileSystemWatcher* FFileWatcher = nullptr;
    QTimer* FSettle = nullptr;
};
