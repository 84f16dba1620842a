#pragma once
// Points the volume table at a mount table written into a sandbox for the life of one test, and
// restores the real table afterwards.

#include "Sandbox.h"
#include "shell/Volumes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class MountFixture {
public:
    // Writes `mountinfo` as the table; labels, when given, is a folder of label links.
    explicit MountFixture(const Sandbox& sandbox, const QByteArray& mountinfo, const QString& labels = {})
        : FPath(sandbox.write(QStringLiteral("mountinfo.fixture"), mountinfo))
    {
        SetMountTableFixture(FPath, labels);
    }
    ~MountFixture() { SetMountTableFixture({}); }
    MountFixture(const MountFixture&) = delete;
    MountFixture& operator=(const MountFixture&) = delete;

    const QString& path() const { return FPath; }

private:
    QString FPath;
};
