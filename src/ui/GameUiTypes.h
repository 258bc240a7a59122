#pragma once

namespace brenloch {

// Gives the game's own UI components the names scenes and prefabs use for them.
void RegisterGameUiTypes();

}  // namespace brenloch
