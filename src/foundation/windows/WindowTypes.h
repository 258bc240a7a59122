#pragma once

namespace brenloch {

// Gives the window components the names scenes and prefabs use for them.
void RegisterWindowTypes();

}  // namespace brenloch
