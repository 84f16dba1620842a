/*
 * Implements identifier-list handling on top of a counting allocator. Every list is a block from
 * TShellAllocator, which puts a 16-byte header with a guard word and the size before the bytes it
 * hands out and counts live blocks. The list functions walk items by their 16-bit little-endian
 * counts, stopping at any count below 2. New lists are built by copying item bytes into a
 * zero-filled block, so the terminator comes from the zero fill.
 */
#include "shell/ShellIdList.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace {

// Each block carries a header in front of what the caller sees: a guard word that tells our
// blocks from foreign pointers and from blocks already freed. 16 bytes keep the caller's part
// aligned as malloc's own.
struct alignas(16) TBlockHeader {
    std::uint64_t guard;
    std::uint64_t size;
};
constexpr std::uint64_t kLiveGuard = 0x5348454c4c4d454dULL; // "SHELLMEM"
// Freed blocks get this other guard, so a later Free of the same pointer does not see the live
// guard.
constexpr std::uint64_t kFreedGuard = 0x4652454544424c4bULL;

const unsigned char* Bytes(PCItemIdList list)
{
    return reinterpret_cast<const unsigned char*>(list);
}

// Items may sit at any byte offset: read the count without assuming alignment.
int ReadCount(const unsigned char* at)
{
    std::uint16_t cb;
    // memcpy reads the two bytes without any alignment needs.
    std::memcpy(&cb, at, sizeof cb);
    return qFromLittleEndian(cb);
}

// Bytes of the list before its terminator. An item count below 2 cannot be stepped over and is
// taken as the end, so a damaged list never makes a walk run backwards or stand still.
int ItemBytes(PCItemIdList list)
{
    if (!list)
        return 0;
    const unsigned char* p = Bytes(list);
    int total = 0;
    // Example: counts 6, 4, then 0 give a total of 10 item bytes.
    for (int cb = ReadCount(p); cb >= 2; cb = ReadCount(p + total))
        total += cb;
    return total;
}

TIdListPtr Allocate(std::size_t bytes)
{
    return TIdListPtr(static_cast<TItemIdList*>(ShellAllocator().Alloc(bytes)));
}

} // namespace

void* TShellAllocator::Alloc(std::size_t bytes)
{
    // Keeps header plus request from overflowing size_t.
    if (bytes > SIZE_MAX - sizeof(TBlockHeader))
        return nullptr;
    // calloc's zero fill gives every list its terminator and makes a fresh block read as the empty
    // list.
    void* raw = std::calloc(1, sizeof(TBlockHeader) + bytes);
    if (!raw)
        return nullptr;
    auto* header = static_cast<TBlockHeader*>(raw);
    header->guard = kLiveGuard;
    header->size = bytes;
    // Relaxed order is enough: the count is only read for totals, not to order other memory.
    FLive.fetch_add(1, std::memory_order_relaxed);
    // The caller's part starts right after the header.
    return header + 1;
}

void TShellAllocator::Free(void* block)
{
    if (!block)
        return;
    auto* header = static_cast<TBlockHeader*>(block) - 1;
    // A foreign or already-freed pointer ends the program here, before std::free is reached.
    if (header->guard != kLiveGuard)
        qFatal("ShellAllocator: freeing a block that is not a live block of the shell allocator");
    header->guard = kFreedGuard;
    FLive.fetch_sub(1, std::memory_order_relaxed);
    std::free(header);
}

TShellAllocator& ShellAllocator()
{
    static TShellAllocator allocator;
    return allocator;
}

int IdListSize(PCItemIdList list)
{
    // Item bytes plus the two-byte terminator; no list gives 0.
    return list ? ItemBytes(list) + 2 : 0;
}

int IdListItemCount(PCItemIdList list)
{
    int count = 0;
    for (PCItemIdList item = list; ItemByteCount(item) >= 2; item = NextItem(item))
        ++count;
    return count;
}

bool IsEmptyIdList(PCItemIdList list)
{
    return ItemByteCount(list) < 2;
}

