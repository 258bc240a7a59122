#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace brenloch::test {

// A built server program run as a child process (the program's path first in `arguments`) that picks a
// port of 127.0.0.1 and announces it as "http://127.0.0.1:<port>" on its output, which goes to
// `outputFile`. Stopped with SIGTERM (killed if it does not end) on destruction.
class ServerProcess {
public:
    // Throws std::runtime_error when the server does not start or announce its address in time.
    ServerProcess(std::vector<std::string> arguments, std::filesystem::path outputFile);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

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
