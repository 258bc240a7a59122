/*
 * Checks a program line by line up to the first failure and on success returns its text, including
 * what the arithmetic step rewrote. ValidateText and ValidateFile split their input and pass it to
 * Validate, which calls CheckLine for each line with one shared RunState. A line goes through the
 * indent check, the object check, a statement handler and the arithmetic step, in that order,
 * before it joins the output. The run state is local to Validate, so a run leaves nothing behind;
 * the setters and AddHandler change what later runs accept.
 */
#include "src/coding/checker/BlockValidator.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>
#include <system_error>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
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
using Id = LanguagePatterns::Id;

constexpr int BlockIndent = 4;
// Two edits are enough for a swapped pair of letters, which counts as two substitutions.
constexpr int MaxSuggestionDistance = 2;
constexpr std::string_view LineEnd = "\n";
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> LowerAll(const std::vector<std::string>& names) {
    std::vector<std::string> lower;
    for (const std::string& name : names) {
        lower.push_back(TextRules::ToLower(name));
    }
    return lower;
}

BlockValidator::MemberMap MemberMapOf(std::map<std::string, std::vector<std::string>> members) {
    // Map keys are const, so the move iterators move the name lists but still copy the keys.
    return {std::make_move_iterator(members.begin()), std::make_move_iterator(members.end())};
}

// Any calculation without an answer, a division by a written zero included, gets the division message.
ArithmeticStep::Answer CalculateWithGuard(std::string_view calculation) {
    return {BlockValidator::EvaluateArithmetic(calculation), lang::DivisionMessage};
}

// Takes the place of CalculateWithGuard when `evaluate` is false; the equal signature lets
// ArithmeticStep::Apply serve both modes.
ArithmeticStep::Answer RefuseArithmetic(std::string_view) {
    return {std::nullopt, lang::ArithmeticNotAllowedMessage};
}

std::string_view LeadingIndent(std::string_view line) {
    // For a line of blanks alone the search gives npos, and the whole line is returned.
    return line.substr(0, line.find_first_not_of(" \t"));
}

// Lines as a text file holds them: ended by CR LF, LF or CR, without a final empty line.
std::vector<std::string> FileLines(std::string content) {
    // The mark would otherwise count as text of the first line.
    if (content.starts_with(Utf8ByteOrderMark)) {
        content.erase(0, Utf8ByteOrderMark.size());
    }
    std::vector<std::string> lines;
    // Reserving once keeps a long file of short lines from moving every line it has read so far.
    lines.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    std::size_t start = 0;
    // A, CR LF, CR LF, B, LF gives A, an empty line and B: after the last LF `start` equals the
    // size, so no further line is added.
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end - start));
        // CR LF counts as one line end. compare shortens its range at the end of the text, so a CR
        // as the last byte advances by one.
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

// Passed by reference through the checks of one Validate call; it refers to the caller's lines and
// must not outlive them.
struct BlockValidator::RunState {
    const std::vector<std::string>& lines;
    // The checked program as it is printed, built line by line so a line costs no entry of its own.
    std::string output;
    // Body indents of the open blocks, innermost last: a header at width 4 adds 8.
    std::vector<int> levels;
    std::set<int> closedLevels;
    // Index of the latest line that opened a block, from which the first line of its body is
    // recognised.
    std::optional<std::size_t> lastHeader;
};

BlockValidator::BlockValidator()
    : handlers_(DefaultCheckerSet::StatementHandlers()),
      keywords_(DefaultCheckerSet::Keywords()),
      knownObjects_(DefaultCheckerSet::KnownObjects()),
      members_(MemberMapOf(DefaultCheckerSet::Members())) {}

ValidationResult BlockValidator::Validate(const std::vector<std::string>& lines, bool evaluate) const {
    RunState run{lines, {}, {}, {}, std::nullopt};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A pattern that exceeds its limit becomes a failure of the line being checked, so the
        // caller gets a result and no exception.
        try {
            if (std::optional<ValidationResult> failure = CheckLine(run, i, evaluate)) {
                return *failure;
            }
        } catch (const engine::PatternLimitError&) {
            return ValidationResult::Failure(std::string(lang::PatternLimitMessage), static_cast<int>(i + 1),
                                             lines[i]);
        }
    }
    return ValidationResult::SuccessWithOutput(std::move(run.output));
}

