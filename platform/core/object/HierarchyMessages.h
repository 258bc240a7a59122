#pragma once

namespace engine {

class GameObject;

// Messages about an object's rectangle, children and loaded fields. A behaviour that wants them derives
// from this as well and overrides the ones it needs; they go only to running behaviours, except
// OnValidate, which every behaviour of a loaded scene or prefab gets once its fields are set, before
// Awake.
class HierarchyMessages {
public:
    virtual ~HierarchyMessages() = default;

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnValidate() {}

    using Message = void (HierarchyMessages::*)();
    // Sends the message to the running behaviours of the object that take it.
    static void SendToRunning(GameObject& gameObject, Message message);
};

}  // namespace engine
