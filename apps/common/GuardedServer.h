#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>

#include "apps/common/AnswerSender.h"
#include "apps/common/AnswerWatch.h"
#include "apps/common/ConnectionWorkers.h"
#include "apps/common/RequestGate.h"
#include "apps/common/RequestLimits.h"

namespace brenloch::apps {

// An HTTP server of the library whose connections pass the request gate first: a connection is served
// by a worker only once its request head has arrived within the limits, and its body must follow
// within the request time and the body limit (413 beyond it). One request per connection: the answer
// closes it, so no idle peer holds a worker between requests. An answer must be taken within the answer
// time. A worker leaves what the peer has not yet taken of its answer (a few kilobytes; a body given as
// pieces whole) to the answer sender, so slow readers hold no worker; one that must wait for its peer is
// cut off while every worker is busy and others wait (see AnswerWatch). A request that needs a worker
// the system cannot start is answered 503. Routes, time-outs and listening are the library's; stop with
// Shutdown, after which the listening thread returns.
class GuardedServer : public httplib::Server {
public:
    // The limits' connection counts are lowered where the open-file limit would not hold them.
    explicit GuardedServer(RequestLimits limits = {},
                           ConnectionWorkers::ThreadStart start = ConnectionWorkers::StartThread);
    ~GuardedServer() override;
    GuardedServer(const GuardedServer&) = delete;
    GuardedServer& operator=(const GuardedServer&) = delete;

    // Stops listening, closes the connections still sending their request and waits for the answers
    // under way.
    void Shutdown();

    // Answers with a body of `size` bytes read piece by piece as the peer takes them, on no worker's
    // time (a range asked for is read alone; several ranges go out on the worker).
    static void SendPieces(const httplib::Request& request, httplib::Response& reply, std::size_t size,
                           const std::string& contentType, BodyPieces pieces);

private:
    bool process_and_close_socket(socket_t socket) override;
    void Dispatch(ArrivedRequest request);
    void Answer(ArrivedRequest request);

    const RequestLimits limits_;
    // The sender, the workers and their watch come before the gate, which hands them requests until it
    // is gone; the sender takes answers until the workers are gone.
    AnswerSender sender_;
    ConnectionWorkers workers_;
    AnswerWatch watch_;
    RequestGate gate_;
};

}  // namespace brenloch::apps
