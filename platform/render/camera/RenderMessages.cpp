#include "platform/render/camera/RenderMessages.h"

#include <memory>
#include <vector>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/GameObject.h"

namespace engine {

void RenderMessages::SendWillRenderObject(GameObject& gameObject) {
    // A receiver may add or remove components; the ones present when it was sent get it.
    const std::vector<std::shared_ptr<Component>> components = gameObject.components();
    for (const auto& component : components) {
        auto* receiver = dynamic_cast<RenderMessages*>(component.get());
        if (receiver != nullptr && component->alive())
            RunGuarded(component.get(), [receiver] { receiver->OnWillRenderObject(); });
    }
}

}  // namespace engine
