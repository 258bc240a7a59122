#include "apps/fakebackend/RequestLog.h"

#include <cstdio>

#include "apps/fakebackend/FakeAccountService.h"
#include "apps/fakebackend/RequestJson.h"

namespace {

using brenloch::Json;
using brenloch::test::FakeAccountService;

// The body as JSON when it is JSON, else as text. Account bodies carry codes and passwords, and a
// refused body may be anything of any size: left out, its size alone logged.
Json LoggedBody(const brenloch::test::FakeBackendServer::Outcome& outcome) {
    if (FakeAccountService::Serves(outcome.path) || outcome.body.empty())
        return nullptr;
    Json body = brenloch::test::ParseRequestJson(outcome.body);
    return body.is_discarded() ? Json(outcome.body) : body;
}

}  // namespace

RequestLog::RequestLog(const std::filesystem::path& file)
    : out_(file, "the log", engine::OutputFile::Kind::Growing) {}

std::string RequestLog::LineOf(const brenloch::test::FakeBackendServer::Outcome& outcome) {
    const Json line{{"method", outcome.method},        {"path", outcome.path},
                    {"signed", outcome.signedRequest}, {"verified", outcome.verified},
                    {"status", outcome.status},        {"body", LoggedBody(outcome)},
                    {"bodyBytes", outcome.bodyBytes}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RequestLog::Write(const brenloch::test::FakeBackendServer::Outcome& outcome) {
    const std::string line = LineOf(outcome) + '\n';
    std::lock_guard lock(mutex_);
    try {
        out_.Write(line);
    } catch (const engine::OutputFile::Error& error) {
        std::fprintf(stderr, "fakebackend: %s\n", error.what());
    }
}
