#pragma once

#include <string>
#include <string_view>

namespace engine {

// An action's setting naming an event of its machine; an empty name is none and is never sent.
struct FsmEvent {
    std::string name;

    static FsmEvent GetFsmEvent(std::string_view name) { return FsmEvent{std::string(name)}; }
    bool IsNone() const { return name.empty(); }
};

}  // namespace engine
