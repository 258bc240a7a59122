/*
 * Checks a delivery that is shown in timed stages after its objective begins: a delay, an approach
 * to the item and a carry along waypoints. The tests step the world by the objective's own
 * durations plus or minus a small margin, so they look just before and just after a stage changes.
 * The delivery and the progress of the sequence are independent: the show does not complete the
 * objective, and completing the objective does not stop the show.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/gameplay/objectives/delivery/DeliveryObjective.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::Vector3;

// A delivery first in the sequence: a hidden carrier, its start point, an item source on a shelf, the
// hidden carried item somewhere else, and two waypoints.
class DeliveryObjectiveTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    DeliveryObjectiveTest() {
        delivery = AddObjective<DeliveryObjective>();
        AddObjective();
        delivery->carrier = &PlacedAt("Carrier", {0.0f, 10.0f, 0.0f})->transform();
        delivery->carrier->gameObject().SetActive(false);
        delivery->startPoint = &PlacedAt("Start", {-5.0f, 8.0f, 0.0f})->transform();
        delivery->itemSource = &PlacedAt("Shelf", {2.0f, 1.0f, 0.0f})->transform();
        // The item starts at x 50, far from the shelf at (2, 1, 0), so finding it at the shelf
        // later proves that it was moved there and not merely switched on.
        delivery->carriedItem = PlacedAt("Item", {50.0f, 0.0f, 0.0f});
        delivery->carriedItem->SetActive(false);
        delivery->waypoints = {&PlacedAt("Up", {2.0f, 6.0f, 5.0f})->transform(),
                               &PlacedAt("Away", {10.0f, 6.0f, 20.0f})->transform()};
    }

    static engine::Ref<engine::GameObject> PlacedAt(const char* name, const Vector3& position) {
        auto object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        return object;
    }

    engine::Ref<DeliveryObjective> delivery;
};

TEST_F(DeliveryObjectiveTest, TheCarrierAppearsAfterTheDelayPicksTheItemUpCarriesItAlongAndLeaves) {
    StartSequence();
    world.Step();
    // Stops half a second short of the delay. The 0.55 second step that follows ends 0.05 seconds
    // past it, so the switch must happen between the two sets of checks.
    world.StepSeconds(DeliveryObjective::kAppearDelaySeconds - 0.5);
    EXPECT_FALSE(delivery->carrier->gameObject().activeSelf());
    EXPECT_TRUE(delivery->itemSource->gameObject().activeSelf());

    world.StepSeconds(0.55);
    EXPECT_TRUE(delivery->carrier->gameObject().activeSelf());
    // The shelf item disappears and the carried item takes its place at the same spot, so one item
    // seems to be there throughout.
    EXPECT_FALSE(delivery->itemSource->gameObject().activeSelf());
    EXPECT_TRUE(delivery->carriedItem->activeSelf());
    test::ExpectNear(delivery->carriedItem->transform().position(), {2.0f, 1.0f, 0.0f});

    // Ends about 0.15 seconds into the carry, counting the 0.05 left over from the delay. The item
    // is now a child of the carrier, which is how it travels along.
    world.StepSeconds(DeliveryObjective::kApproachSeconds + 0.1);
    EXPECT_EQ(delivery->carriedItem->transform().parent(), delivery->carrier.get());
    // Now about 0.35 seconds before the carry ends, so the carrier must still show. The 0.6 second
    // step then passes the end by about 0.25 seconds.
    world.StepSeconds(DeliveryObjective::kCarrySeconds - 0.5);
    EXPECT_TRUE(delivery->carrier->gameObject().activeSelf());
    world.StepSeconds(0.6);
    EXPECT_FALSE(delivery->carrier->gameObject().activeSelf());
    test::ExpectNear(delivery->carrier->position(), {10.0f, 6.0f, 20.0f});
    test::ExpectNear(delivery->carriedItem->transform().position(), {10.0f, 6.0f, 20.0f});
    EXPECT_EQ(trace, "b0") << "the delivery never completes the objective";
}

TEST_F(DeliveryObjectiveTest, ADeliveryFinishedBeforeItsDelayStillRuns) {
    StartSequence();
    world.Step();
    // Completes the objective while the delay is still running. The next objective begins at once,
    // and the carrier must nevertheless appear and later leave on the usual schedule.
    delivery->CompleteStep();
    ASSERT_EQ(trace, "b0f0b1");
    world.StepSeconds(DeliveryObjective::kAppearDelaySeconds + 0.1);
    EXPECT_TRUE(delivery->carrier->gameObject().activeSelf());
    world.StepSeconds(DeliveryObjective::kApproachSeconds + DeliveryObjective::kCarrySeconds + 0.1);
    EXPECT_FALSE(delivery->carrier->gameObject().activeSelf());
}

TEST_F(DeliveryObjectiveTest, WithoutACarrierTheDeliveryLogsAndShowsNothing) {
    delivery->carrier = nullptr;
    StartSequence();
    world.Step();
    // Waits past the delay, since that is when the shelf item would otherwise be swapped for the
    // carried one. Without a carrier both keep their first state and an error is logged.
    world.StepSeconds(DeliveryObjective::kAppearDelaySeconds + 0.1);
    EXPECT_TRUE(delivery->itemSource->gameObject().activeSelf());
    EXPECT_FALSE(delivery->carriedItem->activeSelf());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "has no carrier"));
}

}  // namespace
}  // namespace brenloch
