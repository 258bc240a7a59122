#pragma once

namespace brenloch {

// Gives the level gameplay components the names scenes and prefabs use for them.
void RegisterGameplayTypes();

}  // namespace brenloch
