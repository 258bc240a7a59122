/*
 * Keeps a list of tagged objects, filled on entry and reduced on exit, that HideAll and DestroyAll
 * work through. The hiding flag carries HideAll over to later arrivals until DestroyAll clears it.
 */
#include "src/gameplay/switches/TagCollectorZone.h"

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"

namespace brenloch {

void TagCollectorZone::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag(kCollectedTag))
        return;
    if (hiding_)
        object.SetActive(false);
    // Objects hidden on entry are listed too, so DestroyAll can still reach them.
    collected_.emplace_back(&object);
}

void TagCollectorZone::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag(kCollectedTag))
        return;
    const auto found =
        std::find(collected_.begin(), collected_.end(), engine::Ref<engine::GameObject>(&object));
    // Removes one entry only: an object listed twice stays listed once after a single exit.
    if (found != collected_.end())
        collected_.erase(found);
}

void TagCollectorZone::HideAll() {
    hiding_ = true;
    for (const auto& object : collected_) {
        // The list can still hold references to objects destroyed elsewhere, which compare equal
        // to null.
        if (object != nullptr)
            object->SetActive(false);
    }
}

void TagCollectorZone::DestroyAll() {
    hiding_ = false;
    for (const auto& object : collected_) {
        if (object != nullptr)
            engine::Object::Destroy(object);
    }
    collected_.clear();
}

void TagCollectorZone::Reflect(engine::TypeBuilder<TagCollectorZone>& type) {
    type.Method("HideAll", &TagCollectorZone::HideAll).Method("DestroyAll", &TagCollectorZone::DestroyAll);
}
ENGINE_REFLECTION(TagCollectorZone);

}  // namespace brenloch
