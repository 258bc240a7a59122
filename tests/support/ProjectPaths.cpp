/*
 * Finds the source tree through a compile-time macro and built programs through the running
 * executable's folder.
 */
#include "tests/support/ProjectPaths.h"

namespace brenloch::test {

std::filesystem::path SourceDir() {
    return BRENLOCH_SOURCE_DIR;
}

std::filesystem::path BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace brenloch::test
