/*
 * Decides what form a statement has, as one set of rules for both checkers. One group of functions
 * tells which kind a statement is, so that handlers can claim it; the other judges a claimed
 * statement and returns the first issue found, or an empty verdict when it passes. The order of
 * tests within a rule therefore decides which message the user sees. No state is kept between
 * calls, and returned views point into the statement passed in.
 */
#include "src/coding/checker/rules/StatementForms.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

namespace lang = language;
using Id = LanguagePatterns::Id;

// The detail is copied into a string, so a verdict may outlive the statement it was made from.
FormVerdict Issue(FormIssue issue, std::string_view detail = {}) {
    return {issue, std::string(detail)};
}

FormVerdict Misused(std::string_view t) {
    return Issue(FormIssue::Misuse, TextRules::FirstWord(t));
}

// A statement whose argument is a calculation (or, where `constantsPass`, a constant word).
FormVerdict ArgumentStatement(std::string_view t, std::string_view keyword, Id misuse, bool constantsPass,
                              StatementForms::TextTest isExpression) {
    // Compared whole, which works because the statement arrives trimmed: a keyword with only
    // blanks after it is the keyword alone.
    if (t == keyword) {
        return Issue(FormIssue::KeywordAlone);
    }
    if (LanguagePatterns::Matches(misuse, t)) {
        return Misused(t);
    }
    std::optional<std::string_view> argument = StatementForms::Argument(t);
    // Reached without an argument by text that has no space, yet is neither the lone keyword nor a
    // known misuse.
    if (!argument) {
        return Issue(FormIssue::MissingArgument);
    }
    // Must come before the bare-name test, which could take a constant word for a name.
    if (constantsPass && StatementForms::IsConstantWord(*argument)) {
        return {};
    }
    // Tested before isExpression, so a name is reported as a name even when the caller's test
    // accepts everything.
    if (StatementForms::IsBareName(*argument)) {
        return Issue(FormIssue::BareName);
    }
    return isExpression(*argument) ? FormVerdict{} : Issue(FormIssue::NotExpression, *argument);
}

}  // namespace

std::optional<std::string_view> StatementForms::Argument(std::string_view statement) {
    // Only the first space cuts: `compute  2 * 3` leaves ` 2 * 3`, trimmed to `2 * 3`, with the
    // inner spaces kept.
    TextRules::Cut cut = TextRules::CutAtFirst(statement, " ");
    if (!cut.second || TextRules::IsBlank(*cut.second)) {
        return std::nullopt;
    }
    return TextRules::Trim(*cut.second);
}

bool StatementForms::IsBareName(std::string_view text) {
    return LanguagePatterns::Matches(Id::Name, text);
}

bool StatementForms::IsConstantWord(std::string_view text) {
    return TextRules::EqualsIgnoringCase(text, lang::ConstantWordA) ||
           TextRules::EqualsIgnoringCase(text, lang::ConstantWordB);
}

bool StatementForms::StartsWithConstantWord(std::string_view text) {
    // A prefix test, not a word test: with `true` as a constant word, `truest` counts as well.
    return TextRules::StartsWithIgnoringCase(text, lang::ConstantWordA) ||
           TextRules::StartsWithIgnoringCase(text, lang::ConstantWordB);
}

bool StatementForms::IsContinuation(std::string_view statement) {
    return TextRules::StartsWith(statement, lang::ContinuationPrefixA) ||
           TextRules::StartsWith(statement, lang::ContinuationPrefixB);
}

// Continuation lines count as headers so that Header can report them as Continuation.
bool StatementForms::IsHeaderLike(std::string_view statement) {
    return LanguagePatterns::Matches(Id::ValidatorHeader, statement) || IsContinuation(statement);
}

StatementForms::TextRule StatementForms::StartsWithAny(std::vector<std::string_view> prefixes) {
    // The rule owns the list of prefixes but not their characters, which must outlive it.
    return [prefixes = std::move(prefixes)](std::string_view statement) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](std::string_view prefix) { return TextRules::StartsWith(statement, prefix); });
    };
}

// Claims the variant as well, which Count then always turns down.
bool StatementForms::BeginsCount(std::string_view statement) {
    return TextRules::StartsWith(statement, lang::CountKeyword) ||
           TextRules::StartsWith(statement, lang::CountKeywordVariant);
}

bool StatementForms::BeginsCall(std::string_view statement) {
    return TextRules::StartsWith(statement, lang::CallKeyword);
}

StatementForms::TextRule StatementForms::Opening(std::string_view keyword, std::string_view spaced,
                                                 Id misuse) {
    // Captures copies of the views, not of the text, so keyword and spaced must refer to storage
    // that outlives the rule.
    return [=](std::string_view statement) {
        return TextRules::StartsWith(statement, spaced) || statement == keyword ||
               LanguagePatterns::Matches(misuse, statement);
    };
}

std::optional<StatementForms::ObjectCall> StatementForms::SplitObjectCall(std::string_view statement) {
    // Only the first separator splits: `robot.say hi` gives object `robot` and rest `say hi`, and
    // later points stay in the rest.
    const std::size_t separator = statement.find(lang::MemberSeparator);
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t member = separator + lang::MemberSeparator.size();
    // A digit after the point makes it a decimal ("compute .5*2"), never a member.
    const bool decimal =
        member < statement.size() && std::isdigit(static_cast<unsigned char>(statement[member]));
    std::string_view object = TextRules::Trim(statement.substr(0, separator));
    if (decimal || !IsBareName(object)) {
        return std::nullopt;
    }
    // For `robot.` the member position equals the length, which substr allows, so the rest is
    // empty and the split still succeeds.
    return ObjectCall{object, TextRules::Trim(statement.substr(member))};
}

