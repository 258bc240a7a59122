// Every example of docs/language.md's table of examples and messages, checked by the built codecheck
// program and by a puzzle scene's checker, each against its own column.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/checker/scene/CodeCheckerComponent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TempFolder.h"

namespace {

using brenloch::test::TempFolder;

// What a checker does with an example: accepts it and writes it back as `text`, or refuses it with
// the message `text`.
struct Verdict {
    bool ok = false;
    std::string text;
};

// One table row: a program and the verdict expected from each of the two checkers. LastLine is
// where both tests expect an error to be reported, so a refused example must have its wrong line
// last.
struct DocumentedExample {
    std::vector<std::string> lines;
    Verdict inPuzzle;
    Verdict inCodecheck;

    // Joins the lines without a final newline: "repeat 2 times:" and "    say hi" become one text
    // with a single newline between them.
    std::string Program() const {
        std::string program;
        for (const std::string& line : lines)
            program += (program.empty() ? "" : "\n") + line;
        return program;
    }
    int LastLine() const { return static_cast<int>(lines.size()); }
};

// Removes spaces only, not tabs. "  say hi " becomes "say hi", and a cell of nothing but spaces
// becomes empty.
std::string TrimCell(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(' ');
    const std::size_t last = cell.find_last_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(cell.substr(first, last - first + 1));
}

// At least two characters are required, so that a lone backtick is not taken for both ends of a
// pair. Spaces inside the backticks are kept.
std::string WithoutBackticks(const std::string& span) {
    return span.size() >= 2 && span.front() == '`' && span.back() == '`' ? span.substr(1, span.size() - 2)
                                                                         : span;
}

// Keeps empty pieces, so n separators give n + 1 pieces: "a<br><br>b" split on "<br>" gives "a",
// "" and "b". The separator must not be empty, or the search would never advance.
std::vector<std::string> SplitOn(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// "accepted", "accepted as `rewritten`" or a message.
Verdict ReadVerdict(const std::string& cell, const std::string& program) {
    // Plain acceptance expects the program back unchanged, while "accepted as `say hi`" expects
    // "say hi". Any other wording counts as a refusal message, so a misspelt "accepted" shows up
    // as a failing comparison.
    const std::string acceptedAs = "accepted as ";
    if (cell == "accepted")
        return {true, program};
    if (cell.starts_with(acceptedAs))
        return {true, WithoutBackticks(cell.substr(acceptedAs.size()))};
    return {false, cell};
}

// The rows of the table headed "| Example | In a puzzle | `codecheck` |".
std::vector<DocumentedExample> ReadDocumentedExamples() {
    // If the file or the table is missing, both loops end at once and the list stays empty; the
    // tests assert that it is not.
    std::ifstream document(brenloch::test::SourceDir() / "docs" / "language.md");
    std::vector<DocumentedExample> examples;
    std::string line;
    while (std::getline(document, line) && !line.starts_with("| Example | In a puzzle |")) {
    }
    std::getline(document, line);  // the separator row
    while (std::getline(document, line) && line.starts_with("|")) {
        // Cutting the first and last character drops the outer bars: "| a | b | c |" becomes " a |
        // b | c ", which splits into " a", "b" and "c ". TrimCell removes the spaces left over.
        std::vector<std::string> cells = SplitOn(line.substr(1, line.size() - 2), " | ");
        if (cells.size() != 3) {
            // A malformed row fails the test but does not stop the reading, so the remaining rows
            // are still checked.
            ADD_FAILURE() << "a row of the examples table without three cells: " << line;
            continue;
        }
        DocumentedExample example;
        // Trimming comes before the backticks are removed. In the other order the indentation
        // inside them would be lost, and "`    say hi`" would no longer belong to the block above
        // it.
        for (const std::string& span : SplitOn(TrimCell(cells[0]), "<br>"))
            example.lines.push_back(WithoutBackticks(TrimCell(span)));
        example.inPuzzle = ReadVerdict(TrimCell(cells[1]), example.Program());
        example.inCodecheck = ReadVerdict(TrimCell(cells[2]), example.Program());
        examples.push_back(std::move(example));
    }
    return examples;
}

using ProgramRun = brenloch::test::CommandResult;

// The built codecheck in a folder, with its input at its end so that it does not wait. The leak check at
// exit costs the checked build more than the check itself; the program tests run codecheck with it.
std::string CodecheckCommand(const std::filesystem::path& folder) {
    // The folder is made current because codecheck looks for program.txt there, and error output
    // is merged so that one string holds everything. Both paths stand in single quotes and so must
    // not contain one.
    return "cd '" + folder.string() + "' && LSAN_OPTIONS=detect_leaks=0 '" +
           brenloch::test::BuiltProgram("codecheck").string() + "' < /dev/null 2>&1";
}

ProgramRun RunCodecheck(const std::filesystem::path& folder) {
    return brenloch::test::ShellCommand::Run(CodecheckCommand(folder));
}

// A program written to program.txt in a folder of its own.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& program) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a run can read it.
        std::ofstream(folder_.path() / "program.txt") << program << '\n';
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
};

ProgramRun CheckWithCodecheck(const std::string& program) {
    // The temporary ProgramFolder lives until the whole expression is done, so its folder outlasts
    // the run.
    return RunCodecheck(ProgramFolder(program).path());
}

// Acceptance means exit status 0 and the program text as the last output; refusal means status 1,
// the line number and the problem as the last output.
void ExpectCodecheckVerdict(const ProgramRun& run, const Verdict& expected, int lastLine) {
    if (expected.ok) {
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_TRUE(run.output.ends_with("The program is correct.\n" + expected.text + "\n")) << run.output;
        return;
    }
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find("Error on line " + std::to_string(lastLine) + "\n"), std::string::npos)
        << run.output;
    EXPECT_TRUE(run.output.ends_with("Problem: " + expected.text + "\n")) << run.output;
}

