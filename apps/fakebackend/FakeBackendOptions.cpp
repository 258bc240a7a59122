#include "apps/fakebackend/FakeBackendOptions.h"

#include <charconv>

namespace {

constexpr int kHighestPort = 65535;

int PortNumber(const std::string& text) {
    int port = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    if (error != std::errc() || stop != end || port < 0 || port > kHighestPort)
        throw FakeBackendOptions::UsageError("--port needs a number from 0 to 65535, not '" + text + "'");
    return port;
}

}  // namespace

FakeBackendOptions FakeBackendOptions::Parse(const std::vector<std::string>& arguments) {
    FakeBackendOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (i + 1 == arguments.size())
            throw UsageError(name + " needs a value");
        const std::string& value = arguments[i + 1];
        if (name == "--content")
            options.content = value;
        else if (name == "--port")
            options.port = PortNumber(value);
        else if (name == "--log")
            options.log = value;
        else if (name == "--session-token")
            options.sessionToken = value;
        else
            throw UsageError("unknown argument '" + name + "'");
    }
    if (options.content.empty() || options.port < 0)
        throw UsageError("both --content DIR and --port N are needed");
    if (options.sessionToken && options.sessionToken->empty())
        throw UsageError("--session-token needs a non-empty text");
    return options;
}

const char* FakeBackendOptions::Usage() {
    return R"(Usage: fakebackend --content DIR --port N [--log FILE] [--session-token TEXT]

Serves the game's web backend on 127.0.0.1 for local runs and checks: server time, version,
sign-in, session and profile, both steps of every upload and the account endpoints. Signed
requests are verified like the real backend does, and level uploads are checked against the
check templates of DIR/settings.json (or their BRENLOCH_CHECK_TEMPLATE_<n> variables).
Runs until SIGINT or SIGTERM.

Options:
  --content DIR        the content folder whose settings.json holds the check templates
  --port N             the port to listen on; 0 picks a free one. The address is printed:
                       "fakebackend: serving http://127.0.0.1:<port>/api/"
  --log FILE           writes one JSON object a line for every request once it is answered:
                       method, path (below /api/), signed, verified, status and body (the
                       request's JSON, or its text; null for the account endpoints, whose
                       bodies carry codes and passwords)
  --session-token TEXT the session token that sign-in issues and signed requests must carry
)";
}
