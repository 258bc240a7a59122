/*
 * Runs the picking controller of the touch camera end to end: replayed touches go in, and the
 * checks read the event lines, item positions and camera position that come out. Most tests build
 * a PickingScene, whose first Item call fetches the picker, attaches the line-recording listeners
 * and steps the world. Picker settings are therefore changed after an item exists, and taps or
 * drags follow. The setup tests use a bare world instead, to see what is logged when the camera
 * controllers are absent. The last test covers the component that shifts the camera's area.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders2d/BoxCollider2D.h"
#include "src/camera/picking/CameraAreaOffset.h"
#include "src/camera/picking/PickDragController.h"
#include "src/camera/picking/SelectionInfo.h"
#include "src/camera/touch/PickableItem.h"
#include "tests/src/camera/picking/PickingScene.h"

using brenloch::GridType;
using brenloch::PickableItem;
using brenloch::PickDragController;
using brenloch::PlaneAxes;
using brenloch::test::PickingScene;
using brenloch::test::TouchCameraScene;
using engine::LogLevel;
using engine::Ref;
using engine::Vector3;
using Lines = std::vector<std::string>;

namespace {

// One row of the snapping table: the grid settings, a point on or off the lattice and the point
// SnapToGrid should return. The name is printed by SCOPED_TRACE, so a failure inside the loop
// tells which row it came from.
struct SnapCase {
    const char* name;
    GridType grid;
    PlaneAxes axes;
    engine::Vector2 gridOffset;
    Vector3 position;
    Vector3 snapped;
};

TEST(PickDragSnapping, RoundsHalvesToEvenAddsTheOffsetAfterwardsAndTurnsTheDiagonalLattice) {
    const float root2 = std::sqrt(2.0f);
    const SnapCase cases[] = {
        {"2.5 rounds down", GridType::Square, PlaneAxes::XY, {0, 0}, {2.5f, 3.5f, 7}, {2, 4, 7}},
        {"-2.5 rounds up", GridType::Square, PlaneAxes::XY, {0, 0}, {-2.5f, -0.4f, 0}, {-2, 0, 0}},
        {"offset after rounding", GridType::Square, PlaneAxes::XY, {0.5f, 0}, {2.9f, 1, 0}, {3.5f, 1, 0}},
        {"XZ leaves the height", GridType::Square, PlaneAxes::XZ, {0, 0}, {2.5f, 7.3f, 3.5f}, {2, 7.3f, 4}},
        {"diagonal lattice", GridType::Diagonal, PlaneAxes::XY, {0, 0}, {1.2f, 0.1f, 0}, {root2, 0, 0}},
        {"diagonal origin stays", GridType::Diagonal, PlaneAxes::XY, {0, 0}, {0.2f, 0.1f, 0}, {0, 0, 0}},
    };
    for (const SnapCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        PickingScene scene;
        scene.controller->planeAxes = testCase.axes;
        // The picker is null until the first Item call, so the grid settings can only follow it.
        // The plane axes belong to the camera controller, which exists already.
        auto item = scene.Item("A", {0, 0, 0});
        scene.picker->gridType = testCase.grid;
        scene.picker->gridOffset = testCase.gridOffset;
        const Vector3 snapped = scene.picker->SnapToGrid(testCase.position, item.get());
        EXPECT_NEAR(snapped.x, testCase.snapped.x, 1e-4f);
        EXPECT_NEAR(snapped.y, testCase.snapped.y, 1e-4f);
        EXPECT_NEAR(snapped.z, testCase.snapped.z, 1e-4f);
    }
}

TEST(PickDragSnapping, TheItemsOwnOffsetAddsToTheGridsAndSnappingOffKeepsThePoint) {
    PickingScene scene;
    auto item = scene.Item("A", {0, 0, 0});
    item->snapOffset = {0.25f, 0};
    scene.picker->gridOffset = {0.5f, 0};
    EXPECT_NEAR(scene.picker->SnapToGrid({2.9f, 0, 0}, item.get()).x, 3.75f, 1e-4f);
    scene.picker->snapToGrid = false;
    EXPECT_NEAR(scene.picker->SnapToGrid({2.9f, 0, 0}, item.get()).x, 2.9f, 1e-4f);
}

// One row of the selection table: three picker settings, the taps to play and the exact event
// lines they should leave. The lines are compared as a whole, so an extra event fails a row just
// as a lacking one does.
struct SelectionCase {
    const char* name;
    bool multiSelect;
    bool emptyTapDeselects;
    bool reselectRaisesEvents;
    // Taps on "A", "B" or "-" (empty ground).
    std::vector<std::string> taps;
    Lines expected;
};

// Single selection raises the deselection of the old item before the selection of the new one, and
// the expected lines fix that order. In multi mode the same tap on a selected item toggles it off,
// and an empty tap changes nothing even though emptyTapDeselects is true in that row.
TEST(PickDragSelection, TapsFollowTheSelectionRules) {
    const SelectionCase cases[] = {
        {"single: another item replaces the last",
         false,
         true,
         true,
         {"A", "B"},
         {"selected A", "deselected A", "selected B"}},
        {"single: an empty tap deselects", false, true, true, {"A", "-"}, {"selected A", "deselected A"}},
        {"single: empty taps ignored", false, false, true, {"A", "-"}, {"selected A"}},
        {"single: re-selecting repeats", false, true, true, {"A", "A"}, {"selected A", "selected A"}},
        {"single: re-selecting is quiet", false, true, false, {"A", "A"}, {"selected A"}},
        {"multi: taps add", true, true, true, {"A", "B"}, {"selected A", "selected B"}},
        {"multi: a tap toggles off",
         true,
         true,
         true,
         {"A", "B", "A"},
         {"selected A", "selected B", "deselected A"}},
        {"multi: an empty tap keeps the selection", true, true, true, {"A", "-"}, {"selected A"}},
    };
    for (const SelectionCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        PickingScene scene;
        scene.Item("A", {-3, 0, 0});
        scene.Item("B", {3, 0, 0});
        scene.picker->SetMultiSelect(testCase.multiSelect);
        scene.picker->emptyTapDeselects = testCase.emptyTapDeselects;
        scene.picker->reselectRaisesEvents = testCase.reselectRaisesEvents;
        // The reader tells double taps from single ones, so a pause goes before the first tap and
        // after each one.
        scene.world.StepSeconds(0.6);
        for (const std::string& tap : testCase.taps) {
            // "A" and "B" map to the centres of their boxes at (-3, 0) and (3, 0), and "-" to (0,
            // 3), which is clear of both.
            scene.Tap(tap == "A" ? -3.0f : tap == "B" ? 3.0f : 0.0f, tap == "-" ? 3.0f : 0.0f);
            scene.world.StepSeconds(0.6);
        }
        EXPECT_EQ(scene.lines, testCase.expected);
    }
}

// The touch goes down on empty ground, A is selected from code while it is still held, and then it
// lifts. Handled as a usual empty tap, that release would deselect A at once. The second tap at
// the same point shows that only the touch in progress is ignored.
TEST(PickDragSelection, SelectingFromCodeIgnoresTheTapOfTheTouchThatCausedIt) {
    PickingScene scene;
    auto item = scene.Item("A", {-3, 0, 0});
    scene.Play("frame 1 touch 1 began " + PickingScene::ScreenOf(0, 3) + "\n", 2);
    scene.picker->Select(item->GetComponent<engine::BoxCollider>().get());
    scene.Play("frame 1 touch 1 ended " + PickingScene::ScreenOf(0, 3) + "\n", 3);
    EXPECT_EQ(scene.lines, Lines{"selected A"});
    scene.world.StepSeconds(0.6);
    scene.Tap(0, 3);
    EXPECT_EQ(scene.lines, (Lines{"selected A", "deselected A"})) << "the next touch taps as usual";
}

// Leaving multi mode does not keep the last item selected: each one gets its deselected event, in
// the order of selection, and the selection ends up empty.
TEST(PickDragSelection, TurningMultiSelectOffDeselectsEverything) {
    PickingScene scene;
    scene.Item("A", {-3, 0, 0});
    scene.Item("B", {3, 0, 0});
    scene.picker->SetMultiSelect(true);
    scene.world.StepSeconds(0.6);
    scene.Tap(-3, 0);
    scene.world.StepSeconds(0.6);
    scene.Tap(3, 0);
    scene.picker->SetMultiSelect(false);
    EXPECT_EQ(scene.lines, (Lines{"selected A", "selected B", "deselected A", "deselected B"}));
    EXPECT_TRUE(scene.picker->selection().empty());
}

TEST(PickDragDragging, APressWithoutMovementRaisesNothingAndADragMovesTheGroupOnTheGrid) {
    PickingScene scene;
    auto a = scene.Item("A", {-3, 0, 0});
    auto b = scene.Item("B", {0, -3, 0});
    auto c = scene.Item("C", {3, 0, 0});
    scene.picker->SetMultiSelect(true);
    // A and C are tapped here and B after the loop, so all three are selected before the drag. The
    // recorded lines are then cleared to leave only what the press and the drag raise.
    for (const float x : {-3.0f, 3.0f}) {
        scene.world.StepSeconds(0.6);
        scene.Tap(x, 0);
    }
    scene.world.StepSeconds(0.6);
    scene.Tap(0, -3);
    scene.lines.clear();

    // The touch stays down at one point from frame 1 to frame 60, and two more frames let its
    // release be handled.
    scene.Play("frame 1 touch 10 began " + PickingScene::ScreenOf(-3, 0) + "\nframe 60 touch 10 ended " +
                   PickingScene::ScreenOf(-3, 0) + "\n",
               62);
    EXPECT_TRUE(scene.lines.empty()) << "a long press that never moves the item raises nothing";
    EXPECT_EQ(scene.controller->transform().position(), Vector3(0, 0, -10)) << "nor pans the camera";

    // The pressed item decides the snapping: (-1.1, 2.2) rounds to (-1, 2), so A moves by (2, 2).
    // The others take that same step, B from (0, -3) to (2, -1) and C from (3, 0) to (5, 2).
    scene.Drag(-3, 0, -1.1f, 2.2f);
    EXPECT_EQ(scene.lines, (Lines{"began A", "ended A"}));
    EXPECT_EQ(a->transform().position(), Vector3(-1, 2, 0)) << "snapped to the grid";
    EXPECT_EQ(b->transform().position(), Vector3(2, -1, 0)) << "the group keeps its shape";
    EXPECT_EQ(c->transform().position(), Vector3(5, 2, 0));
    EXPECT_EQ(scene.controller->transform().position(), Vector3(0, 0, -10)) << "the camera did not pan";
}

// Only a selected item can be dragged. A has not been tapped, so pulling three units to the right
// moves the camera to the left and leaves A where it was, without an event.
TEST(PickDragDragging, APressOnAnUnselectedItemPansInstead) {
    PickingScene scene;
    auto a = scene.Item("A", {-3, 0, 0});
    scene.Drag(-3, 0, 0, 0);
    EXPECT_TRUE(scene.lines.empty());
    EXPECT_EQ(a->transform().position(), Vector3(-3, 0, 0));
    EXPECT_LT(scene.controller->transform().position().x, -1.0f);
}

// The box is centred at z = 5 with its near face at 4.5, which is the hit point for the ray
// through the screen centre. Once the 2D box is there, the query returns the 2D collider and a
// point on the plane z = 0.
TEST(PickDragQueries, AStrictlyNearer2DHitWinsWithItsPointOnThePlane) {
    PickingScene scene;
    auto box = scene.Item("Box", {0, 0, 5});
    Vector3 point;
    const engine::Vector3 centre(960, 540, 0);
    EXPECT_EQ(scene.picker->GetObjectAt(centre, point), box->GetComponent<engine::BoxCollider>().get());
    EXPECT_NEAR(point.z, 4.5f, 1e-3f);

    auto flat = engine::GameObject::Create("Flat");
    auto flatCollider = flat->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(scene.picker->GetObjectAt(centre, point), flatCollider.get())
        << "the ray starts inside the 2D box: distance 0 beats the 3D hit";
    EXPECT_EQ(point.z, 0.0f);
    // Pixel (100, 100) is about (-8, -4.1) in world units, clear of both colliders, so the query
    // returns null.
    EXPECT_EQ(scene.picker->GetObjectAt({100, 100, 0}, point), nullptr);
}

// The error is logged once, while the world steps. The later query and drag start must cope with
// the absent controllers quietly, which the unchanged error count shows.
TEST(PickDragSetup, WithoutTheCameraControllersItLogsAndIgnoresGestures) {
    brenloch::test::FreshInput input;
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Lonely");
    auto picker = object->AddComponent<PickDragController>();
    world.Step();
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1u);
    Vector3 point;
    EXPECT_EQ(picker->GetObjectAt({0, 0, 0}, point), nullptr);
    picker->StartDragging(nullptr);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1u);
}

// Both errors are expected straight after AddComponent, with no step of the world in between, and
// no picking controller may have been created as a side effect.
TEST(PickDragSetup, APickableItemWithoutACameraLogsAndAddsNothing) {
    brenloch::test::FreshInput input;
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Item");
    object->AddComponent<PickableItem>();
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "collider"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "TouchCameraController"));
    EXPECT_EQ(engine::Object::FindObjectOfType<PickDragController>(), nullptr);
}

// The x and y of the object's position are added to both corners: (-20, -20) becomes (-10, -15)
// and (20, 20) becomes (30, 25). The size of the area stays 40 x 40. The camera controller is
// assigned after AddComponent, so the shift can only be checked after a step.
TEST(CameraAreaOffsetTest, ShiftsTheAreaByItsPositionAndSetsTheGround) {
    TouchCameraScene scene;
    scene.Start();
    scene.controller->areaMin = {-20, -20};
    scene.controller->areaMax = {20, 20};
    auto object = engine::GameObject::Create("Offset");
    object->transform().SetPosition({10, 5, -2});
    auto offset = object->AddComponent<brenloch::CameraAreaOffset>();
    offset->cameraController = scene.controller;
    scene.world.Step();
    EXPECT_EQ(scene.controller->areaMin, engine::Vector2(-10, -15));
    EXPECT_EQ(scene.controller->areaMax, engine::Vector2(30, 25));
    EXPECT_FLOAT_EQ(scene.controller->groundHeight, -0.8f);
}

}  // namespace
