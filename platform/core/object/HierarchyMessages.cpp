#include "platform/core/object/HierarchyMessages.h"

#include <memory>
#include <vector>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"

namespace engine {

void HierarchyMessages::SendToRunning(GameObject& gameObject, Message message) {
    // A message may add or remove components; the ones present when it was sent get it.
    const std::vector<std::shared_ptr<Component>> components = gameObject.components();
    for (const auto& component : components) {
        auto* receiver = dynamic_cast<HierarchyMessages*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (receiver != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled()))
            RunGuarded(component.get(), [&] { (receiver->*message)(); });
    }
}

}  // namespace engine
