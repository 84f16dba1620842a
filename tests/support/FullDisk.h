#pragma once
// A small file system that can be filled up, to see what writes do when the disk is full: a
// tmpfs mounted on a folder of the sandbox for the test's lifetime. Mounting needs root (as the
// tests run in CI); elsewhere Mounted() is false and the test falls back to an injected failure.

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    // Mounts a tmpfs of `bytes` on `folder` (which must exist).
    FullDisk(const QString& folder, int bytes) : FFolder(folder.toUtf8())
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        FMounted = ::mount("tmpfs", FFolder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~FullDisk()
    {
        if (FMounted)
            ::umount2(FFolder.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return FMounted; }

    // Fills what is left with one file, so the next write of any size fails with ENOSPC.
    void Fill() const
    {
        const QByteArray filler = FFolder + "/.filler";
        const int fd = ::open(filler.constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const char one = 'x';
        while (::write(fd, &one, 1) > 0) {
        }
        ::close(fd);
    }

private:
    QByteArray FFolder;
    bool FMounted = false;
};
