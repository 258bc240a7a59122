/*
 * Covers five small demo components, each in a test of its own: a fading light, a growing target,
 * a menu, an effect sequence and a target that comes back. The tests set the fields they need,
 * advance the world in frames of 0.05 s and compare the state with values worked out by hand for
 * that moment. Where a component reacts to a collision, the test calls its handler directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "src/gameplay/demos/DemoSceneMenu.h"
#include "src/gameplay/demos/FadingLightDemo.h"
#include "src/gameplay/demos/GrowingTargetDemo.h"
#include "src/gameplay/demos/RespawningTargetDemo.h"
#include "src/gameplay/demos/SequenceSpawnerDemo.h"
#include "tests/src/gameplay/demos/DemoFixture.h"

namespace brenloch::test {
namespace {

using engine::GameObject;
using engine::Ref;

// Most of the durations below are whole numbers of these frames: the fade of 0.2 s takes four, for
// example.
class SmallDemosTest : public DemoFixture {
protected:
    SmallDemosTest() : DemoFixture(0.05) {}
};

// All three end actions fade the light the same way and differ only at the end. Action 0 leaves it
// enabled at no intensity, 1 disables it, and 2 removes the light component while the lamp object
// stays.
TEST_F(SmallDemosTest, FadingLightEndsAsItsEndActionSays) {
    const struct {
        int endAction;
        bool lightKept;
        bool lightEnabled;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endAction);
        auto lamp = GameObject::Create("Lamp");
        const auto light = lamp->AddComponent<engine::Light>();
        light->intensity = 2.0f;
        const auto fade = lamp->AddComponent<FadingLightDemo>();
        fade->endAction = c.endAction;
        world.Step();
        // The first frame is a quarter of the 0.2 s fade, so the intensity drops from 2 to 1.5.
        EXPECT_NEAR(light->intensity, 2.0f - 0.05f / 0.2f * 2.0f, 1e-4f);
        world.StepSeconds(0.3);
        EXPECT_EQ(light != nullptr, c.lightKept);
        EXPECT_NE(lamp, nullptr);
        // With end action 2 the light no longer exists, so its fields must not be read.
        if (c.lightKept) {
            EXPECT_LE(light->intensity, 0.0f);
            EXPECT_EQ(light->enabled(), c.lightEnabled);
        }
    }
}

// The authored height of 2.2 is the end of the growth, which therefore begins 0.2 lower, at 2.0.
// After the first frame the height is 2.0 + 0.01 + 0.05 = 2.06. The bounce adds 0.05 both a
// quarter and three quarters of the way through its period, so 2.25 is expected at 1.15 s. Width
// and depth keep their authored values.
TEST_F(SmallDemosTest, GrowingTargetAuthoredAtItsGrownHeightStartsBelowItAndEndsThereWithTheBounce) {
    auto target = GameObject::Create("Target");
    target->transform().SetLocalScale({1, 2.2f, 3});
    target->AddComponent<GrowingTargetDemo>();
    world.Step();
    // 0.05 s into one second: 5 % of the growth and a quarter of the first bounce.
    EXPECT_NEAR(target->transform().localScale().y, 2.0f + 0.2f * 0.05f + 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(target->transform().localScale().z, 3.0f);
    world.StepSeconds(1.1);
    // 1.15 s: fully grown, 0.15 s into a bounce period of 0.2 s.
    EXPECT_NEAR(target->transform().localScale().y, 2.2f + 0.05f, 1e-3f);
}

TEST_F(SmallDemosTest, MenuKeyHidesItsCanvasAndShowsItAgain) {
    const auto canvas = GameObject::Create("MenuCanvas")->AddComponent<engine::Canvas>();
    const auto menu = GameObject::Create("Menu")->AddComponent<DemoSceneMenu>();
    world.Step();
    PressKeys({engine::Key::L});
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(menu->menuHidden);
    // PressKeys leaves the release queued. This step delivers it, so that the second press does
    // not share a frame with it.
    world.Step();
    PressKeys({engine::Key::L});
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(menu->menuHidden);
    // The other keys leave this canvas alone.
    PressKeys({engine::Key::J});
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(menu->infoHidden);
    // The index counts from 0 and the method names from 1, so index 30 gives the name ending in
    // 31. The next line checks that such a method can be found by its name, with two digits even
    // for the first.
    EXPECT_EQ(DemoSceneMenu::LoadMethodName(30), "LoadEffectsDemo31");
    EXPECT_NE(menu->type().FindMethod("LoadEffectsDemo01"), nullptr);
}

// The delay of 0.5 s runs from the first frame, so the first copy is due at about 0.55 s. Nothing
// may exist at 0.4 s, and the loop then looks at 0.75, 1.75 and 2.75 s. The third look finds Bolt
// again because the list starts over after Glow.
TEST_F(SmallDemosTest, SequenceSpawnerShowsEachEffectForItsLifeTimeInListOrder) {
    auto holder = GameObject::Create("Spawner");
    holder->SetActive(false);
    const auto spawner = holder->AddComponent<SequenceSpawnerDemo>();
    for (const char* name : {"Bolt", "Glow"}) {
        auto effect = GameObject::Create(name);
        effect->transform().SetPosition({0, -100, 0});
        spawner->effects.push_back(effect);
    }
    spawner->startDelay = 0.5f;
    spawner->lifeTime = 1.0f;
    holder->SetActive(true);
    world.StepSeconds(0.4);
    EXPECT_EQ(CountCopies("Bolt") + CountCopies("Glow"), 0);
    // The spawner starts in the first frame (0.05 s): each showing is checked in its middle.
    std::vector<std::string> shown;
    world.StepSeconds(0.35);
    for (int showing = 0; showing < 3; ++showing) {
        // Exactly one copy in total, so the next line can tell the effect from Bolt's count alone.
        EXPECT_EQ(CountCopies("Bolt") + CountCopies("Glow"), 1);
        shown.push_back(CountCopies("Bolt") == 1 ? "Bolt" : "Glow");
        world.StepSeconds(1.0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Bolt", "Glow", "Bolt"}));
}

// Contact with an untagged object changes nothing, and the same collider counts once its object
// has the projectile tag. Renderer and collider go off together, so a hidden target cannot be
// touched either. At 2.9 s the hit effect is already gone while the target is still hidden, and at
// 3.1 s both parts are back on.
TEST_F(SmallDemosTest, RespawningTargetHidesOnAProjectileAndComesBackThreeSecondsLater) {
    auto hit = GameObject::Create("Hit");
    hit->transform().SetPosition({0, -100, 0});
    auto target = GameObject::Create("Target");
    const auto renderer = target->AddComponent<engine::MeshRenderer>();
    const auto collider = target->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    const auto demo = target->AddComponent<RespawningTargetDemo>();
    demo->hitEffectPrefab = hit;
    world.Step();

    auto stone = GameObject::Create("Stone");
    const auto stoneCollider = stone->AddComponent<engine::BoxCollider>();
    demo->OnTriggerEnter(*stoneCollider);
    EXPECT_TRUE(renderer->enabled());
    stone->SetTag(RespawningTargetDemo::kProjectileTag);
    demo->OnTriggerEnter(*stoneCollider);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(CountCopies("Hit"), 1);
    world.StepSeconds(2.9);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(CountCopies("Hit"), 0);
    world.StepSeconds(0.2);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(collider->enabled());
}

}  // namespace
}  // namespace brenloch::test
