#include "apps/common/GuardedServer.h"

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

std::chrono::microseconds Duration(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

GuardedServer::GuardedServer(RequestLimits limits)
    : workers_(limits.maxWorkers), gate_(limits, [this](ArrivedRequest request) {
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
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    gate_.Admit(socket);
    return true;
}

void GuardedServer::Answer(ArrivedRequest request) {
    const int socket = request.socket;
    RequestStream stream(std::move(request), Duration(read_timeout_sec_, read_timeout_usec_),
                         Duration(write_timeout_sec_, write_timeout_usec_));
    bool closed = false;
    process_request(stream, true, closed, [](httplib::Request&) {});
    EndConnection(socket);
}

}  // namespace brenloch::apps
