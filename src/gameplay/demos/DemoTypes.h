#pragma once

namespace brenloch {

// Gives the effect demo components the names the demo scenes use for them.
void RegisterDemoTypes();

}  // namespace brenloch
