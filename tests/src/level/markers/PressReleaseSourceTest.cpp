/*
 * Checks that PressReleaseSource raises its press event on a pointer down and its release event on
 * a pointer up. One test subscribes lambdas in code, while the other loads the wiring from scene
 * text, where the listeners are methods found by name on a reflected counter component. Both hand
 * the pointer events straight to the object through ExecuteEvents instead of queueing input.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "src/level/markers/PressReleaseSource.h"
#include "tests/support/EngineWorld.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// Counts the presses and releases a scene wires to it by method name.
class PressReleaseCounter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PressReleaseCounter);

    void CountPress() { ++presses; }
    void CountRelease() { ++releases; }

    int presses = 0;
    int releases = 0;
};

// The strings given here are what the "method" entries in kWiredItemScene refer to, so renaming
// one means changing both places.
void PressReleaseCounter::Reflect(engine::TypeBuilder<PressReleaseCounter>& type) {
    type.Method("CountPress", &PressReleaseCounter::CountPress)
        .Method("CountRelease", &PressReleaseCounter::CountRelease);
}
ENGINE_REFLECTION(PressReleaseCounter);

// Both events target object 1 itself, so the source calls the counter that sits beside it on the
// same object.
constexpr const char* kWiredItemScene = R"({"objects": [{"id": 1, "name": "Item", "components": [
    {"type": "PressReleaseCounter"},
    {"type": "PressReleaseSource", "fields": {
        "pressEvent": [{"target": {"object": 1, "component": "PressReleaseCounter"}, "method": "CountPress"}],
        "releaseEvent": [{"target": {"object": 1, "component": "PressReleaseCounter"}, "method": "CountRelease"}]}}]}]})";

TEST(PressReleaseSourceTest, RaisesAPressOnPointerDownAndAReleaseOnPointerUp) {
    test::EngineWorld world;
    auto object = engine::GameObject::Create("Item");
    auto source = object->AddComponent<PressReleaseSource>();
    int presses = 0;
    int releases = 0;
    // The lambdas capture the counters by reference. The counters are declared before the
    // subscriptions, so they outlive them.
    const auto subscription = source->pressEvent.SubscribeListener([&presses] { ++presses; });
    const auto subscription2 = source->releaseEvent.SubscribeListener([&releases] { ++releases; });
    engine::PointerEventData pointer;

    engine::ExecuteEvents::Execute(object.get(), pointer, &engine::IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(presses, 1);
    // A count still at zero here shows that the pointer down raises the press alone.
    EXPECT_EQ(releases, 0);
    engine::ExecuteEvents::Execute(object.get(), pointer, &engine::IPointerUpHandler::OnPointerUp);
    EXPECT_EQ(releases, 1);
}

TEST(PressReleaseSourceTest, ASceneWiresThePressAndTheRelease) {
    test::EngineWorld world;
    // The scene names its component types as strings, so both registrations come before the load.
    BrenlochRegisterTypes();
    engine::RegisterType<PressReleaseCounter>("PressReleaseCounter");
    const auto roots = engine::SceneFileReader::LoadText(kWiredItemScene, "item.scene.json");
    // An assertion that stops the test, because roots[0] is read below.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    const auto counter = roots[0]->GetComponent<PressReleaseCounter>();
    engine::PointerEventData pointer;

    engine::ExecuteEvents::Execute(roots[0], pointer, &engine::IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->releases, 0);
    engine::ExecuteEvents::Execute(roots[0], pointer, &engine::IPointerUpHandler::OnPointerUp);
    EXPECT_EQ(counter->releases, 1);
}

}  // namespace
}  // namespace brenloch
