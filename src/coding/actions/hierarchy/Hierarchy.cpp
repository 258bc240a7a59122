/*
 * Lists the children or descendants of an object, optionally filtered by tag, for the actions that
 * work on hierarchies. Each call builds a new list, so changing the hierarchy afterwards does not
 * alter a list already returned.
 */
#include "src/coding/actions/hierarchy/Hierarchy.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"

namespace brenloch {

// The position in the result equals the child index, which callers may rely on to find siblings.
// The pointers do not own the objects.
std::vector<engine::GameObject*> Hierarchy::Children(const engine::GameObject& object) {
    std::vector<engine::GameObject*> children;
    const engine::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        children.push_back(&transform.GetChild(i).gameObject());
    return children;
}

std::vector<engine::Ref<engine::GameObject>> Hierarchy::TaggedChildren(const engine::GameObject& object,
                                                                       std::string_view tag) {
    std::vector<engine::Ref<engine::GameObject>> tagged;
    for (engine::GameObject* child : Children(object))
        if (child->CompareTag(tag))
            tagged.emplace_back(child);
    return tagged;
}

std::vector<engine::Ref<engine::GameObject>> Hierarchy::TaggedBelow(const engine::GameObject& object,
                                                                    std::string_view tag, bool includeSelf) {
    std::vector<engine::Ref<engine::GameObject>> tagged;
    for (const engine::Ref<engine::Transform>& found :
         object.GetComponentsInChildren<engine::Transform>(true)) {
        engine::GameObject& candidate = found->gameObject();
        // The walk includes the object itself, so it is told apart by address; a descendant with
        // the same name or tag is still kept.
        if ((includeSelf || &candidate != &object) && candidate.CompareTag(tag))
            tagged.emplace_back(&candidate);
    }
    return tagged;
}

}  // namespace brenloch
