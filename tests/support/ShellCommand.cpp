/*
 * Runs a command through popen and collects its output up to the end of file. A null pipe_ stands
 * for a failed start as well as a finished command; Finish then returns no output and status -1.
 */
#include "tests/support/ShellCommand.h"

#include <sys/wait.h>

#include <array>

namespace brenloch::test {

ShellCommand::ShellCommand(const std::string& command) : pipe_(popen(command.c_str(), "r")) {}

ShellCommand::~ShellCommand() {
    if (pipe_ != nullptr)
        Finish();
}

CommandResult ShellCommand::Finish() {
    CommandResult result;
    if (pipe_ == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    // Read to the end before pclose, which would otherwise close the pipe on a command still
    // writing.
    for (std::size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe_)) > 0;)
        result.output.append(buffer.data(), read);
    const int status = pclose(pipe_);
    pipe_ = nullptr;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

CommandResult ShellCommand::Run(const std::string& command) {
    return ShellCommand(command).Finish();
}

}  // namespace brenloch::test
