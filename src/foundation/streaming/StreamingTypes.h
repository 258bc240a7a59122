#pragma once

namespace brenloch {

// Gives the chunk streaming components the names scenes and prefabs use for them.
void RegisterStreamingTypes();

}  // namespace brenloch
