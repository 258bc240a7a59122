#pragma once

namespace brenloch {

// Gives level gameplay's components the names scenes and prefabs use for them.
void RegisterGameplayTypes();

}  // namespace brenloch
