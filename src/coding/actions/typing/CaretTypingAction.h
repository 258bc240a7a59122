#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/typing/TypingAction.h"

namespace brenloch {

// Types its text at the caret position taken on entry, one character per due update, and finishes
// one update after the last character, recording the text as its class's last typed text. Before
// typing it starts a new line (LineBreakText at the caret) when an earlier action of the same class
// typed something and BreaksAfter that text says so.
class CaretTypingAction : public TypingAction {
public:
    ENGINE_REFLECTED(CaretTypingAction);

    void OnEnter() override;
    void OnUpdate() override;

protected:
    // Whether to start a new line after `lastTyped`, the previous text of this class.
    virtual bool BreaksAfter(const std::string& lastTyped) const = 0;
    // The class-wide last typed text (empty at the start and after an engine reset).
    virtual std::string& LastTyped() const = 0;

    static bool Lists(const std::vector<engine::FsmString>& list, const std::string& text);

private:
    void PlaceCaret();
};

}  // namespace brenloch
