#pragma once

namespace brenloch {

// Gives the version check components the names scenes and prefabs use for them.
void RegisterVersionTypes();

}  // namespace brenloch
