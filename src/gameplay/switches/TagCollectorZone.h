#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace brenloch {

// Keeps track of the collectible objects lying inside its trigger, so that a task zone can hide them
// while its task is open and clear them when it closes. An object entering while hiding disappears
// at once. Objects destroyed meanwhile are skipped.
class TagCollectorZone : public engine::MonoBehaviour {
public:
    static constexpr const char* kCollectedTag = "Collectible";

    ENGINE_REFLECTED(TagCollectorZone);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Deactivates every listed object and every one that enters from now on.
    void HideAll();
    // Stops hiding, destroys every listed object and empties the list.
    void DestroyAll();

    // Listed once per entry: an object that entered twice without leaving is listed twice.
    const std::vector<engine::Ref<engine::GameObject>>& collected() const { return collected_; }
    bool isHiding() const { return hiding_; }

private:
    std::vector<engine::Ref<engine::GameObject>> collected_;
    bool hiding_ = false;
};

}  // namespace brenloch
