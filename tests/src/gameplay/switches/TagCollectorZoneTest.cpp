/*
 * Checks a trigger zone that lists the objects carrying its collected tag while they are inside
 * it, and that can hide or destroy all of them at once. Each test gets a fresh zone box at the
 * origin, places its visitors along the x axis, and steps the world so that the zone hears of the
 * change before its list is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "src/gameplay/switches/TagCollectorZone.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

using test::MakeTriggerVisitor;

class TagCollectorZoneTest : public testing::Test {
protected:
    engine::Ref<engine::GameObject> Collectible(const std::string& name, float x = 0.0f) {
        return MakeTriggerVisitor(name, TagCollectorZone::kCollectedTag, {x, 0.0f, 0.0f});
    }

    test::EngineWorld world{0.02};
    engine::Ref<TagCollectorZone> zone =
        test::MakeTriggerBox("Zone", engine::Vector3::zero(), {4.0f, 2.0f, 2.0f})
            ->AddComponent<TagCollectorZone>();
};

TEST_F(TagCollectorZoneTest, ListsTaggedObjectsInsideUntilTheyLeave) {
    auto first = Collectible("First");
    auto second = Collectible("Second", 1.0f);
    // Stands inside the box too, at x = -1, so only its tag keeps it off the list.
    MakeTriggerVisitor("Other", "Untagged", {-1.0f, 0.0f, 0.0f});
    world.Step(2);
    ASSERT_EQ(zone->collected().size(), 2u);

    first->transform().SetPosition(test::kFarAway);
    world.Step(2);
    ASSERT_EQ(zone->collected().size(), 1u);
    EXPECT_EQ(zone->collected()[0], second);
}

TEST_F(TagCollectorZoneTest, HideAllHidesTheListedAndEveryNewcomerAndDestroyAllClearsThem) {
    auto before = Collectible("Before");
    world.Step(2);
    zone->HideAll();
    EXPECT_FALSE(before->activeSelf());

    // Arrives after HideAll, so its hiding shows that the call also sets a mode for later entries.
    auto newcomer = Collectible("Newcomer", 1.0f);
    world.Step(2);
    EXPECT_FALSE(newcomer->activeSelf()) << "hidden as it enters";
    EXPECT_EQ(zone->collected().size(), 2u) << "hidden objects raise no exit";

    zone->DestroyAll();
    world.Step();
    EXPECT_EQ(before, nullptr);
    EXPECT_EQ(newcomer, nullptr);
    EXPECT_TRUE(zone->collected().empty());
    EXPECT_FALSE(zone->isHiding());

    // DestroyAll has ended the hiding mode, so a tagged object that enters now has to stay active.
    auto later = Collectible("Later");
    world.Step(2);
    EXPECT_TRUE(later->activeSelf());
}

TEST_F(TagCollectorZoneTest, ObjectsDestroyedMeanwhileAreSkipped) {
    auto gone = Collectible("Gone");
    auto kept = Collectible("Kept", 1.0f);
    world.Step(2);
    // Destroyed at once while inside the box, after the zone has listed it; both calls below must
    // still reach the other object and log no error.
    engine::Object::DestroyImmediate(gone);

    zone->HideAll();
    EXPECT_FALSE(kept->activeSelf());
    zone->DestroyAll();
    world.Step();
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch
