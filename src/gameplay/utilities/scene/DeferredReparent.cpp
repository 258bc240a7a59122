/*
 * Update waits for the pending flag and then runs one pass: the type name is looked up in the
 * registry, the scene's matching components are collected and sorted, and children are paired with
 * them by index.
 */
#include "src/gameplay/utilities/scene/DeferredReparent.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace brenloch {

void DeferredReparent::Reflect(engine::TypeBuilder<DeferredReparent>& type) {
    type.Field("children", &DeferredReparent::children)
        .Field("pending", &DeferredReparent::pending)
        .Field("componentType", &DeferredReparent::componentType);
}
ENGINE_REFLECTION(DeferredReparent);

void DeferredReparent::Update() {
    if (!pending)
        return;
    // Cleared before the work, so a pass that fails, say on an unknown type name, logs once and is
    // not repeated every frame.
    pending = false;
    Reparent();
}

void DeferredReparent::Reparent() {
    const engine::TypeInfo* wanted = engine::TypeRegistry::Find(componentType);
    if (wanted == nullptr) {
        engine::Debug::LogError(fmt::format("{}: no component type named '{}'", name(), componentType), this);
        return;
    }
    const std::vector<engine::Ref<engine::Component>> parents = FindParents(*wanted);
    if (parents.size() < children.size())
        engine::Debug::LogError(fmt::format("{}: {} children but only {} components of type '{}'; the rest "
                                            "stay where they are",
                                            name(), children.size(), parents.size(), componentType),
                                this);
    // With 5 children and 3 parents, children 0 to 2 move and 3 and 4 stay; surplus parents are
    // left unused.
    const std::size_t count = std::min(parents.size(), children.size());
    for (std::size_t i = 0; i < count; ++i) {
        // An empty slot still uses up its index, so later children keep their own parents.
        if (children[i] != nullptr)
            children[i]->SetParent(&parents[i]->transform(), true);
    }
}

std::vector<engine::Ref<engine::Component>> DeferredReparent::FindParents(const engine::TypeInfo& wanted) {
    std::vector<engine::Ref<engine::Component>> found = FindObjectsOfType<engine::Component>();
    std::erase_if(
        found, [&wanted](const engine::Ref<engine::Component>& entry) { return !entry->type().IsA(wanted); });
    // Pairing goes by index, so the sort makes it independent of the order the search returns.
    std::ranges::sort(found, {},
                      [](const engine::Ref<engine::Component>& entry) { return entry->GetInstanceID(); });
    return found;
}

}  // namespace brenloch
