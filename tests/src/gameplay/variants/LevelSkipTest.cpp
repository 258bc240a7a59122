/*
 * Checks the button sequence that jumps to a neighbouring level: presses are counted, the sixth
 * one picks the direction, and the load follows about a second later. Each run loads a real scene,
 * adds the skip to it, presses, and then samples the active scene just before and just after the
 * delay.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneManager.h"
#include "src/gameplay/variants/LevelSkip.h"
#include "tests/support/EmptyScenes.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::SceneManager;

// Three empty levels in the build, in the order First, Middle, Last.
class LevelSkipTest : public ::testing::Test {
protected:
    LevelSkipTest() {
        for (const char* name : {"First", "Middle", "Last"})
            scenes.Add(name);
    }

    // Loads the level, puts a level skip into it and presses the given directions in that order.
    void PressIn(const std::string& level, const std::string& presses) {
        SceneManager::LoadScene(level);
        world.Step();
        skip = engine::GameObject::Create("Skip")->AddComponent<LevelSkip>();
        for (char press : presses)
            press == 'n' ? skip->Next() : skip->Previous();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }

    test::EngineWorld world;
    test::EmptyScenes scenes;
    engine::Ref<LevelSkip> skip;
};

struct LevelSkipCase {
    const char* level;
    const char* presses;
    // The active level a little more than a second later.
    const char* after;
    bool warned;
};

class LevelSkipPressTest : public LevelSkipTest, public ::testing::WithParamInterface<LevelSkipCase> {};

// The samples are taken at 0.9 s and 1.1 s. "nnnppp" ends in First, so presses in both directions
// share one count and the last one decides. At either end of the build there is no neighbour: the
// level stays and a warning is logged.
TEST_P(LevelSkipPressTest, TheSixthPressLoadsTheNeighbourASecondLater) {
    const LevelSkipCase& run = GetParam();
    PressIn(run.level, run.presses);
    world.StepSeconds(0.9);
    EXPECT_EQ(Active(), run.level);
    world.StepSeconds(0.2);
    EXPECT_EQ(Active(), run.after);
    EXPECT_EQ(world.log().Contains(engine::LogLevel::Warning, std::string(LevelSkip::kNoSceneText)),
              run.warned);
}

INSTANTIATE_TEST_SUITE_P(Presses, LevelSkipPressTest,
                         ::testing::Values(LevelSkipCase{"Middle", "nnnnn", "Middle", false},
                                           LevelSkipCase{"Middle", "nnnnnn", "Last", false},
                                           LevelSkipCase{"Middle", "nnnppp", "First", false},
                                           LevelSkipCase{"Last", "nnnnnn", "Last", true},
                                           LevelSkipCase{"First", "pppppp", "First", true}));

TEST_F(LevelSkipTest, TheSkipRunsTimeNormallyAndStartsCountingAgain) {
    PressIn("First", "");
    // Starts from stopped time, as in a pause. No frame is stepped, so the sixth press itself must
    // restore the time scale and reset the count.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < LevelSkip::kPressesToSkip; ++i)
        skip->Next();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(skip->pressCount(), 0);
}

}  // namespace
}  // namespace brenloch
