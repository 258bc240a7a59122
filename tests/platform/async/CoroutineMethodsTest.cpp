/*
 * Tests coroutines that are started by method name and wait for fixed steps. A watcher component
 * adds a word to one shared list from FixedUpdate, Update and its coroutine, and the tests step
 * the world and read the order of the words. Method names are declared during reflection, and a
 * derived watcher that declares none itself finds those of its base.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/async/CoroutineMethods.h"
#include "platform/core/async/WaitForFixedUpdate.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "tests/support/EngineWorld.h"

using engine::Coroutine;
using engine::CoroutineMethods;
using engine::GameObject;
using testing::ElementsAre;

namespace {

// Notes the fixed steps and frames it sees and when its coroutine wakes from WaitForFixedUpdate.
class FixedStepWatcher : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FixedStepWatcher);

    void FixedUpdate() override { steps.push_back("fixed"); }
    void Update() override { steps.push_back("update"); }

    // Runs as far as the first wait when started, then needs a fixed step for each turn of the
    // loop. A full run therefore notes "started" once and "woke" twice.
    Coroutine AfterFixedSteps() {
        steps.push_back("started");
        for (int i = 0; i < 2; ++i) {
            co_await engine::WaitForFixedUpdate{};
            steps.push_back("woke");
        }
    }

    std::vector<std::string> steps;
};

void FixedStepWatcher::Reflect(engine::TypeBuilder<FixedStepWatcher>&) {
    // The text given here is the name that Start looks up, so the two must match exactly.
    CoroutineMethods::Declare("AfterFixedSteps", &FixedStepWatcher::AfterFixedSteps);
}
ENGINE_REFLECTION(FixedStepWatcher);

// Finds the coroutine methods of its base.
class LateFixedStepWatcher : public FixedStepWatcher {
public:
    ENGINE_REFLECTED(LateFixedStepWatcher);
};

void LateFixedStepWatcher::Reflect(engine::TypeBuilder<LateFixedStepWatcher>& type) {
    type.Inherits<FixedStepWatcher>();
}
ENGINE_REFLECTION(LateFixedStepWatcher);

TEST(CoroutineMethodsTest, StartsByNameAndWakesOnlyAfterAFixedStep) {
    // Frames of 0.015 s against fixed steps of 0.02 s: some frames have no step.
    brenloch::test::EngineWorld world(0.015);
    const auto watcher = GameObject::Create("Watcher")->AddComponent<LateFixedStepWatcher>();
    // Lets the watcher run a few frames first; the notes are then cleared so that "started" can be
    // checked as the first entry.
    world.Step(2);
    watcher->steps.clear();
    EXPECT_TRUE(CoroutineMethods::Start(*watcher, "AfterFixedSteps").running());
    // Six frames of 0.015 s make 0.09 s, room for about four fixed steps, which is enough for the
    // two wakes.
    for (int frame = 0; frame < 6; ++frame) {
        world.Step();
        // Marks the end of a frame for whoever reads the list; the check below passes over it.
        watcher->steps.push_back("|");
    }
    // Every wake follows the frame's fixed step, and a frame without one does not wake it.
    std::vector<std::string> wakes;
    // Set by a fixed step and used up by a wake, so "fixed, woke, woke" fails at the second wake.
    bool stepSinceWake = false;
    for (const std::string& step : watcher->steps) {
        if (step == "fixed")
            stepSinceWake = true;
        if (step == "woke") {
            EXPECT_TRUE(stepSinceWake);
            stepSinceWake = false;
            wakes.push_back(step);
        }
    }
    // Two is the loop count of the coroutine, so it has run to its end.
    EXPECT_EQ(wakes.size(), 2u);
    EXPECT_EQ(watcher->steps.front(), "started");
}

TEST(CoroutineMethodsTest, AtTimeScaleZeroTheWaitDoesNotEnd) {
    brenloch::test::EngineWorld world;
    const auto watcher = GameObject::Create("Watcher")->AddComponent<FixedStepWatcher>();
    world.Step();
    // Stops game time before the coroutine starts, so the frames stepped below bring no fixed step
    // to wake it.
    engine::Time::SetTimeScale(0.0f);
    CoroutineMethods::Start(*watcher, "AfterFixedSteps");
    world.Step(5);
    EXPECT_THAT(watcher->steps, testing::Not(testing::Contains("woke")));
}

TEST(CoroutineMethodsTest, UnknownNameIsAnErrorAndStartsNothing) {
    brenloch::test::EngineWorld world;
    const auto watcher = GameObject::Create("Watcher")->AddComponent<FixedStepWatcher>();
    EXPECT_FALSE(CoroutineMethods::Start(*watcher, "Missing").running());
    // The world is never stepped in this test, so a note here could come just from a coroutine
    // that had started.
    EXPECT_TRUE(watcher->steps.empty());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no coroutine method 'Missing'"));
}

}  // namespace
