#pragma once

#include <stdexcept>

namespace engine {

// Thrown into an awaiting task when the cancellation token of what it awaits was cancelled.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace engine
