/*
 * Computes an arithmetic expression in three passes: text to tokens, tokens to postfix order,
 * postfix to one double. TryEvaluate chains the passes and turns each reported failure into a
 * message, with NaN as the value. Tokenizing throws on a character it does not know, while the
 * later passes return false and fill in the error. The passes named Into or With clear and refill
 * lists that the caller lends them, and the plain forms wrap them with lists of their own.
 */
#include "src/coding/language/ExpressionEvaluator.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/regex/PatternLimitError.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

namespace lang = language;

// Divisors closer to zero than this count as zero, so a rounding residue is refused instead of
// giving a huge result: 0.1+0.2-0.3 leaves about 5.6e-17 and cannot be divided by.
constexpr double SmallestDivisor = 1e-12;
constexpr double IntegralTolerance = 1e-10;
// Ten to the power of ResultFormatDecimals; the two have to change together, or rounding and
// printing would use different numbers of decimals.
constexpr double DecimalScale = 1e10;
// From this magnitude on a double holds no fraction worth rounding.
constexpr double RoundingLimit = 1e16;
// 2^63: the doubles in [-2^63, 2^63) convert to a signed 64-bit integer.
constexpr double Int64Bound = 9223372036854775808.0;
// The longest expression whose working lists are kept for the next evaluation.
constexpr std::size_t KeptExpressionLength = 256;

// The working lists of one evaluation.
struct EvaluationLists {
    std::vector<ExprToken> tokens;
    // Operators follow their operands here: 1+2*3 is held as 1 2 3 * +.
    std::vector<ExprToken> postfix;
    std::vector<ExprToken> operators;
    std::vector<double> operands;
};

// Offset must lie inside the text, and length is the size in bytes of the character there. ASCII
// is decided by comparison, so the regex runs for other characters only.
bool IsDigitAt(std::string_view text, std::size_t offset, std::size_t length) {
    auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80) {
        return byte >= '0' && byte <= '9';
    }
    return LanguagePatterns::Matches(LanguagePatterns::Id::UnicodeDigit, text.substr(offset, length));
}

// Takes digits, and one point while none has been taken, from `offset` on; returns the end.
std::size_t NumberTailEnd(std::string_view text, std::size_t offset, bool pointTaken) {
    std::size_t length = 0;
    while (offset < text.size()) {
        char32_t c = TextRules::DecodeAt(text, offset, length);
        // A second point ends the number, so "1.2.3" is split into "1.2" and ".3".
        if (c == '.' && !pointTaken) {
            pointTaken = true;
        } else if (!IsDigitAt(text, offset, length)) {
            break;
        }
        offset += length;
    }
    return offset;
}

// A minus is a sign only at the start, after an operator or after "(", and only directly before a
// digit or a point. So "2-3" gives three tokens, "2*-3" ends in the number "-3", and in "-(2)" the
// minus stays an operator that lacks a left operand.
bool StartsNegativeNumber(std::string_view text, std::size_t offset, const std::vector<ExprToken>& tokens) {
    bool unaryPosition = tokens.empty() || tokens.back().kind == ExprTokenKind::Operator ||
                         tokens.back().kind == ExprTokenKind::LeftParen;
    if (!unaryPosition || offset + 1 >= text.size()) {
        return false;
    }
    std::size_t length = 0;
    char32_t next = TextRules::DecodeAt(text, offset + 1, length);
    return next == '.' || IsDigitAt(text, offset + 1, length);
}

std::string FixedDecimals(double value) {
    // Wide enough for any finite double: 309 digits before the point, ten after it, the point and
    // a minus sign make 321 characters.
    std::array<char, 400> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, lang::ResultFormatDecimals);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    if (text.find('.') != std::string::npos) {
        // Drops trailing zeros, then a point left bare: "2.5000000000" becomes "2.5" and
        // "3.0000000000" becomes "3".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

double RoundToDecimals(double value) {
    if (std::abs(value) >= RoundingLimit) {
        return value;
    }
    // Removes binary noise before printing: 0.1+0.2 is held as 0.30000000000000004 and comes back
    // as 0.3.
    return std::nearbyint(value * DecimalScale) / DecimalScale;
}

// Writes the result on success and the error on failure, never both. An overflow is no failure: it
// yields infinity, which FormatResult can print.
bool Apply(char op, double left, double right, double& result, std::string& error) {
    switch (op) {
        case '+':
            result = left + right;
            return true;
        case '-':
            result = left - right;
            return true;
        case '*':
            result = left * right;
            return true;
        case '/':
            if (std::abs(right) < SmallestDivisor) {
                error = lang::DivideByZeroMessage;
                return false;
            }
            result = left / right;
            return true;
        default:
            error = std::string(lang::OperatorErrorPrefix) + op + std::string(lang::ErrorSuffix);
            return false;
    }
}

}  // namespace

