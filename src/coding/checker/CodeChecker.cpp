#include "src/coding/checker/CodeChecker.h"

#include <algorithm>

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/ExpressionEvaluator.h"
#include "src/coding/language/LanguagePatterns.h"
#include "platform/regex/PatternLimitError.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"
#include "platform/core/app/Debug.h"

namespace brenloch {
namespace {

namespace lang = language;

bool SameName(std::string_view a, std::string_view b) {
    return TextRules::ToLower(a) == TextRules::ToLower(b);
}

}  // namespace

CodeChecker::CodeChecker() : knownObjects_(lang::DefaultObjects.begin(), lang::DefaultObjects.end()) {}

ValidationResult CodeChecker::Check(bool evaluate) {
    engine::Debug::Log(code_);
    if (validators_.empty()) {
        return ValidationResult::Failure(std::string(lang::NoValidatorsMessage), 0,
                                         std::string(lang::NoValidatorsLineText));
    }
    std::vector<std::string> lines;
    int lineNumber = 0;
    for (std::string_view rawLine : TextRules::Split(code_, '\n')) {
        ++lineNumber;
        if (TextRules::IsBlank(rawLine)) {
            lines.emplace_back(rawLine);
            continue;
        }
        std::string checked;
        std::optional<ValidationResult> failure;
        try {
            failure = CheckLine(rawLine, lineNumber, evaluate, checked);
        } catch (const engine::PatternLimitError&) {
            failure = ValidationResult::Failure(std::string(lang::PatternLimitMessage), lineNumber,
                                                std::string(rawLine));
        }
        if (failure) {
            return *failure;
        }
        lines.push_back(std::move(checked));
    }
    output_ = TextRules::Join(lines, "\n");
    return ValidationResult::SuccessWithOutput(output_);
}

std::optional<ValidationResult> CodeChecker::CheckLine(std::string_view rawLine, int lineNumber,
                                                       bool evaluate, std::string& checked) const {
    auto fail = [&](std::string message) {
        return ValidationResult::Failure(std::move(message), lineNumber, std::string(rawLine));
    };
    std::string_view statement = TextRules::Trim(rawLine);
    std::string prefix;
    if (std::optional<CallTarget> target = ParseCall(statement)) {
        if (std::optional<ValidationResult> failure = CheckCallTarget(*target, rawLine, lineNumber)) {
            return failure;
        }
        prefix = TextRules::Concat({target->object, lang::MemberSeparator});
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
    std::string rewritten(statement);
    if (evaluate) {
        std::optional<ValidationResult> failure;
        rewritten = ProcessArithmetic(statement, lineNumber, failure);
        if (failure) {
            return failure;
        }
    } else if (StatementForms::FindComputable(statement)) {
        return fail(std::string(lang::ArithmeticOffMessage));
    }
    checked = std::string(TextRules::CountIndent(rawLine), ' ') + prefix + rewritten;
    return std::nullopt;
}

std::optional<ValidationResult> CodeChecker::CheckCallTarget(const CallTarget& target,
                                                             std::string_view rawLine, int lineNumber) const {
    auto fail = [&](std::initializer_list<std::string_view> pieces) {
        return ValidationResult::Failure(TextRules::Concat(pieces), lineNumber, std::string(rawLine));
    };
    bool known = std::any_of(knownObjects_.begin(), knownObjects_.end(),
                             [&](const std::string& name) { return SameName(name, target.object); });
    if (!known) {
        return fail({lang::UnknownNamePrefix, target.object, lang::UnknownNameSuffix});
    }
    auto entry = std::find_if(objects_.begin(), objects_.end(), [&](const ObjectEntry& object) {
        return SameName(object.name, target.object);
    });
    if (entry == objects_.end()) {
        return fail({target.object, lang::NoEntrySuffix});
    }
    bool member = std::any_of(entry->validators.begin(), entry->validators.end(),
                              [&](const std::shared_ptr<LineValidator>& validator) {
                                  return validator && SameName(validator->Name(), target.member);
                              });
    if (!member) {
        return fail({target.object, lang::MemberInfix, target.member, lang::MemberSuffix});
    }
    return std::nullopt;
}

const LineValidator* CodeChecker::ChooseValidator(std::string_view statement) const {
    // Every validator is asked, in order, and the last one that accepts the statement wins.
    const LineValidator* chosen = nullptr;
    for (const std::shared_ptr<LineValidator>& validator : validators_) {
        if (validator && validator->CanHandle(statement)) {
            chosen = validator.get();
        }
    }
    return chosen;
}

std::optional<CallTarget> CodeChecker::ParseCall(std::string_view statement) const {
    if (!TextRules::Contains(statement, lang::MemberSeparator) ||
        LanguagePatterns::Matches(LanguagePatterns::Id::Header, TextRules::Trim(statement))) {
        return std::nullopt;
    }
    std::optional<StatementForms::ObjectCall> call =
        StatementForms::SplitObjectCall(TextRules::Trim(statement));
    if (!call) {
        return std::nullopt;
    }
    return CallTarget{std::string(call->object),
                      std::string(TextRules::Trim(TextRules::FirstWord(call->rest)))};
}

std::string CodeChecker::ProcessArithmetic(std::string_view statement, int lineNumber,
                                           std::optional<ValidationResult>& failure) const {
    failure.reset();
    std::string_view trimmed = TextRules::Trim(statement);
    std::optional<StatementForms::Computable> computable = StatementForms::FindComputable(trimmed);
    if (!computable) {
        return std::string(trimmed);
    }
    double value = 0;
    std::string error;
    if (ExpressionEvaluator::TryEvaluate(computable->argument, value, error)) {
        std::string_view keyword = computable->isValue ? lang::ValueKeywordSpaced : lang::ExprKeywordSpaced;
        return TextRules::Concat({keyword, ExpressionEvaluator::FormatResult(value)});
    }
    std::string_view message =
        error == lang::DivideByZeroMessage ? lang::DivisionMessage : lang::BadExpressionMessage;
    failure = ValidationResult::Failure(std::string(message), lineNumber, std::string(statement));
    return std::string(trimmed);
}

std::string_view CodeChecker::TrimOrEmpty(std::string_view text) {
    return TextRules::Trim(text);
}

std::string_view CodeChecker::StripObject(std::string_view text) {
    std::size_t separator = text.find(lang::MemberSeparatorChar);
    return separator == std::string_view::npos ? text : TextRules::Trim(text.substr(separator + 1));
}

}  // namespace brenloch
