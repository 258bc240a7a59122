#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Button: started when actuated, performed at the press point, canceled on release.
// Value: started and performed when actuated, performed on each change, canceled when back to zero.
// PassThrough: performed on every change of any bound control; canceled only when disabled in progress.
enum class InputActionType { Value, Button, PassThrough };

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// "Value", "Button", "PassThrough", as actions assets name them.
std::optional<InputActionType> InputActionTypeFromName(std::string_view name);

}  // namespace engine
