#pragma once

#include <optional>
#include <string_view>

namespace engine {

// None: no touch on that control.
enum class TouchPhase { None, Began, Moved, Ended, Canceled, Stationary };

// "none", "began", "moved", "ended", "canceled", "stationary": the names replay files use.
std::string_view TouchPhaseName(TouchPhase phase);
std::optional<TouchPhase> TouchPhaseFromName(std::string_view name);

}  // namespace engine
