/*
 * Turns the argument list into a FakeBackendOptions, or throws a UsageError that says what is
 * wrong with it. Parse looks for --help first, then walks the list as name and value pairs and
 * hands each pair to SetOption, which uses PortNumber, AccountOf or NonEmpty where a value has a
 * form to keep. The needed options are checked after the walk, so the pairs may come in any order.
 */
#include "apps/fakebackend/FakeBackendOptions.h"

#include <algorithm>
#include <optional>

#include "apps/common/PortNumber.h"

namespace {

// Wraps the shared parser of the same name and turns its empty result into a UsageError. The call
// below must stay qualified: unqualified, the name would find this function itself.
int PortNumber(const std::string& text) {
    const std::optional<int> port = brenloch::apps::PortNumber(text);
    if (!port)
        throw FakeBackendOptions::UsageError("--port needs a number from 0 to 65535, not '" + text + "'");
    return *port;
}

// NAME:PASSWORD, split at the first colon: a password may hold colons, a user name may not.
FakeBackendOptions::Account AccountOf(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Both halves must be non-empty: "ann:a:b" gives "ann" and "a:b", while ":b", "ann" and "ann:"
    // throw.
    if (colon == 0 || colon == std::string::npos || colon + 1 == text.size())
        throw FakeBackendOptions::UsageError("--account needs NAME:PASSWORD, not '" + text + "'");
    return {text.substr(0, colon), text.substr(colon + 1)};
}

std::string NonEmpty(const std::string& name, const std::string& value) {
    if (value.empty())
        throw FakeBackendOptions::UsageError(name + " needs a non-empty text");
    return value;
}

// Given twice, an option keeps its last value, except --account, which adds an account each time.
// An empty --content passes here and is caught at the end of Parse.
void SetOption(FakeBackendOptions& options, const std::string& name, const std::string& value) {
    if (name == "--content")
        options.content = value;
    else if (name == "--port")
        options.port = PortNumber(value);
    else if (name == "--log")
        options.log = value;
    else if (name == "--session-token")
        options.sessionToken = NonEmpty(name, value);
    else if (name == "--version")
        options.version = NonEmpty(name, value);
    else if (name == "--account")
        options.accounts.push_back(AccountOf(value));
    else
        throw FakeBackendOptions::UsageError("unknown argument '" + name + "'");
}

}  // namespace

FakeBackendOptions FakeBackendOptions::Parse(const std::vector<std::string>& arguments) {
    FakeBackendOptions options;
    // Searches the whole list, value places included, so --help wins over an incomplete command
    // line; content and port are then left unset.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        options.help = true;
        return options;
    }
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // A name in last place has no value: with three arguments, i = 2 gives 2 + 1 == 3 and
        // throws. The test also keeps arguments[i + 1] in range.
        if (i + 1 == arguments.size())
            throw UsageError(arguments[i] + " needs a value");
        SetOption(options, arguments[i], arguments[i + 1]);
    }
    // port starts at -1, which means not given; 0 is a valid choice and passes.
    if (options.content.empty() || options.port < 0)
        throw UsageError("both --content DIR and --port N are needed");
    return options;
}

const char* FakeBackendOptions::Usage() {
    return R"(Usage: fakebackend --content DIR --port N [--log FILE] [--session-token TEXT]
                   [--version TEXT] [--account NAME:PASSWORD]...
       fakebackend --help

Serves the game's web backend on 127.0.0.1 for local runs and checks: server time, version,
sign-in, session and profile, both steps of every upload and the account endpoints. Signed
requests are verified like the real backend does, and level uploads are checked against the
check templates of DIR/settings.json (or their BRENLOCH_CHECK_TEMPLATE_<n> variables).
Each account signs in to a session of its own; what a session uploads is kept for its account
while the backend runs and comes back in the account's sign-in and profile replies.
Every answered request is printed, unknown paths (404) included. Runs until SIGINT or SIGTERM.

Options:
  --content DIR        the content folder whose settings.json holds the check templates
  --port N             the port to listen on; 0 picks a free one. The address is printed:
                       "fakebackend: serving http://127.0.0.1:<port>/api/". A port that
                       another server listens on is refused.
  --log FILE           writes one JSON object a line for every request once it is answered:
                       method, path (below /api/), signed, verified, status and body (the
                       request's JSON, or its text; null for the account endpoints, whose
                       bodies carry codes and passwords)
  --session-token TEXT the token of the session open without a sign-in; the tokens that
                       sign-ins issue begin with it
  --version TEXT       the version the version endpoint answers; by default the game's own,
                       so that no update is offered
  --account NAME:PASSWORD
                       a password account that the account sign-in accepts (repeatable)
  --help               prints this text and exits
)";
}
