#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Removes from the list every text that, trimmed, is the base name of name: the name without a bracketed
// or parenthesised suffix and without trailing digits ("Lamp (2)", "Gate12" and "Box[3]" give Lamp, Gate
// and Box). Elements that are no text stay.
class RemoveBaseNameAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(RemoveBaseNameAction);

    engine::FsmString name;
    engine::FsmArray list;

    void Reset() override;
    void OnEnter() override;

    // The name without a bracketed suffix and trailing digits; empty for an empty text.
    static std::string BaseName(std::string_view text);

private:
    void Run();
};

}  // namespace brenloch
