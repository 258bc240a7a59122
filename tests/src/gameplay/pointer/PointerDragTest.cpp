/*
 * Drives the pointer drag with queued mouse events and checks which calls a draggable receives. A
 * press casts a ray from the camera through the pointer; if it hits a draggable, a plane through
 * the object facing the camera is used for the rest of the drag. The draggable here notes its
 * calls and does not move, so the expected positions follow from the pointer alone. A frame runs
 * after each event, because the drag reads its actions while the world steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/camera/Camera.h"
#include "src/gameplay/pointer/IDraggable.h"
#include "src/gameplay/pointer/PointerDrag.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

// Actions are looked up below as map and action name, such as "Drag/Press", so the names here and
// there must agree.
constexpr const char* kPointerDragActionsJson = R"({"maps": [{"name": "Drag", "actions": [
    {"name": "Press", "type": "Button", "bindings": ["<Mouse>/leftButton"]},
    {"name": "Point", "type": "Value", "bindings": ["<Mouse>/position"]}]}]})";

// Notes every drag call it gets.
class NotingDraggable : public engine::MonoBehaviour, public IDraggable {
public:
    struct Call {
        std::string what;
        engine::Vector3 at;
    };
    void BeginDrag(const engine::Vector3& point) override { calls.push_back({"begin", point}); }
    void DragTo(const engine::Vector3& position) override { calls.push_back({"drag", position}); }
    void EndDrag(const engine::Vector3& position) override { calls.push_back({"end", position}); }

    std::vector<Call> calls;
};

// A camera 10 m behind the origin looking along +z, and a 1 m draggable cube at the origin: the drag
// plane is z = 0.
class PointerDragTest : public testing::Test {
protected:
    PointerDragTest() {
        auto cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();

        auto cube = engine::GameObject::Create("Cube");
        cube->AddComponent<engine::BoxCollider>();
        draggable = cube->AddComponent<NotingDraggable>();

        auto dragObject = engine::GameObject::Create("Drag");
        // Kept off until both actions are assigned, so the component is enabled with its bindings
        // already in place.
        dragObject->SetActive(false);
        drag = dragObject->AddComponent<PointerDrag>();
        drag->pressAction =
            engine::InputActionProperty(engine::InputActionReference::Create(actions, "Drag/Press"));
        drag->pointerPositionAction =
            engine::InputActionProperty(engine::InputActionReference::Create(actions, "Drag/Point"));
        dragObject->SetActive(true);
        world.Step();
    }
    // Puts the pointer over that world point.
    void PointAt(const engine::Vector3& world) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseMove({screen.x, screen.y}));
        // The parameter hides the member of the same name, hence the explicit this.
        this->world.Step();
    }
    void Press() {
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonDown(engine::MouseButton::Left));
        world.Step();
    }
    void Release() {
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonUp(engine::MouseButton::Left));
        world.Step();
    }
    // Callers pass size() - 1 for the last call. With no calls that wraps round to a huge index,
    // which the first assertion catches before anything is read. The assertion leaves this helper
    // but not the calling test.
    void ExpectCall(std::size_t index, const char* what, const engine::Vector3& at) const {
        ASSERT_LT(index, draggable->calls.size());
        EXPECT_EQ(draggable->calls[index].what, what);
        ExpectNear(draggable->calls[index].at, at);
    }

    FreshInput input;
    EngineWorld world;
    // Parsed in a default initializer, so the asset exists when the constructor body makes
    // references to its actions.
    std::shared_ptr<engine::InputActionAsset> actions =
        engine::InputActionAsset::Parse(kPointerDragActionsJson, "drag");
    engine::Ref<engine::Camera> camera;
    engine::Ref<NotingDraggable> draggable;
    engine::Ref<PointerDrag> drag;
};

TEST_F(PointerDragTest, TheGrabbedObjectFollowsThePointerOnTheCameraFacingPlaneKeepingItsGrabOffset) {
    PointAt({0.2f, 0.3f, 0.0f});
    Press();
    ASSERT_TRUE(drag->isDragging());
    // BeginDrag gets the pointer's point on the drag plane at z = 0, not the spot on the cube's
    // front face that the ray hits first.
    ExpectCall(0, "begin", {0.2f, 0.3f, 0.0f});

    PointAt({2.2f, 1.3f, 0.0f});
    // DragTo gets the object's new position, not the pointer's: (2.2, 1.3) less the grab offset
    // (0.2, 0.3) is (2, 1).
    ExpectCall(draggable->calls.size() - 1, "drag", {2.0f, 1.0f, 0.0f});
    for (std::size_t i = 1; i < draggable->calls.size(); ++i)
        EXPECT_EQ(draggable->calls[i].what, "drag");

    PointAt({3.2f, 0.3f, 0.0f});
    Release();
    EXPECT_FALSE(drag->isDragging());
    ExpectCall(draggable->calls.size() - 1, "end", {3.0f, 0.0f, 0.0f});

    const std::size_t callsAfterRelease = draggable->calls.size();
    PointAt({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(draggable->calls.size(), callsAfterRelease) << "no drag after the release";
}

TEST_F(PointerDragTest, ReleasingWhereThePointerRayMissesThePlaneEndsWithoutEndDrag) {
    PointAt({0.0f, 0.0f, 0.0f});
    Press();
    ASSERT_TRUE(drag->isDragging());
    // Turned by 180 degrees at z = -10, the camera looks along -z and its ray moves away from the
    // plane at z = 0. There is no position to end at, but the drag must still be let go.
    camera->transform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // Cleared so that the loop below judges just the calls made from the release on.
    draggable->calls.clear();
    Release();
    EXPECT_FALSE(drag->isDragging());
    for (const auto& call : draggable->calls)
        EXPECT_NE(call.what, "end");
}

TEST_F(PointerDragTest, PressingBesideAnyDraggablePicksNothing) {
    auto plain = engine::GameObject::Create("Wall");
    plain->transform().SetPosition({5.0f, 0.0f, 0.0f});
    plain->AddComponent<engine::BoxCollider>();
    // The first spot lies on a wall that has a collider but no draggable, the second on empty
    // space; both must leave the press without effect.
    for (const engine::Vector3& spot :
         {engine::Vector3{5.0f, 0.0f, 0.0f}, engine::Vector3{-5.0f, 3.0f, 0.0f}}) {
        PointAt(spot);
        EXPECT_EQ(drag->TryPick().first, nullptr);
        Press();
        EXPECT_FALSE(drag->isDragging());
        Release();
    }
    EXPECT_TRUE(draggable->calls.empty());
}

TEST_F(PointerDragTest, TryPickReportsTheDraggableAndWhereTheRayHitIt) {
    PointAt({0.0f, 0.0f, 0.0f});
    const auto [picked, point] = drag->TryPick();
    // The draggable has two base classes, so the cast picks the interface part that TryPick hands
    // out.
    EXPECT_EQ(picked, static_cast<IDraggable*>(draggable.get()));
    // The cube is 1 m wide around the origin, so a ray from z = -10 meets its front face at z =
    // -0.5.
    ExpectNear(point, {0.0f, 0.0f, -0.5f});
    // The ray starts on the near plane.
    ExpectNear(drag->PointOnPointerRay(4.0f), {0.0f, 0.0f, -10.0f + camera->nearClipPlane() + 4.0f});
}

}  // namespace
}  // namespace brenloch::test
