#pragma once

#include <string>

namespace brenloch {

// The object and member names of an object call, as typed (trimmed).
struct CallTarget {
    std::string object;
    std::string member;
};

}  // namespace brenloch
