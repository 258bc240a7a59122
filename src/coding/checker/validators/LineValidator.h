#pragma once

#include <string_view>

#include "platform/core/assets/ScriptableObject.h"
#include "src/coding/checker/rules/StatementJudge.h"

namespace brenloch {

// Knows one statement of the language: whether a statement is its kind, and whether its form is right.
// Validators keep no state; the code checker holds them in its configured lists. They are data assets,
// so a puzzle scene's checker names them by path ({"type": "ArgLineValidator"} in the content folder).
class LineValidator : public StatementJudge, public engine::ScriptableObject {
public:
    using StatementJudge::StatementJudge;

    // The statement keyword, also the member name an object entry lists.
    virtual std::string_view Name() const { return keyword(); }
    // Whether asking CanHandle leaves a trace (a log line), so it must be asked even when its answer
    // cannot matter.
    virtual bool WritesWhenAsked() const { return false; }

    static bool IsBareName(std::string_view text);
};

}  // namespace brenloch
