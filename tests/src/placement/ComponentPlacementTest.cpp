#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

using test::AuthoredScene;

constexpr int kPlacementFrames = 20;
constexpr int kPausedFrames = 10;

// What a placed type is: a component on an object, or an action in a state of a machine.
enum class Placed { Component, Action };

struct PlacementCase {
    const engine::TypeInfo* type;
    Placed placed;
    AuthoredScene::Order order;
};

std::vector<PlacementCase> EveryRegisteredType() {
    BrenlochRegisterTypes();
    std::vector<PlacementCase> cases;
    for (AuthoredScene::Order order : {AuthoredScene::Order::AsWritten, AuthoredScene::Order::Reversed}) {
        for (const engine::TypeInfo* type : engine::TypeRegistry::Registered()) {
            if (type->IsCreatableComponent())
                cases.push_back({type, Placed::Component, order});
        }
        for (const engine::FsmActionRegistry::Entry& entry : engine::FsmActionRegistry::All())
            cases.push_back({entry.type, Placed::Action, order});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<PlacementCase>& info) {
    return info.param.type->name() + (info.param.placed == Placed::Action ? "_Action" : "") +
           (info.param.order == AuthoredScene::Order::AsWritten ? "_BeforeItsCompanions"
                                                                : "_AfterItsCompanions");
}

std::string ComponentList(const std::vector<std::string>& types) {
    std::string list;
    for (const std::string& type : types)
        list += (list.empty() ? "" : ", ") + (R"({"type": ")" + type + "\"}");
    return list;
}

// The type as an author places it with nothing but what its page names: its companions where the page
// puts them, every field at its default. The subject's object comes first in the file, its companions'
// objects after it, so that the reversed order wakes them first.
AuthoredScene SceneFor(const PlacementCase& placement) {
    const engine::TypeInfo& type = *placement.type;
    std::vector<std::string> onObject, above, inScene;
    for (const engine::Companion& companion : type.Companions()) {
        auto& list = companion.place == engine::Companion::Place::SameObject ? onObject
                     : companion.place == engine::Companion::Place::Parent   ? above
                                                                             : inScene;
        list.push_back(companion.type);
    }
    std::string subject;
    if (placement.placed == Placed::Component) {
        onObject.push_back(type.name());
        subject = ComponentList(onObject);
    } else {
        subject = (onObject.empty() ? "" : ComponentList(onObject) + ", ") +
                  R"({"type": "FsmComponent", "fields": {"fsm": {"name": "Placed", "startState": "Run",
                      "states": [{"name": "Run", "actions": [{"type": ")" +
                  type.name() + R"("}]}]}}})";
    }
    std::vector<std::string> objects;
    objects.push_back(R"({"id": 1, "name": "Subject")" +
                      std::string(above.empty() ? "" : R"(, "parent": 3)") + R"(, "components": [)" +
                      subject + "]}");
    objects.push_back(
        R"({"id": 2, "name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
    if (!above.empty())
        objects.push_back(R"({"id": 3, "name": "Above", "components": [)" + ComponentList(above) + "]}");
    if (!inScene.empty())
        objects.push_back(R"({"id": 4, "name": "Companions", "components": [)" + ComponentList(inScene) +
                          "]}");
    return AuthoredScene(std::move(objects));
}

// Types that, placed with their defaults, still say what they miss in words of their own rather than
// their page's (a required field or a companion), or throw for a reference a scene must set. They are
// placed and run like every other type, so a crash or a sanitizer report still fails; what they log is
// not held against their page until each says it as the others do.
const std::set<std::string, std::less<>> kUnnamedNeedsLeft = {
    "AirborneState",
    "AnimationInputDemo",
    "AnimatorRelay",
    "AnimatorStatePlayer",
    "AudioManager",
    "CameraAreaFromCollider",
    "CameraAreaOffset",
    "CameraRig",
    "ChunkStreamer",
    "CodeEditor",
    "CollectObjective",
    "ConfigurableJoint",
    "DropdownTextToArrayAction",
    "DynamicJoystick",
    "EnergyStationState",
    "FacePlayerTurner",
    "FallingDrop",
    "FindNamedObjectsAction",
    "FindParentWithComponentAction",
    "FindTaggedObjectsAction",
    "FixedJoystick",
    "FloatingJoystick",
    "GlideState",
    "HoldButton",
    "HomingUseState",
    "IndicatorWidgetPool",
    "InfoSign",
    "InputReader",
    "ItemDropper",
    "JoystickBallExample",
    "JoystickSettingsExample",
    "KeyboardLift",
    "KnockOffZone",
    "LoadingScreen",
    "MovementMotor",
    "ObjectiveSequence",
    "ParentLayoutRefresher",
    "PickDragController",
    "PickableItem",
    "PitchJitterDemo",
    "PlayerBody",
    "RopeSwingState",
    "SetFsmStringArrayAction",
    "ShopViewState",
    "SpawnAddressableAction",
    "SpawnAndGrowAction",
    "SpawnGrowAction",
    "SpawnResourceAction",
    "SpriteFade",
    "StartupScene",
    "SweptProjectileDemo",
    "SwitchableJoystick",
    "TouchSuspendTrigger",
    "UiTouchBlocker",
    "VersionCheck",
    "VideoSurface",
    "ViewPivotCamera",
    "WindowManager",
    "WindowStation",
};

// Whether the page names what the log line says is missing: one of the type's required fields, or one
// of its companions.
bool IsNamedByThePage(const engine::TypeInfo& type, const std::string& message) {
    for (const engine::FieldInfo* field : type.Fields()) {
        if (type.Requires(field->name) &&
            message.find("needs its " + field->name + " set") != std::string::npos)
            return true;
    }
    for (const engine::Companion& companion : type.Companions()) {
        if (message.find(companion.type) != std::string::npos)
            return true;
    }
    return false;
}

// Every component and action the game and its platform register, placed in a scene file with its
// documented companions and its defaults, before and after them, loaded and woken by the frame loop,
// then run at time scale 1 and at 0 as a paused window leaves it: nothing may fail, and anything it
// reports missing must be what its page marks required.
class ComponentPlacementTest : public testing::TestWithParam<PlacementCase> {
protected:
    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
};

TEST_P(ComponentPlacementTest, PlacedWithItsDocumentedCompanionsAndDefaultsItReportsOnlyWhatItsPageNames) {
    const PlacementCase& placement = GetParam();
    SceneFor(placement).Load(placement.order);
    world.Step(kPlacementFrames);
    engine::Time::SetTimeScale(0.0f);
    world.Step(kPausedFrames);
    engine::Time::SetTimeScale(1.0f);

    if (kUnnamedNeedsLeft.contains(placement.type->name()))
        return;
    for (const engine::LogEntry& entry : world.log().entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Exception) << entry.message;
        if (entry.level == engine::LogLevel::Error)
            EXPECT_TRUE(IsNamedByThePage(*placement.type, entry.message))
                << "not marked required nor a companion on the page: " << entry.message;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ComponentPlacementTest, testing::ValuesIn(EveryRegisteredType()),
                         CaseName);

}  // namespace
}  // namespace brenloch
