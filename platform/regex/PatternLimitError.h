#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Raised when a pattern match hits its match, depth or heap limit (or fails inside PCRE2); the
// checkers turn it into a failed check of the line being read.
class PatternLimitError : public std::runtime_error {
public:
    explicit PatternLimitError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
