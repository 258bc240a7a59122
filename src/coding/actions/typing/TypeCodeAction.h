#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "src/coding/actions/typing/TypingAction.h"

namespace engine {
class Regex;
}

namespace brenloch {

// Types a program text at the end of the field, one character per due update, finishing in the update
// that types the last one. On entry it prepares the line from the word before the caret: after a
// keyword (one of `keywords`, ignoring case) it types the member separator first, in a tick of its own;
// a constant or a call member gets a word separator; any other word ends its line, the new line
// indented when some line of the text opens a block. Typing the block opener itself leaves the caret
// on an indented new line.
class TypeCodeAction : public TypingAction {
public:
    ENGINE_REFLECTED(TypeCodeAction);

    static constexpr std::string_view kIndentedBreakText = "\n    ";
    static constexpr int kIndentedBreakLength = 5;
    static constexpr std::string_view kWordSeparator = " ";
    static constexpr std::string_view kIndentAfterText = "repeat 3 times:";
    static constexpr std::string_view kOpenBlockPattern = R"((?i)^repeat\b.*:$)";
    static constexpr std::string_view kKeywordPatternPrefix = "^(?:";
    static constexpr std::string_view kKeywordPatternJoiner = "|";
    static constexpr std::string_view kKeywordPatternSuffix = ")$";

    TypeCodeAction();
    ~TypeCodeAction() override;

    engine::FsmArray keywords;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    struct Word {
        std::string text;
        int start = 0;
    };

    // Builds the keyword pattern from `keywords`; keeps the one there when no word is given.
    void BuildKeywordPattern();
    Word WordBeforeInsertPoint() const;
    bool IsKeyword(const std::string& word) const;
    bool AnyLineOpensBlock() const;
    void PrepareLine();

    std::unique_ptr<engine::Regex> keywordPattern_;
    bool separatorInserted_ = false;
};

}  // namespace brenloch
