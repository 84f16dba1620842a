#include "rtl/ScopeExit.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace rtl;

namespace {

int RunBlock(bool fail, bool release, int& restored)
{
    TScopeExit restore([&restored] { ++restored; });
    if (fail)
        throw std::runtime_error("failed");
    if (release)
        restore.Release();
    return 1;
}

} // namespace

TEST(ScopeExit, RunsOnceOnEveryWayOutUnlessReleased)
{
    struct Case {
        bool fail;
        bool release;
        int restored;
    };
    for (const Case c : {Case {false, false, 1}, Case {true, false, 1}, Case {false, true, 0}}) {
        int restored = 0;
        if (c.fail)
            EXPECT_THROW(RunBlock(c.fail, c.release, restored), std::runtime_error);
        else
            EXPECT_EQ(RunBlock(c.fail, c.release, restored), 1);
        EXPECT_EQ(restored, c.restored) << "fail " << c.fail << " release " << c.release;
    }
}

TEST(ScopeExit, AFailingActionReachesTheCallerUnlessTheBlockIsFailingAlready)
{
    const auto run = [](bool blockFails) {
        TScopeExit restore([] { throw std::logic_error("restore failed"); });
        if (blockFails)
            throw std::runtime_error("block failed");
    };
    // A normal way out: the action's failure is the caller's to see.
    EXPECT_THROW(run(false), std::logic_error);
    // The block failed first: its failure arrives, and the program goes on.
    EXPECT_THROW(run(true), std::runtime_error);
}

TEST(ScopeExit, AGuardMadeWhileAnotherFailureUnwindsStillReportsItsOwn)
{
    // A guard inside a destructor that runs during unwinding: for that guard the block ends
    // normally, so its action's failure is reported (and caught there).
    struct Cleanup {
        bool* seen;
        ~Cleanup()
        {
            try {
                TScopeExit inner([] { throw std::logic_error("inner"); });
            } catch (const std::logic_error&) {
                *seen = true;
            }
        }
    };
    bool seen = false;
    EXPECT_THROW(
        {
            Cleanup cleanup {&seen};
            throw std::runtime_error("outer");
        },
        std::runtime_error);
    EXPECT_TRUE(seen);
}
