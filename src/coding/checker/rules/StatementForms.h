#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "src/coding/checker/rules/FormVerdict.h"
#include "src/coding/language/LanguagePatterns.h"

namespace brenloch {

// The form rules of each statement, shared by the code checker's line validators and the block
// validator's statement handlers. Every rule takes the statement already trimmed.
class StatementForms {
public:
    using TextTest = bool (*)(std::string_view);
    using TextRule = std::function<bool(std::string_view)>;

    // An object call split at its first `.`: the object name as typed (trimmed) and the rest.
    struct ObjectCall {
        std::string_view object;
        std::string_view rest;
    };

    // An expression or value statement whose argument is arithmetic to compute.
    struct Computable {
        bool isValue = false;
        std::string_view argument;
    };

    // The argument after the first space, trimmed, when there is a non-blank one.
    static std::optional<std::string_view> Argument(std::string_view statement);
    static bool IsBareName(std::string_view text);
    static bool IsConstantWord(std::string_view text);
    static bool StartsWithConstantWord(std::string_view text);
    static bool IsContinuation(std::string_view statement);
    // A block header, or a line that tries to open a block with a continuation word.
    static bool IsHeaderLike(std::string_view statement);
    // A test for statements that begin with any of the prefixes.
    static TextRule StartsWithAny(std::vector<std::string_view> prefixes);
    static bool BeginsCount(std::string_view statement);
    static bool BeginsCall(std::string_view statement);
    // A test for how the block validator knows a statement: the keyword alone, the keyword and an
    // argument, or the keyword run into a name (`misuse`).
    static TextRule Opening(std::string_view keyword, std::string_view spaced, LanguagePatterns::Id misuse);

    // A line is an object call when it contains the member separator and the text before its
    // first `.` is a bare name, so decimals such as `step 3.5` stay plain statements.
    static std::optional<ObjectCall> SplitObjectCall(std::string_view statement);
    static std::optional<Computable> FindComputable(std::string_view statement);

    static FormVerdict Expr(std::string_view t, TextTest isExpression);
    static FormVerdict Value(std::string_view t, TextTest isExpression);
    static FormVerdict Text(std::string_view t);
    static FormVerdict Call(std::string_view t, bool emptyBrackets);
    static FormVerdict Count(std::string_view t);
    static FormVerdict Header(std::string_view t, LanguagePatterns::Id shape);
    static FormVerdict Arg(std::string_view t);
    static FormVerdict ConstantLine(std::string_view t);
};

}  // namespace brenloch
