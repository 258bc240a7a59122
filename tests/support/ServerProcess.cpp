/*
 * Starts a program with its output sent to a file and polls that file until the address, and with
 * it the port, can be read. The constructor returns only once the port is known; otherwise it
 * throws and leaves no child behind. pid_ tells whether a child is still to be waited for, and
 * goes back to -1 once it has been.
 */
#include "tests/support/ServerProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace brenloch::test {
namespace {

constexpr std::string_view kAddressPrefix = "http://127.0.0.1:";

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, outputFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening above: it copies whatever descriptor 1 is at that moment, so errors
    // land in the same file.
    posix_spawn_file_actions_adddup2(&redirect, STDOUT_FILENO, STDERR_FILENO);
    // The pointers lead into `arguments`, which must stay unchanged until the spawn; the list ends
    // with a null.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&pid_, argv[0], &redirect, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirect);
    if (error != 0)
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
    port_ = AwaitPort(std::chrono::seconds(10));
    if (port_ < 0) {
        // The destructor does not run when the constructor throws, so the child is stopped here.
        Stop();
        throw std::runtime_error(arguments[0] + " did not announce its address: " + output());
    }
}

ServerProcess::~ServerProcess() {
    Stop();
}

std::string ServerProcess::output() const {
    std::ifstream in(outputFile_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int ServerProcess::AwaitPort(std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string text = output();
        const std::size_t found = text.find(kAddressPrefix);
        // The newline proves that the number is complete; without it, 8080 could be read as 80
        // from a half-written line.
        if (found != std::string::npos && text.find('\n', found) != std::string::npos)
            return std::stoi(text.substr(found + kAddressPrefix.size()));
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;  // it ended on its own
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

void ServerProcess::Stop() {
    // kill takes 0 or -1 for a whole group of processes, so neither may reach it.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // SIGKILL cannot be caught or ignored, so the wait without a time limit can follow.
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

}  // namespace brenloch::test