TEST(LanguageDocumentTest, CodecheckSaysWhatTheDocumentSays) {
    const std::vector<DocumentedExample> examples = ReadDocumentedExamples();
    ASSERT_FALSE(examples.empty()) << "docs/language.md has no table of examples";
    // A run is mostly the program's start, so a few run side by side.
    constexpr std::size_t RunsAtOnce = 6;
    // With 14 examples the batches are 0 to 5, 6 to 11 and 12 to 13; std::min shortens the last
    // one.
    for (std::size_t first = 0; first < examples.size(); first += RunsAtOnce) {
        const std::size_t end = std::min(examples.size(), first + RunsAtOnce);
        // Declared before the runs, and so destroyed after them: a run never outlives the folder
        // it works in, even if the batch is left early.
        std::vector<std::unique_ptr<ProgramFolder>> folders;
        std::vector<std::unique_ptr<brenloch::test::ShellCommand>> runs;
        for (std::size_t i = first; i < end; ++i) {
            folders.push_back(std::make_unique<ProgramFolder>(examples[i].Program()));
            runs.push_back(
                std::make_unique<brenloch::test::ShellCommand>(CodecheckCommand(folders.back()->path())));
        }
        // Results are collected only after the whole batch has been created, since finishing each
        // run in the loop above would make them run one after another. The runs count from the
        // batch's start, so example 8 is run 2 of the second batch.
        for (std::size_t i = first; i < end; ++i) {
            SCOPED_TRACE(examples[i].Program());
            ExpectCodecheckVerdict(runs[i - first]->Finish(), examples[i].inCodecheck,
                                   examples[i].LastLine());
        }
    }
}

// Each name serves as the type written into an asset, as that asset's file name and as part of the
// path the scene refers to, so the three cannot drift apart.
constexpr std::array<const char*, 7> kAllStatementTypes = {
    "ArgLineValidator",   "CallLineValidator",  "ExprLineValidator", "CountLineValidator",
    "BlockLineValidator", "ValueLineValidator", "TextLineValidator"};

