#pragma once

#include <set>
#include <string>

namespace brenloch::test {

// The shared libraries loaded into the process now, by path.
std::set<std::string> LoadedLibraries();

// Keeps the libraries loaded since `before` in the process until it exits. A GL driver frees some of
// what it allocates only when it is unloaded; kept loaded, its frames still have names when the leak
// check runs at exit, so the suppressions of tests/support/gl-driver-leaks.supp can name them.
void KeepLoadedSince(const std::set<std::string>& before);

}  // namespace brenloch::test
