#include "platform/core/object/HierarchyMessages.h"

#include <memory>
#include <vector>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/memory/KeptVector.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"

namespace engine {
namespace {

// The components a message is sent to, in a list kept for the next message.
KeptVector<std::shared_ptr<Component>>& MessageReceivers() {
    static KeptVector<std::shared_ptr<Component>> receivers;
    return receivers;
}

}  // namespace

void HierarchyMessages::SendToRunning(GameObject& gameObject, Message message) {
    // A message may add or remove components; the ones present when it was sent get it.
    auto components = MessageReceivers().Borrow();
    components->assign(gameObject.components().begin(), gameObject.components().end());
    for (const auto& component : *components) {
        auto* receiver = dynamic_cast<HierarchyMessages*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (receiver != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled()))
            RunGuarded(component.get(), [&] { (receiver->*message)(); });
    }
}

}  // namespace engine
