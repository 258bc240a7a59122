/*
 * Runs an Xvfb process for as long as the object lives and asks it about its windows. The
 * constructor starts the server with the write end of a pipe, reads the display number it reports
 * there, and turns it into the DISPLAY value that later xdotool calls use. The destructor ends the
 * process and reaps it.
 */
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "tests/support/ShellCommand.h"

namespace brenloch::test {

namespace {

// The wait for each byte, not for the whole number.
constexpr int kStartPatienceMs = 10'000;

// What Xvfb writes into the pipe once it listens: its display number and a line feed.
std::string ReadDisplayNumber(int fd) {
    // Returns an empty string when nothing arrives in time or the pipe closes first, which the
    // constructor takes as a failed start.
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, kStartPatienceMs) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("VirtualDisplay: no pipe");
    // The child inherits this descriptor under the same number, so the number can be passed as an
    // argument.
    const std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> arguments{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy must go before reading: while it is open, a server that dies early would
    // not end the pipe, and the read would wait out the full time.
    close(pipeFds[1]);
    const std::string number = error == 0 ? ReadDisplayNumber(pipeFds[0]) : "";
    close(pipeFds[0]);
    if (number.empty()) {
        if (error == 0) {
            // A server that started but reported nothing is killed and reaped here, because the
            // destructor does not run when a constructor throws.
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        throw std::runtime_error("VirtualDisplay: Xvfb did not start");
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::optional<VirtualDisplay::WindowSize> VirtualDisplay::WindowSizeOf(const std::string& title) const {
    const CommandResult found = ShellCommand::Run("DISPLAY=" + name_ + " xdotool search --name '^" + title +
                                                  "$' getwindowgeometry --shell 2>/dev/null");
    std::istringstream lines(found.output);
    std::optional<WindowSize> size;
    for (std::string line; std::getline(lines, line);) {
        // Each WIDTH line starts a new size, so with several matching windows the last one counts;
        // a HEIGHT line before any WIDTH is skipped.
        if (line.rfind("WIDTH=", 0) == 0)
            size.emplace().width = std::stoi(line.substr(6));
        else if (line.rfind("HEIGHT=", 0) == 0 && size)
            size->height = std::stoi(line.substr(7));
    }
    return size;
}

}  // namespace brenloch::test
