#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/AssetReference.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Object;
}  // namespace engine

namespace brenloch {

class TagCollectorZone;

// The world trigger of one task: locked, next or done, with the markers and objects that show it. The
// level task manager drives the state from the saved task records.
class TaskZone : public engine::MonoBehaviour {
public:
    static constexpr int kLocked = 0;
    static constexpr int kNext = 1;
    static constexpr int kDone = 2;
    static constexpr std::string_view kCompletedText = "Task zone completed: ";

    ENGINE_REFLECTED(TaskZone);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Shows the markers and locked objects of the state; becoming done with announce raises the
    // completed event. Setting the state it already has does nothing.
    void SetState(int newState, bool announce);
    void SetMarkerVisible(bool visible);
    // True hides what the tag collector holds; false destroys it and empties the collector.
    void SetCollectedHidden(bool hidden);

    int state() const { return state_; }
    void SetStateValue(int value) { state_ = value; }
    const std::string& key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }
    const engine::Ref<engine::Object>& spare() const { return spare_; }
    void SetSpare(engine::Ref<engine::Object> spare) { spare_ = std::move(spare); }

    engine::AssetReference taskContent;
    engine::Ref<engine::GameObject> markerObject;
    engine::Ref<engine::Component> nextMarker;
    engine::Ref<TagCollectorZone> tagCollector;
    std::vector<engine::Ref<engine::GameObject>> lockedObjects;
    engine::ListenerEvent<> completedEvent;

private:
    int state_ = kLocked;
    std::string key_;
    engine::Ref<engine::Object> spare_;
};

}  // namespace brenloch
