#pragma once

#include <optional>
#include <string_view>

#include "src/coding/checker/FormVerdict.h"
#include "platform/regex/Regex.h"

namespace brenloch {

// The form rules of each statement, shared by the code checker's line validators and the block
// validator's statement handlers. Every rule takes the statement already trimmed.
class StatementForms {
public:
    using TextTest = bool (*)(std::string_view);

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

    // A line is an object call when it contains the member separator and the text before its
    // first `.` is a bare name, so decimals such as `step 3.5` stay plain statements.
    static std::optional<ObjectCall> SplitObjectCall(std::string_view statement);
    static std::optional<Computable> FindComputable(std::string_view statement);

    static FormVerdict Expr(std::string_view t, TextTest isExpression);
    static FormVerdict Value(std::string_view t, TextTest isExpression);
    static FormVerdict Text(std::string_view t);
    static FormVerdict Call(std::string_view t, bool emptyBrackets);
    static FormVerdict Count(std::string_view t);
    static FormVerdict Header(std::string_view t, const engine::Regex& shape);
    static FormVerdict Arg(std::string_view t);
    static FormVerdict ConstantLine(std::string_view t);
};

}  // namespace brenloch
