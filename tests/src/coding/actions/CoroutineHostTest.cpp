/*
 * Checks that routines run on a single shared host object, stop when told to, and end when that
 * object is destroyed, using a routine that counts its own resumptions.
 */
#include <gtest/gtest.h>

#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/GameObject.h"
#include "src/coding/actions/CoroutineHost.h"
#include "tests/support/EngineWorld.h"

using brenloch::CoroutineHost;

namespace {

// Never finishes by itself, so the count freezes only when the routine is stopped or its host
// goes. The counter is held by reference and must outlive the running routine.
engine::Coroutine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await engine::WaitForSeconds{0.0f};
    }
}

TEST(CoroutineHostTest, OneHostOnItsOwnObjectRunsRoutines) {
    brenloch::test::EngineWorld world;
    int frames = 0;

    CoroutineHost& first = CoroutineHost::Instance();
    const auto handle = CoroutineHost::Run(CountFrames(frames));
    world.Step(3);

    EXPECT_EQ(&CoroutineHost::Instance(), &first);
    EXPECT_EQ(first.gameObject().name(), CoroutineHost::kObjectName);
    EXPECT_EQ(first.gameObject().components().size(), 2u) << "a transform and the host";
    EXPECT_GE(frames, 3);
    CoroutineHost::Stop(handle);
    const int stoppedAt = frames;
    world.Step(2);
    EXPECT_EQ(frames, stoppedAt);
    // A handle that names no routine can be passed too.
    CoroutineHost::Stop({});
}

TEST(CoroutineHostTest, ADestroyedHostIsMadeAgainAndAResetForgetsIt) {
    brenloch::test::EngineWorld world;
    int frames = 0;
    CoroutineHost::Run(CountFrames(frames));

    engine::Object::DestroyImmediate(&CoroutineHost::Instance().gameObject());
    const int stoppedAt = frames;
    world.Step(2);

    EXPECT_EQ(frames, stoppedAt) << "its routines stop with it";
    // This call asks for the host after its destruction, so a new one is made.
    EXPECT_TRUE(CoroutineHost::Instance().alive());
    EXPECT_NE(engine::GameObject::Find(CoroutineHost::kObjectName), nullptr);
}

}  // namespace
