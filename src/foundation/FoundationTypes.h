#pragma once

namespace brenloch {

// Gives the foundation's components the names scenes and prefabs use for them.
void RegisterFoundationTypes();

}  // namespace brenloch
