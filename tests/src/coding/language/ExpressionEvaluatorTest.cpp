/*
 * Pins down how arithmetic text is evaluated, split into tokens, recognised and printed back. Two
 * tables carry the bulk: one pairs an expression with a value or an exact error message, the other
 * pairs a double with its printed text. Separate tests cover the shape check, the token split and
 * independence from the global C++ locale. That last one changes process-wide state, so it gathers
 * its results, puts the old locale back and only then checks them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/ExpressionEvaluator.h"

namespace brenloch {
namespace {

namespace lang = language;

// The value is compared only when ok is true and the error only when it is false; the other one is
// a filler. The error is a view, so its text must outlive the row.
struct EvaluationCase {
    std::string expression;
    bool ok;
    double value;
    std::string_view error;
};

// GoogleTest finds this overload by argument-dependent lookup and shows a row as its expression
// instead of dumping the struct's bytes.
void PrintTo(const EvaluationCase& c, std::ostream* os) {
    *os << '"' << c.expression << '"';
}

class EvaluationTable : public testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluationTable, EvaluatesOrReportsTheError) {
    const EvaluationCase& c = GetParam();
    double value = 0;
    std::string error;
    EXPECT_EQ(ExpressionEvaluator::TryEvaluate(c.expression, value, error), c.ok) << c.expression;
    if (c.ok) {
        EXPECT_DOUBLE_EQ(value, c.value) << c.expression;
        EXPECT_EQ(error, "");
    } else {
        // A failed call must overwrite the 0 set above with NaN; leaving the caller's value alone
        // fails here.
        EXPECT_TRUE(std::isnan(value));
        EXPECT_EQ(error, c.error) << c.expression;
    }
}

// A named string rather than a temporary, because the row keeps only a view of it.
const std::string UnexpectedE = "The character 'e' cannot be used in a calculation.";

// Equal operators group from the left: 8/4/2 is (8/4)/2 = 1, where 8/(4/2) would give 4. A divisor
// of 1e-12 still divides while 1e-13 counts as zero. A minus sign can belong to a number but not
// to a parenthesis, so 2*-3 is -6 and -(2+3) lacks an operand. A character of two bytes is
// reported whole, not byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Expressions, EvaluationTable,
    testing::Values(EvaluationCase{"2+3*4", true, 14, ""}, EvaluationCase{"(2+3)*4", true, 20, ""},
                    EvaluationCase{"8/4/2", true, 1, ""}, EvaluationCase{"2-3-4", true, -5, ""},
                    EvaluationCase{"-3+5", true, 2, ""}, EvaluationCase{"2*-3", true, -6, ""},
                    EvaluationCase{"(-2)*3", true, -6, ""}, EvaluationCase{"2-3", true, -1, ""},
                    EvaluationCase{"  1.5 * 2  ", true, 3, ""}, EvaluationCase{".5+5.", true, 5.5, ""},
                    EvaluationCase{"1/0.000000000001", true, 1e12, ""},
                    EvaluationCase{"-(2+3)", false, 0, lang::OperandsMessage},
                    EvaluationCase{"1/0", false, 0, lang::DivideByZeroMessage},
                    EvaluationCase{"1/0.0000000000001", false, 0, lang::DivideByZeroMessage},
                    EvaluationCase{"1.2.3", false, 0, lang::OperandsMessage},
                    EvaluationCase{"-.5.3", false, 0, "The number \"-.5.3\" cannot be read."},
                    EvaluationCase{".", false, 0, "The number \".\" cannot be read."},
                    EvaluationCase{"1e5", false, 0, UnexpectedE},
                    EvaluationCase{"2 x 3", false, 0, "The character 'x' cannot be used in a calculation."},
                    EvaluationCase{"2\xC3\xA9", false, 0,
                                   "The character '\xC3\xA9' cannot be used in a calculation."},
                    EvaluationCase{"\xD9\xA3+1", false, 0, "The number \"\xD9\xA3\" cannot be read."},
                    EvaluationCase{"( 1 + 2", false, 0, lang::ParenMismatchMessage},
                    EvaluationCase{"1 + 2 )", false, 0, lang::ParenMismatchMessage},
                    EvaluationCase{"2*", false, 0, lang::OperandsMessage},
                    EvaluationCase{"2 3", false, 0, lang::OperandsMessage},
                    EvaluationCase{"", false, 0, lang::BlankExpressionMessage},
                    EvaluationCase{" \t ", false, 0, lang::BlankExpressionMessage}));

struct FormatCase {
    double value;
    std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, PrintsInvariantText) {
    EXPECT_EQ(ExpressionEvaluator::FormatResult(GetParam().value), GetParam().text);
}

// At most ten decimals are kept and trailing zeros dropped, so 0.1 + 0.2, slightly above 0.3 as a
// double, prints 0.3. A tiny negative that rounds to zero also loses its sign.
INSTANTIATE_TEST_SUITE_P(Results, FormatTable,
                         testing::Values(FormatCase{6, "6"}, FormatCase{-6, "-6"}, FormatCase{2.5, "2.5"},
                                         FormatCase{0.1 + 0.2, "0.3"}, FormatCase{2.00000000001, "2"},
                                         FormatCase{-0.00000000001, "0"}, FormatCase{1.0 / 3, "0.3333333333"},
                                         FormatCase{-9223372036854775808.0, "-9223372036854775808"},
                                         FormatCase{9.2e18, "9200000000000000000"},
                                         // Whole numbers outside the 64-bit range are printed, not converted.
                                         FormatCase{9223372036854775808.0, "9223372036854775808"},
                                         FormatCase{1e20, "100000000000000000000"},
                                         FormatCase{-1e20, "-100000000000000000000"},
                                         FormatCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                         FormatCase{std::numeric_limits<double>::infinity(), "Infinity"},
                                         FormatCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

TEST(ExpressionEvaluatorTest, IsExpressionNeedsTheShapeOfArithmetic) {
    EXPECT_TRUE(ExpressionEvaluator::IsExpression("2 * (3 + 4)"));
    EXPECT_TRUE(ExpressionEvaluator::IsExpression("5"));
    EXPECT_FALSE(ExpressionEvaluator::IsExpression(""));
    EXPECT_FALSE(ExpressionEvaluator::IsExpression("   "));
    EXPECT_FALSE(ExpressionEvaluator::IsExpression("2 + x"));
    EXPECT_FALSE(ExpressionEvaluator::IsExpression("+-*"));
}

TEST(ExpressionEvaluatorTest, TokenizesUnaryMinusOnlyBeforeNumbers) {
    // The first minus follows a number and the second stands before a parenthesis, so both become
    // operators; neither is joined to a number.
    std::vector<ExprToken> tokens = ExpressionEvaluator::Tokenize("2-3*-(4)");
    std::vector<std::string> texts;
    for (const ExprToken& token : tokens) {
        texts.push_back(token.ToString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Number:2", "Operator:-", "Number:3", "Operator:*",
                                               "Operator:-", "LeftParen:(", "Number:4", "RightParen:)"}));
}

// A comma as the decimal point of the global C++ locale must change nothing.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(ExpressionEvaluatorTest, ReadsAndPrintsNumbersWhateverTheLocale) {
    // The locale owns the facet and deletes it with the last locale that uses it, so the bare new
    // needs no matching delete.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    double value = 0;
    std::string error;
    bool ok = ExpressionEvaluator::TryEvaluate("1.25*2000", value, error);
    std::string printed = ExpressionEvaluator::FormatResult(1234.5);
    // Under this locale a stream would group the digits and print 1.234.567.
    std::string whole = ExpressionEvaluator::FormatResult(1234567);
    std::locale::global(previous);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(value, 2500);
    EXPECT_EQ(printed, "1234.5");
    EXPECT_EQ(whole, "1234567");
}

}  // namespace
}  // namespace brenloch
