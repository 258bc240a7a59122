#pragma once

namespace brenloch {

// Gives the start and account screens' components the names scenes use for them.
void RegisterAccountTypes();

}  // namespace brenloch
