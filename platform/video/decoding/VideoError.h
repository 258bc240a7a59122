#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A video file that cannot be opened or decoded; what() gives the reason.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
