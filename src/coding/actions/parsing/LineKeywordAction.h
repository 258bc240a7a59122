#pragma once

#include <optional>
#include <string>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Sends notFound unless the line at lineIndex of the target's TMP_InputField starts its first word with
// one of the keywords (ignoring case); a match stores the word as written.
class LineKeywordAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LineKeywordAction);

    engine::FsmOwnerDefault target;
    engine::FsmArray keywords;
    engine::FsmString store;
    engine::FsmInt lineIndex;
    engine::FsmEvent notFound;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
    std::optional<std::string> KeywordOf(const std::string& text) const;
};

}  // namespace brenloch
