/*
 * Checks a switch that sinks its plate, swaps a material and raises an event when an object with a
 * listed tag enters its trigger. Releasing restores the material at once, but the switch counts as
 * pressed until its plate has risen, and only then can a new entry press it. The tests drive it
 * through trigger visitors or by calling Press and Release directly, then step the world to let
 * time pass. The fixture collects the events as text so their number and order can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/renderers/Renderer.h"
#include "src/gameplay/switches/PressureSwitch.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

using test::kFarAway;
using test::MakeTriggerVisitor;

// A switch at the origin pressed by "Player" and "Crate", whose renderer shows its state in slot 1.
class PressureSwitchTest : public testing::Test {
protected:
    PressureSwitchTest() {
        auto object = test::MakeTriggerBox("Switch", engine::Vector3::zero());
        plate = engine::GameObject::Create("Plate");
        // The plate is a child of the switch, so its height is read as a local position, with 0 as
        // the raised state.
        plate->transform().SetParent(&object->transform());
        auto renderer = plate->AddComponent<engine::Renderer>();
        renderer->SetMaterials({engine::Material("Frame", engine::Color::white()),
                                engine::Material("Green", engine::Color::green())});
        pressureSwitch = object->AddComponent<PressureSwitch>();
        pressureSwitch->tags = {"Player", "Crate"};
        pressureSwitch->movingPart = &plate->transform();
        pressureSwitch->renderer = renderer;
        // Slot 0 holds "Frame" and slot 1 "Green". Only slot 1 may change, to "Red" while pressed.
        pressureSwitch->materialSlot = 1;
        pressureSwitch->pressedMaterial = std::make_shared<engine::Material>("Red", engine::Color::red());
        pressureSwitch->pressedEvent.AddListener(brenloch::test::CallbackOwner(),
                                                 [this] { events.push_back("pressed"); });
        pressureSwitch->releasedEvent.AddListener(brenloch::test::CallbackOwner(),
                                                  [this] { events.push_back("released"); });
        // Lets the switch start with its tags, plate, renderer and listeners already in place.
        world.Step();
    }

    float PlateHeight() const { return plate->transform().localPosition().y; }
    // Reads through the switch's own renderer field, so it cannot be used in a test that clears
    // that field.
    std::string SlotMaterial() const { return pressureSwitch->renderer->materials()[1].name; }
    int Presses() const { return static_cast<int>(std::count(events.begin(), events.end(), "pressed")); }

    test::EngineWorld world{0.02};
    engine::Ref<engine::GameObject> plate;
    engine::Ref<PressureSwitch> pressureSwitch;
    std::vector<std::string> events;
};

// `name` becomes the suffix of the test's name, so it has to be unique and free of spaces.
struct SwitchTagCase {
    std::string name;
    std::string tag;
    bool presses;
};

class PressureSwitchTagTest : public PressureSwitchTest, public testing::WithParamInterface<SwitchTagCase> {};

TEST_P(PressureSwitchTagTest, AnEntryWithOneOfTheTagsSinksThePlateAndShowsThePressedMaterial) {
    const auto& c = GetParam();
    MakeTriggerVisitor("Visitor", c.tag, {0.0f, 0.5f, 0.0f});
    // The trigger entry is reported by physics, so steps have to pass before the press can be
    // seen.
    world.Step(2);

    EXPECT_EQ(pressureSwitch->isPressed(), c.presses);
    // Pressing drops the plate to -0.15 without a slow descent; only the way up takes time.
    EXPECT_FLOAT_EQ(PlateHeight(), c.presses ? -0.15f : 0.0f);
    EXPECT_EQ(SlotMaterial(), c.presses ? "Red" : "Green");
    EXPECT_EQ(pressureSwitch->renderer->materials()[0].name, "Frame");
    EXPECT_EQ(events, c.presses ? std::vector<std::string>{"pressed"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Tags, PressureSwitchTagTest,
                         testing::Values(SwitchTagCase{"firstTag", "Player", true},
                                         SwitchTagCase{"secondTag", "Crate", true},
                                         SwitchTagCase{"otherTag", "Enemy", false},
                                         SwitchTagCase{"untagged", "Untagged", false},
                                         SwitchTagCase{"differentCase", "player", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PressureSwitchTest, ReleasePutsTheRestMaterialBackAtOnceAndRearmsWhenThePlateIsUp) {
    pressureSwitch->Press();
    pressureSwitch->Release();
    EXPECT_EQ(SlotMaterial(), "Green");
    // Still pressed although the material is already back: the plate has not come up yet.
    EXPECT_TRUE(pressureSwitch->isPressed());

    // After 0.2 seconds the plate is still on its way, and after 0.35 in total it is up. The rise
    // therefore takes longer than the first wait but fits into both.
    world.StepSeconds(0.2);
    EXPECT_TRUE(pressureSwitch->isPressed());
    EXPECT_LT(PlateHeight(), 0.0f);
    world.StepSeconds(0.15);
    EXPECT_FALSE(pressureSwitch->isPressed());
    EXPECT_FLOAT_EQ(PlateHeight(), 0.0f);
    // One of each, so the rise does not raise the released event a second time.
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
}

TEST_F(PressureSwitchTest, TwoEntriesPressOnceAndAnEntryAfterTheRearmPressesAgain) {
    MakeTriggerVisitor("First", "Player", {0.0f, 0.5f, 0.0f});
    auto second = MakeTriggerVisitor("Second", "Crate", {0.5f, 0.5f, 0.0f});
    // Both objects enter, but the second finds the switch already pressed and adds no press.
    world.Step(2);
    EXPECT_EQ(Presses(), 1);

    pressureSwitch->Release();
    // Longer than the rise, so the switch is ready again. An object that merely stays does not
    // press it, as only a new entry counts.
    world.StepSeconds(0.4);
    EXPECT_FALSE(pressureSwitch->isPressed()) << "the first object stays on the plate";
    // Leaving and coming back, with steps in between, makes a fresh entry.
    second->transform().SetPosition(kFarAway);
    world.Step(2);
    second->transform().SetPosition({0.5f, 0.5f, 0.0f});
    world.Step(2);
    EXPECT_EQ(Presses(), 2);
    EXPECT_TRUE(pressureSwitch->isPressed());
}

TEST_F(PressureSwitchTest, AutoReleaseReleasesAfterTheDelayWhileTheObjectStaysAndOnlyANewEntryPressesAgain) {
    pressureSwitch->autoRelease = true;
    auto visitor = MakeTriggerVisitor("Visitor", "Player", {0.0f, 0.5f, 0.0f});
    world.Step(2);
    // Just short of the automatic release: the material is still "Red". Another 0.5 seconds cover
    // both the rest of the delay and the rise.
    world.StepSeconds(1.9);
    EXPECT_TRUE(pressureSwitch->isPressed());
    EXPECT_EQ(SlotMaterial(), "Red");

    world.StepSeconds(0.5);
    EXPECT_FALSE(pressureSwitch->isPressed());
    EXPECT_EQ(SlotMaterial(), "Green");
    // A full second with the visitor still on the plate must not bring a second press.
    world.StepSeconds(1.0);
    EXPECT_EQ(Presses(), 1);

    visitor->transform().SetPosition(kFarAway);
    world.Step(2);
    visitor->transform().SetPosition({0.0f, 0.5f, 0.0f});
    world.Step(2);
    EXPECT_EQ(Presses(), 2);
}

TEST_F(PressureSwitchTest, PressOnAPressedSwitchRunsThePressingStepsAgain) {
    pressureSwitch->Press();
    // Moves the plate away by hand. Pressing sets a fixed height, so it ends at -0.15 and not at
    // 1.0 - 0.15 = 0.85. A direct Press also skips the pressed check that holds back trigger
    // entries.
    plate->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    pressureSwitch->Press();
    EXPECT_EQ(Presses(), 2);
    EXPECT_FLOAT_EQ(PlateHeight(), -0.15f);
}

TEST_F(PressureSwitchTest, WithoutARendererOnlyThePlateAndTheStateChange) {
    pressureSwitch->renderer = nullptr;
    pressureSwitch->Press();
    EXPECT_TRUE(pressureSwitch->isPressed());
    EXPECT_FLOAT_EQ(PlateHeight(), -0.15f);
    // Read from the plate's component, as the switch no longer refers to the renderer.
    EXPECT_EQ(plate->GetComponent<engine::Renderer>()->materials()[1].name, "Green");
}

TEST_F(PressureSwitchTest, AMaterialSlotOutsideTheListIsLoggedAndTheSwitchStillWorks) {
    // A plain object without a trigger box, pressed by direct calls only. It borrows the plate and
    // renderer of the fixture's switch, which stays idle here.
    auto object = engine::GameObject::Create("Loose switch");
    auto looseSwitch = object->AddComponent<PressureSwitch>();
    looseSwitch->movingPart = &plate->transform();
    looseSwitch->renderer = plate->GetComponent<engine::Renderer>();
    // The renderer has two materials, so 0 and 1 are the valid slots.
    looseSwitch->materialSlot = 5;
    world.Step();
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "material slot 5"));

    looseSwitch->Press();
    looseSwitch->Release();
    // The plate still has to rise fully for the switch to be released, even without a usable slot.
    world.StepSeconds(0.4);
    EXPECT_FALSE(looseSwitch->isPressed());
    EXPECT_EQ(SlotMaterial(), "Green");
}

TEST_F(PressureSwitchTest, HasTagComparesTheWholeTextExactly) {
    EXPECT_TRUE(pressureSwitch->HasTag("Crate"));
    // A prefix of a listed tag must not match, nor must an empty text.
    EXPECT_FALSE(pressureSwitch->HasTag("Crat"));
    EXPECT_FALSE(pressureSwitch->HasTag(""));
}

}  // namespace
}  // namespace brenloch
