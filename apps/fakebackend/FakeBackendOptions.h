#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The fake backend's command line:
// fakebackend --content DIR --port N [--log FILE] [--session-token TEXT] [--version TEXT]
//             [--account NAME:PASSWORD]... | --help
struct FakeBackendOptions {
    // A password account the backend knows from the start.
    struct Account {
        std::string userName;
        std::string password;
    };

    // The content folder whose settings.json holds the check templates.
    std::filesystem::path content;
    int port = -1;
    std::optional<std::filesystem::path> log;
    std::optional<std::string> sessionToken;
    // The version the version endpoint answers; without it, the game's own version (no update offered).
    std::optional<std::string> version;
    std::vector<Account> accounts;
    // --help was asked for: the other arguments are not looked at.
    bool help = false;

    // Throws UsageError naming the problem with the arguments (argv[0] excluded).
    static FakeBackendOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();

    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
};
