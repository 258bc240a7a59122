#pragma once

#include <optional>
#include <string>

#include "platform/fsm/FsmArray.h"

namespace brenloch {

// The text lookup behind the actions that branch on a text in a list.
class TextSwitch {
public:
    // The first text element equal to `value` (never trimmed), as the array spells it; elements that
    // are no text never match.
    static std::optional<std::string> FirstEqual(const engine::FsmArray& texts, const std::string& value,
                                                 bool caseSensitive);
};

}  // namespace brenloch