int ItemByteCount(PCItemIdList item)
{
    return item ? ReadCount(Bytes(item)) : 0;
}

PCItemIdList NextItem(PCItemIdList list)
{
    const int cb = ItemByteCount(list);
    if (cb < 2)
        return nullptr;
    // The next item starts cb bytes on, so a count of 2 steps over an item with no data.
    return reinterpret_cast<PCItemIdList>(Bytes(list) + cb);
}

PCItemIdList LastItem(PCItemIdList list)
{
    if (IsEmptyIdList(list))
        return nullptr;
    PCItemIdList last = list;
    // The loop stops at the terminator, leaving last on the item before it.
    for (PCItemIdList next = NextItem(list); !IsEmptyIdList(next); next = NextItem(next))
        last = next;
    return last;
}

bool IdListsEqual(PCItemIdList a, PCItemIdList b)
{
    if (!a || !b)
        return a == b;
    const int size = IdListSize(a);
    // Sizes must match, then the item bytes are compared; the terminators are not part of the
    // comparison.
    return size == IdListSize(b) && std::memcmp(a, b, static_cast<std::size_t>(size - 2)) == 0;
}

TIdListPtr AllocIdList(std::size_t bytes)
{
    return Allocate(bytes);
}

TIdListPtr ConcatIdLists(PCItemIdList a, PCItemIdList b)
{
    const int first = ItemBytes(a);
    const int second = ItemBytes(b);
    // One extra two bytes for the terminator, left zero by the allocator.
    TIdListPtr joined = Allocate(static_cast<std::size_t>(first + second + 2));
    if (!joined)
        return nullptr;
    auto* out = reinterpret_cast<unsigned char*>(joined.get());
    if (first)
        std::memcpy(out, a, static_cast<std::size_t>(first));
    if (second)
        std::memcpy(out + first, b, static_cast<std::size_t>(second));
    return joined; // the terminator is the allocator's zero fill
}

TIdListPtr CopyIdList(PCItemIdList list)
{
    if (!list)
        return nullptr;
    return ConcatIdLists(nullptr, list);
}

TIdListPtr CopyFirstItem(PCItemIdList list)
{
    const int cb = ItemByteCount(list);
    if (cb < 2)
        return nullptr;
    // Room for the item plus a terminator that stays zero.
    TIdListPtr copy = Allocate(static_cast<std::size_t>(cb + 2));
    if (copy)
        std::memcpy(copy.get(), list, static_cast<std::size_t>(cb));
    return copy;
}

TIdListPtr CopyParentIdList(PCItemIdList list)
{
    PCItemIdList last = LastItem(list);
    if (!last)
        return nullptr;
    // The parent is everything before the last item: a one-item list gives 0 bytes and so the
    // empty list, the Desktop.
    const auto parentBytes = static_cast<std::size_t>(Bytes(last) - Bytes(list));
    TIdListPtr copy = Allocate(parentBytes + 2);
    if (copy && parentBytes)
        std::memcpy(copy.get(), list, parentBytes);
    return copy;
}

QByteArray IdListBytes(PCItemIdList list)
{
    if (!list)
        return {};
    return QByteArray(reinterpret_cast<const char*>(list), IdListSize(list));
}

TIdListPtr IdListFromBytes(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype at = 0;
    for (;;) {
        // Every count needs two bytes inside the array, so bytes with no terminator fail.
        if (at + 2 > bytes.size())
            return nullptr;
        const int cb = ReadCount(p + at);
        if (cb == 0)
            break;
        // A count of 1 or one that runs past the end of the array fails the whole list.
        if (cb < 2 || at + cb > bytes.size())
            return nullptr;
        at += cb;
    }
    // Bytes after the first terminator are not copied.
    TIdListPtr list = Allocate(static_cast<std::size_t>(at + 2));
    if (list && at)
        std::memcpy(list.get(), p, static_cast<std::size_t>(at));
    return list;
}
