/*
 * Pins down how BlockValidator checks and rewrites programs: indentation, statement words, object
 * calls, expressions and file input. The table feeds lines straight to Validate and compares the
 * whole result, while later tests go through ValidateText or ValidateFile, which number empty
 * lines differently. The table's messages are assembled from the language constants, so its rows
 * carry no wording of their own. The last tests change a validator's objects, members or handlers
 * before checking.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "src/coding/checker/BlockValidator.h"
#include "src/coding/checker/handlers/TextStatementHandler.h"
#include "src/coding/checker/rules/StatementForms.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"
#include "tests/src/coding/checker/ProgramCase.h"

namespace brenloch {
namespace {

namespace lang = language;

// The word is passed in the form the message shows, not as typed: for Xyzzy(1) the rows expect
// xyzzy, in lower case and cut at the bracket.
std::string UnknownStatement(std::string_view word) {
    return TextRules::Concat({lang::UnknownStatementPrefix, word, lang::UnknownStatementSuffix});
}

// The keyword is the suggested one, not the misspelt one: sai yields say, and Repaet yields
// repeat.
std::string Suggest(std::string_view keyword) {
    return TextRules::Concat({lang::SuggestPrefix, keyword, lang::SuggestSuffix});
}

std::string NotMember(std::string_view object, std::string_view member) {
    return TextRules::Concat({object, lang::NotMemberInfix, member});
}

// Takes the argument without its keyword: compute 2+ is reported with 2+.
std::string NotExpression(std::string_view argument) {
    return TextRules::Concat({lang::NotExpressionPrefix, argument, lang::NotExpressionSuffix});
}

ProgramCase Same(std::string program) {
    // Copied before the move below, since program may be empty afterwards.
    std::string output = program;
    return Passes(std::move(program), std::move(output));
}

class BlockValidatorTable : public testing::TestWithParam<ProgramCase> {};

TEST_P(BlockValidatorTable, ValidatesIndentationAndStatements) {
    const ProgramCase& c = GetParam();
    std::vector<std::string> lines;
    // The pieces are views, so each is copied into a string that the vector owns. Blank pieces
    // stay in as lines, and the row that has them expects them back unchanged.
    for (std::string_view line : TextRules::Split(c.program, '\n')) {
        lines.emplace_back(line);
    }
    // The evaluate flag decides whether arithmetic may be computed: with true, compute 2*3 becomes
    // compute 6; with false, the same line is refused.
    ValidationResult result = BlockValidator().Validate(lines, c.evaluate);
    ExpectResult(result, c);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, BlockValidatorTable,
    testing::Values(
        // Blocks and indentation
        Same("repeat 3 times:\n    step 1\nsay done"),
        Same("repeat 2 times:\n    repeat 3 times:\n        step 1\n    say x\nsay done"),
        Same("repeat 2 times:\n\tstep 1"), Same("say a\n\n   \nsay b"),
        Fails("repeat 3 times:\nstep 1", lang::IndentMessage, 2, "step 1"),
        Fails("repeat 3 times:\n  step 1", lang::IndentMessage, 2, "  step 1"),
        Fails("repeat 3 times:\n    step 1\nrepeat 2 times:", lang::IndentMessage, 3, "repeat 2 times:"),
        Fails("repeat 3 times:\n    step 1\nsay done\nrepeat 2 times:\n    step 1", lang::IndentMessage, 5,
              "    step 1"),
        Fails("repeat 3 times:\n    step 1\n        step 2", lang::IndentMessage, 3, "        step 2"),
        // Unknown words and suggestions
        Fails("sai hello", Suggest("say"), 1, "sai hello"), Fails("sat 3", Suggest("set"), 1, "sat 3"),
        Fails("Repaet 3 times:", Suggest("repeat"), 1, "Repaet 3 times:"),
        Fails("Xyzzy(1)", UnknownStatement("xyzzy"), 1, "Xyzzy(1)"),
        // Object calls
        Same("robot.jump()"), Same("Robot.set 3"), Same("frog.set true"),
        Passes("  robot . compute 2*3", "  robot.compute 6"),
        Fails("robot.fly", NotMember("robot", "fly"), 1, "robot.fly"),
        Fails("LAMP.Jump()", NotMember("lamp", "jump"), 1, "LAMP.Jump()"),
        Fails("cat.set 3", UnknownStatement("cat"), 1, "cat.set 3"),
        Fails("robot.SET 3", Suggest("set"), 1, "robot.SET 3"),
        // Expressions
        Passes("\tcompute 2*3", "\tcompute 6"), Passes("set 0.1+0.2", "set 0.3"), Same("compute 4"),
        Passes("compute 10000000000*10000000000", "compute 100000000000000000000"),
        Fails("compute 2*3", lang::ArithmeticNotAllowedMessage, 1, "compute 2*3", false),
        Fails("compute 1/0", lang::DivisionMessage, 1, "compute 1/0"),
        Fails("compute 1/(2-2)", lang::DivisionMessage, 1, "compute 1/(2-2)"),
        Fails("compute -(2+3)", lang::DivisionMessage, 1, "compute -(2+3)"),
        Fails("compute", lang::ExprHandlerMissingMessage, 1, "compute"),
        Fails("compute x", lang::ExprHandlerNameMessage, 1, "compute x"),
        Fails("compute 2+", NotExpression("2+"), 1, "compute 2+"),
        Fails("compute 1 2 3", NotExpression("1 2 3"), 1, "compute 1 2 3"),
        Fails("compute 1.2.3", lang::DivisionMessage, 1, "compute 1.2.3"),
        Fails("compute --5", lang::DivisionMessage, 1, "compute --5"),
        Fails("compute (1+2", lang::DivisionMessage, 1, "compute (1+2"), Passes("compute - 3", "compute -3"),
        Passes("compute .5*2", "compute 1"),
        Fails("computer 5", UnknownStatement("computer"), 1, "computer 5"),
        // Values
        Same("set TRUE"), Same("set 5"), Fails("set", lang::ValueHandlerMissingMessage, 1, "set"),
        Fails("set x", lang::ValueHandlerNameMessage, 1, "set x"),
        Fails("set 2**3", NotExpression("2**3"), 1, "set 2**3"),
        Fails("setup 1", UnknownStatement("setup"), 1, "setup 1"),
        // Constant words, text and calls
        Fails("true", lang::ConstantLineMessage, 1, "true"),
        Fails("Falsehood", lang::ConstantLineMessage, 1, "Falsehood"), Same("say hi there"),
        Fails("say", lang::TextHandlerMissingMessage, 1, "say"),
        Fails("sayhi", UnknownStatement("sayhi"), 1, "sayhi"), Same("jump()"), Same("jump ( )"),
        Fails("jump(3)", lang::CallHandlerArgumentsMessage, 1, "jump(3)"),
        Fails("jump)(", lang::CallHandlerArgumentsMessage, 1, "jump)("),
        Fails("jump(", lang::CallHandlerNoCloseMessage, 1, "jump("),
        Fails("jump)", lang::CallHandlerNoOpenMessage, 1, "jump)"),
        Fails("jump();", lang::CallHandlerForbiddenMessage, 1, "jump();"),
        // Headers
        Fails("repeat 3:", lang::HeaderMismatchMessage, 1, "repeat 3:"),
        Fails("repeat 0 times:", lang::HeaderBadCountMessage, 1, "repeat 0 times:"),
        Fails("repeat -2 times:", lang::HeaderBadCountMessage, 1, "repeat -2 times:"),
        Fails("repeat 99999999999 times:", lang::HeaderCountMessage, 1, "repeat 99999999999 times:"),
        Fails("else:", lang::HeaderContinuationMessage, 1, "else:"),
        Fails("while x:", lang::HeaderContinuationMessage, 1, "while x:"),
        // Counts
        Same("step 007"), Fails("walk 3", lang::CountHandlerVariantMessage, 1, "walk 3"),
        Fails("steps 3",
              TextRules::Concat({lang::CountHandlerMisusePrefix, "steps", lang::CountHandlerMisuseSuffix}), 1,
              "steps 3"),
        Fails("step", lang::CountHandlerMissingMessage, 1, "step"),
        Fails("step 3.5", lang::CountHandlerNotIntegerMessage, 1, "step 3.5")));

TEST(BlockValidatorTest, ValidateTextDropsEmptyLinesFromTheCount) {
    ValidationResult result = BlockValidator().ValidateText("say a\r\n\r\n\nstep x", true);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.message, lang::CountHandlerNotIntegerMessage);
}

class BlockValidatorFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Named after the fixture's own address, so fixtures alive at once in one process get
        // different folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("brenloch_block_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::string& content) {
        std::filesystem::path path = folder_ / "program.txt";
        // Binary mode writes carriage returns and line feeds as given. The temporary stream closes
        // at the end of this statement, so the content is written before the path is returned.
        // Each call overwrites the same program.txt, so a test can hold one such program at a
        // time.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(BlockValidatorFileTest, KeepsEmptyLinesInTheCount) {
    ValidationResult result = BlockValidator().ValidateFile(Write("\xEF\xBB\xBFsay a\r\n\r\nstep x\n"), true);
    EXPECT_EQ(result.line, 3);
    EXPECT_EQ(result.lineText, "step x");
}

TEST_F(BlockValidatorFileTest, RewritesAFileProgram) {
    ValidationResult result =
        BlockValidator().ValidateFile(Write("repeat 2 times:\n    compute 3*4\n"), true);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.output, "repeat 2 times:\n    compute 12");
}

TEST_F(BlockValidatorFileTest, AMissingFileFailsWithLineZero) {
    ValidationResult result = BlockValidator().ValidateFile(folder_ / "absent.txt", true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, lang::MissingFileMessage);
    EXPECT_EQ(result.line, 0);
    EXPECT_EQ(result.lineText, "");
}

TEST_F(BlockValidatorFileTest, FilesThatAreNotSmallRegularFilesAreRefusedWithoutBlocking) {
    const auto fifo = folder_ / "fifo.txt";
    // Opening a FIFO to read normally waits until someone opens it to write. Nobody does here, so
    // a validator that simply opened it would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto sparse = folder_ / "sparse.txt";
    std::ofstream(sparse).close();
    // Grows the file to 10 MiB without writing content; this has to stay above ProgramFileLimit
    // for the expected message.
    std::filesystem::resize_file(sparse, std::uintmax_t{10} << 20);
    // One byte past the limit, the smallest size to be refused; the next test covers the limit
    // itself.
    const std::string overLimit(BlockValidator::ProgramFileLimit + 1, '\n');
    const struct {
        std::filesystem::path file;
        std::string_view message;
    } cases[] = {
        {fifo, lang::UnreadableFileMessage},
        {folder_, lang::UnreadableFileMessage},
        {sparse, lang::ProgramTooLargeMessage},
        {Write(overLimit), lang::ProgramTooLargeMessage},
    };
    for (const auto& c : cases) {
        const ValidationResult result = BlockValidator().ValidateFile(c.file, true);
        EXPECT_FALSE(result.ok) << c.file;
        EXPECT_EQ(result.message, c.message) << c.file;
        EXPECT_EQ(result.line, 0) << c.file;
    }
}

TEST_F(BlockValidatorFileTest, ProgramsUpToTheLimitAreChecked) {
    const std::string tail = "say done\n";
    // Fills the file to the limit exactly: tail has 9 bytes, so the blank lines take the limit
    // minus 9.
    const std::string blankLines(BlockValidator::ProgramFileLimit - tail.size(), '\n');
    const ValidationResult blank = BlockValidator().ValidateFile(Write(blankLines + tail), true);
    EXPECT_TRUE(blank.ok) << blank.message;
    EXPECT_TRUE(blank.output.ends_with("\nsay done"));

    const std::string word(BlockValidator::ProgramFileLimit, 'x');
    const ValidationResult unknown = BlockValidator().ValidateFile(Write(word), true);
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.line, 1);
}

TEST(BlockValidatorTest, ObjectsAndMembersCanBeReconfigured) {
    BlockValidator validator;
    // Names are matched without regard to case: Robot, ROBOT and robot are one object, and Say
    // permits say. The new lists replace the defaults, so robot loses set, and frog, a known
    // object before, becomes an unknown word.
    validator.SetKnownObjects({"Robot", "Door"});
    validator.SetMembers("ROBOT", {"Say"});
    validator.SetMembers("door", {"set"});  // no member entry for the door: ignored
    EXPECT_TRUE(validator.ValidateText("robot.say hi", true).ok);
    EXPECT_EQ(validator.ValidateText("robot.set 3", true).message, NotMember("robot", "set"));
    EXPECT_EQ(validator.ValidateText("door.set 3", true).message, NotMember("door", "set"));
    EXPECT_EQ(validator.ValidateText("frog.set 3", true).message, UnknownStatement("frog"));
}

// A statement the default language does not have: `wait` with an argument.
bool BeginsWait(std::string_view s) {
    return s.starts_with("wait");
}

FormVerdict WaitForm(std::string_view t) {
    // A default verdict means the form is right; a missing argument is the one issue reported, and
    // the handler below pairs this check with its own message.
    return StatementForms::Argument(t) ? FormVerdict{} : FormVerdict{FormIssue::MissingArgument, ""};
}

class WaitHandler : public StatementHandler {
public:
    WaitHandler()
        : StatementHandler("wait", &BeginsWait, {&WaitForm, IssueMessage("wait needs a time."), {}}) {}
};

TEST(BlockValidatorTest, AnAddedHandlerChecksTheStatementsItCanHandle) {
    BlockValidator validator;
    // Checked first without the handler, so the later success has to come from AddHandler.
    EXPECT_EQ(validator.ValidateText("wait 3", true).message, UnknownStatement("wait"));
    validator.AddHandler(std::make_shared<WaitHandler>());
    EXPECT_TRUE(validator.ValidateText("repeat 2 times:\n    wait 3\n    step 1", true).ok);
    ValidationResult refused = validator.ValidateText("say hi\nwait", true);
    EXPECT_EQ(refused.message, "wait needs a time.");
    EXPECT_EQ(refused.line, 2);
}

TEST(BlockValidatorTest, AddedHandlersJoinTheSuggestions) {
    BlockValidator validator;
    validator.AddHandler(std::make_shared<TextStatementHandler>());
    // The null comes after the text handler, so an entry made for it would displace the text word
    // as the last keyword.
    validator.AddHandler(nullptr);
    EXPECT_EQ(validator.handlers().size(), 8u);
    EXPECT_EQ(validator.keywords().back(), lang::TextKeyword);
}

}  // namespace
}  // namespace brenloch
