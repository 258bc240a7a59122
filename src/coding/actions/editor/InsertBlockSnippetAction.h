#pragma once

#include <string>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// When the command ends with the snippet trigger, appends a block to the target's field: the command
// without its markers as the header, body lines one step deeper than the field's last line, and the
// caret behind the block, the field focused. Any other command changes nothing. It finishes on entry.
class InsertBlockSnippetAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(InsertBlockSnippetAction);

    engine::FsmOwnerDefault target;
    engine::FsmString command;

    void Reset() override;
    void OnEnter() override;

    // The block for a command that asks for one, indented below the text's last line.
    static std::string Snippet(const std::string& command, const std::string& text);

private:
    static std::string IndentBelow(const std::string& text);
};

}  // namespace brenloch