// Finds the part that ArithmeticStep works out: `compute 2*3` yields `2*3` with isValue false.
// Nothing is returned for other keywords or for arguments that do not match the arithmetic
// pattern, and the statement then stays as written.
std::optional<StatementForms::Computable> StatementForms::FindComputable(std::string_view statement) {
    bool isExpr = TextRules::StartsWith(statement, lang::ExprKeywordSpaced);
    bool isValue = !isExpr && TextRules::StartsWith(statement, lang::ValueKeywordSpaced);
    std::optional<std::string_view> argument = TextRules::CutAtFirst(statement, " ").second;
    if (!(isExpr || isValue) || !argument) {
        return std::nullopt;
    }
    std::string_view trimmed = TextRules::Trim(*argument);
    // A constant word after the value keyword is already a result, so it is never offered for
    // calculation.
    if ((isValue && IsConstantWord(trimmed)) || !LanguagePatterns::Matches(Id::Arithmetic, trimmed)) {
        return std::nullopt;
    }
    return Computable{isValue, trimmed};
}

FormVerdict StatementForms::Expr(std::string_view t, TextTest isExpression) {
    // Constant words get no exemption here: they go on to the bare-name and expression tests.
    return ArgumentStatement(t, lang::ExprKeyword, Id::ExprMisuse, false, isExpression);
}

FormVerdict StatementForms::Value(std::string_view t, TextTest isExpression) {
    return ArgumentStatement(t, lang::ValueKeyword, Id::ValueMisuse, true, isExpression);
}

FormVerdict StatementForms::Text(std::string_view t) {
    // Checked first, because a misused keyword may be followed by a perfectly good argument.
    if (LanguagePatterns::Matches(Id::TextMisuse, t)) {
        return Misused(t);
    }
    return Argument(t) ? FormVerdict{} : Issue(FormIssue::MissingArgument);
}

FormVerdict StatementForms::Call(std::string_view t, bool emptyBrackets) {
    bool forbidden = std::any_of(lang::ForbiddenTexts.begin(), lang::ForbiddenTexts.end(),
                                 [&](std::string_view text) { return TextRules::Contains(t, text); });
    // Outranks the bracket checks: a call with both forbidden text and an unmatched bracket is
    // reported as Forbidden.
    if (forbidden) {
        return Issue(FormIssue::Forbidden);
    }
    bool open = TextRules::Contains(t, lang::OpenBracket);
    bool close = TextRules::Contains(t, lang::CloseBracket);
    // A call with neither bracket gets through this test and the next, and passes.
    if (!open && close) {
        return Issue(FormIssue::NoOpen);
    }
    if (open && !close) {
        return Issue(FormIssue::NoClose);
    }
    std::size_t first = t.find('(');
    std::size_t last = t.find(')');
    // In `go( )` the brackets stand at 2 and 4, and the one character between them is blank, so it
    // passes; `go(5)` fails. The order test guards the length: for `)(` the unsigned last - first
    // - 1 would wrap around.
    if (emptyBrackets && first != std::string_view::npos && last != std::string_view::npos) {
        // A `)` before the first `(` has no sensible inside; it is reported like anything between them.
        if (last < first || !TextRules::IsBlank(t.substr(first + 1, last - first - 1))) {
            return Issue(FormIssue::ArgumentsInBrackets);
        }
    }
    return {};
}

FormVerdict StatementForms::Count(std::string_view t) {
    // Settled before anything else, so the variant fails whatever argument follows.
    if (TextRules::StartsWith(t, lang::CountKeywordVariant)) {
        return Issue(FormIssue::Variant);
    }
    if (LanguagePatterns::Matches(Id::CountMisuse, t)) {
        std::optional<std::string> word = LanguagePatterns::Capture(Id::CountMisuseName, t, 1);
        // When the capture finds no word, the issue is still reported, with an empty detail.
        return Issue(FormIssue::Misuse, word.value_or(""));
    }
    std::optional<std::string_view> argument = Argument(t);
    if (t == lang::CountKeyword || !argument) {
        return Issue(FormIssue::MissingArgument);
    }
    // Names are ruled out first, then the argument must parse as a 32-bit integer.
    bool integer = !IsBareName(*argument) && TextRules::ParsesAsInt32(*argument);
    return integer ? FormVerdict{} : Issue(FormIssue::NotInteger);
}

FormVerdict StatementForms::Header(std::string_view t, Id shape) {
    if (IsContinuation(t)) {
        return Issue(FormIssue::Continuation);
    }
    // Group 1 of the shape pattern must hold the count; no match means the line is not shaped like
    // a header.
    std::optional<std::string> count = LanguagePatterns::Capture(shape, t, 1);
    if (!count) {
        return Issue(FormIssue::HeaderShape);
    }
    // A count can fit the shape and still fail to parse as a 32-bit integer.
    if (!TextRules::ParsesAsInt32(*count)) {
        return Issue(FormIssue::NotInteger);
    }
    // Tests the whole header, not just the captured count, and only once that count has parsed.
    return LanguagePatterns::Matches(Id::BadCount, t) ? Issue(FormIssue::BadCount) : FormVerdict{};
}

FormVerdict StatementForms::Arg(std::string_view t) {
    std::optional<std::string_view> argument = Argument(t);
    if (!argument) {
        return Issue(FormIssue::MissingArgument);
    }
    // The thing taken is never one of the constant words (`take true`).
    return IsConstantWord(*argument) ? Issue(FormIssue::ConstantWord) : FormVerdict{};
}

FormVerdict StatementForms::ConstantLine(std::string_view t) {
    // The same test routes lines to ConstantLineHandler, so a line claimed there cannot pass here.
    return StartsWithConstantWord(t) ? Issue(FormIssue::ConstantWord) : FormVerdict{};
}

}  // namespace brenloch
