#pragma once

namespace brenloch {

// Gives the player's components the names scenes and prefabs use for them.
void RegisterPlayerTypes();

}  // namespace brenloch
