// Prints the level authors' component reference, docs/components.md, from the type registry of the
// game library and the platform.
#include <iostream>

#include "apps/componentdoc/ComponentReference.h"

extern "C" void BrenlochRegisterTypes();

int main() {
    BrenlochRegisterTypes();
    brenloch::ComponentReference().Write(std::cout);
    return std::cout.good() ? 0 : 1;
}