// A puzzle scene whose checker sets up all seven statements and the document's three objects; the
// validators are data assets, as a level's are.
class PuzzleCheckerTest : public testing::Test {
protected:
    // Types and content folder are set up before a test loads a scene, because the scene names the
    // CodeChecker type and refers to the validator files by path.
    PuzzleCheckerTest() {
        brenloch::RegisterCodingTypes();
        engine::ContentFolder::Use(content_.path());
        for (const char* type : kAllStatementTypes) {
            std::filesystem::create_directories(content_.path() / "validators");
            std::ofstream(content_.path() / "validators" / (std::string(type) + ".json"))
                << R"({"type": ")" << type << "\"}";
        }
    }

    // The path is relative to the content folder and must match the files written by the
    // constructor.
    static std::string Validator(const char* type) {
        return std::string(R"({"path": "validators/)") + type + R"(.json"})";
    }
    // A template because it is given both the fixed array of all types and the vectors passed to
    // Entry.
    template <typename Types>
    static std::string Validators(const Types& types) {
        std::string list;
        for (const char* type : types)
            list += (list.empty() ? "" : ", ") + Validator(type);
        return "[" + list + "]";
    }
    // For "lamp" with ValueLineValidator this gives {"name": "lamp", "validators": [{"path":
    // "validators/ValueLineValidator.json"}]}. The name is inserted without escaping, so it must
    // not contain quotes.
    static std::string Entry(const char* name, const std::vector<const char*>& types) {
        return std::string(R"({"name": ")") + name + R"(", "validators": )" + Validators(types) + "}";
    }
    static std::string AllStatements() { return Validators(kAllStatementTypes); }
    static std::string DocumentedObjects() {
        return "[" +
               Entry("robot",
                     {"ValueLineValidator", "ExprLineValidator", "TextLineValidator", "CallLineValidator"}) +
               ", " + Entry("frog", {"ExprLineValidator", "ValueLineValidator", "CallLineValidator"}) + ", " +
               Entry("lamp", {"ValueLineValidator"}) + "]";
    }

    // `name`: the checker's object, found again by it.
    brenloch::CodeCheckerComponent& LoadChecker(const std::string& name, const std::string& validators,
                                                const std::string& objects) {
        // Only the name is escaped here; validators and objects must already be JSON arrays, as
        // Validators and DocumentedObjects return them.
        engine::SceneFileReader::LoadText(R"({"objects": [{"id": 1, "name": )" + nlohmann::json(name).dump() +
                                              R"(, "components": [
            {"type": "CodeChecker", "fields": {"validators": )" +
                                              validators + R"(, "objects": )" + objects + "}}]}]}",
                                          "puzzle.scene.json");
        world.Step();
        return *engine::GameObject::Find(name)->GetComponent<brenloch::CodeCheckerComponent>();
    }

    brenloch::test::EngineWorld world;
    TempFolder content_;
};

TEST_F(PuzzleCheckerTest, APuzzleSaysWhatTheDocumentSays) {
    brenloch::CodeCheckerComponent& checker = LoadChecker("Puzzle", AllStatements(), DocumentedObjects());
    const std::vector<DocumentedExample> examples = ReadDocumentedExamples();
    ASSERT_FALSE(examples.empty()) << "docs/language.md has no table of examples";
    for (const DocumentedExample& example : examples) {
        SCOPED_TRACE(example.Program());
        // One checker serves all the examples, so a verdict must not depend on the program checked
        // before it.
        checker.code = example.Program();
        const brenloch::ValidationResult result = checker.Check(true);
        EXPECT_EQ(result.ok, example.inPuzzle.ok);
        EXPECT_EQ(result.ok ? result.output : result.message, example.inPuzzle.text);
        EXPECT_EQ(result.line, example.inPuzzle.ok ? 0 : example.LastLine());
    }
}

TEST_F(PuzzleCheckerTest, SetUpMessages) {
    // No code is set here: the missing commands are reported even for a checker that was given no
    // program.
    EXPECT_EQ(LoadChecker("Empty puzzle", "[]", "[]").Check(true).message,
              "This puzzle has no commands set up yet.");
    // A second checker in the same test gets its own name so that Find returns this one. Only the
    // robot is listed, which makes the lamp unknown although every statement is available.
    brenloch::CodeCheckerComponent& withoutLamp = LoadChecker(
        "Puzzle without a lamp", AllStatements(), "[" + Entry("robot", {"TextLineValidator"}) + "]");
    withoutLamp.code = "lamp.set 3";
    EXPECT_EQ(withoutLamp.Check(true).message, "lamp cannot take commands in this puzzle.");
}

TEST(CodecheckProgramTest, ShowsTheLineOrTheStatementThatIsWrong) {
    // The text directly after "Line: " is what matters. A wrong statement is shown alone, without
    // "robot." or its four-space indentation, whereas wrong indentation and an unknown command
    // show the line as written, including the two leading spaces.
    const struct {
        const char* program;
        const char* shown;
    } cases[] = {
        {"robot.walk 3", "Line: walk 3\n"},
        {"repeat 2 times:\n    say", "Line: say\n"},
        {"repeat 2 times:\n  say hi", "Line:   say hi\n"},
        {"robot.fly", "Line: robot.fly\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const ProgramRun run = CheckWithCodecheck(c.program);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
    }
}

TEST(CodecheckProgramTest, AProgramItCannotCheckIsAnError) {
    // The folder stays empty, so there is no program.txt to find.
    TempFolder missing;
    const ProgramRun absent = RunCodecheck(missing.path());
    EXPECT_EQ(absent.exitStatus, 1);
    EXPECT_NE(absent.output.find("The file program.txt was not found.\n"), std::string::npos)
        << absent.output;

    // The newlines alone are 1,048,576 bytes, exactly 1 MiB; "say hi" and the newline
    // ProgramFolder adds bring the file to 1,048,583, just over the limit.
    const ProgramRun large = CheckWithCodecheck(std::string(std::size_t{1} << 20, '\n') + "say hi");
    EXPECT_EQ(large.exitStatus, 1);
    EXPECT_TRUE(large.output.ends_with(
        "Problem: The program file is larger than 1 MiB: a puzzle program is far shorter.\n"))
        << large.output;
}

}  // namespace
