/*
 * Runs the block validator on one program file from the working directory and reports on the
 * output stream. Run prints the directory and heading, validates the file if it is there, then
 * waits for a line of input before it returns.
 */
#include "src/coding/checker/ValidatorConsole.h"

#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "src/coding/checker/BlockValidator.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace lang = language;

ValidatorConsole::ValidatorConsole(std::istream& input, std::ostream& output)
    : input_(input), output_(output) {}

bool ValidatorConsole::Run() {
    BlockValidator validator;
    // Passing an error code keeps these filesystem calls from throwing on system errors: a failed
    // lookup gives an empty directory, and a failed existence check counts as a missing file.
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    output_ << lang::ConsoleDirectoryPrefix << directory << '\n' << '\n' << lang::ConsoleHeading << '\n';
    std::filesystem::path program(lang::ConsoleProgramFile);
    bool passed = false;
    if (std::filesystem::exists(program, error)) {
        ValidationResult result = validator.ValidateFile(program, true);
        PrintResult(result);
        passed = result.ok;
    } else {
        output_ << lang::ConsoleMissingPrefix << lang::ConsoleProgramFile << lang::ConsoleMissingSuffix
                << '\n'
                << lang::ConsoleLookedInPrefix << directory << '\n';
    }
    // Flushed before the blocking read, so the result is visible while the console waits.
    output_.flush();
    std::string answer;
    // The answer's text is ignored; end of input ends the wait too.
    std::getline(input_, answer);
    return passed;
}

void ValidatorConsole::PrintResult(const ValidationResult& result) {
    if (result.ok) {
        output_ << lang::ConsoleSuccessLine << '\n' << result.output << '\n';
        return;
    }
    output_ << TextRules::FormatWith(lang::ConsoleLineFormat, std::to_string(result.line)) << '\n'
            << lang::ConsoleLineTextPrefix << result.lineText << '\n'
            << lang::ConsoleMessagePrefix << result.message << '\n';
}

}  // namespace brenloch
