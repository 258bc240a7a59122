#include "src/player/body/PlayerCollider.h"

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/Collider.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

bool IsPlayerCollider(const engine::Collider& collider) {
    // A look through the components, not a lookup that hands the body back: this runs for every trigger
    // message and asks only whether the body is there.
    const auto& components = collider.gameObject().components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        return dynamic_cast<const PlayerBody*>(component.get()) != nullptr;
    });
}

}  // namespace brenloch
