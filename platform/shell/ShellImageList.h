#pragma once
// TSystemImageList: the one small-icon list of the application that the shell's icon indices
// point into (the system image list). An index stands for a kind of icon, named by a key:
// "desktop", "documents", "computer", "network", "drive", "network-volume", "folder",
// "folder-open", or "mime:<type>" for a file type (image/jpeg, inode/fifo, ...). The same key
// always gives the same index, so items of one kind share one icon.
//
// Threads: IndexOf, Count and Key may be called from any thread (the file list's worker asks for
// indices while it reads a folder). Icon and OverlayIcon must be called on the GUI thread: the
// icons are made there, from the icon theme and QFileIconProvider, the first time an index is
// drawn, and kept; called on another thread they give a null icon.

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>

class TSystemImageList {
public:
    static constexpr int kIconSize = 16;

    // The index of an icon key; a new key gets the next index.
    int IndexOf(const QString& key);
    int Count() const;
    // The key of an index; empty when out of range.
    QString Key(int index) const;

    // GUI thread only. The icon of an index (never null in range); null when out of range.
    QIcon Icon(int index);
    // GUI thread only. Overlays drawn over an item's icon: SHELL_OVERLAY_SHARE (a mounted
    // share) and SHELL_OVERLAY_LINK (a symbolic link: the theme's link emblem). Null for others.
    QIcon OverlayIcon(int overlay);

private:
    QIcon MakeIcon(const QString& key) const;

    mutable std::mutex FMutex;
    QStringList FKeys;
    QHash<QString, int> FIndexOfKey;
    QList<QIcon> FIcons; // GUI thread only; grows as icons are first asked for
    QIcon FShareOverlay;
    QIcon FLinkOverlay;
};

// The application's list.
TSystemImageList& SystemImageList();