int ExpressionEvaluator::Precedence(std::string_view op) {
    if (op == "+" || op == "-") {
        return 1;
    }
    if (op == "*" || op == "/") {
        return 2;
    }
    return 0;
}

// Looks at the characters without tokenizing or computing, so a text that passes can still fail in
// TryEvaluate.
bool ExpressionEvaluator::IsExpression(std::string_view text) {
    return !TextRules::IsBlank(text) && LanguagePatterns::Matches(LanguagePatterns::Id::Evaluator, text);
}

std::vector<ExprToken> ExpressionEvaluator::Tokenize(std::string_view expression) {
    std::vector<ExprToken> tokens;
    TokenizeInto(expression, tokens);
    return tokens;
}

void ExpressionEvaluator::TokenizeInto(std::string_view expression, std::vector<ExprToken>& tokens) {
    std::string_view text = TextRules::Trim(expression);
    tokens.clear();
    // A token takes at least one byte of the text, so the list never has to grow in the loop.
    tokens.reserve(text.size());
    std::size_t i = 0;
    std::size_t length = 0;
    while (i < text.size()) {
        char32_t c = TextRules::DecodeAt(text, i, length);
        if (TextRules::IsWhiteSpace(c)) {
            i += length;
        } else if (c == '.' || IsDigitAt(text, i, length)) {
            std::size_t end = NumberTailEnd(text, i + length, c == '.');
            tokens.push_back({ExprTokenKind::Number, std::string(text.substr(i, end - i))});
            i = end;
        } else if (c == '-' && StartsNegativeNumber(text, i, tokens)) {
            TextRules::DecodeAt(text, i + 1, length);
            std::size_t end = NumberTailEnd(text, i + 1 + length, false);
            tokens.push_back({ExprTokenKind::Number, std::string(text.substr(i, end - i))});
            i = end;
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            tokens.push_back({ExprTokenKind::Operator, std::string(1, static_cast<char>(c))});
            i += length;
        } else if (c == '(' || c == ')') {
            bool open = c == '(';
            tokens.push_back({open ? ExprTokenKind::LeftParen : ExprTokenKind::RightParen,
                              std::string(open ? lang::OpenBracket : lang::CloseBracket)});
            i += length;
        } else {
            std::string shown;
            TextRules::AppendUtf8(shown, c);
            // TryEvaluate catches this and keeps its text as the error; a caller of Tokenize has
            // to catch it itself.
            throw std::invalid_argument(TextRules::FormatWith(lang::UnexpectedCharFormat, shown));
        }
    }
}

std::optional<std::vector<ExprToken>> ExpressionEvaluator::ToPostfix(const std::vector<ExprToken>& tokens,
                                                                     std::string& error) {
    std::vector<ExprToken> output;
    std::vector<ExprToken> stack;
    if (!ToPostfixInto(tokens, output, stack, error)) {
        return std::nullopt;
    }
    return output;
}

// Operators wait on the stack until one that binds no tighter, a closing bracket or the end
// releases them. For 2*(3+4)-1 the output is 2 3 4 + * 1 -: the bracket releases the plus, and the
// minus then releases the times.
bool ExpressionEvaluator::ToPostfixInto(const std::vector<ExprToken>& tokens, std::vector<ExprToken>& output,
                                        std::vector<ExprToken>& stack, std::string& error) {
    error.clear();
    output.clear();
    stack.clear();
    output.reserve(tokens.size());
    stack.reserve(tokens.size());
    for (const ExprToken& token : tokens) {
        switch (token.kind) {
            case ExprTokenKind::Number:
                output.push_back(token);
                break;
            case ExprTokenKind::Operator:
                // Equal precedence also releases the waiting operator, which makes operators group
                // from the left: 8-3-2 becomes 8 3 - 2 - and gives 3. With a strict comparison it
                // would be 8-(3-2), which is 7. An opening bracket stops the loop.
                while (!stack.empty() && stack.back().kind == ExprTokenKind::Operator &&
                       Precedence(stack.back().text) >= Precedence(token.text)) {
                    output.push_back(std::move(stack.back()));
                    stack.pop_back();
                }
                stack.push_back(token);
                break;
            case ExprTokenKind::LeftParen:
                stack.push_back(token);
                break;
            case ExprTokenKind::RightParen:
                while (!stack.empty() && stack.back().kind != ExprTokenKind::LeftParen) {
                    output.push_back(std::move(stack.back()));
                    stack.pop_back();
                }
                // No opening bracket was found for this closing one, as in "1)".
                if (stack.empty()) {
                    error = lang::ParenMismatchMessage;
                    return false;
                }
                stack.pop_back();
                break;
        }
    }
    // Runs from the top of the stack down, because the operator pushed last has to be applied
    // first. An opening bracket still waiting here was never closed, as in "(1+2".
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->kind == ExprTokenKind::LeftParen || it->kind == ExprTokenKind::RightParen) {
            error = lang::ParenMismatchMessage;
            return false;
        }
        output.push_back(std::move(*it));
    }
    return true;
}

