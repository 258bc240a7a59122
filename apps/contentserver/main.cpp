// A small static file server for content bundles: serves the files of one folder over HTTP on
// 127.0.0.1 until it is stopped (SIGINT or SIGTERM), so a player can download remote bundles from it.
// Only regular files inside the folder are served (see ServedFolder), piece by piece as the reader takes
// them, so a slow reader holds no more than a piece of the file and the socket's send buffer, and no
// worker. A connection reaches a worker
// only once its request has arrived, within bounds of size and time, and its answer must be taken within
// the answer time, giving way to new requests when every worker is busy (see GuardedServer), so slow,
// idle or endless requests and slow readers cannot keep other clients waiting or make the server grow.
// Too many or overlapping ranges of a file are refused whole (see ByteRanges).
//
//     contentserver --root DIR --port N      (N = 0 picks a free port; the address is printed)
//     contentserver --help
#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "apps/common/GuardedServer.h"
#include "apps/common/PortNumber.h"
#include "apps/common/StopSignals.h"
#include "apps/contentserver/ByteRanges.h"
#include "apps/contentserver/ServedFolder.h"
#include "platform/core/app/LogExcerpt.h"
#include "platform/core/assets/AssetError.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kBadArguments = 2;
constexpr int kCannotServe = 1;
constexpr int kPartialContent = 206;
constexpr int kRangesRefused = 416;
// How long a connection may take to send its whole request, and each read or write within one.
constexpr std::chrono::seconds kRequestTime{3};
// How long the whole answer may take to be read, and how many answers go out at once: a player fetches a
// few bundles at a time, and slow readers give way to new requests (see GuardedServer).
constexpr std::chrono::seconds kAnswerTime{30};
constexpr std::size_t kWorkers = 64;
constexpr time_t kReadTimeoutSeconds = 2;
constexpr time_t kWriteTimeoutSeconds = 5;
// The pieces a served file goes out in, and what the kernel may hold of it for a connection: left to
// itself, it grows a loopback socket's buffer to megabytes, which a reader that takes nothing pins.
constexpr std::size_t kFilePieceBytes = 64 * 1024;
constexpr int kSendBufferBytes = 64 * 1024;

struct Options {
    std::filesystem::path root;
    int port = -1;
    bool help = false;
};

constexpr const char* kUsage =
    "Usage: contentserver --root DIR --port N\n"
    "       contentserver --help\n"
    "Serves the files of DIR on 127.0.0.1:N (N = 0 picks a free port and prints the address) until\n"
    "SIGINT or SIGTERM.\n";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int ParsePort(const std::string& text) {
    const std::optional<int> port = brenloch::apps::PortNumber(text);
    if (!port)
        throw UsageError("--port needs a number from 0 to 65535, not '" + text + "'");
    return *port;
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        options.help = true;
        return options;
    }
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

brenloch::apps::RequestLimits Limits() {
    brenloch::apps::RequestLimits limits;
    limits.requestTime = kRequestTime;
    limits.answerTime = kAnswerTime;
    limits.maxWorkers = kWorkers;
    // Files are fetched with GET; a request body has no use.
    limits.maxBodyBytes = 0;
    return limits;
}

// Sends the file in pieces as the connection takes them (see GuardedServer::SendPieces); a file that
// cannot be read further ends the transfer short of its declared length.
void SendFile(std::shared_ptr<const engine::InputFileStream> file, const httplib::Request& request,
              httplib::Response& reply) {
    const auto size = static_cast<std::size_t>(file->size());
    brenloch::apps::GuardedServer::SendPieces(
        request, reply, size, "application/octet-stream", [file](std::size_t offset, std::size_t length) {
            std::string piece(std::min(length, kFilePieceBytes), '\0');
            try {
                piece.resize(file->ReadAt(offset, piece.data(), piece.size()));
            } catch (const engine::AssetError&) {
                piece.clear();
            }
            return piece;
        });
}

// Too many or overlapping ranges of a file are refused whole, before a byte of it is sent.
void RefuseUnacceptableRanges(const httplib::Request& request, ServedFolder::Answer& answer,
                              httplib::Response& reply) {
    if (!answer.file)
        return;
    const auto size = static_cast<std::size_t>(answer.file->size());
    if (ByteRanges::Acceptable(request.ranges, size))
        return;
    reply.set_header("Content-Range", ByteRanges::RefusalContentRange(size));
    answer = {kRangesRefused, nullptr, "", "too many or overlapping ranges"};
}

void Serve(const ServedFolder& folder, const httplib::Request& request, httplib::Response& reply) {
    ServedFolder::Answer answer = folder.Lookup(request.path);
    RefuseUnacceptableRanges(request, answer, reply);
    // A served file with ranges asked for goes out as those parts.
    reply.status = answer.file && !request.ranges.empty() ? kPartialContent : answer.status;
    if (answer.file)
        SendFile(std::move(answer.file), request, reply);
    else
        reply.set_content(std::move(answer.body), "text/plain");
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
void Configure(brenloch::apps::GuardedServer& server, const ServedFolder& folder, int& listening) {
    server.set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Accepted connections take the listening socket's buffer size.
        ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
        listening = socket;
    });
    server.set_read_timeout(kReadTimeoutSeconds, 0);
    server.set_write_timeout(kWriteTimeoutSeconds, 0);
    server.Get(R"(/.+)", [&folder](const httplib::Request& request, httplib::Response& reply) {
        Serve(folder, request, reply);
    });
}

// The soft open-file limit raised to the hard one, so the server can hold its full count of waiting
// connections and workers (see GuardedServer) where the system allows it.
void RaiseDescriptorLimit() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
}

// Stops the server on SIGINT or SIGTERM; the signals are blocked in every thread and taken here.
std::thread StopOnSignal(brenloch::apps::GuardedServer& server, const sigset_t& signals) {
    return std::thread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.Shutdown();
    });
}

int Run(const Options& options) {
    const ServedFolder folder(options.root);
    const sigset_t signals = brenloch::apps::BlockStopSignals();
    RaiseDescriptorLimit();

    brenloch::apps::GuardedServer server(Limits());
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
        const Options options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        return Run(options);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "contentserver: %s\n%s", error.what(), kUsage);
        return kBadArguments;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contentserver: cannot serve: %s\n", error.what());
        return kCannotServe;
    }
}
