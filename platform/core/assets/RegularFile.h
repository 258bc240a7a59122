#pragma once

#include <optional>
#include <string>

namespace engine {

// The rule every file the programs read from outside or write follows: only a regular file is read or
// written, and anything else in its place is refused at once with what it is.
class RegularFile {
public:
    // Why a file of the stat mode `mode` is refused ("it is a pipe", "it is a device", ...); none for a
    // regular file.
    static std::optional<std::string> RefusalOf(unsigned mode);
};

}  // namespace engine
