#pragma once

#include <string>

#include "src/coding/language/ExprTokenKind.h"

namespace brenloch {

// One token of an arithmetic expression: a number's characters, an operator character or a bracket.
struct ExprToken {
    ExprTokenKind kind = ExprTokenKind::Number;
    std::string text;

    // The token for logs: its kind and text put into TokenFormat.
    std::string ToString() const;
    bool operator==(const ExprToken&) const = default;
};

}  // namespace brenloch
