#pragma once
// The threads of this process by their kernel ids, which are not given out again soon after a
// thread ends: a thread seen now and not before is a new one.
#include <QDir>
#include <QSet>
#include <QString>

#include <unistd.h>

inline QSet<int> ProcessThreads()
{
    QSet<int> ids;
    for (const QString& id : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.insert(id.toInt());
    return ids;
}

inline int ThisThread()
{
    return static_cast<int>(::gettid());
}
