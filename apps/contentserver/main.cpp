// A small static file server for content bundles: serves the files of one folder over HTTP on
// 127.0.0.1 until it is stopped (SIGINT or SIGTERM), so a player can download remote bundles from it.
//
//     contentserver --root DIR --port N      (N = 0 picks a free port; the address is printed)
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kBadArguments = 2;
constexpr int kCannotServe = 1;

struct Options {
    std::filesystem::path root;
    int port = -1;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int ParsePort(const std::string& text) {
    std::size_t end = 0;
    int port = -1;
    try {
        port = std::stoi(text, &end);
    } catch (const std::exception&) {
        end = 0;
    }
    if (end != text.size() || port < 0 || port > 65535)
        throw UsageError("--port needs a number from 0 to 65535, not '" + text + "'");
    return port;
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name != "--root" && name != "--port")
            throw UsageError("unknown argument '" + name + "'");
        if (i + 1 == arguments.size())
            throw UsageError(name + " needs a value");
        const std::string& value = arguments[++i];
        if (name == "--root")
            options.root = value;
        else
            options.port = ParsePort(value);
    }
    if (options.root.empty() || options.port < 0)
        throw UsageError("both --root DIR and --port N are needed");
    std::error_code error;
    if (!std::filesystem::is_directory(options.root, error))
        throw UsageError("--root " + options.root.string() + " is not a folder");
    return options;
}

// Files are looked up with the content folder's rules: relative paths that stay inside the root.
void ServeFile(const httplib::Request& request, httplib::Response& reply) {
    const std::string relative = request.path.substr(1);
    try {
        reply.set_content(engine::ContentFolder::Read(relative), "application/octet-stream");
        reply.status = 200;
    } catch (const engine::AssetError&) {
        reply.status = 404;
        reply.set_content("not found", "text/plain");
    }
    std::printf("contentserver: GET %s %d\n", request.path.c_str(), reply.status);
    std::fflush(stdout);
}

// Stops the server on SIGINT or SIGTERM; the signals are blocked in every thread and taken here.
std::thread StopOnSignal(httplib::Server& server, const sigset_t& signals) {
    return std::thread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
}

int Serve(const Options& options) {
    engine::ContentFolder::Use(options.root);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    httplib::Server server;
    server.Get(R"(/.+)", ServeFile);
    const int port = options.port == 0 ? server.bind_to_any_port(kHost)
                                       : (server.bind_to_port(kHost, options.port) ? options.port : -1);
    if (port < 0) {
        std::fprintf(stderr, "contentserver: cannot listen on %s port %d\n", kHost, options.port);
        return kCannotServe;
    }
    std::printf("contentserver: serving %s on http://%s:%d\n", options.root.c_str(), kHost, port);
    std::fflush(stdout);
    std::thread stopper = StopOnSignal(server, signals);
    server.listen_after_bind();
    // listen_after_bind also returns when the server fails; wake the waiting thread in that case.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Serve(ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "contentserver: %s\nUsage: contentserver --root DIR --port N\n", error.what());
        return kBadArguments;
    }
}
