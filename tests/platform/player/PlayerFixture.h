/*
 * Runs the player executable as a child process for a test and hands back its exit code and
 * printed text. The constructor lays out a small content folder in a temporary folder, which tests
 * then change before they start the player. Run and RunBeside go through a shell and block until
 * the end; Start spawns the player directly, and WaitForErrorOutput and WaitForExit then follow
 * it. Run and Start share out.txt and err.txt, so a second player alongside one from Start has to
 * go through RunBeside.
 */
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace brenloch::test::player_test {

// The exit code is -1 when the process did not exit by itself, for example when a signal ended it.
struct PlayerRun {
    int exitCode;
    std::string output;
    std::string errors;
};

// A file that does not exist gives an empty string, not an error, so pollers may call this at any
// time.
inline std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built player (beside this test program) with its data and content in a folder of the test.
class PlayerFixture : public testing::Test {
protected:
    // This runs before the constructors of derived fixtures, so they can replace these files by
    // writing to the same paths.
    PlayerFixture() {
        WriteFile("content/settings.json", R"({"first_scene": "Start"})");
        WriteFile("content/catalog.json",
                  R"({"scenes": [{"name": "Start", "path": "scenes/Start.scene.json"}]})");
        WriteFile("content/scenes/Start.scene.json", R"({"objects": [{"id": 1, "name": "Root"}]})");
    }

    // Replaces a file that is already there. The temporary stream closes at the end of its
    // statement, so the text is written out before a player starts.
    void WriteFile(const std::string& relativePath, const std::string& text) {
        const auto file = folder_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    static std::filesystem::path PlayerPath() {
        // The link names the running test program, so the result does not depend on the working
        // directory.
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "player";
    }
    std::filesystem::path OutputFile() const { return folder_.path() / "out.txt"; }
    std::filesystem::path ErrorFile() const { return folder_.path() / "err.txt"; }

    PlayerRun Run(const std::string& arguments) { return RunLoggingTo(arguments, OutputFile(), ErrorFile()); }

    // Runs the player to its end with its output in files of its own, so that it can run beside one that
    // Start began.
    PlayerRun RunBeside(const std::string& arguments, const std::string& name) {
        return RunLoggingTo(arguments, folder_.path() / (name + "-out.txt"),
                            folder_.path() / (name + "-err.txt"));
    }

    PlayerRun RunLoggingTo(const std::string& arguments, const std::filesystem::path& output,
                           const std::filesystem::path& errors) {
        // The cd makes relative arguments such as "--content content" mean the test's folder. The
        // arguments stay outside the quotes so that the shell splits them into words.
        const std::string command = "cd '" + folder_.path().string() + "' && '" + PlayerPath().string() +
                                    "' " + arguments + " >'" + output.string() + "' 2>'" + errors.string() +
                                    "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(output), Slurp(errors)};
    }

    // Starts the player on the test's content and data folders without waiting for it.
    pid_t Start(const std::vector<std::string>& extraArguments = {}) {
        posix_spawn_file_actions_t redirect;
        posix_spawn_file_actions_init(&redirect);
        // Truncating drops the text of an earlier run, which WaitForErrorOutput could otherwise
        // take for this one's.
        posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, OutputFile().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&redirect, STDERR_FILENO, ErrorFile().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Full paths are needed here: unlike in Run, the child keeps the test program's working
        // directory.
        std::vector<std::string> arguments{PlayerPath().string(), "--content",
                                           (folder_.path() / "content").string(), "--data",
                                           DataFolder().string()};
        arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
        // These pointers lead into the strings of arguments, so that vector must not change or go
        // away before the spawn.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        // Passing environ lets variables that a test has set reach the player.
        const int error = posix_spawn(&pid, argv[0], &redirect, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&redirect);
        EXPECT_EQ(error, 0) << "cannot start " << argv[0];
        // Callers must check for a positive pid before using it: to kill and waitpid, -1 means
        // many processes, not one.
        return error == 0 ? pid : -1;
    }

    bool WaitForErrorOutput(const std::string& text, std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (Slurp(ErrorFile()).find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // The wait status of the player, or none when it is still running at the deadline (it is then killed).
    static std::optional<int> WaitForExit(pid_t pid, std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        // With WNOHANG the result is 0 for as long as the child runs.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                // Collects the killed child so that it does not stay behind as a zombie.
                waitpid(pid, &status, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status;
    }

    // Runs the player to its end; none when it still ran after `patience` (it is then killed).
    std::optional<PlayerRun> RunWithin(const std::vector<std::string>& extraArguments,
                                       std::chrono::seconds patience) {
        const pid_t player = Start(extraArguments);
        if (player <= 0)
            return std::nullopt;
        const std::optional<int> status = WaitForExit(player, patience);
        if (!status)
            return std::nullopt;
        return PlayerRun{WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, Slurp(OutputFile()),
                         Slurp(ErrorFile())};
    }

    std::filesystem::path DataFolder() const { return folder_.path() / "data"; }

    // Root of all that a test writes and reads here: content, data and the output files.
    brenloch::test::TempFolder folder_;
};

}  // namespace brenloch::test::player_test
