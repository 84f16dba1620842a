/*
 * Checks the item-id list format and the helpers that walk, copy, split, join and compare it. Each
 * item starts with a two-byte count that includes those two bytes, and a zero count ends the list.
 * The tests parse raw bytes through List and compare results as bytes through Bytes. They also
 * check that damaged byte runs are refused. Every list is taken from and returned to the shared
 * shell allocator, whose live count must come back to where it started.
 */
#include "PrintQtValues.h"
#include "shell/ShellConstants.h"
#include "shell/ShellFolder.h"
#include "shell/ShellIdList.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Two items: "AB" (byte count 4) and "C" (byte count 3), then the terminator.
const QByteArray kTwoItems("\x04\x00"
                           "AB"
                           "\x03\x00"
                           "C"
                           "\x00\x00",
    9);

// Parses the bytes into an owned list and records a failure, with the bytes in hex, when parsing
// refuses them. The returned pointer is then null, so callers that go on must guard it.
TIdListPtr List(const QByteArray& bytes)
{
    TIdListPtr list = IdListFromBytes(bytes);
    EXPECT_TRUE(list) << bytes.toHex().constData();
    return list;
}

QByteArray Bytes(PCItemIdList list)
{
    return IdListBytes(list);
}

TEST(IdList, WalkingFollowsTheByteCounts)
{
    const TIdListPtr list = List(kTwoItems);
    // The size counts the terminator, 4 + 3 + 2 = 9, while the item count leaves it out.
    EXPECT_EQ(IdListSize(list.get()), 9);
    EXPECT_EQ(IdListItemCount(list.get()), 2);
    EXPECT_EQ(ItemByteCount(list.get()), 4);
    EXPECT_FALSE(IsEmptyIdList(list.get()));

    PCItemIdList second = NextItem(list.get());
    ASSERT_TRUE(second);
    EXPECT_EQ(ItemByteCount(second), 3);
    // The second item begins exactly at the first item's count, 4 bytes in.
    EXPECT_EQ(reinterpret_cast<const char*>(second) - reinterpret_cast<const char*>(list.get()), 4);
    PCItemIdList end = NextItem(second);
    ASSERT_TRUE(end);
    EXPECT_TRUE(IsEmptyIdList(end));
    // Stepping past the terminator gives null, so a walk ends there instead of reading beyond the
    // list.
    EXPECT_EQ(NextItem(end), nullptr);
    EXPECT_EQ(LastItem(list.get()), second);

    // A bare terminator is the empty list: size 2, no items and no last item. Null also reads as
    // empty, but with size 0.
    const TIdListPtr empty = List(QByteArray(2, '\0'));
    EXPECT_EQ(IdListSize(empty.get()), 2);
    EXPECT_EQ(IdListItemCount(empty.get()), 0);
    EXPECT_TRUE(IsEmptyIdList(empty.get()));
    EXPECT_EQ(LastItem(empty.get()), nullptr);
    EXPECT_EQ(IdListSize(nullptr), 0);
    EXPECT_TRUE(IsEmptyIdList(nullptr));
}

TEST(IdList, ListsAtOddAddressesAreRead)
{
    // Items follow each other at any byte offset; reading a count must not assume alignment.
    QByteArray shifted = QByteArray(1, 'x') + kTwoItems;
    const auto* list = reinterpret_cast<PCItemIdList>(shifted.constData() + 1);
    EXPECT_EQ(IdListSize(list), 9);
    EXPECT_EQ(IdListItemCount(list), 2);
    // The copy is a fresh block with exactly the 9 source bytes, read from the odd address without
    // loss.
    const TIdListPtr copy = CopyIdList(list);
    EXPECT_EQ(Bytes(copy.get()), kTwoItems);
}

