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
    limits.maxWorkers = std::min(limits.maxWorkers, available / 4);
    limits.maxWaiting = std::min(limits.maxWaiting, available - limits.maxWorkers);
    return limits;
}

std::chrono::microseconds Duration(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

GuardedServer::GuardedServer(RequestLimits limits)
    : limits_(FitToDescriptors(limits)),
      workers_(limits_.maxWorkers),
      watch_(limits_.maxWorkers, limits_.cutOffAfter),
      gate_(limits_, [this](ArrivedRequest request) {
          watch_.Queued();
          workers_.enqueue([this, request = std::move(request)]() mutable { Answer(std::move(request)); });
      }) {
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
    workers_.shutdown();
    watch_.Stop();
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    gate_.Admit(socket);
    return true;
}

void GuardedServer::Answer(ArrivedRequest request) {
    const int socket = request.socket;
    watch_.Began(socket);
    RequestStream stream(std::move(request), Duration(read_timeout_sec_, read_timeout_usec_),
                         Duration(write_timeout_sec_, write_timeout_usec_),
                         std::chrono::steady_clock::now() + limits_.answerTime);
    bool closed = false;
    process_request(stream, true, closed, [](httplib::Request&) {});
    watch_.Ended(socket);
    EndConnection(socket);
}

}  // namespace brenloch::apps
