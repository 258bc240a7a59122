#pragma once

#include <cstdio>
#include <string>

namespace brenloch::test {

// What a finished command printed (standard output, and standard error where the command sends it
// there) and its exit status; -1 when it did not exit normally.
struct CommandResult {
    int exitStatus = -1;
    std::string output;
};

// A shell command started at construction that runs while the test goes on, until Finish collects
// what it printed; the destructor collects it when nobody did.
class ShellCommand {
public:
    explicit ShellCommand(const std::string& command);
    ShellCommand(const ShellCommand&) = delete;
    ShellCommand& operator=(const ShellCommand&) = delete;
    ~ShellCommand();

    CommandResult Finish();

    // Starts the command and waits for it.
    static CommandResult Run(const std::string& command);

private:
    FILE* pipe_;
};

}  // namespace brenloch::test
