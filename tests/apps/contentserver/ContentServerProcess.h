#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace brenloch::test {

// The built content server, run as a child process on a free port of 127.0.0.1 serving `root`; its
// output goes to `outputFile`. Stopped with SIGTERM (killed if it does not end) on destruction.
class ContentServerProcess {
public:
    // Throws std::runtime_error when the server does not start or announce its address in time.
    ContentServerProcess(const std::filesystem::path& root, std::filesystem::path outputFile);
    ~ContentServerProcess();
    ContentServerProcess(const ContentServerProcess&) = delete;
    ContentServerProcess& operator=(const ContentServerProcess&) = delete;

    int port() const { return port_; }
    std::string output() const;

private:
    void Stop();
    int AwaitPort(std::chrono::seconds patience);

    std::filesystem::path outputFile_;
    pid_t pid_ = -1;
    int port_ = -1;
};

}  // namespace brenloch::test