TEST(IdList, CopiesAndJoinsKeepTheFormat)
{
    const TIdListPtr list = List(kTwoItems);
    // The first item alone gets its own terminator, 4 + 2 = 6 bytes.
    const TIdListPtr first = CopyFirstItem(list.get());
    EXPECT_EQ(Bytes(first.get()),
        QByteArray("\x04\x00"
                   "AB"
                   "\x00\x00",
            6));
    // With two items, the parent drops the last one and so equals the first item. A single item's
    // parent is the empty list, and the empty list has neither a parent nor a first item.
    const TIdListPtr parent = CopyParentIdList(list.get());
    EXPECT_EQ(Bytes(parent.get()), Bytes(first.get()));
    const TIdListPtr single = CopyParentIdList(first.get());
    EXPECT_EQ(Bytes(single.get()), QByteArray(2, '\0'));
    const TIdListPtr empty = List(QByteArray(2, '\0'));
    EXPECT_EQ(CopyParentIdList(empty.get()), nullptr);
    EXPECT_EQ(CopyFirstItem(empty.get()), nullptr);

    // Joining keeps one terminator only: 9 + 6 - 2 = 13 bytes, which the size check below
    // restates.
    const TIdListPtr joined = ConcatIdLists(list.get(), first.get());
    EXPECT_EQ(Bytes(joined.get()),
        QByteArray("\x04\x00"
                   "AB"
                   "\x03\x00"
                   "C"
                   "\x04\x00"
                   "AB"
                   "\x00\x00",
            13));
    EXPECT_EQ(IdListSize(joined.get()), IdListSize(list.get()) + IdListSize(first.get()) - 2);
    // Null and the empty list both add no items on either side. Two nulls still give an empty list
    // rather than null.
    EXPECT_EQ(Bytes(ConcatIdLists(nullptr, list.get()).get()), kTwoItems);
    EXPECT_EQ(Bytes(ConcatIdLists(list.get(), empty.get()).get()), kTwoItems);
    EXPECT_EQ(Bytes(ConcatIdLists(empty.get(), list.get()).get()), kTwoItems);
    EXPECT_EQ(Bytes(ConcatIdLists(nullptr, nullptr).get()), QByteArray(2, '\0'));

    // Equality goes by bytes, so a copy is equal, a longer list is not, and null equals only null.
    EXPECT_TRUE(IdListsEqual(list.get(), CopyIdList(list.get()).get()));
    EXPECT_FALSE(IdListsEqual(list.get(), joined.get()));
    EXPECT_FALSE(IdListsEqual(list.get(), nullptr));
    EXPECT_TRUE(IdListsEqual(nullptr, nullptr));
    EXPECT_EQ(CopyIdList(nullptr), nullptr);
}

TEST(IdList, AllocatedListsAreZeroFilledAndReadAsEmpty)
{
    // A fresh 64-byte block is all zeros, so its first two bytes already form a terminator.
    const TIdListPtr list = AllocIdList(64);
    ASSERT_TRUE(list);
    const auto* bytes = reinterpret_cast<const unsigned char*>(list.get());
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_TRUE(IsEmptyIdList(list.get()));
}

TEST(IdList, DamagedBytesAreRefused)
{
    // The first two are too short to hold even a terminator. In the last, a count of 1 would never
    // carry the walk past its own two bytes.
    const QByteArray cases[] = {
        QByteArray(), QByteArray(1, '\0'),
        QByteArray("\x04\x00"
                   "AB",
            4), // no terminator
        QByteArray("\x09\x00"
                   "AB"
                   "\x00\x00",
            6), // an item longer than the bytes
        QByteArray("\x01\x00"
                   "\x00\x00",
            4), // a count that cannot step over itself
    };
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(IdListFromBytes(bytes), nullptr) << bytes.toHex().constData();
}

TEST(IdList, AllocatorCountsLiveListsAndEverythingIsFreed)
{
    TShellAllocator& allocator = ShellAllocator();
    // Counts are compared with this starting value, because lists from other tests or from the
    // shell may still be live.
    const std::size_t before = allocator.LiveCount();
    {
        const TIdListPtr a = List(kTwoItems);
        const TIdListPtr b = CopyIdList(a.get());
        const TIdListPtr c = ConcatIdLists(a.get(), b.get());
        const TIdListPtr d = SHGetSpecialFolderLocation(CSIDL_DRIVES);
        // Four lists are live: the parsed one, its copy, the join and the Computer location.
        EXPECT_EQ(allocator.LiveCount(), before + 4);
        // An owner that keeps raw lists (a tree node's data) frees them through the allocator.
        PItemIdList raw = ConcatIdLists(d.get(), a.get()).release();
        EXPECT_EQ(allocator.LiveCount(), before + 5);
        // Free takes back the released list and ignores null, so the count drops by exactly one.
        allocator.Free(raw);
        allocator.Free(nullptr);
        EXPECT_EQ(allocator.LiveCount(), before + 4);
    }
    // Leaving the scope frees the four owned lists through their deleters, which restores the
    // starting count.
    EXPECT_EQ(allocator.LiveCount(), before);
}

TEST(IdListDeathTest, FreeingABlockItDidNotHandOutStopsTheProgram)
{
    // The threadsafe style re-runs the test binary for the death child, which suits a process that
    // may already run threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The address lies inside a stack buffer the allocator never handed out. Free must stop the
    // program with a message containing this text.
    EXPECT_DEATH(
        {
            alignas(16) unsigned char notOurs[64] = {};
            ShellAllocator().Free(notOurs + 16);
        },
        "not a live block");
}

} // namespace
