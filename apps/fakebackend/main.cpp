// A stand-in for the game's web backend on 127.0.0.1, for local runs and the checks that play the
// bundled content: the same fake backend the tests use, verifying signed requests and level uploads
// with the check templates of the content's settings, until it is stopped (SIGINT or SIGTERM).
//
//     fakebackend --content DIR --port N [--log FILE] [--session-token TEXT] [--version TEXT]
//                 [--account NAME:PASSWORD]... | --help
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/common/StopSignals.h"
#include "apps/fakebackend/FakeBackendOptions.h"
#include "apps/fakebackend/FakeBackendServer.h"
#include "apps/fakebackend/RequestLog.h"
#include "platform/core/app/Application.h"
#include "platform/core/app/Settings.h"
#include "src/foundation/settings/GameSettings.h"

namespace {

using brenloch::GameSettings;
using brenloch::test::FakeBackendServer;

constexpr int kBadArguments = 2;
constexpr int kCannotServe = 1;

FakeBackendServer::CheckTemplates CheckTemplatesOf(const FakeBackendOptions& options) {
    engine::Settings::SetCurrent(engine::Settings::Load(options.content));
    return [templates = GameSettings::CheckTemplates()](int level) {
        return templates.at(static_cast<std::size_t>(level - 1));
    };
}

void PrintOutcome(const FakeBackendServer::Outcome& outcome) {
    const char* signature = !outcome.signedRequest ? ""
                            : outcome.verified     ? " (verified)"
                                                   : " (not verified)";
    std::printf("fakebackend: %s %s %d%s\n", outcome.method.c_str(), outcome.path.c_str(), outcome.status,
                signature);
    std::fflush(stdout);
}

void Observe(FakeBackendServer& server, const FakeBackendOptions& options) {
    std::shared_ptr<RequestLog> log;
    if (options.log)
        log = std::make_shared<RequestLog>(*options.log);
    server.SetObserver([log](const FakeBackendServer::Outcome& outcome) {
        PrintOutcome(outcome);
        if (log)
            log->Write(outcome);
    });
}

// What the command line sets beyond the defaults of the tests' backend. The version answered is the
// game's own unless one is named, so a player of this build is not sent to an update.
void Configure(FakeBackendServer& server, const FakeBackendOptions& options) {
    if (options.sessionToken)
        server.SetSessionToken(*options.sessionToken);
    server.SetVersion(options.version.value_or(engine::Application::version()));
    for (const FakeBackendOptions::Account& account : options.accounts)
        server.accounts().AddPasswordAccount({account.userName, account.password});
    Observe(server, options);
}

int Run(const FakeBackendOptions& options) {
    if (options.help) {
        std::fputs(FakeBackendOptions::Usage(), stdout);
        return 0;
    }
    FakeBackendServer::CheckTemplates checkTemplates = CheckTemplatesOf(options);
    const sigset_t signals = brenloch::apps::BlockStopSignals();

    FakeBackendServer server(std::move(checkTemplates), options.port);
    Configure(server, options);
    std::printf("fakebackend: serving %s\n", server.baseUrl().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(FakeBackendOptions::Parse(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const FakeBackendOptions::UsageError& error) {
        std::fprintf(stderr, "fakebackend: %s\n%s", error.what(), FakeBackendOptions::Usage());
        return kBadArguments;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fakebackend: cannot serve: %s\n", error.what());
        return kCannotServe;
    }
}
