/*
 * Loads a scene from JSON in which an event trigger names its events and the methods to call as
 * plain text, then checks that presses arrive at those methods. The names are tied to code by
 * reflection: PressCounter lists its methods in Reflect and is registered under its type name
 * before the scene is read. Every test starts from a freshly loaded scene, so the counts start at
 * zero. One entry names an unknown event, which must be logged without costing the other entries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/events/EventTrigger.h"
#include "tests/platform/ui/UiScene.h"

namespace {

// Counts the presses and releases a scene wires to it by method name.
class PressCounter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PressCounter);

    void CountDown() { ++downs; }
    void CountUp() { ++ups; }

    int downs = 0;
    int ups = 0;
};

// The "method" texts in the scene are looked up by the names given here, so a method renamed here
// has to be renamed in the scene text too.
void PressCounter::Reflect(engine::TypeBuilder<PressCounter>& type) {
    type.Method("CountDown", &PressCounter::CountDown).Method("CountUp", &PressCounter::CountUp);
}
ENGINE_REFLECTION(PressCounter);

// A button area at (100, 100) whose trigger calls the counter on press and release; the third entry
// names an event that does not exist.
const char* const kScene = R"({
  "objects": [
    {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
    {"id": 2, "name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"id": 3, "name": "Hold", "parent": 1,
     "components": [
       {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                                            "sizeDelta": {"x": 100, "y": 100},
                                            "anchoredPosition": {"x": 100, "y": 100}}},
       {"type": "Image"},
       {"type": "EventTrigger", "fields": {"triggers": [
         {"eventID": "PointerDown",
          "callback": [{"target": {"object": 4, "component": "PressCounter"}, "method": "CountDown"}]},
         {"eventID": "PointerUp",
          "callback": [{"target": {"object": 4, "component": "PressCounter"}, "method": "CountUp"}]},
         {"eventID": "PointerHover", "callback": []}]}}]},
    {"id": 4, "name": "Counter", "components": [{"type": "PressCounter"}]}
  ]
})";

class EventTriggerFieldsTest : public UiScene {
protected:
    // The order matters: the base class prepares the world, the type must be registered before the
    // scene that mentions it is read, and loading into the active scene puts the objects beside
    // those the fixture works with.
    void SetUp() override {
        UiScene::SetUp();
        engine::RegisterType<PressCounter>("PressCounter");
        engine::SceneFileReader::Load(nlohmann::json::parse(kScene), "hold.scene.json",
                                      {.sceneHandle = engine::World::Current().activeSceneHandle()});
    }

    // Looks the counter up again on each call instead of keeping a pointer. The results are
    // dereferenced unchecked, so the scene must contain an object named "Counter" with this
    // component.
    static PressCounter& Counter() {
        return *engine::GameObject::Find("Counter")->GetComponent<PressCounter>();
    }
};

TEST_F(EventTriggerFieldsTest, EntriesNameTheirEventAndCallTheirListenersByMethodName) {
    auto trigger = engine::GameObject::Find("Hold")->GetComponent<engine::EventTrigger>();
    // The entry with the unknown event is kept as well, so the entries before and after a bad one
    // do not change their index.
    ASSERT_EQ(trigger->triggers().size(), 3u);
    EXPECT_EQ(trigger->triggers()[0]->eventID, engine::EventTriggerType::PointerDown);
    EXPECT_EQ(trigger->triggers()[1]->eventID, engine::EventTriggerType::PointerUp);

    // The centre of the "Hold" area, which is 100 wide and so reaches from 50 to 150.
    MoveMouse({100, 100});
    PressMouse();
    EXPECT_EQ(Counter().downs, 1);
    // Checked between press and release, which shows that the press did not run the other entry's
    // listener too.
    EXPECT_EQ(Counter().ups, 0);
    ReleaseMouse();
    EXPECT_EQ(Counter().downs, 1);
    EXPECT_EQ(Counter().ups, 1);
}

TEST_F(EventTriggerFieldsTest, AnUnknownEventNameIsLoggedWithItsEntry) {
    // The message comes from the load in SetUp. It gives the path with the zero-based index, so
    // the third entry appears as 2, and it also gives the name that was not understood.
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "triggers[2].eventID"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "PointerHover"));
}

TEST_F(EventTriggerFieldsTest, AClonedTriggerHasEntriesOfItsOwn) {
    auto original = engine::GameObject::Find("Hold");
    auto clone = engine::Object::Instantiate(*original, original->transform().parent());
    auto& clonedEntries = clone->GetComponent<engine::EventTrigger>()->triggers();
    auto& originalEntries = original->GetComponent<engine::EventTrigger>()->triggers();
    ASSERT_EQ(clonedEntries.size(), 3u);
    // The entries are held by pointer, so this compares addresses: the clone must have entries of
    // its own, or a change to one trigger would show in the other.
    EXPECT_NE(clonedEntries[0], originalEntries[0]);
    EXPECT_EQ(clonedEntries[1]->eventID, engine::EventTriggerType::PointerUp);

    engine::PointerEventData press;
    // Called directly, without the mouse, so that only the clone's entry can have raised the
    // count. Its target lies outside the cloned object, so the copy still points to the one
    // counter in the scene.
    clonedEntries[0]->callback.Invoke(press);
    EXPECT_EQ(Counter().downs, 1);
}

}  // namespace
