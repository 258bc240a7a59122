/*
 * Feeds the player's periodic status line with made-up time points, so that no test has to wait. A
 * report restarts the interval, and the next line's frame rate is counted from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apps/player/RunStatus.h"

namespace {

using namespace std::chrono_literals;

class RunStatusTest : public testing::Test {
protected:
    const RunStatus::Clock::time_point start_{};
    RunStatus status_{start_, 5s};
};

TEST_F(RunStatusTest, IsDueOnceEachIntervalHasPassed) {
    EXPECT_FALSE(status_.IsDue(start_ + 4999ms));
    EXPECT_TRUE(status_.IsDue(start_ + 5s));
    status_.Report(start_ + 6s, 360, "Boot", 10);
    EXPECT_FALSE(status_.IsDue(start_ + 10s)) << "the next interval starts at the report";
    EXPECT_TRUE(status_.IsDue(start_ + 11s));
}

TEST_F(RunStatusTest, LineNamesFrameRateSceneAndObjects) {
    EXPECT_EQ(status_.Report(start_ + 5s, 300, "Boot", 42),
              "player: frame 300, 60.0 frames/s, scene 'Boot', 42 objects");
}

TEST_F(RunStatusTest, FrameRateCoversOnlyTheLastInterval) {
    status_.Report(start_ + 5s, 300, "Boot", 42);
    // 450 - 300 = 150 frames in 5 s give 30.0; an average since the start would give 45.0.
    EXPECT_THAT(status_.Report(start_ + 10s, 450, "Loading", 7), testing::HasSubstr(" 30.0 frames/s"));
    // Same time and frame as the report before: 0 frames in 0 s.
    EXPECT_THAT(status_.Report(start_ + 10s, 450, "Loading", 7), testing::HasSubstr(" 0.0 frames/s"))
        << "an empty interval has no rate, not a division by zero";
}

}  // namespace
