#include "src/player/body/PlayerCollider.h"

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/Collider.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

bool IsPlayerCollider(const engine::Collider& collider) {
    return collider.gameObject().GetComponent<PlayerBody>() != nullptr;
}

}  // namespace brenloch
