#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/typing/CaretTypingAction.h"

namespace brenloch {

// Types its text on a new line, unless the text typed last by a TypeLineAction is in noBreakAfter and
// not in breakAfter (breakAfter wins).
class TypeLineAction : public CaretTypingAction {
public:
    ENGINE_REFLECTED(TypeLineAction);

    std::vector<engine::FsmString> noBreakAfter;
    std::vector<engine::FsmString> breakAfter;

    void Reset() override;

protected:
    bool BreaksAfter(const std::string& lastTyped) const override;
    std::string& LastTyped() const override;
};

}  // namespace brenloch
