/*
 * Checks, in child processes, that a first SIGINT or SIGTERM after Install is only recorded, while
 * a second one of either kind kills the process. EXPECT_EXIT runs its block in a child, so the
 * handlers and raised signals do not reach the test runner.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "apps/player/QuitSignals.h"

namespace {

class QuitSignalsDeathTest : public testing::TestWithParam<int> {};

TEST_P(QuitSignalsDeathTest, FirstSignalIsOnlyRecorded) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            QuitSignals::Install();
            std::raise(signal);
            std::_Exit(QuitSignals::received() == signal ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_P(QuitSignalsDeathTest, SecondSignalEndsTheProcessAtOnce) {
    const int signal = GetParam();
    // The second signal need not repeat the first: SIGINT followed by SIGTERM has to end in death
    // by SIGTERM.
    for (const int second : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(
            {
                QuitSignals::Install();
                std::raise(signal);
                std::raise(second);
                std::_Exit(EXIT_SUCCESS);
            },
            testing::KilledBySignal(second), "")
            << "first " << signal << ", then " << second;
    }
}

INSTANTIATE_TEST_SUITE_P(EachQuitSignal, QuitSignalsDeathTest, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "Interrupt" : "Terminate"; });

}  // namespace
