#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/typing/CaretTypingAction.h"

namespace brenloch {

// Types its text on a new line, unless the text typed last by a TypeTextAction is in noBreakAfter.
class TypeTextAction : public CaretTypingAction {
public:
    ENGINE_REFLECTED(TypeTextAction);

    std::vector<engine::FsmString> noBreakAfter;

    void Reset() override;

protected:
    bool BreaksAfter(const std::string& lastTyped) const override;
    std::string& LastTyped() const override;
};

}  // namespace brenloch
