/*
 * Picks one line out of a text and extracts its identifiers and its integers into two separate
 * arrays. Run removes carriage returns, cuts the text into lines and checks the index, counted
 * from 0, before it reads anything. IdentifiersOf does the cleaning and the removal of duplicates;
 * integers go through a pattern and then a range check.
 */
#include "src/coding/actions/parsing/LineIdentifiersAction.h"

#include <algorithm>
#include <optional>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/parsing/CodeTextPatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

void LineIdentifiersAction::Reflect(engine::TypeBuilder<LineIdentifiersAction>& type) {
    type.Field("text", &LineIdentifiersAction::text)
        .Field("lineIndex", &LineIdentifiersAction::lineIndex)
        .Field("ignoreCase", &LineIdentifiersAction::ignoreCase)
        .Field("identifiers", &LineIdentifiersAction::identifiers)
        .Field("numbers", &LineIdentifiersAction::numbers);
}
ENGINE_REFLECTION(LineIdentifiersAction);

void LineIdentifiersAction::Reset() {
    text = {};
    lineIndex = engine::FsmInt(0);
    ignoreCase = true;
    identifiers = {};
    numbers = {};
}

void LineIdentifiersAction::OnEnter() {
    Run();
    Finish();
}

void LineIdentifiersAction::Run() {
    const std::string stripped = TextRules::ReplaceAll(text.Value(), CodeTextPatterns::kIdentifierStrip, "");
    const std::vector<std::string> lines = CodeTextPatterns::Lines(stripped);
    const int index = lineIndex.Value();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    if (!identifiers.IsNone())
        ArrayValues::WriteTexts(identifiers, IdentifiersOf(lines[index]));
    if (!numbers.IsNone()) {
        std::vector<int> found;
        // The pattern sets no limit on length, so ParseInt32 drops what exceeds 32 bits: "7, 7,
        // 99999999999" gives 7 and 7.
        for (const std::string& match : CodeTextPatterns::Integer().Matches(lines[index]))
            if (const std::optional<int> number = CodeTextPatterns::ParseInt32(match))
                found.push_back(*number);
        ArrayValues::WriteInts(numbers, found);
    }
}

// With ignoreCase, robot.Move("Robot") gives robot and move, as the quoted name repeats the first;
// without it the result is robot, Move and Robot.
std::vector<std::string> LineIdentifiersAction::IdentifiersOf(const std::string& line) const {
    std::vector<std::string> found;
    for (const std::string& match : CodeTextPatterns::Identifier().Matches(line)) {
        std::string_view trimmed = TextRules::Trim(match);
        const std::size_t first = trimmed.find_first_not_of(CodeTextPatterns::kIdentifierTrimChars);
        // Past this check a character to keep exists, so find_last_not_of below finds one too and
        // the length is at least 1.
        if (first == std::string_view::npos)
            continue;
        // The pattern may take quotes and an empty pair of parentheses along: for "move()" inside
        // double quotes first is 1 and the last kept index is 4, so 4 - 1 + 1 = 4 characters
        // remain.
        trimmed = trimmed.substr(
            first, trimmed.find_last_not_of(CodeTextPatterns::kIdentifierTrimChars) - first + 1);
        std::string identifier = ignoreCase ? TextRules::ToLower(trimmed) : std::string(trimmed);
        const bool seen = std::any_of(found.begin(), found.end(), [&](const std::string& earlier) {
            return ignoreCase ? TextRules::EqualsIgnoringCase(earlier, identifier) : earlier == identifier;
        });
        if (!seen)
            found.push_back(std::move(identifier));
    }
    return found;
}

}  // namespace brenloch
