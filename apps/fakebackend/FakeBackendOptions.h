#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The fake backend's command line:
// fakebackend --content DIR --port N [--log FILE] [--session-token TEXT]
struct FakeBackendOptions {
    // The content folder whose settings.json holds the check templates.
    std::filesystem::path content;
    int port = -1;
    std::optional<std::filesystem::path> log;
    std::optional<std::string> sessionToken;

    // Throws UsageError naming the problem with the arguments (argv[0] excluded).
    static FakeBackendOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();

    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
};
