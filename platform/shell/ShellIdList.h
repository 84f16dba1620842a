#pragma once
// Item identifier lists: the shell's addresses of objects, in the Windows shell's byte format.
// A list is a run of items, each a 16-bit little-endian byte count (counting its own two bytes)
// followed by that many minus two bytes of data, closed by a 16-bit zero. An absolute list starts
// at the Desktop (the Desktop itself is the empty list: just the terminator); a relative list
// names an object inside a folder, and a one-element list names a direct child.
//
// What the item data means is ours (ShellNamespace.h); code outside the shell only copies, joins,
// compares and frees lists.
//
// Every list handed out by these functions and by the shell (ShellFolder.h) comes from the shell
// allocator and is freed through it: by TIdListPtr, or, where a component keeps raw lists (a tree
// node's Data), by ShellAllocator().Free. The allocator counts the blocks that are live, so tests
// can prove that nothing leaks. All functions here are safe on any thread.

#include <QByteArray>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

// Opaque: only pointers to it exist; the bytes are the list.
struct TItemIdList;
using PItemIdList = TItemIdList*;
using PCItemIdList = const TItemIdList*;

// The shell's allocator (IMalloc). Blocks are zero-filled. Freeing a block the allocator did not
// hand out, or freeing one twice, is caught by a guard word and ends the program: that is memory
// corruption, not an error to carry on from.
class TShellAllocator {
public:
    // nullptr when the memory cannot be had.
    void* Alloc(std::size_t bytes);
    // nullptr is ignored.
    void Free(void* block);
    // Blocks allocated and not yet freed.
    std::size_t LiveCount() const { return FLive.load(std::memory_order_relaxed); }

private:
    std::atomic<std::size_t> FLive {0};
};

TShellAllocator& ShellAllocator();

struct TIdListDeleter {
    void operator()(TItemIdList* list) const { ShellAllocator().Free(list); }
};
// An owned list; release() hands the block to an owner that frees it through the allocator.
using TIdListPtr = std::unique_ptr<TItemIdList, TIdListDeleter>;

// The list's byte count including the terminator: 2 + the sum of the items' byte counts; 0 for
// no list.
int IdListSize(PCItemIdList list);
// Number of items; 0 for the empty list or no list.
int IdListItemCount(PCItemIdList list);
// True for no list and for the empty list.
bool IsEmptyIdList(PCItemIdList list);
// Byte count of the first item (its 16-bit count); 0 at the terminator or for no list.
int ItemByteCount(PCItemIdList item);
// The item after the first one (the terminator when the first was the last); nullptr when the
// list is empty or absent.
PCItemIdList NextItem(PCItemIdList list);
// The last item, inside the list; nullptr for the empty list or no list.
PCItemIdList LastItem(PCItemIdList list);
// Byte-wise equality of two lists (no list equals only no list).
bool IdListsEqual(PCItemIdList a, PCItemIdList b);

// An n-byte block from the allocator, zero-filled (so a list of n >= 2 bytes reads as empty);
// nullptr when it cannot be had.
TIdListPtr AllocIdList(std::size_t bytes);
// The items of a (none when absent) followed by all items of b and one terminator; the result of
// joining a folder's absolute list with an item's relative one is the item's absolute list.
// nullptr when the memory cannot be had.
TIdListPtr ConcatIdLists(PCItemIdList a, PCItemIdList b);
// A copy of the whole list; nullptr for no list.
TIdListPtr CopyIdList(PCItemIdList list);
// A one-element list of the first item; nullptr for the empty list or no list.
TIdListPtr CopyFirstItem(PCItemIdList list);
// A copy without the last item (the parent's absolute list); nullptr for the empty list.
TIdListPtr CopyParentIdList(PCItemIdList list);

// The list's bytes (terminator included), for storing or comparing without the allocator.
QByteArray IdListBytes(PCItemIdList list);
// A list made from bytes (as IdListBytes gives them): the bytes are checked to be whole items
// closed by a terminator; nullptr when they are not.
TIdListPtr IdListFromBytes(const QByteArray& bytes);
