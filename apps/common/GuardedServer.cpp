#include "apps/common/GuardedServer.h"

#include <sys/resource.h>

#include <algorithm>

#include "apps/common/ConnectionEnd.h"
#include "apps/common/RequestStream.h"

namespace brenloch::apps {
namespace {

// The library hands each accepted connection to its task queue; handing it on to the gate takes no
// time, so the accepting thread does it itself.
class HandOnAtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> connection) override { connection(); }
    void shutdown() override {}
};

// The answer under way on this worker, for the bodies that its handler leaves to the answer sender.
thread_local RequestStream* answering = nullptr;

// The pieces of a body that goes out on its worker.
constexpr std::size_t kWorkerPieceBytes = 64 * 1024;

constexpr int kUnavailable = 503;

// Descriptors kept for what else the program opens (the listening socket, files being served, logs).
constexpr rlim_t kOtherDescriptors = 64;

// The connections held must fit the open-file limit: beyond it the library cannot accept, and new
// connections would wait unseen behind the ones held.
RequestLimits FitToDescriptors(RequestLimits limits) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return limits;
    const auto available = static_cast<std::size_t>(
        files.rlim_cur > 2 * kOtherDescriptors ? files.rlim_cur - kOtherDescriptors : kOtherDescriptors);
    // An answer, on its worker or being sent, may hold what its body is read from as well as its socket.
    // The gate holds up to maxWaiting connections it has not yet taken in besides the ones it has, the
    // workers as many waiting for one, and the sender as many answers handed to it as it holds.
    limits.maxWorkers = std::min(limits.maxWorkers, available / 8);
    const std::size_t rest = available - 2 * limits.maxWorkers;
    limits.maxWaiting = std::min(limits.maxWaiting, rest / 6);
    limits.maxSending = std::min(limits.maxSending, (rest - 3 * limits.maxWaiting) / 4);
    return limits;
}

std::chrono::microseconds Duration(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

GuardedServer::GuardedServer(RequestLimits limits, ConnectionWorkers::ThreadStart start)
    : limits_(FitToDescriptors(limits)),
      sender_(limits_.maxSending),
      workers_(limits_.maxWorkers, limits_.maxWaiting, std::move(start)),
      watch_(limits_.maxWorkers, limits_.cutOffAfter),
      gate_(limits_, [this](ArrivedRequest request) { Dispatch(std::move(request)); }) {
    new_task_queue = [] { return new HandOnAtOnce; };
    set_payload_max_length(limits.maxBodyBytes);
    set_keep_alive_max_count(1);
}

GuardedServer::~GuardedServer() {
    Shutdown();
}

void GuardedServer::Shutdown() {
    stop();
    gate_.Stop();
    workers_.Shutdown();
    watch_.Stop();
    sender_.Stop();
}

void GuardedServer::SendPieces(const httplib::Request& request, httplib::Response& reply, std::size_t size,
                               const std::string& contentType, BodyPieces pieces) {
    // Between the parts of a multi-range answer the library writes their boundaries itself, so such
    // an answer goes out on its worker.
    const bool leave = request.ranges.size() <= 1;
    reply.set_content_provider(
        size, contentType,
        [pieces = std::move(pieces), leave](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (leave && answering != nullptr) {
                answering->LeaveBody(pieces, offset, offset + length);
                return false;
            }
            const std::string piece = pieces(offset, std::min(length, kWorkerPieceBytes));
            return !piece.empty() && sink.write(piece.data(), piece.size());
        });
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    gate_.Admit(socket);
    return true;
}

void GuardedServer::Dispatch(ArrivedRequest request) {
    const int socket = request.socket;
    watch_.Queued();
    const auto giveWay = [this, socket] {
        watch_.Withdrawn();
        RefuseConnection(socket, kUnavailable);
    };
    if (!workers_.Take([this, request = std::move(request)]() mutable { Answer(std::move(request)); },
                       giveWay))
        giveWay();
}

void GuardedServer::Answer(ArrivedRequest request) {
    const int socket = request.socket;
    watch_.Began(socket);
    RequestStream stream(std::move(request), Duration(read_timeout_sec_, read_timeout_usec_),
                         Duration(write_timeout_sec_, write_timeout_usec_),
                         std::chrono::steady_clock::now() + limits_.answerTime);
    answering = &stream;
    bool closed = false;
    process_request(stream, true, closed, [](httplib::Request&) {});
    answering = nullptr;
    watch_.Ended(socket);
    UnsentAnswer unsent = stream.TakeUnsent();
    if (unsent.done())
        EndConnection(socket);
    else
        sender_.Send(std::move(unsent));
}

}  // namespace brenloch::apps
