// A small static file server for content bundles: serves the files of one folder over HTTP on
// 127.0.0.1 until it is stopped (SIGINT or SIGTERM), so a player can download remote bundles from it.
// Only regular files inside the folder are served (see ServedFolder). Each connection gets a worker
// of its own, and a peer that sends nothing is dropped after a short time-out, so idle connections
// cannot keep other clients waiting.
//
//     contentserver --root DIR --port N      (N = 0 picks a free port; the address is printed)
#include <httplib.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "apps/common/StopSignals.h"
#include "apps/contentserver/ConnectionWorkers.h"
#include "apps/contentserver/ServedFolder.h"
#include "platform/core/app/LogExcerpt.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kBadArguments = 2;
constexpr int kCannotServe = 1;
// How long a connection may wait for its next request, and for each read or write within one.
constexpr time_t kKeepAliveSeconds = 1;
constexpr time_t kReadTimeoutSeconds = 2;
constexpr time_t kWriteTimeoutSeconds = 5;
constexpr std::size_t kMaxWorkers = 512;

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

void Serve(const ServedFolder& folder, const httplib::Request& request, httplib::Response& reply) {
    ServedFolder::Answer answer = folder.Lookup(request.path);
    reply.status = answer.status;
    reply.set_content(std::move(answer.body),
                      answer.status == 200 ? "application/octet-stream" : "text/plain");
    const std::string path = engine::LogExcerpt::Of(request.path);
    if (answer.reason.empty())
        std::printf("contentserver: GET %s %d\n", path.c_str(), reply.status);
    else
        std::printf("contentserver: GET %s %d (%s)\n", path.c_str(), reply.status, answer.reason.c_str());
    std::fflush(stdout);
}

// httplib listens with a backlog of 5: a burst of new connections beyond that, arriving while workers
// are started, would wait for the clients' connection retries (a second and more). The socket hook
// sees the listening socket before it is bound, so its backlog can be raised once it listens.
void Configure(httplib::Server& server, const ServedFolder& folder, int& listening) {
    server.set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    server.new_task_queue = [] { return new ConnectionWorkers(kMaxWorkers); };
    server.set_keep_alive_timeout(kKeepAliveSeconds);
    server.set_read_timeout(kReadTimeoutSeconds, 0);
    server.set_write_timeout(kWriteTimeoutSeconds, 0);
    server.Get(R"(/.+)", [&folder](const httplib::Request& request, httplib::Response& reply) {
        Serve(folder, request, reply);
    });
}

// Stops the server on SIGINT or SIGTERM; the signals are blocked in every thread and taken here.
std::thread StopOnSignal(httplib::Server& server, const sigset_t& signals) {
    return std::thread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
}

int Run(const Options& options) {
    const ServedFolder folder(options.root);
    const sigset_t signals = brenloch::apps::BlockStopSignals();

    httplib::Server server;
    int listening = -1;
    Configure(server, folder, listening);
    const int port = options.port == 0 ? server.bind_to_any_port(kHost)
                                       : (server.bind_to_port(kHost, options.port) ? options.port : -1);
    if (port < 0 || ::listen(listening, SOMAXCONN) != 0) {
        std::fprintf(stderr, "contentserver: cannot listen on %s port %d\n", kHost, options.port);
        return kCannotServe;
    }
    std::printf("contentserver: serving %s on http://%s:%d\n", folder.root().c_str(), kHost, port);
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
        return Run(ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "contentserver: %s\nUsage: contentserver --root DIR --port N\n", error.what());
        return kBadArguments;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contentserver: cannot serve: %s\n", error.what());
        return kCannotServe;
    }
}
