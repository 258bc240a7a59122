#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/input/devices/Key.h"
#include "platform/input/devices/TouchPhase.h"
#include "platform/input/events/InputEvent.h"
#include "platform/render/camera/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/TriggerScene.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// Where the call that destroys the object under test comes from.
enum class DestroyFrom { AnotherUpdate, TweenCompletion, TriggerMessage };

// The tween whose completion destroys the subject lasts a few frames, so the subject's own reactions to
// the visitor are under way when it goes.
constexpr float kLifetimeTweenSeconds = 0.05f;
constexpr int kLifetimeSettleFrames = 5;
constexpr int kLifetimeVisitFrames = 30;
constexpr double kLifetimeRunOnSeconds = 2.0;

// Destroys the subject in the middle of a frame, from the place its case names, once armed.
class SubjectDestroyer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> subject;
    DestroyFrom from = DestroyFrom::AnotherUpdate;

    void Arm() {
        armed_ = true;
        if (from == DestroyFrom::TweenCompletion)
            engine::TransformTweens::MoveY(transform(), 1.0f, kLifetimeTweenSeconds)
                .OnComplete({*this, [this] { DestroySubject(); }});
    }
    void Update() override {
        if (from == DestroyFrom::AnotherUpdate)
            DestroySubject();
    }
    void OnTriggerEnter(engine::Collider&) override {
        if (from == DestroyFrom::TriggerMessage)
            DestroySubject();
    }

private:
    void DestroySubject() {
        if (armed_ && subject != nullptr)
            engine::Object::Destroy(subject);
    }

    bool armed_ = false;
};

// The component types the game registers: those its entry point adds to the platform's own.
std::vector<const engine::TypeInfo*> GameComponentTypes() {
    const std::vector<const engine::TypeInfo*> platformTypes = engine::TypeRegistry::Registered();
    BrenlochRegisterTypes();
    std::vector<const engine::TypeInfo*> gameTypes;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Registered()) {
        if (type->IsCreatableComponent() &&
            std::find(platformTypes.begin(), platformTypes.end(), type) == platformTypes.end())
            gameTypes.push_back(type);
    }
    return gameTypes;
}

// What a type needs beside it to act at all: components on its object, added before it by their scene
// names, or a canvas above it.
struct Collaborators {
    std::vector<const char*> siblings;
    bool underCanvas = false;
};

const Collaborators& CollaboratorsOf(const engine::TypeInfo& type) {
    static const std::map<std::string, Collaborators, std::less<>> kCollaborators = {
        {"TouchCameraController", {{"Camera", "TouchGestureReader"}}},
        {"CameraFlyTo", {{"Camera", "TouchGestureReader", "TouchCameraController"}}},
        {"SplineSpeedControl", {{"SplineFollower"}}},
        {"HoldButton", {{"EventTrigger"}}},
        {"FixedJoystick", {{}, true}},
        {"FloatingJoystick", {{}, true}},
        {"DynamicJoystick", {{}, true}},
        {"SwitchableJoystick", {{}, true}},
    };
    static const Collaborators kNone;
    const auto found = kCollaborators.find(type.name());
    return found != kCollaborators.end() ? found->second : kNone;
}

using LifetimeCase = std::tuple<const engine::TypeInfo*, DestroyFrom>;

std::string LifetimeCaseName(const testing::TestParamInfo<LifetimeCase>& info) {
    static const char* const kFrom[] = {"FromAnotherUpdate", "FromATweenCompletion", "FromATriggerMessage"};
    return std::get<0>(info.param)->name() + "_" + kFrom[static_cast<int>(std::get<1>(info.param))];
}

// A small scene around one component of the type under test with its default settings and its
// collaborators, on an object with a trigger box: a main camera, a visitor tagged as the player that walks
// into the box and out again, a tripwire box in the same place whose destroyer ends the subject, and the
// player's keys, clicks and taps before and after, so handlers the type registered are called after its end.
class ComponentLifetimeTest : public testing::TestWithParam<LifetimeCase> {
protected:
    void BuildScene() {
        auto camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 2.0f, -10.0f});

        const engine::TypeInfo& type = *std::get<0>(GetParam());
        const Collaborators& collaborators = CollaboratorsOf(type);
        subject_ = test::MakeTriggerBox("Subject", {});
        if (collaborators.underCanvas)
            subject_->transform().SetParent(
                &engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>()->transform());
        for (const char* sibling : collaborators.siblings)
            subject_->AddComponent(*engine::TypeRegistry::Find(sibling));
        subject_->AddComponent(type);
        visitor_ = test::MakeTriggerVisitor("Visitor", "Player", test::kFarAway);
        destroyer_ = test::MakeTriggerBox("Tripwire", {})->AddComponent<SubjectDestroyer>();
        destroyer_->subject = subject_;
        destroyer_->from = std::get<1>(GetParam());
    }

    void PlayInput() {
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(engine::Key::Space));
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(engine::Key::W));
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseMove({960.0f, 540.0f}));
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonDown(engine::MouseButton::Left));
        engine::InputSystem::QueueEvent(engine::InputEvent::Touch(1, engine::TouchPhase::Began, {500, 500}));
        world.Step(2);
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(engine::Key::Space));
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(engine::Key::W));
        engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonUp(engine::MouseButton::Left));
        engine::InputSystem::QueueEvent(engine::InputEvent::Touch(1, engine::TouchPhase::Ended, {500, 500}));
        world.Step();
    }

    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
    engine::Ref<engine::GameObject> subject_;
    engine::Ref<engine::GameObject> visitor_;
    engine::Ref<SubjectDestroyer> destroyer_;
};

TEST_P(ComponentLifetimeTest, DestroyedInTheMiddleOfAFrameItLeavesNothingThatReadsItsMemory) {
    BuildScene();
    world.Step(kLifetimeSettleFrames);
    PlayInput();

    visitor_->transform().SetPosition({});
    destroyer_->Arm();
    world.Step(kLifetimeVisitFrames);
    EXPECT_TRUE(subject_ == nullptr) << "destroyed by the end of the frame it was destroyed in";

    visitor_->transform().SetPosition(test::kFarAway);
    PlayInput();
    world.StepSeconds(kLifetimeRunOnSeconds);
}

INSTANTIATE_TEST_SUITE_P(GameTypes, ComponentLifetimeTest,
                         testing::Combine(testing::ValuesIn(GameComponentTypes()),
                                          testing::Values(DestroyFrom::AnotherUpdate,
                                                          DestroyFrom::TweenCompletion,
                                                          DestroyFrom::TriggerMessage)),
                         LifetimeCaseName);

}  // namespace
}  // namespace brenloch