// A returned value is a failure; nullopt means that the line was accepted and added to the output.
std::optional<ValidationResult> BlockValidator::CheckLine(RunState& run, std::size_t index,
                                                          bool evaluate) const {
    const std::string& rawLine = run.lines[index];
    int lineNumber = static_cast<int>(index + 1);
    std::string_view trimmed = TextRules::Trim(rawLine);
    // Blank lines go to the output unchanged and leave the levels alone, whatever their width.
    if (trimmed.empty()) {
        AppendOutput(run, index, rawLine);
        return std::nullopt;
    }
    auto fail = [&](std::string message) {
        return ValidationResult::Failure(std::move(message), lineNumber, rawLine);
    };
    int width = CountIndent(rawLine);
    bool header = LanguagePatterns::Matches(Id::ValidatorHeader, trimmed);
    if (IndentIsWrong(run, index, width, header, header || StatementForms::IsContinuation(trimmed))) {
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
            // Keeps the object's written case for the output, whereas the lookup used lower case.
            // The handler sees only the rest of the statement.
            objectPrefix = TextRules::Concat({call->object, lang::MemberSeparator});
        }
    }
    const StatementHandler* handler = RouteStatement(statement);
    if (handler == nullptr) {
        return fail(UnknownStatementMessage(statement));
    }
    ValidationResult result = handler->Validate(statement, lineNumber);
    if (!result.ok) {
        return result;
    }
    // Done after the indent check and the handler's approval: the header itself is measured by the
    // levels around it, and a rejected one opens nothing.
    if (handler->OpensBlock()) {
        run.levels.push_back(width + BlockIndent);
        run.lastHeader = index;
    }
    std::optional<ValidationResult> failure;
    std::string processed = ProcessArithmetic(statement, lineNumber, evaluate, failure);
    if (failure) {
        return failure;
    }
    // An unchanged line is output exactly as written, trailing blanks included. A rewritten one is
    // put together again from its indent, the object cut off above and the new statement.
    bool rewritten = processed != statement;
    AppendOutput(run, index,
                 rewritten ? TextRules::Concat({LeadingIndent(rawLine), objectPrefix, processed}) : rawLine);
    return std::nullopt;
}

void BlockValidator::AppendOutput(RunState& run, std::size_t index, std::string_view line) {
    // The index is tested, not whether the output is empty: a program with an empty first line
    // still needs the break before its second.
    if (index > 0) {
        run.output += LineEnd;
    }
    run.output += line;
}

bool BlockValidator::IndentIsWrong(RunState& run, std::size_t index, int width, bool header,
                                   bool headerLike) {
    // Only a header may come back to a level whose block has been closed.
    if (run.closedLevels.contains(width) && width > 0 && !headerLike) {
        return true;
    }
    // Directly after a header at width 0, a line at width 0 lies below the required 4. Without
    // this test the loop at the end would take it as the end of the block and accept a block with
    // no body.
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
    // Only a header adds a level, so a plain line cannot be deeper than the innermost body.
    if (width > top) {
        return true;
    }
    // With levels 4 and 8, a line at width 4 closes 8 and keeps 4; a line at 0 closes both.
    while (!run.levels.empty() && width < run.levels.back()) {
        run.closedLevels.insert(run.levels.back());
        run.levels.pop_back();
    }
    return false;
}

std::optional<std::string> BlockValidator::ObjectProblem(std::string_view object,
                                                         std::string_view statement) const {
    std::string_view member = TextRules::CutAtFirst(statement, " (").first;
    const auto entry = members_.find(object);
    // The pointer tells an object without an entry (null) from one whose list is empty.
    const std::vector<std::string>* entryMembers = entry != members_.end() ? &entry->second : nullptr;
    std::optional<ObjectCallCheck::Problem> problem =
        ObjectCallCheck::Find(knownObjects_, object, entryMembers, member);
    if (!problem) {
        return std::nullopt;
    }
    if (*problem == ObjectCallCheck::Problem::UnknownObject) {
        return TextRules::Concat({lang::UnknownStatementPrefix, object, lang::UnknownStatementSuffix});
    }
    return TextRules::Concat({object, lang::NotMemberInfix, TextRules::ToLower(member)});
}

const StatementHandler* BlockValidator::RouteStatement(std::string_view statement) const {
    // The first handler that claims the statement wins. Those from AddHandler stand last, so they
    // cannot replace an earlier one that claims the same statement.
    for (const std::shared_ptr<StatementHandler>& handler : handlers_) {
        if (handler->CanHandle(statement)) {
            return handler.get();
        }
    }
    return nullptr;
}

std::string BlockValidator::UnknownStatementMessage(std::string_view statement) const {
    std::string word =
        TextRules::ToLower(TextRules::CutAtFirst(statement, lang::UnknownWordSeparators).first);
    // A close keyword is offered first; the plain unknown-word message is for words with none near
    // enough.
    if (std::optional<std::string> suggestion = ClosestName(word)) {
        return TextRules::Concat({lang::SuggestPrefix, *suggestion, lang::SuggestSuffix});
    }
    return TextRules::Concat({lang::UnknownStatementPrefix, word, lang::UnknownStatementSuffix});
}

ValidationResult BlockValidator::ValidateText(std::string_view text, bool evaluate) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further line end min turns npos into the size; `start` then becomes size + 1
        // and the loop ends.
        std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start) {
            lines.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return Validate(lines, evaluate);
}

