#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/loop/Engine.h"
#include "tests/support/EngineWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A class-wide registry as game code keeps one: made on first use, for the whole run.
std::vector<std::string>& VisitorBook() {
    static engine::ClearedOnReset<std::vector<std::string>> visitors;
    return *visitors;
}

TEST(ClearedOnResetTest, KeepsItsValueAcrossFramesAndStartsFreshAfterEveryReset) {
    brenloch::test::EngineWorld world;
    VisitorBook().push_back("first");
    world.Step(3);
    EXPECT_THAT(VisitorBook(), ElementsAre("first"));

    engine::Engine::Get().Reset();
    EXPECT_THAT(VisitorBook(), IsEmpty());

    VisitorBook().push_back("second");
    engine::Engine::Get().Reset();
    EXPECT_THAT(VisitorBook(), IsEmpty());
}

}  // namespace
