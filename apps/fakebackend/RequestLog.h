#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "apps/fakebackend/FakeBackendServer.h"

// The fake backend's record of what it received: one JSON object a line, written and flushed as each
// request is answered, so a check can read it while the backend runs. Thread-safe.
class RequestLog {
public:
    // Truncates the file; throws std::runtime_error when it cannot be written.
    explicit RequestLog(const std::filesystem::path& file);

    void Write(const brenloch::test::FakeBackendServer::Outcome& outcome);

    // The line written for an outcome.
    static std::string LineOf(const brenloch::test::FakeBackendServer::Outcome& outcome);

private:
    std::mutex mutex_;
    std::ofstream out_;
};
