#pragma once

namespace brenloch {

// Gives the coding puzzles' components and state-machine actions the names scenes use for them.
void RegisterCodingTypes();

}  // namespace brenloch
