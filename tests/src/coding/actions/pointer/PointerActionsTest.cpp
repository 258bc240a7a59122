/*
 * Drives pointer actions with simulated mouse input and checks what they leave behind: a moved or
 * turned object, a stored variable or the machine's active state. The PointerWorld constructor
 * sets up screen, camera and machine before a derived fixture adds its own objects. Where a
 * fixture uses Run, the action already sits in the start state when the reference comes back, so
 * its fields are filled in before the first frame is stepped. MoveMouse, PressMouse and
 * ReleaseMouse step one frame apiece, so an expectation right after one of them reads the outcome
 * of exactly that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/GraphicRaycaster.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/actions/pointer/DragOnPlaneAction.h"
#include "src/coding/actions/pointer/DragTaggedOnPlaneAction.h"
#include "src/coding/actions/pointer/FaceMousePointAction.h"
#include "src/coding/actions/pointer/PointerUiPickAction.h"
#include "src/coding/actions/pointer/RandomPointInSphereAction.h"
#include "src/coding/actions/pointer/RightViewCheckAction.h"
#include "src/coding/actions/pointer/RotateByMouseDragAction.h"
#include "src/coding/actions/pointer/ViewportVisibilityAction.h"
#include "tests/src/coding/actions/pointer/PointerWorld.h"
#include "tests/support/VectorExpectations.h"

namespace {

using brenloch::test::ExpectNear;
using brenloch::test::PointerWorld;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The box collider gives the press something to hit; the tag then decides whether the hit counts.
Ref<GameObject> MakePiece(const std::string& name, const std::string& tag, const Vector3& position) {
    auto piece = GameObject::Create(name);
    piece->SetTag(tag);
    piece->transform().SetPosition(position);
    piece->AddComponent<engine::BoxCollider>();
    return piece;
}

// The piece starts at y = 0 while the drag plane lies at 0.5, so y alone tells whether a drag took
// hold, even when the mouse has not moved sideways.
class DragTaggedOnPlaneTest : public PointerWorld {
protected:
    DragTaggedOnPlaneTest() {
        brenloch::RegisterCodingTypes();
        piece = MakePiece("Piece", "Movable", {0.0f, 0.0f, 0.0f});
        auto& action = Run<brenloch::DragTaggedOnPlaneAction>();
        action.tag = std::string("Movable");
        action.height = 0.5f;
    }
    Ref<GameObject> piece;
};

TEST_F(DragTaggedOnPlaneTest, APressOnTheTaggedColliderDragsItUntilTheRelease) {
    MoveMouse(ScreenAbove(0.0f, 0.0f));
    PressMouse();
    // ScreenAbove(2, 1) is pixel (960 + 216, 540 + 108) = (1176, 648). The orthographic camera
    // looks straight down, so the ray keeps x = 2 and z = 1 whatever the plane's height.
    MoveMouse(ScreenAbove(2.0f, 1.0f));
    ExpectNear(piece->transform().position(), {2.0f, 0.5f, 1.0f});

    ReleaseMouse();
    MoveMouse(ScreenAbove(-3.0f, -3.0f));
    ExpectNear(piece->transform().position(), {2.0f, 0.5f, 1.0f});
}

TEST_F(DragTaggedOnPlaneTest, APressOnAnUntaggedColliderPicksNothing) {
    // Retagged before the first frame, so the action never meets the piece under its "Movable"
    // tag.
    piece->SetTag("Untagged");
    MoveMouse(ScreenAbove(0.0f, 0.0f));
    PressMouse();
    MoveMouse(ScreenAbove(2.0f, 1.0f));
    ExpectNear(piece->transform().position(), {0.0f, 0.0f, 0.0f});
}

TEST_F(DragTaggedOnPlaneTest, LookingAlongThePlaneMovesNothing) {
    MoveMouse(ScreenAbove(0.0f, 0.0f));
    PressMouse();
    ExpectNear(piece->transform().position(), {0.0f, 0.5f, 0.0f});  // the press frame drags already
    // The camera now sits at the plane's own height and looks along +z. ScreenAbove(1, 0) stays on
    // the screen's middle row, so the view ray runs within y = 0.5 and has no single crossing
    // point. The button is still down, so it is the parallel ray that keeps the piece in place,
    // not an ended drag.
    cameraObject->transform().SetPosition({0.0f, 0.5f, -20.0f});
    cameraObject->transform().SetRotation(engine::Quaternion::identity());
    MoveMouse(ScreenAbove(1.0f, 0.0f));
    ExpectNear(piece->transform().position(), {0.0f, 0.5f, 0.0f});
}

// A canvas with one image at the screen's centre and an event system.
class PointerUiPickTest : public PointerWorld {
protected:
    PointerUiPickTest() {
        brenloch::RegisterCodingTypes();
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        button = GameObject::Create("Button");
        auto& area = engine::RectTransform::Require(*button);
        area.SetParent(&canvas->transform(), false);
        // With both anchors in the canvas's lower left corner, the anchored position counts from
        // there, which lets kCentre serve as the image's position and as the mouse position alike.
        area.SetAnchorMin(engine::Vector2::zero());
        area.SetAnchorMax(engine::Vector2::zero());
        area.SetSizeDelta({200.0f, 200.0f});
        area.SetAnchoredPosition(kCentre);
        button->AddComponent<engine::Image>();
        AddPickedVariable();
    }
    // The platform is static state that outlives the fixture, so it is set to LinuxEditor for the
    // tests that follow.
    ~PointerUiPickTest() override { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor); }

    // The variable belongs to the current machine, so this must run again whenever `machine` is
    // replaced; otherwise `picked` would still refer to the old machine's variable.
    void AddPickedVariable() {
        machine->fsm().variables().Add("picked", engine::FsmKind::GameObject);
        picked = machine->fsm().variables().GetFsmGameObject("picked");
    }

    brenloch::PointerUiPickAction& Pick(bool hover, int holdFrames) {
        auto& action = Run<brenloch::PointerUiPickAction>();
        // The action writes through this handle to the same variable that Picked reads.
        action.store = picked;
        action.everyFrame = true;
        action.hover = hover;
        action.holdFrames = holdFrames;
        return action;
    }
    std::string Picked() const {
        const auto object = picked.Value();
        return object != nullptr ? object->name() : "none";
    }

    Ref<GameObject> button;
    engine::FsmGameObject picked;
};

TEST_F(PointerUiPickTest, WithHoldFramesTwoAReleasedPickStaysThreeFrames) {
    Pick(false, 2);
    MoveMouse(kCentre);
    PressMouse();
    std::vector<std::string> seen{Picked()};
    ReleaseMouse();
    // Picked is read before Frame, so the first pass records the release frame itself and the push
    // after the loop records the fourth frame after it.
    for (int frame = 0; frame < 4; ++frame) {
        seen.push_back(Picked());
        Frame();
    }
    seen.push_back(Picked());
    // The first entry is the press frame. The next three are the release frame plus the two hold
    // frames, and from the third frame after the release the variable is empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"Button", "Button", "Button", "Button", "none", "none"}));
}

TEST_F(PointerUiPickTest, OnDesktopHoverFollowsTheMouseWithoutAButton) {
    struct Row {
        bool hover;
        engine::RuntimePlatform platform;
        const char* picked;
    };
    const Row rows[] = {
        {true, engine::RuntimePlatform::WindowsPlayer, "Button"},
        {true, engine::RuntimePlatform::OSXEditor, "Button"},
        {false, engine::RuntimePlatform::LinuxPlayer, "none"},
        {true, engine::RuntimePlatform::Android, "none"},
    };
    // No row presses a button. A pick therefore comes from hovering alone, which takes both the
    // hover flag and a desktop platform.
    for (const Row& row : rows) {
        engine::Application::SetPlatform(row.platform);
        Pick(row.hover, 0).holdAfterRelease = false;
        MoveMouse(kCentre);
        Frame();
        EXPECT_EQ(Picked(), row.picked) << "hover " << row.hover << " on platform " << int(row.platform);
        // The old component stays on the object, so it is stopped before a new one takes over. The
        // new machine brings an empty variable, which keeps one row's pick from passing for the
        // next row's.
        machine->fsm().Stop();
        machine = machineObject->AddComponent<engine::FsmComponent>();
        AddPickedVariable();
    }
}

TEST_F(PointerUiPickTest, WithoutHoverOnlyWhileTheButtonIsHeld) {
    // With holdAfterRelease off the pick is gone in the release frame itself, unlike the
    // hold-frames test, where it lasts through that frame.
    Pick(false, 0).holdAfterRelease = false;
    MoveMouse(kCentre);
    EXPECT_EQ(Picked(), "none");
    PressMouse();
    EXPECT_EQ(Picked(), "Button");
    ReleaseMouse();
    EXPECT_EQ(Picked(), "none");
}

TEST_F(PointerUiPickTest, AnImageNotTakingRaycastsIsNotPicked) {
    button->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Hover is on and the mouse ends up over the image, so the switched-off raycast target is what
    // keeps the pick empty.
    Pick(true, 0);
    MoveMouse(kCentre);
    EXPECT_EQ(Picked(), "none");
}

// The two view actions report by sending an event, so their tests build a state with transitions
// by hand instead of calling Run, and read the answer from the active state's name.
class ViewCheckTest : public PointerWorld {
protected:
    ViewCheckTest() {
        brenloch::RegisterCodingTypes();
        machine->fsm().AddState("Left");
        machine->fsm().AddState("In");
        machine->fsm().AddState("Out");
    }
};

TEST_F(ViewCheckTest, ViewportVisibilityByPositionAndSide) {
    struct Row {
        Vector3 position;
        const char* state;
    };
    // The camera looks down from height 10: viewport x runs over world x -8.9..8.9, y over z -5..5.
    const Row rows[] = {
        {{0.0f, 0.0f, 0.0f}, "In"},
        {{9.5f, 0.0f, 0.0f}, "Out"},
        {{0.0f, 0.0f, -5.5f}, "Out"},
        {{0.0f, 12.0f, 0.0f}, "Out"},  // behind the camera, x and y inside
    };
    // Half the view is about 8.9 units wide and 5 high. World x 9.5 gives viewport x 0.5 + 9.5 /
    // 17.8, about 1.03, and z -5.5 gives viewport y 0.5 - 5.5 / 10 = -0.05, both just outside
    // 0..1.
    for (const Row& row : rows) {
        machineObject->transform().SetPosition(row.position);
        // A machine that has left Check does not return to it, so each row checks with a new one
        // on the same object.
        auto fresh = machineObject->AddComponent<engine::FsmComponent>();
        fresh->fsm().AddState("In");
        fresh->fsm().AddState("Out");
        engine::FsmState& check = fresh->fsm().AddState("Check");
        auto& action = check.AddAction<brenloch::ViewportVisibilityAction>();
        action.visibleEvent.name = "visible";
        action.notVisibleEvent.name = "hidden";
        check.AddTransition("visible", "In");
        check.AddTransition("hidden", "Out");
        fresh->fsm().SetStartState("Check");
        world.Step();
        EXPECT_EQ(fresh->fsm().activeStateName(), row.state) << row.position.x << " " << row.position.y;
    }
}

TEST_F(ViewCheckTest, RightViewCheckSendsLeaveOnceTheObjectIsLeftOfTheRightPart) {
    engine::FsmState& check = machine->fsm().AddState("Check");
    auto& action = check.AddAction<brenloch::RightViewCheckAction>();
    action.leaveEvent.name = "leave";
    check.AddTransition("leave", "Left");
    machine->fsm().SetStartState("Check");
    machineObject->transform().SetPosition({5.0f, 0.0f, 0.0f});  // viewport x about 0.78
    // Several frames show that the check stays quiet for as long as the object is on the right,
    // not just on entry.
    world.Step(3);
    EXPECT_EQ(machine->fsm().activeStateName(), "Check");

    machineObject->transform().SetPosition({0.0f, 0.0f, 0.0f});  // viewport x 0.5
    // Check is still the active state here, so leaving it after one step shows that the action
    // keeps testing after its first frame.
    world.Step();
    EXPECT_EQ(machine->fsm().activeStateName(), "Left");
}

TEST_F(ViewCheckTest, RandomPointInSphereLiesWithinTheRadiusOfTheTarget) {
    machineObject->transform().SetPosition({3.0f, 4.0f, 5.0f});
    machine->fsm().variables().Add("point", engine::FsmKind::Vector3);
    // The variable lives on the fixture's machine while fresh machines write to it, so one handle
    // serves all the runs.
    const engine::FsmVector3 point = machine->fsm().variables().Get<Vector3>("point");
    for (int run = 0; run < 20; ++run) {
        auto fresh = machineObject->AddComponent<engine::FsmComponent>();
        engine::FsmState& state = fresh->fsm().AddState("Pick");
        auto& action = state.AddAction<brenloch::RandomPointInSphereAction>();
        // No target is set, so the sphere is centred on the machine's own object at (3, 4, 5).
        action.radius = 2.0f;
        action.store = point;
        fresh->fsm().SetStartState("Pick");
        world.Step();
        const Vector3 offset = point.Value() - Vector3(3.0f, 4.0f, 5.0f);
        // A random point has no exact value to compare, so only its distance is bounded, with a
        // little slack for float rounding. A point left at the origin would be about 7.07 away and
        // fail.
        EXPECT_LE(offset.magnitude(), 2.0f + 1e-4f);
    }
}

class FaceMousePointTest : public PointerWorld {
protected:
    FaceMousePointTest() {
        brenloch::RegisterCodingTypes();
        Run<brenloch::FaceMousePointAction>();
    }
    Vector3 Forward() const { return machineObject->transform().forward(); }
};

TEST_F(FaceMousePointTest, TurnsToThePointUnderTheMouseAndKeepsItsTurnCloseBy) {
    MoveMouse(ScreenAbove(3.0f, 0.0f));
    ExpectNear(Forward(), {1.0f, 0.0f, 0.0f});

    // 0.02 * 0.02 + 0.02 * 0.02 = 0.0008, which is below 0.001.
    MoveMouse(ScreenAbove(0.02f, 0.02f));  // within the square root of 0.001 of the object
    ExpectNear(Forward(), {1.0f, 0.0f, 0.0f});

    MoveMouse(ScreenAbove(0.0f, -2.0f));
    ExpectNear(Forward(), {0.0f, 0.0f, -1.0f});
}

TEST_F(FaceMousePointTest, AViewRayAlongThePlaneLeavesTheRotationUnchanged) {
    MoveMouse(ScreenAbove(3.0f, 0.0f));
    // At y = 0 the camera is level with the object, so rays through the screen's middle row run
    // along the plane the object turns in. The last mouse point lies on the -x side, where a
    // made-up hit would show as a turn away from +x.
    cameraObject->transform().SetPosition({0.0f, 0.0f, -20.0f});
    cameraObject->transform().SetRotation(engine::Quaternion::identity());
    MoveMouse(ScreenAbove(2.0f, 0.0f));
    MoveMouse(ScreenAbove(-2.0f, 0.0f));
    ExpectNear(Forward(), {1.0f, 0.0f, 0.0f});
}

// The dragged object has no collider and is not the machine's own object: this action moves its
// target without having to hit it first.
class DragOnPlaneTest : public PointerWorld {
protected:
    DragOnPlaneTest() {
        brenloch::RegisterCodingTypes();
        dragged = GameObject::Create("Dragged");
        auto& action = Run<brenloch::DragOnPlaneAction>();
        action.target = dragged;
        action.height = 1.0f;
        action.distance = 4.0f;
    }
    Ref<GameObject> dragged;
};

TEST_F(DragOnPlaneTest, TheMachineObjectWithoutACameraLooksThroughTheMainCameraWhileTheButtonIsHeld) {
    MoveMouse(ScreenAbove(1.0f, 2.0f));
    ExpectNear(dragged->transform().position(), {0.0f, 0.0f, 0.0f});

    PressMouse();
    // The press happened over (1, 2) with the object at the origin. It still lands exactly under
    // the mouse, so no offset from the press is kept.
    MoveMouse(ScreenAbove(2.0f, -1.0f));
    ExpectNear(dragged->transform().position(), {2.0f, 1.0f, -1.0f});

    ReleaseMouse();
    MoveMouse(ScreenAbove(0.0f, 0.0f));
    ExpectNear(dragged->transform().position(), {2.0f, 1.0f, -1.0f});
}

class RotateByMouseDragTest : public PointerWorld {};

TEST_F(RotateByMouseDragTest, DefaultsTurnAroundXAgainstVerticalMotionAndAroundYWithHorizontalInLocalAngles) {
    brenloch::RegisterCodingTypes();
    Run<brenloch::RotateByMouseDragAction>();
    // The mouse reaches the centre before the press, so the jump there adds no turn.
    MoveMouse(kCentre);
    PressMouse();
    // 60 pixels right and 30 up in one frame: axes 6 and 3 (0.1 a pixel), for 1/60 s at 10 degrees a second.
    MoveMouse({kCentre.x + 60.0f, kCentre.y + 30.0f});
    // Around y: 6 * 10 / 60 = 1 degree. Around x: -3 * 10 / 60 = -0.5, which reads back as 359.5
    // because Euler angles come back within 0..360.
    const Vector3 angles = machineObject->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 360.0f - 0.5f, 1e-2f);
    EXPECT_NEAR(angles.y, 1.0f, 1e-2f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-2f);

    ReleaseMouse();
    MoveMouse({kCentre.x + 200.0f, kCentre.y});
    EXPECT_NEAR(machineObject->transform().localEulerAngles().y, 1.0f, 1e-2f);
}

}  // namespace