bool ExpressionEvaluator::EvaluatePostfix(const std::vector<ExprToken>& tokens, double& value,
                                          std::string& error) {
    std::vector<double> stack;
    return EvaluatePostfixWith(tokens, stack, value, error);
}

bool ExpressionEvaluator::EvaluatePostfixWith(const std::vector<ExprToken>& tokens,
                                              std::vector<double>& stack, double& value, std::string& error) {
    // Stays NaN on each failing path, since the value is set only once the whole list has been
    // worked through.
    value = std::numeric_limits<double>::quiet_NaN();
    error.clear();
    stack.clear();
    stack.reserve(tokens.size());
    for (const ExprToken& token : tokens) {
        if (token.kind == ExprTokenKind::Number) {
            std::optional<double> number = TextRules::ParseDouble(token.text);
            if (!number) {
                error = std::string(lang::NumberErrorPrefix) + token.text + std::string(lang::ErrorSuffix);
                return false;
            }
            stack.push_back(*number);
        } else if (token.kind == ExprTokenKind::Operator) {
            if (stack.size() < 2) {
                error = lang::OperandsMessage;
                return false;
            }
            // The right operand was pushed last and so comes off first: for 8 2 / the right is 2
            // and the left is 8.
            double right = stack.back();
            stack.pop_back();
            double left = stack.back();
            if (token.text.size() != 1) {
                error = std::string(lang::OperatorErrorPrefix) + token.text + std::string(lang::ErrorSuffix);
                return false;
            }
            // The result overwrites the left operand's place on the stack, so two operands shrink
            // to one without another push. Apply has its own copy of left, so this cannot disturb
            // the calculation.
            if (!Apply(token.text[0], left, right, stack.back(), error)) {
                return false;
            }
        } else {
            error = lang::TokenKindMessage;
            return false;
        }
    }
    if (stack.size() != 1) {
        error = lang::OperandsMessage;
        return false;
    }
    value = stack.back();
    return true;
}

bool ExpressionEvaluator::TryEvaluate(std::string_view expression, double& value, std::string& error) {
    value = std::numeric_limits<double>::quiet_NaN();
    error.clear();
    // Without this check a blank text would give an empty token list and be reported as a missing
    // number.
    if (TextRules::IsBlank(expression)) {
        error = lang::BlankExpressionMessage;
        return false;
    }
    // A program computes many short expressions: their lists are kept for the next on the same thread,
    // while a long one has lists of its own, so that its storage is not held afterwards.
    thread_local EvaluationLists kept;
    EvaluationLists own;
    EvaluationLists& work = expression.size() <= KeptExpressionLength ? kept : own;
    try {
        TokenizeInto(expression, work.tokens);
        // The second pass runs only if the first succeeded, so error holds the message of the pass
        // that failed.
        return ToPostfixInto(work.tokens, work.postfix, work.operators, error) &&
               EvaluatePostfixWith(work.postfix, work.operands, value, error);
    } catch (const std::invalid_argument& unexpected) {
        error = unexpected.what();
    } catch (const engine::PatternLimitError&) {
        error = lang::PatternLimitMessage;
    }
    return false;
}

std::string ExpressionEvaluator::FormatResult(double value) {
    // NaN and the infinities are handled first because the conversion to an integer below has no
    // meaning for them.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    double rounded = RoundToDecimals(value);
    double whole = std::nearbyint(rounded);
    // Judged after rounding, so 2.99999999999 prints as "3" and -0.00000000001 as "0", since the
    // integer conversion drops the sign of a negative zero. A result of 3.5 lies half a unit from
    // its nearest whole number and goes on to FixedDecimals.
    bool integral = std::abs(rounded - whole) < IntegralTolerance;
    // A whole number beyond the 64-bit range cannot be converted; it prints in fixed notation instead.
    if (integral && whole >= -Int64Bound && whole < Int64Bound) {
        return std::to_string(static_cast<std::int64_t>(whole));
    }
    return FixedDecimals(rounded);
}

}  // namespace brenloch
