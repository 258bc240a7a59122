#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/coding/checker/ValidationResult.h"
#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// A stand-alone checker for the coding-puzzle language: besides each statement's form it checks
// the indentation of counted blocks, routes each statement to the first of its handlers that can
// handle it, suggests the closest keyword for a word it does not know and computes arithmetic
// arguments. One validator can check any number of programs; a run keeps its state in locals.
class BlockValidator {
public:
    // The largest program file it reads: far more than any puzzle needs, small enough to check quickly.
    static constexpr std::uintmax_t ProgramFileLimit = std::uintmax_t{1} << 20;
    // Each object's members by its lower-case name, found by a view of the name without a copy.
    using MemberMap = std::map<std::string, std::vector<std::string>, std::less<>>;

    BlockValidator();

    ValidationResult Validate(const std::vector<std::string>& lines, bool evaluate) const;
    // Cuts at carriage returns and line feeds and drops empty pieces, so only non-empty lines count.
    ValidationResult ValidateText(std::string_view text, bool evaluate) const;
    // Reads every line of a UTF-8 file (empty lines kept); a missing file, one that is not a regular
    // file or one above ProgramFileLimit fails with line 0.
    ValidationResult ValidateFile(const std::filesystem::path& path, bool evaluate) const;

    void SetKnownObjects(const std::vector<std::string>& names);
    // Replaces the members of an object that has an entry; other names are ignored.
    void SetMembers(std::string_view object, const std::vector<std::string>& names);
    void AddHandler(std::shared_ptr<StatementHandler> handler);

    std::string ProcessArithmetic(std::string_view statement, int lineNumber, bool evaluate,
                                  std::optional<ValidationResult>& failure) const;
    static std::optional<double> EvaluateArithmetic(std::string_view text);
    std::optional<std::string> ClosestName(std::string_view word) const;
    static int EditDistance(std::string_view a, std::string_view b);
    static int CountIndent(std::string_view line);

    const std::vector<std::shared_ptr<StatementHandler>>& handlers() const { return handlers_; }
    const std::vector<std::string>& keywords() const { return keywords_; }
    const std::vector<std::string>& knownObjects() const { return knownObjects_; }
    const MemberMap& members() const { return members_; }

private:
    struct RunState;

    std::optional<ValidationResult> CheckLine(RunState& run, std::size_t index, bool evaluate) const;
    static void AppendOutput(RunState& run, std::size_t index, std::string_view line);
    // `header`: the line matches the header test; `headerLike`: it is a header or a continuation.
    static bool IndentIsWrong(RunState& run, std::size_t index, int width, bool header, bool headerLike);
    std::optional<std::string> ObjectProblem(std::string_view object, std::string_view statement) const;
    // The first handler that can handle the statement, or none.
    const StatementHandler* RouteStatement(std::string_view statement) const;
    // For a statement that no handler takes: the closest keyword, or the word itself.
    std::string UnknownStatementMessage(std::string_view statement) const;

    std::vector<std::shared_ptr<StatementHandler>> handlers_;
    std::vector<std::string> keywords_;
    std::vector<std::string> knownObjects_;
    MemberMap members_;
};

}  // namespace brenloch
