/*
 * Runs the console on a real program file and compares its whole output, from the heading down,
 * with text built from the language constants. The fixture moves the process into a temporary
 * folder, because the console looks for its program file in the working directory. A test writes
 * that file, or leaves it out, then calls Run once and checks the returned string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/coding/checker/ValidatorConsole.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {
namespace {

namespace lang = language;

// Runs the console inside a fresh working directory.
class ValidatorConsoleTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() / "brenloch_console_test";
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The working directory goes back first, since some systems refuse to remove a folder that
        // a process stands in.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    std::string Run() {
        std::istringstream input;  // at its end at once, so the final wait returns
        std::ostringstream output;
        ValidatorConsole(input, output).Run();
        return output.str();
    }

    // Asks for the current path again instead of using folder_, because the system may report the
    // folder in a resolved form, for example behind a symbolic link.
    std::string Heading() const {
        return std::string(lang::ConsoleDirectoryPrefix) + std::filesystem::current_path().string() + "\n\n" +
               std::string(lang::ConsoleHeading) + "\n";
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(ValidatorConsoleTest, PrintsTheRewrittenProgram) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before Run
    // reads it.
    std::ofstream(lang::ConsoleProgramFile.data()) << "repeat 2 times:\n    compute 2*3\n";
    EXPECT_EQ(Run(),
              Heading() + std::string(lang::ConsoleSuccessLine) + "\nrepeat 2 times:\n    compute 6\n");
}

TEST_F(ValidatorConsoleTest, PrintsTheFirstError) {
    // The first line is valid, so the error must carry line number 2, the text of that line and
    // the suggestion "say" for "sai".
    std::ofstream(lang::ConsoleProgramFile.data()) << "say hi\nsai hi\n";
    EXPECT_EQ(Run(), Heading() + "Error on line 2\n" + std::string(lang::ConsoleLineTextPrefix) + "sai hi\n" +
                         std::string(lang::ConsoleMessagePrefix) + std::string(lang::SuggestPrefix) + "say" +
                         std::string(lang::SuggestSuffix) + "\n");
}

TEST_F(ValidatorConsoleTest, NamesTheMissingFileAndTheFolder) {
    EXPECT_EQ(Run(), Heading() + std::string(lang::ConsoleMissingPrefix) +
                         std::string(lang::ConsoleProgramFile) + std::string(lang::ConsoleMissingSuffix) +
                         "\n" + std::string(lang::ConsoleLookedInPrefix) +
                         std::filesystem::current_path().string() + "\n");
}

}  // namespace
}  // namespace brenloch
