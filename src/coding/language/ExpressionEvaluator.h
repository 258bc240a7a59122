#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/coding/language/ExprToken.h"

namespace brenloch {

// Computes the arithmetic of players' statements: numbers, + - * /, brackets and a minus sign
// written before a number, in double precision with the usual precedence. Every failure is an
// error text, never an exception.
class ExpressionEvaluator {
public:
    // False for a blank text; otherwise whether EvaluatorPattern matches.
    static bool IsExpression(std::string_view text);
    // True with the value, or false with one of the error texts (value then NaN).
    static bool TryEvaluate(std::string_view expression, double& value, std::string& error);
    // Throws std::invalid_argument carrying UnexpectedCharFormat for a character of no token.
    static std::vector<ExprToken> Tokenize(std::string_view expression);
    // Shunting-yard, left-associative; none with error set when the brackets do not match.
    static std::optional<std::vector<ExprToken>> ToPostfix(const std::vector<ExprToken>& tokens,
                                                           std::string& error);
    static bool EvaluatePostfix(const std::vector<ExprToken>& tokens, double& value, std::string& error);
    // Integral results (after rounding to ten decimals) without a decimal point, others with at
    // most ten decimals; NaN and the infinities by name.
    static std::string FormatResult(double value);
    // 1 for + and -, 2 for * and /, 0 for any other text.
    static int Precedence(std::string_view op);

private:
    // As Tokenize, ToPostfix and EvaluatePostfix, into lists the caller keeps (emptied first).
    static void TokenizeInto(std::string_view expression, std::vector<ExprToken>& tokens);
    static bool ToPostfixInto(const std::vector<ExprToken>& tokens, std::vector<ExprToken>& output,
                              std::vector<ExprToken>& stack, std::string& error);
    static bool EvaluatePostfixWith(const std::vector<ExprToken>& tokens, std::vector<double>& stack,
                                    double& value, std::string& error);
};

}  // namespace brenloch
