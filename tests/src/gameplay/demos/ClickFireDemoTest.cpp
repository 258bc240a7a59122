/*
 * Drives a projectile launcher and its name label through queued input and world steps, then
 * checks the chosen index, the label's text and the copy that a click puts into the world. The
 * fixture builds templates, spawn point, label and camera and runs one step, so its tests begin
 * with the label already showing the first entry. Queued input takes effect in the following step,
 * so a test has to step before it reads the result. The two label tests at the end build their own
 * world and have no launcher in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/input/devices/Mouse.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/demos/ClickFireDemo.h"
#include "src/gameplay/demos/ProjectileNameLabel.h"
#include "src/gameplay/demos/SweptProjectileDemo.h"
#include "tests/src/gameplay/demos/DemoFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

using engine::GameObject;
using engine::Key;
using engine::Ref;

// A launcher with three projectile templates whose flight effects are named Red, Green and Blue, its
// label with a text, and a main camera at (0, 0, -10) looking along +z.
class ClickFireDemoTest : public DemoFixture {
protected:
    ClickFireDemoTest() {
        for (const char* colour : {"Red", "Green", "Blue"}) {
            auto flight = GameObject::Create(colour);
            // The label test expects the name of this effect, not that of the projectile, so the
            // two objects carry different names.
            flight->SetActive(false);
            auto projectile = GameObject::Create(std::string(colour) + "Shot");
            // Far below the walls, which reach from -20 to 20 in height, so a template cannot get
            // between the camera and what a test clicks on.
            projectile->transform().SetPosition({0, -100, 0});
            // With gravity on, the template would fall a little further in each step.
            projectile->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            const auto demo = projectile->AddComponent<SweptProjectileDemo>();
            demo->flightPrefab = flight;
            // A template, as a prefab is: it does not fly itself.
            demo->SetEnabled(false);
            launcher_->projectiles.push_back(projectile);
        }
        auto spawn = GameObject::Create("Spawn");
        // Five units in front of the camera, so shots leave from another point than the click's
        // ray. The aim in the click test is measured from here.
        spawn->transform().SetPosition({0, 0, -5});
        launcher_->spawnPoint = &spawn->transform();

        // The label is given only this root, while the text sits two levels below it, so the text
        // has to be found through the hierarchy.
        auto root = GameObject::Create("Root");
        auto panel = GameObject::Create("Panel");
        panel->transform().SetParent(&root->transform());
        auto name = GameObject::Create("Name");
        name->transform().SetParent(&panel->transform());
        text_ = name->AddComponent<engine::Text>();
        // Inactive while the component is added, so that labelRoot is set before the component
        // first becomes active.
        labelObject_->SetActive(false);
        label_ = labelObject_->AddComponent<ProjectileNameLabel>();
        label_->labelRoot = root;
        labelObject_->SetActive(true);

        auto camera = GameObject::Create("Camera");
        // The launcher is handed no camera. This tag marks the one that counts as the main camera.
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform().SetPosition({0, 0, -10});
        camera_ = camera->AddComponent<engine::Camera>();
        // Lets the components start, which is why the label test can expect Red before it makes a
        // step of its own.
        world.Step();
    }

    // Projects the world point to the screen and queues the mouse move ahead of the press, so that
    // the press is handled with the new position. The release gets a second frame, which leaves
    // the button up for another click. A shot has therefore already existed for up to two steps
    // when this returns.
    void ClickAt(const engine::Vector3& point) {
        const engine::Vector3 screen = camera_->WorldToScreenPoint(point);
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseMove({screen.x, screen.y}));
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonDown(engine::MouseButton::Left));
        world.Step();
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonUp(engine::MouseButton::Left));
        world.Step();
    }

    // The fixture never links label and launcher directly. Each object instead carries the name
    // that the other one's class declares for it.
    Ref<GameObject> labelObject_ = GameObject::Create(ClickFireDemo::kLabelObjectName);
    Ref<ClickFireDemo> launcher_ =
        GameObject::Create(ProjectileNameLabel::kLauncherObjectName)->AddComponent<ClickFireDemo>();
    Ref<ProjectileNameLabel> label_;
    Ref<engine::Text> text_;
    Ref<engine::Camera> camera_;
};

// The index wraps at both ends of three entries: 2 goes on to 0, and 0 goes back to 2. Forward
// keys add up, so from 1 both together give 1 + 2 = 3, which wraps to 0. Backward keys do not, so
// from 1 both together give 0 and not 2. One key of each direction cancels out.
TEST_F(ClickFireDemoTest, KeysStepThroughTheProjectilesAndWrap) {
    const struct {
        int from;
        std::vector<Key> keys;
        int expected;
    } cases[] = {
        {0, {Key::RightArrow}, 1},         {0, {Key::D}, 1}, {2, {Key::RightArrow}, 0},
        {0, {Key::RightArrow, Key::D}, 2},  // both keys in one frame step twice
        {1, {Key::RightArrow, Key::D}, 0}, {0, {Key::A}, 2}, {1, {Key::LeftArrow}, 0},
        {1, {Key::A, Key::LeftArrow}, 0},  // either key steps back once
        {0, {Key::D, Key::A}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Set directly, so that no row depends on where the row before it ended.
        launcher_->current = c.from;
        for (const Key key : c.keys)
            engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(key));
        world.Step();
        // The keys are released in a frame of their own, because a key that is still down would
        // not count as newly pressed in the next row. The release itself must not move the index.
        for (const Key key : c.keys)
            engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(key));
        world.Step();
        EXPECT_EQ(launcher_->current, c.expected);
    }
}

// The chosen index goes from 0 to 1 and then, by two steps back, through 0 to 2. Each change is
// followed by a world step before the text is read.
TEST_F(ClickFireDemoTest, LabelShowsTheFlightEffectOfTheChosenProjectile) {
    EXPECT_EQ(text_->text(), "Red");
    launcher_->Next();
    world.Step();
    EXPECT_EQ(text_->text(), "Green");
    launcher_->Previous();
    launcher_->Previous();
    world.Step();
    EXPECT_EQ(text_->text(), "Blue");
}

// The wall is 1 deep and centred at z = 20, so its near face lies at 19.5 and the clicked point is
// exactly on it. The shot's direction is compared with the line from the spawn point to that spot,
// (3, 0, 24.5) before scaling. A dot product above 0.999 allows about 2.5 degrees of deviation.
TEST_F(ClickFireDemoTest, ClickFiresTheChosenProjectileFromTheSpawnPointAtThePointedSpot) {
    auto wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 20});
    wall->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 1});
    launcher_->current = 1;
    ClickAt({3, 0, 19.5f});

    const Ref<GameObject> shot = GameObject::Find("GreenShot(Clone)");
    ASSERT_NE(shot, nullptr);
    ExpectNear(launcher_->lastHit().point, {3, 0, 19.5f}, 1e-3f);
    const engine::Vector3 aim = (engine::Vector3(3, 0, 19.5f) - engine::Vector3(0, 0, -5)).normalized();
    EXPECT_GT(
        engine::Vector3::Dot(shot->GetComponent<engine::Rigidbody>()->linearVelocity().normalized(), aim),
        0.999f);
}

// The near face of this wall is at z = 94.5, which is 104.5 away from the camera and beyond the
// reach of a click. The collider does lie under the pointer, so distance alone keeps the shot from
// being fired.
TEST_F(ClickFireDemoTest, ClickIntoNothingWithinReachFiresNothing) {
    auto wall = GameObject::Create("FarWall");
    wall->transform().SetPosition({0, 0, 95});
    wall->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 1});
    ClickAt({0, 0, 94.5f});
    EXPECT_EQ(CountCopies("RedShot"), 0);
}

TEST_F(ClickFireDemoTest, WithoutProjectilesKeysButtonsAndClicksDoNothing) {
    launcher_->projectiles.clear();
    // Puts something within reach under the pointer, so that the click gets as far as needing a
    // projectile.
    auto wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 20});
    wall->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 1});
    PressKeys({Key::RightArrow, Key::A});
    launcher_->Next();
    launcher_->Previous();
    ClickAt({0, 0, 19.5f});
    EXPECT_EQ(launcher_->current, 0);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

// A label may exist in a scene that has no launcher. Both its own frames and a direct refresh have
// to pass without logging an error.
TEST(ProjectileNameLabelTest, WithoutALauncherRefreshDoesNothing) {
    EngineWorld world;
    const auto label = GameObject::Create("Label")->AddComponent<ProjectileNameLabel>();
    world.Step();
    label->Refresh();
    world.Step();
    EXPECT_EQ(label->shownName(), "");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST(ProjectileNameLabelTest, PointerOverButtonsKeepsLeftAndTopEdgesInside) {
    FreshInput input;
    EngineWorld world;
    // The screen size outlives the engine's reset: give the next tests the default size back.
    const struct ScreenRestore {
        ~ScreenRestore() { engine::Screen::ResetState(); }
    } clickFireScreenRestore;
    engine::Screen::SetResolution(800, 600, engine::FullScreenMode::Windowed);
    const auto label = GameObject::Create("Label")->AddComponent<ProjectileNameLabel>();
    label->buttonRect = engine::Rect(10, 20, 100, 50);
    label->secondButtonOffset = 200;
    // The first button covers x from 10 up to 110 and y from 20 up to 70, and the second covers
    // the same height from 210 up to 310. Left and top edges belong to a button, right and bottom
    // edges do not: x = 10 is inside and x = 110 is outside. The row at x = 150 lies in the gap
    // between them.
    const struct {
        float x, yFromTop;
        bool over;
    } cases[] = {
        {10, 20, true},     {109.9f, 69.9f, true}, {110, 20, false},      {10, 70, false},  {9.9f, 30, false},
        {10, 19.9f, false}, {210, 20, true},       {309.9f, 69.9f, true}, {310, 40, false}, {150, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.yFromTop));
        // Mouse positions count y from the bottom of the 600 pixel high screen and the table
        // counts it from the top, so a row with 20 is sent as 580.
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseMove({c.x, 600 - c.yFromTop}));
        world.Step();
        EXPECT_EQ(label->IsPointerOverButtons(), c.over);
    }
}

}  // namespace
}  // namespace brenloch::test
