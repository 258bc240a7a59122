/*
 * Feeds a BounceTween press and release events by hand and reads back where its object ends up.
 * The fixture sets the home position before the component is added and steps once. Each drag test
 * then invokes the source's events, moves the transform itself and lets the world run before
 * checking position or scale.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/level/markers/PressReleaseSource.h"
#include "src/player/ride/BounceTween.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::Vector3;

const Vector3 kHome(1.0f, 2.0f, 0.0f);

class BounceTweenTest : public testing::Test {
protected:
    BounceTweenTest() {
        auto object = engine::GameObject::Create("Item");
        object->transform().SetLocalPosition(kHome);
        source = object->AddComponent<PressReleaseSource>();
        item = object->AddComponent<BounceTween>();
        item->releasedEvent.AddListener(brenloch::test::CallbackOwner(), [this] { ++releases; });
        world.Step();
    }
    void DragAway() {
        source->pressEvent.Invoke();
        item->transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    }

    test::EngineWorld world{0.05};
    engine::Ref<PressReleaseSource> source;
    engine::Ref<BounceTween> item;
    int releases = 0;
};

TEST_F(BounceTweenTest, ReleasedItSpringsBackHome) {
    DragAway();
    EXPECT_TRUE(item->pressed());
    source->releaseEvent.Invoke();
    EXPECT_FALSE(item->pressed());
    EXPECT_EQ(releases, 1);
    // At 0.05 s a step this is six frames, by which time the spring has to be over, since the
    // position is compared exactly.
    world.StepSeconds(0.3);
    EXPECT_EQ(item->transform().localPosition(), kHome);
}

TEST_F(BounceTweenTest, AHeldItemStaysWhereItWasDropped) {
    DragAway();
    item->hold = true;
    source->releaseEvent.Invoke();
    world.StepSeconds(0.3);
    EXPECT_EQ(item->transform().localPosition(), Vector3(5.0f, 5.0f, 0.0f));
}

TEST_F(BounceTweenTest, AnItemConsumedInTheReleasedHandlerDoesNotSpringBack) {
    // The handler runs inside the release call, so hold turns true after the release has begun but
    // before the next step can move the item.
    const auto subscription = item->releasedEvent.SubscribeListener([this] { item->hold = true; });
    DragAway();
    source->releaseEvent.Invoke();
    world.StepSeconds(0.3);
    EXPECT_EQ(item->transform().localPosition(), Vector3(5.0f, 5.0f, 0.0f));
}

TEST_F(BounceTweenTest, AppearBringsItHomeAndPopsItIn) {
    DragAway();
    item->hold = true;
    item->Appear();
    EXPECT_FALSE(item->hold);
    EXPECT_EQ(item->transform().localPosition(), kHome);
    // Read with no step since Appear: the item has to be home and at zero scale at once, and only
    // the growth to full size takes time.
    EXPECT_EQ(item->transform().localScale(), Vector3());
    world.StepSeconds(0.3);
    EXPECT_EQ(item->transform().localScale(), Vector3::one());
}

TEST_F(BounceTweenTest, LetsGoOfItsSourceWhenDestroyed) {
    engine::Object::DestroyImmediate(item);
    // The source lives on the same object and survives, so its listener counts can still be read.
    EXPECT_EQ(source->pressEvent.listenerCount(), 0u);
    EXPECT_EQ(source->releaseEvent.listenerCount(), 0u);
}

}  // namespace
}  // namespace brenloch
