#include "shell/VolumeWatcher.h"

#include "rtl/FileNames.h"
#include "shell/Volumes.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace rtl;

namespace {

// Long enough to gather the mounts of one plugged-in disk, short enough to feel immediate.
constexpr int kSettleMs = 50;

} // namespace

TVolumeWatcher::TVolumeWatcher(QObject* parent)
    : QObject(parent)
    , FPath(MountTablePath())
    , FSettle(new QTimer(this))
{
    FSettle->setSingleShot(true);
    FSettle->setInterval(kSettleMs);
    connect(FSettle, &QTimer::timeout, this, &TVolumeWatcher::MountTableChanged);
    if (!IsMountTableFixture()) {
        FFd = ::open(EncodeFileName(FPath).constData(), O_RDONLY | O_CLOEXEC);
        if (FFd >= 0) {
            // The kernel reports a change once per poll that sees it: nothing needs reading here.
            FNotifier = new QSocketNotifier(FFd, QSocketNotifier::Exception, this);
            connect(FNotifier, &QSocketNotifier::activated, FSettle, qOverload<>(&QTimer::start));
        }
        return;
    }
    // A file replaced by a rename is no longer the one watched: its folder tells of that.
    FFileWatcher = new QFileSystemWatcher(this);
    FFileWatcher->addPath(FPath);
    FFileWatcher->addPath(QFileInfo(FPath).absolutePath());
    connect(FFileWatcher, &QFileSystemWatcher::fileChanged, this, &TVolumeWatcher::FixtureTouched);
    connect(FFileWatcher, &QFileSystemWatcher::directoryChanged, this, &TVolumeWatcher::FixtureTouched);
}

TVolumeWatcher::~TVolumeWatcher()
{
    delete FNotifier; // before its descriptor goes
    if (FFd >= 0)
        ::close(FFd);
}

void TVolumeWatcher::FixtureTouched()
{
    if (!FFileWatcher->files().contains(FPath) && QFileInfo::exists(FPath))
        FFileWatcher->addPath(FPath);
    FSettle->start();
}
