/*
 * Checks CodeChecker from whole programs down to the choice of a single validator. SetValidators
 * supplies the validators for plain lines, SetObjects those for calls such as robot.say, SetCode
 * the program, and Check returns a result that the tables compare in full. One table runs on a
 * hand-built puzzle, the other on the default set. The single tests cover what a row cannot show:
 * a checker with no usable validators, which of several accepting validators wins, what gets
 * logged, and the output kept between two checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/app/Debug.h"
#include "src/coding/checker/CodeChecker.h"
#include "src/coding/checker/DefaultCheckerSet.h"
#include "src/coding/checker/validators/CallLineValidator.h"
#include "src/coding/checker/validators/CountLineValidator.h"
#include "src/coding/checker/validators/ExprLineValidator.h"
#include "src/coding/checker/validators/TextLineValidator.h"
#include "src/coding/checker/validators/ValueLineValidator.h"
#include "src/coding/language/CodingLanguage.h"
#include "tests/src/coding/checker/ProgramCase.h"

namespace brenloch {
namespace {

namespace lang = language;

// The word keeps its typed case, so Say hi is reported with Say, and it ends at a bracket or
// space: dance(3) now gives dance.
std::string UnknownName(std::string_view word) {
    return std::string(lang::UnknownNamePrefix) + std::string(word) + std::string(lang::UnknownNameSuffix);
}

// A puzzle with every statement: the robot takes five statements, the frog three, and the lamp is
// known but has no object entry.
CodeChecker PuzzleChecker() {
    auto value = std::make_shared<ValueLineValidator>();
    auto count = std::make_shared<CountLineValidator>();
    auto expr = std::make_shared<ExprLineValidator>();
    auto text = std::make_shared<TextLineValidator>();
    auto call = std::make_shared<CallLineValidator>();
    CodeChecker checker;
    checker.SetValidators(DefaultCheckerSet::LineValidators());
    // Object names are matched without regard to case, so the Robot entry also serves robot.say
    // and ROBOT.say. A search for say in frog's list meets the null and must pass over it to
    // report that say is no member.
    checker.SetObjects({{"Robot", {value, count, expr, text, call}}, {"frog", {expr, value, nullptr, call}}});
    return checker;
}

class CodeCheckerTable : public testing::TestWithParam<ProgramCase> {};

TEST_P(CodeCheckerTable, ChecksAndRewrites) {
    const ProgramCase& c = GetParam();
    CodeChecker checker = PuzzleChecker();
    checker.SetCode(c.program);
    ValidationResult result = checker.Check(c.evaluate);
    // The line text is compared exactly and differs by error: an indented step 3.5 is reported
    // without its indent, compute 2 * 3 refused with evaluate false keeps its two leading spaces,
    // and robot.compute 1/0 is reported as compute 1/0, without the object.
    ExpectResult(result, c);
}

// Trailing blanks are trimmed and a leading tab becomes four spaces, but gaps inside a statement
// stay. A carriage return goes with the trimmed end, yet a line holding nothing else keeps it.
// With evaluate false, arithmetic is refused while a plain number such as compute 5 passes. The
// member name runs from the dot to the next space, so robot.jump () passes but robot.jump() asks
// for a member called jump(). Not every dot makes an object call: step 3.5 and say Hello. How are
// you are plain statements.
INSTANTIATE_TEST_SUITE_P(
    Statements, CodeCheckerTable,
    testing::Values(
        Passes("say hello", "say hello"), Passes("  say   hello  ", "  say   hello"),
        Passes("\tstep 3", "    step 3"), Passes("\xC2\xA0say hi", "say hi"), Passes("", ""),
        Passes("say a\n\n   \nsay b", "say a\n\n   \nsay b"),
        Passes("say a\r\n\r\nsay b\r", "say a\n\r\nsay b"),
        // Text statements
        Fails("say", lang::TextMissingMessage, 1, "say"), Fails("sayhi", UnknownName("sayhi"), 1, "sayhi"),
        Fails("Say hi", UnknownName("Say"), 1, "Say hi"),
        // Expressions, computed or not
        Passes("compute 2*3", "compute 6"), Passes("compute 2 * (3 + 4)", "compute 14"),
        Passes("compute 10/4", "compute 2.5"), Passes("compute 1.5*2", "compute 3"),
        Passes("compute 5", "compute 5"), Passes("compute -5", "compute -5"),
        Passes("compute 10000000000*10000000000", "compute 100000000000000000000"),
        Passes("compute -10000000000*10000000000", "compute -100000000000000000000"),
        Passes("compute 5", "compute 5", false),
        Fails("compute 2*3", lang::ArithmeticOffMessage, 1, "compute 2*3", false),
        Fails("  compute 2 * 3", lang::ArithmeticOffMessage, 1, "  compute 2 * 3", false),
        Fails("compute 1/0", lang::DivisionMessage, 1, "compute 1/0"),
        Fails("compute 2*", lang::BadExpressionMessage, 1, "compute 2*"),
        Fails("compute -(2+3)", lang::BadExpressionMessage, 1, "compute -(2+3)"),
        // Arguments the evaluator refuses are computed and report it; a leading point is a decimal
        Fails("compute 1 2 3", lang::BadExpressionMessage, 1, "compute 1 2 3"),
        Fails("compute 1.2.3", lang::BadExpressionMessage, 1, "compute 1.2.3"),
        Fails("compute --5", lang::BadExpressionMessage, 1, "compute --5"),
        Fails("compute - 3", lang::BadExpressionMessage, 1, "compute - 3"),
        Fails("compute 1 2 3", lang::ArithmeticOffMessage, 1, "compute 1 2 3", false),
        Fails("compute - 3", lang::ArithmeticOffMessage, 1, "compute - 3", false),
        Fails("compute --5", lang::ArithmeticOffMessage, 1, "compute --5", false),
        Passes("compute .5*2", "compute 1"), Passes("compute -2.5", "compute -2.5"),
        Passes("compute -.5", "compute -.5"), Fails("compute", lang::ExprAloneMessage, 1, "compute"),
        Fails("compute    ", lang::ExprAloneMessage, 1, "compute"),
        Fails("compute2*3", lang::ExprMissingMessage, 1, "compute2*3"),
        Fails("computer 5",
              std::string(lang::UnknownNamePrefix) + "computer" + std::string(lang::UnknownExprSuffix), 1,
              "computer 5"),
        Fails("compute x", lang::ExprNameMessage, 1, "compute x"),
        Fails("compute 1e5", std::string(lang::ExprBadPrefix) + "1e5" + std::string(lang::ExprBadSuffix), 1,
              "compute 1e5"),
        // Values
        Passes("set TRUE", "set TRUE"), Passes("set False", "set False"), Passes("set 0.1+0.2", "set 0.3"),
        Passes("set true", "set true", false), Passes("set 7", "set 7"),
        Fails("set 2+2", lang::ArithmeticOffMessage, 1, "set 2+2", false),
        Fails("set", lang::ValueAloneMessage, 1, "set"), Fails("set x", lang::ValueBadMessage, 1, "set x"),
        Fails("settle 3", UnknownName("settle"), 1, "settle 3"),
        // Counts (a decimal point makes no object call)
        Passes("step 007", "step 007"), Passes("step -2", "step -2"),
        Fails("step 3.5", lang::CountNotIntegerMessage, 1, "step 3.5"),
        Fails("step 99999999999", lang::CountNotIntegerMessage, 1, "step 99999999999"),
        Fails("step x", lang::CountNotIntegerMessage, 1, "step x"),
        Fails("step", lang::CountMissingMessage, 1, "step"),
        Fails("walk 3", lang::CountVariantMessage, 1, "walk 3"),
        Fails("steps 3",
              std::string(lang::CountMisusePrefix) + "steps" + std::string(lang::CountMisuseSuffix), 1,
              "steps 3"),
        // Block headers
        Passes("repeat 3 times:\n\tstep 1", "repeat 3 times:\n    step 1"),
        Fails("repeat 0 times:", lang::BadCountMessage, 1, "repeat 0 times:"),
        Fails("repeat 99999999999 times:", lang::HeaderNotIntegerMessage, 1, "repeat 99999999999 times:"),
        Fails("repeat 3.5 times:", lang::HeaderNotIntegerMessage, 1, "repeat 3.5 times:"),
        Fails("repeat 3", UnknownName("repeat"), 1, "repeat 3"),
        // Calls
        Passes("jump()", "jump()"), Passes("jump", "jump"), Passes("jump(high)", "jump(high)"),
        Fails("jump(", lang::CallNoCloseMessage, 1, "jump("),
        Fails("jump)", lang::CallNoOpenMessage, 1, "jump)"),
        Fails("jump(a=1)", lang::CallForbiddenMessage, 1, "jump(a=1)"),
        // Arguments
        Passes("take key", "take key"), Passes("TAKE key", "TAKE key"), Passes("grab box", "grab box"),
        Fails("take", lang::ArgMissingMessage, 1, "take"),
        Fails("grab  FALSE", lang::ArgConstantMessage, 1, "grab  FALSE"), Passes("take truth", "take truth"),
        // Unknown statements
        Fails("dance", UnknownName("dance"), 1, "dance"),
        Fails("dance(3) now", UnknownName("dance"), 1, "dance(3) now"),
        Fails("say a\n\n  step 3.5", lang::CountNotIntegerMessage, 3, "step 3.5"),
        // Object calls
        Passes("robot.say hi", "robot.say hi"), Passes("ROBOT.say hi", "ROBOT.say hi"),
        Passes("  robot . say hi", "  robot.say hi"), Passes("robot.compute 2*3", "robot.compute 6"),
        Passes("robot.jump ()", "robot.jump ()"), Passes("say Hello. How are you", "say Hello. How are you"),
        Fails("robot.SAY hi", UnknownName("SAY"), 1, "robot.SAY hi"),
        Fails("cat.say hi", UnknownName("cat"), 1, "cat.say hi"),
        Fails("lamp.set 3", std::string("lamp") + std::string(lang::NoEntrySuffix), 1, "lamp.set 3"),
        Fails("frog.say hi",
              "frog" + std::string(lang::MemberInfix) + "say" + std::string(lang::MemberSuffix), 1,
              "frog.say hi"),
        Fails("robot.jump()",
              "robot" + std::string(lang::MemberInfix) + "jump()" + std::string(lang::MemberSuffix), 1,
              "robot.jump()"),
        Fails("robot.compute 1/0", lang::DivisionMessage, 1, "compute 1/0")));

// The default set gives every known object an entry with the validators its members name.
class DefaultCodeCheckerTable : public testing::TestWithParam<ProgramCase> {};

TEST_P(DefaultCodeCheckerTable, AcceptsTheMembersOfEachObject) {
    const ProgramCase& c = GetParam();
    // Unlike the puzzle, this set has an entry for lamp, so lamp.set is accepted and lamp.say
    // fails as no member rather than for a missing entry.
    CodeChecker checker = DefaultCheckerSet::MakeCodeChecker();
    checker.SetCode(c.program);
    ExpectResult(checker.Check(c.evaluate), c);
}

// Arithmetic after an object name is computed too: robot.set 1+1 becomes robot.set 2, while the
// name keeps its typed case, as in LAMP.set true.
INSTANTIATE_TEST_SUITE_P(
    Objects, DefaultCodeCheckerTable,
    testing::Values(Passes("robot.say hi\nrobot.set 1+1\nrobot.jump ()",
                           "robot.say hi\nrobot.set 2\nrobot.jump ()"),
                    Passes("frog.compute 2*3\nLAMP.set true", "frog.compute 6\nLAMP.set true"),
                    Passes("take key\nrepeat 2 times:\n    step 1", "take key\nrepeat 2 times:\n    step 1"),
                    Fails("lamp.say hi",
                          "lamp" + std::string(lang::MemberInfix) + "say" + std::string(lang::MemberSuffix),
                          1, "lamp.say hi")));

TEST(CodeCheckerTest, WithoutValidatorsEvenAnEmptyProgramFails) {
    CodeChecker checker;
    ValidationResult result = checker.Check(true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, lang::NoValidatorsMessage);
    EXPECT_EQ(result.line, 0);
    EXPECT_EQ(result.lineText, lang::NoValidatorsLineText);
}

TEST(CodeCheckerTest, EmptyValidatorEntriesCountAsNone) {
    CodeChecker checker;
    // The list has one entry, so the error for having no validators does not apply; the null is
    // passed over, nothing accepts say hi, and it fails as an unknown name.
    checker.SetValidators({nullptr});
    checker.SetCode("say hi");
    EXPECT_EQ(checker.Check(true).message, UnknownName("say"));
}

// Accepts every statement and refuses it with its own message, to show which validator was chosen.
class RefusingValidator : public TextLineValidator {
public:
    explicit RefusingValidator(std::string message) : message_(std::move(message)) {}
    bool CanHandle(std::string_view) const override { return true; }

protected:
    // The fixed MissingArgument verdict makes every statement fail, and MessageFor then returns
    // message_ whatever the verdict, so two instances can be told apart by the text of the
    // failure.
    FormVerdict Judge(std::string_view) const override { return {FormIssue::MissingArgument, ""}; }
    std::string MessageFor(const FormVerdict&) const override { return message_; }

private:
    std::string message_;
};

TEST(CodeCheckerTest, TheLastAcceptingValidatorChecksTheStatement) {
    CodeChecker checker;
    // Both accept everything, so list order alone decides. A later entry overrides an earlier one,
    // which matters when validators with overlapping words share a list.
    checker.SetValidators(
        {std::make_shared<RefusingValidator>("first"), std::make_shared<RefusingValidator>("last")});
    checker.SetCode("say hi");
    EXPECT_EQ(checker.Check(true).message, "last");
}

TEST(CodeCheckerTest, TextValidatorLogsEveryStatementItIsAskedAbout) {
    CodeChecker checker = PuzzleChecker();
    checker.SetCode("step 2\nsay hi");
    // Started after SetCode, so what it captures comes from Check. The statement step 2 belongs to
    // the count validator, but the text validator is still asked about it and logs it.
    engine::LogCapture log;
    ASSERT_TRUE(checker.Check(true).ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "step 2\nsay hi"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "step 2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::string(lang::TextLogPrefix) + "say hi"));
}

TEST(CodeCheckerTest, TextValidatorEarlierInTheListIsAskedToo) {
    CodeChecker checker;
    // The count validator comes last and accepts step 2. A search that began at the end and
    // stopped at the first match would also let the last one win, but it would not ask the text
    // validator and so would log just the program. The expected 2 entries therefore require the
    // search to reach the earlier validator as well.
    checker.SetValidators({std::make_shared<TextLineValidator>(), std::make_shared<CountLineValidator>()});
    checker.SetCode("step 2");
    engine::LogCapture log;
    ASSERT_TRUE(checker.Check(true).ok);
    // The exact count also means that neither the checker nor the count validator logs more at
    // Info level; a log line added there breaks this test.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 2u);  // the program, then the text validator asked
}

TEST(CodeCheckerTest, FailedCheckKeepsThePreviousOutput) {
    CodeChecker checker = PuzzleChecker();
    checker.SetCode("compute 1+1");
    ASSERT_TRUE(checker.CheckDefault().ok);
    checker.SetCode("dance");
    EXPECT_FALSE(checker.Check(true).ok);
    // The failed result itself carries an empty output; it is the checker's stored output that
    // survives. A caller of output() must therefore look at ok first, or it may take the text of
    // an earlier program for the current one.
    EXPECT_EQ(checker.output(), "compute 2");
}

}  // namespace
}  // namespace brenloch
