/*
 * Sorts expression tokens into the four kinds the evaluator branches on.
 */
#pragma once

#include <cstdint>

namespace brenloch {

enum class ExprTokenKind : std::int32_t { Number = 0, Operator = 1, LeftParen = 2, RightParen = 3 };

}  // namespace brenloch
