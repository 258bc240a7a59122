/*
 * Checks a program one line at a time and rebuilds it with normalised indentation as it goes.
 * Check splits the text and hands each non-blank line to CheckLine, which verifies an object
 * prefix against the known objects and entries, picks one validator for the rest, applies
 * arithmetic and appends the result. A failure travels back as a filled optional and ends the run,
 * and only a complete run replaces the stored output. Validators must be set before Check, since
 * the constructor fills in the known objects only.
 */
#include "src/coding/checker/CodeChecker.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/core/app/Debug.h"
#include "platform/regex/PatternLimitError.h"
#include "src/coding/checker/DefaultCheckerSet.h"
#include "src/coding/checker/rules/ArithmeticStep.h"
#include "src/coding/checker/rules/ObjectCallCheck.h"
#include "src/coding/checker/rules/StatementForms.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/ExpressionEvaluator.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

namespace lang = language;

// The names of the validators that the object's entry lists, or none when the object has no entry.
std::optional<std::vector<std::string_view>> EntryMembers(const std::vector<ObjectEntry>& objects,
                                                          std::string_view object) {
    // If the list holds the same object twice, the first entry wins and the second is not looked
    // at.
    auto entry = std::find_if(objects.begin(), objects.end(), [&](const ObjectEntry& candidate) {
        return ObjectCallCheck::SameName(candidate.name, object);
    });
    if (entry == objects.end()) {
        return std::nullopt;
    }
    // An entry without usable validators gives an empty list, not none, so the caller can tell an
    // object without members from one without an entry.
    std::vector<std::string_view> names;
    for (const std::shared_ptr<LineValidator>& validator : entry->validators) {
        if (validator) {
            names.push_back(validator->Name());
        }
    }
    return names;
}

ArithmeticStep::Answer CalculateWithEvaluator(std::string_view calculation) {
    double value = 0;
    std::string error;
    if (ExpressionEvaluator::TryEvaluate(calculation, value, error)) {
        return {value, {}};
    }
    // The evaluator's errors are told apart by their text, so division by zero is recognised only
    // while the evaluator reports exactly DivideByZeroMessage; each other error becomes the
    // bad-expression message.
    return {std::nullopt,
            error == lang::DivideByZeroMessage ? lang::DivisionMessage : lang::BadExpressionMessage};
}

// Used when evaluate is false: whatever calculation it is given, the answer holds no value, only
// the message that arithmetic is off.
ArithmeticStep::Answer ReportArithmeticOff(std::string_view) {
    return {std::nullopt, lang::ArithmeticOffMessage};
}

}  // namespace

CodeChecker::CodeChecker() : knownObjects_(DefaultCheckerSet::KnownObjects()) {}

ValidationResult CodeChecker::Check(bool evaluate) {
    engine::Debug::Log(code_);
    if (validators_.empty()) {
        return ValidationResult::Failure(std::string(lang::NoValidatorsMessage), 0,
                                         std::string(lang::NoValidatorsLineText));
    }
    // The checked program is built line by line in one text, so a line costs no text of its own.
    std::string checked;
    checked.reserve(code_.size());
    int lineNumber = 0;
    for (std::string_view rawLine : TextRules::Split(code_, '\n')) {
        if (lineNumber++ > 0) {
            checked += '\n';
        }
        if (TextRules::IsBlank(rawLine)) {
            checked += rawLine;
            continue;
        }
        std::optional<ValidationResult> failure;
        // A pattern that hits its matching limit becomes a failure of this line instead of leaving
        // Check as an exception.
        try {
            failure = CheckLine(rawLine, lineNumber, evaluate, checked);
        } catch (const engine::PatternLimitError&) {
            failure = ValidationResult::Failure(std::string(lang::PatternLimitMessage), lineNumber,
                                                std::string(rawLine));
        }
        if (failure) {
            return *failure;
        }
    }
    // Reached only when no line failed, so after a failure output() still returns the text of the
    // last complete run, or nothing if there was none.
    output_ = std::move(checked);
    return ValidationResult::SuccessWithOutput(output_);
}

std::optional<ValidationResult> CodeChecker::CheckLine(std::string_view rawLine, int lineNumber,
                                                       bool evaluate, std::string& checked) const {
    auto fail = [&](std::string message) {
        return ValidationResult::Failure(std::move(message), lineNumber, std::string(rawLine));
    };
    std::string_view statement = TextRules::Trim(rawLine);
    // The object is checked before the statement, so an unknown object is reported even when the
    // statement after it is malformed as well.
    const std::optional<CallTarget> target = ParseCall(statement);
    if (target) {
        if (std::optional<ValidationResult> failure = CheckCallTarget(*target, rawLine, lineNumber)) {
            return failure;
        }
        // The validators see the statement without its object; the prefix is put back when the
        // line is written.
        statement = StripObject(statement);
    }
    const LineValidator* chosen = ChooseValidator(statement);
    if (chosen == nullptr) {
        std::string_view word = TextRules::CutAtFirst(statement, " (").first;
        return fail(TextRules::Concat({lang::UnknownNamePrefix, word, lang::UnknownNameSuffix}));
    }
    ValidationResult result = chosen->Validate(statement, lineNumber);
    if (!result.ok) {
        return result;
    }
    // Both branches go through ArithmeticStep::Apply and differ in the function that answers for a
    // calculation. A failure returns before anything of this line is appended.
    std::optional<ValidationResult> failure;
    std::string rewritten =
        evaluate ? ProcessArithmetic(statement, lineNumber, failure)
                 : ArithmeticStep::Apply(statement, &ReportArithmeticOff, lineNumber, rawLine, failure);
    if (failure) {
        return failure;
    }
    // The indent is rebuilt as the counted number of spaces, so a count of 4 gives 4 spaces
    // whatever the line began with. The rest comes from the trimmed statement.
    checked.append(static_cast<std::size_t>(TextRules::CountIndent(rawLine)), ' ');
    if (target) {
        checked.append(target->object).append(lang::MemberSeparator);
    }
    checked += rewritten;
    return std::nullopt;
}

