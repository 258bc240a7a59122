/*
 * Checks two small helpers of scene loading: one maps a part's progress into a slice of the whole
 * and passes it on to an inner sink, the other raises the background loading priority for a scope
 * and then restores it.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Application.h"
#include "src/foundation/loading/progress/LoadingPriorityScope.h"
#include "src/foundation/loading/progress/ProgressRange.h"
#include "src/foundation/loading/services/ArgumentNullError.h"
#include "tests/src/foundation/loading/SceneLoadingFixture.h"

namespace {

using brenloch::LoadPhase;
using brenloch::LoadProgress;
using brenloch::ProgressRange;

TEST(ProgressRange, MapsClampedProgressIntoItsSliceWithItsLabel) {
    struct Case {
        float progress;
        float expected;
    };
    // The slice starts at 0.25 and is 0.25 wide, so 0.5 becomes 0.25 + 0.5 * 0.25 = 0.375. Inputs
    // outside 0 to 1 are clamped first: -1 gives 0.25 and 3 gives 0.5.
    const Case cases[] = {{0.0f, 0.25f}, {0.5f, 0.375f}, {1.0f, 0.5f}, {-1.0f, 0.25f}, {3.0f, 0.5f}};
    for (const Case& c : cases) {
        brenloch::test::scene_loading::RecordingSink inner;
        ProgressRange range(&inner, 0.25f, 0.25f, "Forest");
        // The phase and the byte counts pass through unchanged; the label is replaced by the
        // range's own.
        range.Report(LoadProgress(LoadPhase::Downloading, c.progress, 10, 40, std::string("ignored")));

        ASSERT_EQ(inner.records.size(), 1u);
        EXPECT_EQ(inner.records[0],
                  LoadProgress(LoadPhase::Downloading, c.expected, 10, 40, std::string("Forest")))
            << c.progress;
    }
}

TEST(ProgressRange, RefusesAMissingInnerSink) {
    try {
        ProgressRange range(nullptr, 0.0f, 1.0f, "label");
        FAIL() << "no error";
    } catch (const brenloch::ArgumentNullError& error) {
        EXPECT_EQ(error.parameter(), ProgressRange::kInnerArgument);
    }
}

TEST(LoadingPriorityScope, SetsThePriorityAndPutsTheSavedOneBackOnce) {
    using engine::Application;
    using engine::ThreadPriority;
    Application::SetBackgroundLoadingPriority(ThreadPriority::BelowNormal);
    {
        brenloch::LoadingPriorityScope scope(ThreadPriority::High);
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
        scope.Dispose();
        EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
        // The priority is changed after the early Dispose. If the destructor restored a second
        // time, it would overwrite Normal with BelowNormal.
        Application::SetBackgroundLoadingPriority(ThreadPriority::Normal);
    }
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::Normal)
        << "disposed scopes restore once";
    // The priority belongs to the whole application and would otherwise carry over into later
    // tests.
    Application::ResetState();
}

}  // namespace
