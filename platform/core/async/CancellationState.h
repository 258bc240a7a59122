#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// What a cancellation token source and its tokens share.
struct CancellationState {
    bool cancelled = false;
    int nextRegistration = 1;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
};

}  // namespace engine
