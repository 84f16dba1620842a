#pragma once
// Folders that hold nothing a person keeps, beyond the pseudo file systems of the volume table
// (Volumes.h): the trash and the caches that say they are caches. A folder tree that picks
// folders for a backup offers none of them.
//
// - The trash: the user's own ($XDG_DATA_HOME/Trash, by default ~/.local/share/Trash) and the
//   trash folders at the top of a mounted volume: ".Trash-UID" (one per user) and ".Trash" (the
//   shared one, holding a folder per user). Everything inside one is trash too.
// - A cache folder: one holding a file CACHEDIR.TAG that begins with the signature of the Cache
//   Directory Tagging convention ("Signature: 8a477f597d28d172789f06886806bc55"), as backup tools
//   honour it. A tag with any other beginning marks nothing.
//
// Any thread.

#include <QString>

// The signature a CACHEDIR.TAG begins with.
inline constexpr char kCacheDirTagSignature[] = "Signature: 8a477f597d28d172789f06886806bc55";

// The path is a trash folder or lies inside one (decided by the path and the volume table; the
// disk is not read).
bool IsTrashFolder(const QString& path);
// The folder itself holds a CACHEDIR.TAG with the signature (one look at the disk).
bool HoldsCacheDirTag(const QString& folder);
// The folder or a folder above it holds the tag (a look per folder on the way up).
bool IsInTaggedCacheFolder(const QString& path);
