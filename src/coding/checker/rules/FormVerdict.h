#pragma once

#include <string>

namespace brenloch {

// What is wrong with the form of one statement, if anything; each checker words it in its own message.
enum class FormIssue {
    None,
    KeywordAlone,
    Misuse,
    MissingArgument,
    BareName,
    NotExpression,
    ConstantWord,
    Forbidden,
    NoOpen,
    NoClose,
    ArgumentsInBrackets,
    Variant,
    NotInteger,
    Continuation,
    HeaderShape,
    BadCount,
};

struct FormVerdict {
    FormIssue issue = FormIssue::None;
    // The word or argument that a message names (misused word, argument that is no expression).
    std::string detail;

    bool ok() const { return issue == FormIssue::None; }
};

}  // namespace brenloch
