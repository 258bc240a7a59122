/*
 * Runs a GoogleTest program as a child process and judges whether the run itself worked, apart
 * from whether its tests passed. The old report is removed, the program is started with a JSON
 * report path, and its output is passed on line by line to a watcher that knows the running test.
 * The wait status and the new report then decide between 0 and 1.
 */
#include "tests/tools/gtest_report/ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "tests/tools/gtest_report/TestReport.h"

namespace gtest_report {
namespace {

// GoogleTest's exit status when some test failed.
constexpr int kTestsFailedStatus = 1;

// Returns 1 so that a caller can report and return the failing verdict in one statement.
int Fail(const std::string& why) {
    std::cerr << "\nThe test run failed: " << why << '\n';
    return 1;
}

}  // namespace

ProgramRun::ProgramRun(std::filesystem::path report, std::vector<std::string> command)
    : report_(std::move(report)), command_(std::move(command)) {}

int ProgramRun::Execute() {
    std::error_code error;
    // A report left from an earlier run could pass for this run's if the program died before
    // writing its own. A missing file is no error here.
    std::filesystem::remove(report_, error);
    if (error) {
        return Fail("cannot remove the old report " + report_.string() + ": " + error.message());
    }
    std::filesystem::create_directories(report_.parent_path(), error);
    const int waitStatus = Launch();
    // Launch has already printed the reason when it returns a negative value.
    return waitStatus < 0 ? 1 : Verdict(waitStatus);
}

int ProgramRun::Launch() {
    std::vector<std::string> arguments = command_;
    arguments.push_back("--gtest_output=json:" + report_.string());
    // The pointers refer to the strings in `arguments`, which must stay unchanged until execv.
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) {
        Fail(std::string("cannot make a pipe: ") + std::strerror(errno));
        return -1;
    }
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        Fail(std::string("cannot start a process: ") + std::strerror(errno));
        return -1;
    }
    if (child == 0) {
        close(output[0]);
        // Both streams go into one pipe, which keeps their output in the order it was written.
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[1]);
        execv(argv[0], argv.data());
        std::cerr << "cannot run " << argv[0] << ": " << std::strerror(errno) << '\n';
        // Reached only when execv fails. _exit skips the cleanup and buffer flushing that belong
        // to the parent, and 127 is the shell's status for a command that cannot be run.
        _exit(127);
    }
    // While the parent holds the write end, the read loop would never see the end of the output.
    close(output[1]);
    // The pipe is emptied before waiting: a child blocked on a full pipe would never exit.
    PassOutputOn(output[0]);
    close(output[0]);
    int waitStatus = 0;
    while (waitpid(child, &waitStatus, 0) < 0) {
        if (errno != EINTR) {
            Fail(std::string("cannot wait for the program: ") + std::strerror(errno));
            return -1;
        }
    }
    return waitStatus;
}

// Copies the program's output (standard output and error together) to ours as it comes, watching which
// test runs.
void ProgramRun::PassOutputOn(int output) {
    // Holds the line not yet finished, as a read may end anywhere: after "ab\ncd" the watcher gets
    // "ab", and "cd" waits for its line feed. A last line without one is copied out but not
    // observed.
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        std::cout.write(buffer, count);
        pending.append(buffer, static_cast<std::size_t>(count));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            running_.Observe(std::string_view(pending).substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    std::cout.flush();
}

int ProgramRun::Verdict(int waitStatus) {
    const int verdict = VerdictOfProgram(waitStatus);
    // A crash or early exit leaves the name of the test it interrupted, which is worth more than
    // the status alone.
    if (verdict != 0 && !running_.name().empty()) {
        std::cerr << "The test that was running: " << running_.name()
                  << "\nRun it alone with: " << command_.front() << " --gtest_filter=" << running_.name()
                  << '\n';
    }
    return verdict;
}

int ProgramRun::VerdictOfProgram(int waitStatus) const {
    // Checked first, because the exit status has a meaning only for a program that ended by
    // itself.
    if (WIFSIGNALED(waitStatus)) {
        return Fail(std::string("the program was stopped by signal ") + std::to_string(WTERMSIG(waitStatus)) +
                    " (" + strsignal(WTERMSIG(waitStatus)) + ")");
    }
    const int status = WEXITSTATUS(waitStatus);
    const TestReport report = TestReport::Load({report_});
    if (!report.problems().empty()) {
        return Fail("the program exited with status " + std::to_string(status) +
                    " before writing its report (" + report.problems().front() + ")");
    }
    // Failed tests are a valid outcome of the run and give 0 here, as the report holds them.
    // Status 1 without a failed test, or another non-zero status, means something outside the
    // tests went wrong.
    if (status == 0 || (status == kTestsFailedStatus && report.AnyTestFailed())) {
        return 0;
    }
    return Fail("the program exited with status " + std::to_string(status) +
                " although no test failed; the reason, such as a sanitizer's report, is in the output above");
}

}  // namespace gtest_report