std::optional<ValidationResult> CodeChecker::CheckCallTarget(const CallTarget& target,
                                                             std::string_view rawLine, int lineNumber) const {
    const std::optional<std::vector<std::string_view>> members = EntryMembers(objects_, target.object);
    // A null member list means that the object has no entry, which is a different problem from an
    // entry that lacks the member.
    std::optional<ObjectCallCheck::Problem> problem =
        ObjectCallCheck::Find(knownObjects_, target.object, members ? &*members : nullptr, target.member);
    if (!problem) {
        return std::nullopt;
    }
    std::string message;
    switch (*problem) {
        case ObjectCallCheck::Problem::UnknownObject:
            message = TextRules::Concat({lang::UnknownNamePrefix, target.object, lang::UnknownNameSuffix});
            break;
        case ObjectCallCheck::Problem::NoEntry:
            message = TextRules::Concat({target.object, lang::NoEntrySuffix});
            break;
        case ObjectCallCheck::Problem::NotMember:
            message =
                TextRules::Concat({target.object, lang::MemberInfix, target.member, lang::MemberSuffix});
            break;
    }
    return ValidationResult::Failure(std::move(message), lineNumber, std::string(rawLine));
}

// The returned pointer is borrowed from the validator list, so it must not be kept after that list
// is replaced. Null means that no validator accepts the statement.
const LineValidator* CodeChecker::ChooseValidator(std::string_view statement) const {
    // The last validator in the list that accepts the statement wins: asked from the end, the first
    // that accepts is the one. Of those before it only the ones that write when asked need asking;
    // what they answer no longer matters.
    auto accepts = [statement](const std::shared_ptr<LineValidator>& validator) {
        return validator && validator->CanHandle(statement);
    };
    auto chosen = std::find_if(validators_.rbegin(), validators_.rend(), accepts);
    if (chosen == validators_.rend()) {
        return nullptr;
    }
    // Going on from the chosen one in reverse means going towards the front: with validators 0, 1
    // and 2, if 2 refuses and 1 accepts, only 0 is left for this pass.
    std::for_each(std::next(chosen), validators_.rend(),
                  [statement](const std::shared_ptr<LineValidator>& earlier) {
                      if (earlier && earlier->WritesWhenAsked()) {
                          earlier->CanHandle(statement);
                      }
                  });
    return chosen->get();
}

std::optional<CallTarget> CodeChecker::ParseCall(std::string_view statement) const {
    // A line that matches the header pattern is not split even when it contains the separator, so
    // it reaches the validators whole.
    if (!TextRules::Contains(statement, lang::MemberSeparator) ||
        LanguagePatterns::Matches(LanguagePatterns::Id::Header, TextRules::Trim(statement))) {
        return std::nullopt;
    }
    std::optional<StatementForms::ObjectCall> call =
        StatementForms::SplitObjectCall(TextRules::Trim(statement));
    if (!call) {
        return std::nullopt;
    }
    // Both parts are copied, so the target stays usable after the statement's text is gone. The
    // member is just the first word of the rest, without its arguments.
    return CallTarget{std::string(call->object),
                      std::string(TextRules::Trim(TextRules::FirstWord(call->rest)))};
}

std::string CodeChecker::ProcessArithmetic(std::string_view statement, int lineNumber,
                                           std::optional<ValidationResult>& failure) const {
    // Trimmed here as well, because a direct caller may pass a line that still has its indent.
    return ArithmeticStep::Apply(TextRules::Trim(statement), &CalculateWithEvaluator, lineNumber, statement,
                                 failure);
}

std::string_view CodeChecker::TrimOrEmpty(std::string_view text) {
    return TextRules::Trim(text);
}

// Cuts at the first separator, so a later one stays in the statement. Text without a separator
// comes back as it is, untrimmed. The result is a view into the caller's text and must not outlive
// it.
std::string_view CodeChecker::StripObject(std::string_view text) {
    const std::size_t separator = text.find(lang::MemberSeparator);
    return separator == std::string_view::npos
               ? text
               : TextRules::Trim(text.substr(separator + lang::MemberSeparator.size()));
}

}  // namespace brenloch
