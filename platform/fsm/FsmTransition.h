#pragma once

#include <string>

namespace engine {

// A state's way out: on `event`, the machine goes to the state named `to`.
struct FsmTransition {
    std::string event;
    std::string to;
};

}  // namespace engine
