#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Why a content operation failed (unknown key, refused or broken download, size or hash mismatch, a
// scene file with errors). Operations never throw it at the caller; it is their OperationException.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
