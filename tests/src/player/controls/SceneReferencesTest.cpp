/*
 * Loads a HUD scene written as JSON through the scene file reader and checks that the hub
 * component finds, reads and toggles its controls. HudScene creates the objects and, alongside
 * them, the hub's field values that refer to them by id. The Buttons table ties each field name to
 * its member, and a button's index in it gives both its object id and its screen position. The
 * tests move and press the mouse, and a Sampler reads the hub from inside Update, because press
 * flags and drag deltas last a single frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object/NullReferenceError.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/controls/TouchDragArea.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/joystick/Joystick.h"
#include "tests/platform/ui/UiScene.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

using engine::Vector2;
using ButtonField = engine::Ref<HoldButton> SceneReferences::*;

// The hub's buttons in field order.
const std::vector<std::pair<std::string, ButtonField>>& Buttons() {
    // Built on the first call and shared afterwards. The tests pass the literal indices 0, 5 and 8
    // for button1, actionButton and button9, so a change of order here has to be carried over to
    // them. The names double as the game objects' names and as the hub's JSON field names.
    static const std::vector<std::pair<std::string, ButtonField>> buttons = {
        {"button1", &SceneReferences::button1},     {"button2", &SceneReferences::button2},
        {"button3", &SceneReferences::button3},     {"button4", &SceneReferences::button4},
        {"button5", &SceneReferences::button5},     {"actionButton", &SceneReferences::actionButton},
        {"button7", &SceneReferences::button7},     {"taskButton", &SceneReferences::taskButton},
        {"button9", &SceneReferences::button9},     {"button10", &SceneReferences::button10},
        {"useButton", &SceneReferences::useButton}, {"button12", &SceneReferences::button12},
        {"button13", &SceneReferences::button13},   {"button14", &SceneReferences::button14},
    };
    return buttons;
}

// The 14 buttons take the ids 100 to 113, clear of the fixed ids 1 to 6 and of the sticks' 10 to
// 12 and 20 to 22.
constexpr int kButtonIds = 100;

// Where the button of index i sits on the screen.
Vector2 ButtonCentre(std::size_t i) {
    // The buttons are 100 wide and stand 120 apart, so a gap of 20 keeps a click on one button.
    // Index 0 is at x 100, index 5 at 700 and index 13 at 1660.
    return {100.0f + 120.0f * static_cast<float>(i), 900.0f};
}

nlohmann::json Rect(Vector2 centre, Vector2 size) {
    // With both anchors at the parent's lower left corner, the anchored position counts from that
    // corner. This lets the tests use the same numbers for a control under the canvas and for the
    // mouse.
    return {{"type", "RectTransform"},
            {"fields",
             {{"anchorMin", {{"x", 0}, {"y", 0}}},
              {"anchorMax", {{"x", 0}, {"y", 0}}},
              {"sizeDelta", {{"x", size.x}, {"y", size.y}}},
              {"anchoredPosition", {{"x", centre.x}, {"y", centre.y}}}}}};
}

nlohmann::json Reference(int object, const char* component) {
    // A component is named by its object's id and its type. The two HUD roots are game objects, so
    // their references hold the id alone.
    return {{"object", object}, {"component", component}};
}

// A HUD canvas with every control of the hub as a scene file configures them: the buttons in a row at the
// top, each with its trigger's down and up entries, a move stick at (400, 300), a second stick at
// (1400, 300), a drag area over the middle, and the two HUD roots.
nlohmann::json HudScene() {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"id", 1},
                       {"name", "Canvas"},
                       {"components", {{{"type", "Canvas"}}, {{"type", "GraphicRaycaster"}}}}});
    objects.push_back({{"id", 2}, {"name", "EventSystem"}, {"components", {{{"type", "EventSystem"}}}}});
    objects.push_back({{"id", 3}, {"name", "Main HUD"}, {"parent", 1}});
    objects.push_back({{"id", 4}, {"name", "Seat HUD"}, {"parent", 1}});
    // The hub's field values, gathered while the controls are made and attached to the hub object
    // at the end.
    nlohmann::json hub = {{"mainHud", {{"object", 3}}}, {"seatHud", {{"object", 4}}}};
    for (std::size_t i = 0; i < Buttons().size(); ++i) {
        const int id = kButtonIds + static_cast<int>(i);
        // The extra braces keep this an array of two objects: nlohmann turns a list into an object
        // when each element is a pair that starts with a string.
        nlohmann::json triggers = {{{"eventID", "PointerDown"}}, {{"eventID", "PointerUp"}}};
        objects.push_back({{"id", id},
                           {"name", Buttons()[i].first},
                           {"parent", 1},
                           {"components",
                            {Rect(ButtonCentre(i), {100, 100}),
                             {{"type", "Image"}},
                             {{"type", "EventTrigger"}, {"fields", {{"triggers", triggers}}}},
                             {{"type", "HoldButton"}}}}});
        hub[Buttons()[i].first] = Reference(id, "HoldButton");
    }
    // The area covers x 660 to 1260 and y 350 to 650, which keeps it clear of the button row and
    // of both sticks, so a press reaches one control.
    objects.push_back(
        {{"id", 5},
         {"name", "Drag Area"},
         {"parent", 1},
         {"components", {Rect({960, 500}, {600, 300}), {{"type", "Image"}}, {{"type", "TouchDragArea"}}}}});
    hub["dragArea"] = Reference(5, "TouchDragArea");
    for (auto [id, name, field, x] : {std::tuple{10, "Move Stick", "moveStick", 400.0f},
                                      std::tuple{20, "Second Stick", "secondStick", 1400.0f}}) {
        // The children come before the stick they hang under, so the load has to accept a parent
        // id that appears later in the list. The stick object has no Image of its own, and this
        // one, 200 by 200 and centred on the stick, gives a press something to land on.
        objects.push_back({{"id", id + 1},
                           {"name", std::string(name) + " Background"},
                           {"parent", id},
                           {"components", {Rect({100, 100}, {200, 200}), {{"type", "Image"}}}}});
        objects.push_back({{"id", id + 2},
                           {"name", std::string(name) + " Handle"},
                           {"parent", id + 1},
                           {"components", {Rect({0, 0}, {40, 40})}}});
        objects.push_back({{"id", id},
                           {"name", name},
                           {"parent", 1},
                           {"components",
                            {Rect({x, 300}, {200, 200}),
                             {{"type", "FixedJoystick"},
                              {"fields",
                               {{"background", Reference(id + 1, "RectTransform")},
                                {"handle", Reference(id + 2, "RectTransform")}}}}}}});
        hub[field] = Reference(id, "FixedJoystick");
    }
    objects.push_back(
        {{"id", 6}, {"name", "Hub"}, {"components", {{{"type", "SceneReferences"}, {"fields", hub}}}}});
    return {{"objects", objects}};
}

// Runs `sample` in every Update, after the event system has handled the frame's pointer.
class Sampler : public engine::MonoBehaviour {
public:
    void Update() override { sample(); }
    // Starts as a lambda that does nothing because Update calls it unchecked, and an empty
    // std::function would throw std::bad_function_call.
    std::function<void()> sample = [] {};
};

class SceneReferencesTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        // Has to come before the load, since the scene gives its component types as names.
        BrenlochRegisterTypes();
        engine::SceneFileReader::Load(HudScene(), "hud.scene.json",
                                      {.sceneHandle = engine::World::Current().activeSceneHandle()});
        world.Step();
        hub_ = SceneReferences::Instance();
        sampler_ = engine::GameObject::Create("Sampler")->AddComponent<Sampler>();
    }

    // Samples `read` in the frames of a click on the button of index i and in the frame after.
    std::vector<bool> ClickFrames(std::size_t i, const std::function<bool()>& read) {
        std::vector<bool> frames;
        // The lambda refers to this call's locals, while the sampler lives on in the fixture.
        sampler_->sample = [&] { frames.push_back(read()); };
        MoveMouse(ButtonCentre(i));
        // MoveMouse runs a frame of its own, and its samples are dropped here. The four that
        // remain are the press, a frame held down, the release and the frame after it.
        frames.clear();
        PressMouse();
        Frame();
        ReleaseMouse();
        Frame();
        // Replaced before returning, or the next frame would write to a vector that no longer
        // exists.
        sampler_->sample = [] {};
        return frames;
    }

    engine::Ref<SceneReferences> hub_;
    engine::Ref<Sampler> sampler_;
};

TEST_F(SceneReferencesTest, EveryFieldLoadsFromTheScene) {
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty log.
    ASSERT_TRUE(world.log().entries().empty()) << world.log().entries().front().message;
    ASSERT_NE(hub_, nullptr);
    for (const auto& [name, field] : Buttons())
        EXPECT_EQ((*hub_).*field, engine::GameObject::Find(name)->GetComponent<HoldButton>()) << name;
    EXPECT_EQ(hub_->mainHud, engine::GameObject::Find("Main HUD"));
    EXPECT_EQ(hub_->seatHud, engine::GameObject::Find("Seat HUD"));
    EXPECT_EQ(hub_->dragArea, engine::GameObject::Find("Drag Area")->GetComponent<TouchDragArea>());
    // The scene names the component FixedJoystick, and the lookup by Joystick has to find that
    // same object.
    EXPECT_EQ(hub_->moveStick, engine::GameObject::Find("Move Stick")->GetComponent<Joystick>());
    EXPECT_EQ(hub_->secondStick, engine::GameObject::Find("Second Stick")->GetComponent<Joystick>());
}

TEST_F(SceneReferencesTest, EachPressedGetterIsTrueInThePressFrameOnly) {
    // button9 and taskButton have no entry here; button9 is read through its held getter in the
    // next test. controlsFlag belongs to actionButton and follows the same one-frame rule as the
    // getters named after their button.
    const std::vector<std::pair<std::string, bool (SceneReferences::*)() const>> getters = {
        {"button1", &SceneReferences::button1Pressed},     {"button2", &SceneReferences::button2Pressed},
        {"button3", &SceneReferences::button3Pressed},     {"button4", &SceneReferences::button4Pressed},
        {"button5", &SceneReferences::button5Pressed},     {"actionButton", &SceneReferences::controlsFlag},
        {"button7", &SceneReferences::button7Pressed},     {"button10", &SceneReferences::button10Pressed},
        {"useButton", &SceneReferences::useButtonPressed}, {"button12", &SceneReferences::button12Pressed},
        {"button13", &SceneReferences::button13Pressed},   {"button14", &SceneReferences::button14Pressed},
    };
    for (const auto& [name, getter] : getters) {
        std::size_t index = 0;
        // The getters skip some buttons, so the table's index is found by name. The loop has no
        // end check: each name listed above must also be in Buttons().
        while (Buttons()[index].first != name)
            ++index;
        // The second sample is the point of the check: the button is still down in that frame, yet
        // the getter is false again.
        EXPECT_EQ(ClickFrames(index, [&, getter = getter] { return ((*hub_).*getter)(); }),
                  (std::vector<bool>{true, false, false, false}))
            << name;
    }
}

TEST_F(SceneReferencesTest, HeldGettersAreTrueFromThePressFrameUntilTheRelease) {
    // Held covers the press frame and the frame after it, and is already false in the frame that
    // handles the release. Index 8 is button9.
    EXPECT_EQ(ClickFrames(0, [&] { return hub_->button1Held(); }),
              (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(ClickFrames(8, [&] { return hub_->button9Held(); }),
              (std::vector<bool>{true, true, false, false}));
}

TEST_F(SceneReferencesTest, TogglesShowAndHideTheirObjects) {
    const std::vector<std::tuple<std::string, std::function<void(bool)>, std::string>> toggles = {
        {"main HUD", [&](bool shown) { shown ? hub_->ShowMainHud() : hub_->HideMainHud(); }, "Main HUD"},
        {"action prompt", [&](bool shown) { hub_->SetActionPromptVisible(shown); }, "actionButton"},
        {"button 7", [&](bool shown) { hub_->SetButton7Visible(shown); }, "button7"},
        {"task prompt", [&](bool shown) { hub_->SetTaskPromptVisible(shown); }, "taskButton"},
    };
    for (const auto& [what, toggle, objectName] : toggles) {
        auto object = engine::GameObject::Find(objectName);
        // Hiding comes first so that the show after it has a change to make; a show that did
        // nothing would then fail the second check.
        toggle(false);
        EXPECT_FALSE(object->activeSelf()) << what;
        toggle(true);
        EXPECT_TRUE(object->activeSelf()) << what;
    }
}

TEST_F(SceneReferencesTest, HidingTheActionPromptWhileItIsHeldLeavesHeldToTheButton) {
    // Index 5 is actionButton. The mouse is not released, and no frame runs between hiding the
    // button and the check, so held is read as the press left it.
    MoveMouse(ButtonCentre(5));
    PressMouse();
    hub_->SetActionPromptVisible(false);
    EXPECT_TRUE(hub_->actionButton->held());
}

TEST_F(SceneReferencesTest, StickDirectionsAndTheDragDeltaComeFromTheirControls) {
    Vector2 dragDelta;
    sampler_->sample = [&] { dragDelta = hub_->GetDragDelta(); };
    // The stick's centre is (400, 300) and its background reaches 100 to each side, so a press 50
    // above the centre gives 50 / 100 = 0.5 upwards. The second stick has to stay at zero
    // meanwhile.
    MoveMouse({400, 350});
    PressMouse();
    EXPECT_EQ(hub_->GetMoveStickDirection(), Vector2(0.0f, 0.5f));
    EXPECT_EQ(hub_->GetSecondStickDirection(), Vector2::zero());
    ReleaseMouse();
    // 80 to the right of the centre at x 1400 gives 80 / 100 = 0.8, compared with a tolerance
    // because of float rounding.
    MoveMouse({1480, 300});
    PressMouse();
    EXPECT_NEAR(hub_->GetSecondStickDirection().x, 0.8f, 1e-4f);
    ReleaseMouse();

    MoveMouse({900, 500});
    PressMouse();
    // An Update reading the hub sees the drag of its own frame.
    MoveMouse({920, 490});
    // MoveMouse has already run the frame, so the sample holds that frame's move: 920 - 900 = 20
    // and 490 - 500 = -10. The next frame has no move and must read zero, not the old delta.
    EXPECT_EQ(dragDelta, Vector2(20.0f, -10.0f));
    Frame();
    EXPECT_EQ(dragDelta, Vector2::zero());
}

TEST_F(SceneReferencesTest, TheLastHubToWakeIsTheInstanceAndNoneOnceItIsGone) {
    // The instance changes as soon as the component is added, with no step in between. Destroying
    // the second hub leaves no instance at all: the first one is still alive but does not take
    // over again.
    auto second = engine::GameObject::Create("Second Hub")->AddComponent<SceneReferences>();
    EXPECT_EQ(SceneReferences::Instance(), second);
    engine::Object::DestroyImmediate(second.get());
    EXPECT_EQ(SceneReferences::Instance(), nullptr);
}

TEST_F(SceneReferencesTest, AnEmptyFieldRaisesTheNullReferenceErrorWhichTheFrameLogs) {
    // None of this hub's fields is set, so each call below meets an empty reference. Called
    // directly, the error reaches the caller.
    auto empty = engine::GameObject::Create("Empty Hub")->AddComponent<SceneReferences>();
    const std::vector<std::pair<std::string, std::function<void()>>> uses = {
        {"HideMainHud", [&] { empty->HideMainHud(); }},
        {"SetActionPromptVisible", [&] { empty->SetActionPromptVisible(true); }},
        {"SetButton7Visible", [&] { empty->SetButton7Visible(true); }},
        {"SetTaskPromptVisible", [&] { empty->SetTaskPromptVisible(true); }},
        {"GetMoveStickDirection", [&] { empty->GetMoveStickDirection(); }},
        {"GetSecondStickDirection", [&] { empty->GetSecondStickDirection(); }},
        {"GetDragDelta", [&] { empty->GetDragDelta(); }},
        {"useButtonPressed", [&] { empty->useButtonPressed(); }},
        {"controlsFlag", [&] { empty->controlsFlag(); }},
        {"button9Held", [&] { empty->button9Held(); }},
    };
    for (const auto& [what, use] : uses)
        EXPECT_THROW(use(), engine::NullReferenceError) << what;

    int frames = 0;
    sampler_->sample = [&] {
        // Counted before the throw, so the count shows that Update ran again in the second frame
        // although the first one raised an error.
        ++frames;
        empty->button1Pressed();
    };
    world.Step(2);
    EXPECT_EQ(frames, 2);
    // One logged exception per frame. The errors thrown above were caught by the test itself and
    // add nothing to the log.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 2u);
}

}  // namespace
}  // namespace brenloch
