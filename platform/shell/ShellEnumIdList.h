#pragma once
// TEnumIdList: the items of one folder, one at a time (IEnumIDList), made by
// TShellFolder::EnumObjects. A file-system folder is read as the enumeration goes (readdir), and
// an entry's type comes from the directory itself where the file system says it (d_type), so a
// folder of thousands of entries costs no stat per entry; only links are followed, to learn
// whether they point at a folder.
//
// Threads: one enumerator is used by one thread at a time; it may be made on one thread and used
// on another.

#include "shell/ShellIdList.h"
#include "shell/ShellNamespace.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

class TEnumIdList {
public:
    ~TEnumIdList();
    TEnumIdList(const TEnumIdList&) = delete;
    TEnumIdList& operator=(const TEnumIdList&) = delete;

    // The next item as a one-element list relative to the folder, owned by the caller; nullptr
    // when there are no more.
    TIdListPtr Next();
    // The next item without making its list; its data stays valid until the next call. False
    // when there are no more. Next and NextView take from the same sequence.
    bool NextView(TShellItemView& view);

private:
    friend class TShellFolder;
    // Takes the items to give first, then (when dir is set) the entries of the open folder.
    TEnumIdList(std::vector<TShellItem> fixedItems, void* dir, std::uint32_t flags);

    std::vector<TShellItem> FFixed;
    std::size_t FFixedAt = 0;
    void* FDir = nullptr; // DIR*
    std::uint32_t FFlags = 0;
};
