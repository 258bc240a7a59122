#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Writes the identifiers and the whole numbers of one line of a text. Identifiers are trimmed of quotes,
// brackets and punctuation and kept once each in order of first appearance; with ignoreCase they are
// lower-cased (by fixed rules) and compared ignoring case. Numbers keep duplicates. Each array is written
// only when it is assigned; an index outside the lines writes nothing.
class LineIdentifiersAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(LineIdentifiersAction);

    engine::FsmString text;
    engine::FsmInt lineIndex;
    bool ignoreCase = true;
    engine::FsmArray identifiers;
    engine::FsmArray numbers;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
    std::vector<std::string> IdentifiersOf(const std::string& line) const;
};

}  // namespace brenloch
