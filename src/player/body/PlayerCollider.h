#pragma once

namespace engine {
class Collider;
}

namespace brenloch {

// Whether the collider's object carries the player's body: the test every level trigger uses.
bool IsPlayerCollider(const engine::Collider& collider);

}  // namespace brenloch