ValidationResult BlockValidator::ValidateFile(const std::filesystem::path& path, bool evaluate) const {
    // The error_code overloads keep these checks from throwing; when exists fails it returns
    // false, and the file is reported as missing.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return ValidationResult::Failure(std::string(lang::MissingFileMessage), 0, "");
    }
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) > ProgramFileLimit) {
        return ValidationResult::Failure(std::string(lang::ProgramTooLargeMessage), 0, "");
    }
    std::string content;
    try {
        // The limit is passed here too, since the size check covers regular files only and the
        // file may grow after it.
        content = engine::InputFile::Read(path, ProgramFileLimit);
    } catch (const engine::AssetError&) {
        return ValidationResult::Failure(std::string(lang::UnreadableFileMessage), 0, "");
    }
    return Validate(FileLines(std::move(content)), evaluate);
}

void BlockValidator::SetKnownObjects(const std::vector<std::string>& names) {
    // Lowered because CheckLine passes the object's name in lower case.
    knownObjects_ = LowerAll(names);
}

void BlockValidator::SetMembers(std::string_view object, const std::vector<std::string>& names) {
    auto entry = members_.find(TextRules::ToLower(object));
    // Replaces the list of an object that has an entry; for another object the call changes
    // nothing.
    if (entry != members_.end()) {
        entry->second = LowerAll(names);
    }
}

void BlockValidator::AddHandler(std::shared_ptr<StatementHandler> handler) {
    if (!handler) {
        engine::Debug::LogWarning("BlockValidator.AddHandler: no handler given; nothing added");
        return;
    }
    // Read before the next line moves `handler` away. The keyword also becomes a name that
    // ClosestName can suggest.
    keywords_.emplace_back(handler->Keyword());
    handlers_.push_back(std::move(handler));
}

std::string BlockValidator::ProcessArithmetic(std::string_view statement, int lineNumber, bool evaluate,
                                              std::optional<ValidationResult>& failure) const {
    return ArithmeticStep::Apply(statement, evaluate ? &CalculateWithGuard : &RefuseArithmetic, lineNumber,
                                 statement, failure);
}

std::optional<double> BlockValidator::EvaluateArithmetic(std::string_view text) {
    std::string compact(text);
    // Spaces go first so that the guard pattern and the evaluator see the same compact text: 8 / 2
    // becomes 8/2.
    std::erase(compact, ' ');
    if (LanguagePatterns::Matches(Id::ComputeGuard, compact)) {
        return std::nullopt;
    }
    double value = 0;
    std::string error;
    // The evaluator's error text is dropped; CalculateWithGuard supplies the message instead.
    if (!ExpressionEvaluator::TryEvaluate(compact, value, error)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> BlockValidator::ClosestName(std::string_view word) const {
    std::string lowerWord = TextRules::ToLower(word);
    int best = std::numeric_limits<int>::max();
    std::optional<std::string> closest;
    const std::size_t wordLength = TextRules::CodePointCount(lowerWord);
    for (const std::string& keyword : keywords_) {
        // The distance is at least the difference in length, so far longer words need no table.
        const std::size_t keywordLength = TextRules::CodePointCount(keyword);
        // A word of 3 letters and a keyword of 6 differ by at least 3 edits, so the pair is
        // skipped.
        if (std::max(wordLength, keywordLength) - std::min(wordLength, keywordLength) >
            MaxSuggestionDistance) {
            continue;
        }
        int distance = EditDistance(lowerWord, TextRules::ToLower(keyword));
        // The strict comparison leaves a tie to the keyword that comes first in the list.
        if (distance < best && distance <= MaxSuggestionDistance) {
            best = distance;
            closest = keyword;
        }
    }
    return closest;
}

// Counts the fewest insertions, deletions and substitutions that turn `a` into `b`, by code point,
// so an accented letter in one code point is one edit. For ab and b the rows are 0 1, then 1 1,
// then 2 1, and the distance is 1.
int BlockValidator::EditDistance(std::string_view a, std::string_view b) {
    std::u32string left = TextRules::ToCodePoints(a);
    std::u32string right = TextRules::ToCodePoints(b);
    // Two rows of the (|a| + 1) x (|b| + 1) table suffice.
    std::vector<int> previous(right.size() + 1);
    std::vector<int> current(right.size() + 1);
    // Row 0: building the first j characters from nothing takes j insertions.
    for (std::size_t j = 0; j <= right.size(); ++j) {
        previous[j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= left.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= right.size(); ++j) {
            int substitution = previous[j - 1] + (left[i - 1] == right[j - 1] ? 0 : 1);
            // The three candidates are a deletion, an insertion, and a substitution that costs
            // nothing when the characters agree.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    // The last swap put the finished row into `previous`; for an empty `a` it is still row 0 and
    // gives the length of `b`.
    return previous[right.size()];
}

int BlockValidator::CountIndent(std::string_view line) {
    return TextRules::CountIndent(line);
}

}  // namespace brenloch
