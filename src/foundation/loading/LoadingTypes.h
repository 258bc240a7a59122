#pragma once

namespace brenloch {

// Gives the loading components the names scenes and prefabs use for them.
void RegisterLoadingTypes();

}  // namespace brenloch
