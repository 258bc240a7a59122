#include "src/coding/checker/BlockValidator.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>

#include "src/coding/checker/BlockHeaderHandler.h"
#include "src/coding/checker/CallStatementHandler.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/checker/ConstantLineHandler.h"
#include "src/coding/checker/CountStatementHandler.h"
#include "src/coding/checker/ExprStatementHandler.h"
#include "src/coding/language/ExpressionEvaluator.h"
#include "src/coding/language/LanguagePatterns.h"
#include "platform/regex/PatternLimitError.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"
#include "src/coding/checker/TextStatementHandler.h"
#include "src/coding/checker/ValueStatementHandler.h"
#include "platform/core/app/Debug.h"

namespace brenloch {
namespace {

namespace lang = language;
using Id = LanguagePatterns::Id;

constexpr int BlockIndent = 4;
constexpr int MaxSuggestionDistance = 2;
constexpr std::string_view LineEnd = "\n";
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

template <typename Range>
std::vector<std::string> ToStrings(const Range& texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

std::vector<std::string> LowerAll(const std::vector<std::string>& names) {
    std::vector<std::string> lower;
    for (const std::string& name : names) {
        lower.push_back(TextRules::ToLower(name));
    }
    return lower;
}

bool Holds(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

bool IsHeaderLike(std::string_view trimmed) {
    return LanguagePatterns::Matches(Id::ValidatorHeader, trimmed) || StatementForms::IsContinuation(trimmed);
}

bool BeginsStatement(std::string_view s, std::string_view keyword, std::string_view spaced, Id misuse) {
    return s.starts_with(spaced) || s == keyword || LanguagePatterns::Matches(misuse, s);
}

std::string_view LeadingIndent(std::string_view line) {
    return line.substr(0, line.find_first_not_of(" \t"));
}

// Lines as a text file holds them: ended by CR LF, LF or CR, without a final empty line.
std::vector<std::string> FileLines(std::string content) {
    if (content.starts_with(Utf8ByteOrderMark)) {
        content.erase(0, Utf8ByteOrderMark.size());
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

struct BlockValidator::RunState {
    const std::vector<std::string>& lines;
    std::vector<std::string> output;
    std::vector<int> levels;
    std::set<int> closedLevels;
    std::optional<std::size_t> lastHeader;
};

BlockValidator::BlockValidator()
    : handlers_{std::make_shared<ExprStatementHandler>(),  std::make_shared<CallStatementHandler>(),
                std::make_shared<ValueStatementHandler>(), std::make_shared<TextStatementHandler>(),
                std::make_shared<ConstantLineHandler>(),   std::make_shared<BlockHeaderHandler>(),
                std::make_shared<CountStatementHandler>()},
      keywords_(ToStrings(lang::ValidatorKeywords)),
      knownObjects_(ToStrings(lang::DefaultObjects)),
      members_{{std::string(lang::ObjectA), ToStrings(lang::ObjectAMembers)},
               {std::string(lang::ObjectB), ToStrings(lang::ObjectBMembers)},
               {std::string(lang::ObjectC), ToStrings(lang::ObjectCMembers)}} {}

ValidationResult BlockValidator::Validate(const std::vector<std::string>& lines, bool evaluate) const {
    RunState run{lines, {}, {}, {}, std::nullopt};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            if (std::optional<ValidationResult> failure = CheckLine(run, i, evaluate)) {
                return *failure;
            }
        } catch (const engine::PatternLimitError&) {
            return ValidationResult::Failure(std::string(lang::PatternLimitMessage), static_cast<int>(i + 1),
                                             lines[i]);
        }
    }
    return ValidationResult::SuccessWithOutput(TextRules::Join(run.output, LineEnd));
}

std::optional<ValidationResult> BlockValidator::CheckLine(RunState& run, std::size_t index,
                                                          bool evaluate) const {
    const std::string& rawLine = run.lines[index];
    int lineNumber = static_cast<int>(index + 1);
    std::string_view trimmed = TextRules::Trim(rawLine);
    if (trimmed.empty()) {
        run.output.push_back(rawLine);
        return std::nullopt;
    }
    auto fail = [&](std::string message) {
        return ValidationResult::Failure(std::move(message), lineNumber, rawLine);
    };
    int width = CountIndent(rawLine);
    bool header = LanguagePatterns::Matches(Id::ValidatorHeader, trimmed);
    bool headerLike = header || StatementForms::IsContinuation(trimmed);
    if (IndentIsWrong(run, index, width, header, headerLike)) {
        return fail(std::string(lang::IndentMessage));
    }
    std::string_view statement = trimmed;
    std::string objectPrefix;
    if (!header) {
        if (std::optional<StatementForms::ObjectCall> call = StatementForms::SplitObjectCall(trimmed)) {
            if (std::optional<std::string> problem =
                    ObjectProblem(TextRules::ToLower(call->object), call->rest)) {
                return fail(*problem);
            }
            statement = call->rest;
            objectPrefix = TextRules::Concat({call->object, lang::MemberSeparator});
            headerLike = IsHeaderLike(statement);
        }
    }
    Route route = RouteStatement(statement, headerLike);
    if (route.unknown) {
        return fail(*route.unknown);
    }
    if (route.handler != nullptr) {
        ValidationResult result = route.handler->Validate(statement, lineNumber);
        if (!result.ok) {
            return result;
        }
    }
    if (route.opensBlock) {
        run.levels.push_back(width + BlockIndent);
        run.lastHeader = index;
    }
    std::optional<ValidationResult> failure;
    std::string processed = ProcessArithmetic(statement, lineNumber, evaluate, failure);
    if (failure) {
        return failure;
    }
    bool rewritten = processed != statement;
    run.output.push_back(rewritten ? TextRules::Concat({LeadingIndent(rawLine), objectPrefix, processed})
                                   : rawLine);
    return std::nullopt;
}

bool BlockValidator::IndentIsWrong(RunState& run, std::size_t index, int width, bool header,
                                   bool headerLike) {
    // Only a header may come back to a level whose block has been closed.
    if (run.closedLevels.contains(width) && width > 0 && !headerLike) {
        return true;
    }
    bool firstBodyLine = run.lastHeader && *run.lastHeader + 1 == index && !header;
    if (firstBodyLine && width < (run.levels.empty() ? BlockIndent : run.levels.back())) {
        return true;
    }
    if (run.levels.empty()) {
        return false;
    }
    int top = run.levels.back();
    if (headerLike) {
        return width != top;
    }
    if (width > top) {
        return true;
    }
    while (!run.levels.empty() && width < run.levels.back()) {
        run.closedLevels.insert(run.levels.back());
        run.levels.pop_back();
    }
    return false;
}

std::optional<std::string> BlockValidator::ObjectProblem(std::string_view object,
                                                         std::string_view statement) const {
    if (!Holds(knownObjects_, object)) {
        return TextRules::Concat({lang::UnknownStatementPrefix, object, lang::UnknownStatementSuffix});
    }
    std::string member = TextRules::ToLower(TextRules::CutAtFirst(statement, " (").first);
    auto entry = members_.find(std::string(object));
    if (entry == members_.end() || !Holds(entry->second, member)) {
        return TextRules::Concat({object, lang::NotMemberInfix, member});
    }
    return std::nullopt;
}

BlockValidator::Route BlockValidator::RouteStatement(std::string_view s, bool headerLike) const {
    if (headerLike) {
        return {FindHandler<BlockHeaderHandler>(), true, std::nullopt};
    }
    if (s.starts_with(lang::CountKeyword) || s.starts_with(lang::CountKeywordVariant)) {
        return {FindHandler<CountStatementHandler>(), false, std::nullopt};
    }
    if (BeginsStatement(s, lang::TextKeyword, lang::TextKeywordSpaced, Id::TextMisuse)) {
        return {FindHandler<TextStatementHandler>(), false, std::nullopt};
    }
    if (s.starts_with(lang::CallKeyword)) {
        return {FindHandler<CallStatementHandler>(), false, std::nullopt};
    }
    if (BeginsStatement(s, lang::ExprKeyword, lang::ExprKeywordSpaced, Id::ExprMisuse)) {
        return {FindHandler<ExprStatementHandler>(), false, std::nullopt};
    }
    if (BeginsStatement(s, lang::ValueKeyword, lang::ValueKeywordSpaced, Id::ValueMisuse)) {
        return {FindHandler<ValueStatementHandler>(), false, std::nullopt};
    }
    if (StatementForms::StartsWithConstantWord(s)) {
        return {FindHandler<ConstantLineHandler>(), false, std::nullopt};
    }
    std::string word = TextRules::ToLower(TextRules::CutAtFirst(s, lang::UnknownWordSeparators).first);
    if (std::optional<std::string> suggestion = ClosestName(word)) {
        return {nullptr, false, TextRules::Concat({lang::SuggestPrefix, *suggestion, lang::SuggestSuffix})};
    }
    return {nullptr, false,
            TextRules::Concat({lang::UnknownStatementPrefix, word, lang::UnknownStatementSuffix})};
}

template <typename Handler>
const StatementHandler* BlockValidator::FindHandler() const {
    for (const std::shared_ptr<StatementHandler>& handler : handlers_) {
        if (dynamic_cast<const Handler*>(handler.get()) != nullptr) {
            return handler.get();
        }
    }
    return nullptr;
}

ValidationResult BlockValidator::ValidateText(std::string_view text, bool evaluate) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start) {
            lines.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return Validate(lines, evaluate);
}

ValidationResult BlockValidator::ValidateFile(const std::filesystem::path& path, bool evaluate) const {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return ValidationResult::Failure(std::string(lang::MissingFileMessage), 0, "");
    }
    std::ifstream file(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !file) {
        return ValidationResult::Failure(std::string(lang::UnreadableFileMessage), 0, "");
    }
    std::ostringstream content;
    content << file.rdbuf();
    return Validate(FileLines(std::move(content).str()), evaluate);
}

void BlockValidator::SetKnownObjects(const std::vector<std::string>& names) {
    knownObjects_ = LowerAll(names);
}

void BlockValidator::SetMembers(std::string_view object, const std::vector<std::string>& names) {
    auto entry = members_.find(TextRules::ToLower(object));
    if (entry != members_.end()) {
        entry->second = LowerAll(names);
    }
}

void BlockValidator::AddHandler(std::shared_ptr<StatementHandler> handler) {
    if (!handler) {
        engine::Debug::LogWarning("BlockValidator.AddHandler: no handler given; nothing added");
        return;
    }
    keywords_.emplace_back(handler->Keyword());
    handlers_.push_back(std::move(handler));
}

std::string BlockValidator::ProcessArithmetic(std::string_view statement, int lineNumber, bool evaluate,
                                              std::optional<ValidationResult>& failure) const {
    failure.reset();
    std::optional<StatementForms::Computable> computable = StatementForms::FindComputable(statement);
    if (!computable) {
        return std::string(statement);
    }
    std::optional<double> value = evaluate ? EvaluateArithmetic(computable->argument) : std::nullopt;
    if (!value) {
        std::string_view message = evaluate ? lang::DivisionMessage : lang::ArithmeticNotAllowedMessage;
        failure = ValidationResult::Failure(std::string(message), lineNumber, std::string(statement));
        return std::string(statement);
    }
    std::string_view format = computable->isValue ? lang::ValueResultFormat : lang::ExprResultFormat;
    return TextRules::FormatWith(format, ExpressionEvaluator::FormatResult(*value));
}

std::optional<double> BlockValidator::EvaluateArithmetic(std::string_view text) {
    std::string compact(text);
    std::erase(compact, ' ');
    if (LanguagePatterns::Matches(Id::ComputeGuard, compact)) {
        return std::nullopt;
    }
    double value = 0;
    std::string error;
    if (!ExpressionEvaluator::TryEvaluate(compact, value, error)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> BlockValidator::ClosestName(std::string_view word) const {
    std::string lowerWord = TextRules::ToLower(word);
    int best = std::numeric_limits<int>::max();
    std::optional<std::string> closest;
    for (const std::string& keyword : keywords_) {
        int distance = EditDistance(lowerWord, TextRules::ToLower(keyword));
        if (distance < best && distance <= MaxSuggestionDistance) {
            best = distance;
            closest = keyword;
        }
    }
    return closest;
}

int BlockValidator::EditDistance(std::string_view a, std::string_view b) {
    std::u32string left = TextRules::ToCodePoints(a);
    std::u32string right = TextRules::ToCodePoints(b);
    // Two rows of the (|a| + 1) x (|b| + 1) table suffice.
    std::vector<int> previous(right.size() + 1);
    std::vector<int> current(right.size() + 1);
    for (std::size_t j = 0; j <= right.size(); ++j) {
        previous[j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= left.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= right.size(); ++j) {
            int substitution = previous[j - 1] + (left[i - 1] == right[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[right.size()];
}

int BlockValidator::CountIndent(std::string_view line) {
    return TextRules::CountIndent(line);
}

}  // namespace brenloch
