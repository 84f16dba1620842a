#include "rtl/ScopeExit.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
