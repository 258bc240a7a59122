/*
 * Checks that TriggerColliderForwarder passes on the colliders entering and leaving its trigger
 * box. Two visitors are moved in and out by setting their positions, and both events append to one
 * list, so the order across entering and leaving is checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/Collider.h"
#include "src/level/switches/TriggerColliderForwarder.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

using test::kFarAway;
using test::MakeTriggerVisitor;

TEST(TriggerColliderForwarderTest, EveryColliderThatEntersAndLeavesIsPassedOnInOrder) {
    test::EngineWorld world;
    auto forwarder =
        test::MakeTriggerBox("Station", {0.0f, 1.0f, 0.0f})->AddComponent<TriggerColliderForwarder>();
    std::vector<std::string> events;
    const auto subscription = forwarder->Entered.Subscribe(
        [&events](engine::Collider& other) { events.push_back("in " + other.gameObject().name()); });
    const auto subscription2 = forwarder->Exited.Subscribe(
        [&events](engine::Collider& other) { events.push_back("out " + other.gameObject().name()); });
    // Both visitors start outside the box, so each entry comes from a later move. Their tags
    // differ to show that an untagged collider is forwarded as well as the player's.
    auto crate = MakeTriggerVisitor("Crate", "Untagged", kFarAway);
    auto ball = MakeTriggerVisitor("Ball", "Player", kFarAway);
    world.Step();
    crate->transform().SetPosition({0.0f, 1.0f, 0.0f});
    world.Step(2);
    ball->transform().SetPosition({0.0f, 1.0f, 0.0f});
    world.Step(2);
    crate->transform().SetPosition(kFarAway);
    world.Step(2);
    // The ball is never moved out again, so the list has no "out Ball".
    EXPECT_EQ(events, (std::vector<std::string>{"in Crate", "in Ball", "out Crate"}));
}

}  // namespace
}  // namespace brenloch
