#pragma once

#include <filesystem>
#include <string_view>

namespace brenloch::test {

// The project's source folder, for tests that read the bundled content or the README.
std::filesystem::path SourceDir();
// A program of this build (the player, the servers), which lands beside the test programs.
std::filesystem::path BuiltProgram(std::string_view name);

}  // namespace brenloch::test
