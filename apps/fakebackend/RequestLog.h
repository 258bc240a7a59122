#pragma once

#include <filesystem>
#include <mutex>

#include "apps/fakebackend/FakeBackendServer.h"
#include "platform/core/assets/OutputFile.h"

// The fake backend's record of what it received: one JSON object a line, written and flushed as each
// request is answered, so a check can read it while the backend runs. Thread-safe.
class RequestLog {
public:
    // Truncates the file; throws engine::OutputFile::Error when it cannot be written or is no regular
    // file. A line that cannot be written later is reported on the standard error.
    explicit RequestLog(const std::filesystem::path& file);

    void Write(const brenloch::test::FakeBackendServer::Outcome& outcome);

    // The line written for an outcome.
    static std::string LineOf(const brenloch::test::FakeBackendServer::Outcome& outcome);

private:
    std::mutex mutex_;
    engine::OutputFile out_;
};
