#include "platform/core/object/HierarchyMessages.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"

namespace engine {
namespace {

using ComponentSnapshot = std::vector<std::shared_ptr<Component>>;

// The component lists of the messages being sent, one per level of a message sent from inside another,
// kept for the next message: sending allocates only the first time a level is reached.
class HierarchyMessageSnapshots {
public:
    ComponentSnapshot& Take(const GameObject& gameObject) {
        if (depth_ == levels_.size())
            levels_.emplace_back();
        ComponentSnapshot& snapshot = levels_[depth_++];
        snapshot.assign(gameObject.components().begin(), gameObject.components().end());
        return snapshot;
    }
    void Release() { levels_[--depth_].clear(); }

private:
    // A deque, so that a level in use stays where it is when a deeper one is added.
    std::deque<ComponentSnapshot> levels_;
    std::size_t depth_ = 0;
};

HierarchyMessageSnapshots& Snapshots() {
    static HierarchyMessageSnapshots snapshots;
    return snapshots;
}

}  // namespace

void HierarchyMessages::SendToRunning(GameObject& gameObject, Message message) {
    // A message may add or remove components; the ones present when it was sent get it.
    const ComponentSnapshot& components = Snapshots().Take(gameObject);
    for (const auto& component : components) {
        auto* receiver = dynamic_cast<HierarchyMessages*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (receiver != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled()))
            RunGuarded(component.get(), [&] { (receiver->*message)(); });
    }
    Snapshots().Release();
}

}  // namespace engine
