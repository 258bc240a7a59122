#pragma once

#include <httplib.h>

#include "apps/common/AnswerWatch.h"
#include "apps/common/ConnectionWorkers.h"
#include "apps/common/RequestGate.h"
#include "apps/common/RequestLimits.h"

namespace brenloch::apps {

// An HTTP server of the library whose connections pass the request gate first: a connection is served
// by a worker only once its request head has arrived within the limits, and its body must follow
// within the request time and the body limit (413 beyond it). One request per connection: the answer
// closes it, so no idle peer holds a worker between requests. An answer must be taken within the answer
// time, and while every worker is busy and others wait, the answer under way longest is cut off (see
// AnswerWatch), so slow readers cannot keep the server from answering. Routes, time-outs and listening are
// the library's; stop with Shutdown, after which the listening thread returns.
class GuardedServer : public httplib::Server {
public:
    // The limits' connection counts are lowered where the open-file limit would not hold them.
    explicit GuardedServer(RequestLimits limits = {});
    ~GuardedServer() override;
    GuardedServer(const GuardedServer&) = delete;
    GuardedServer& operator=(const GuardedServer&) = delete;

    // Stops listening, closes the connections still sending their request and waits for the answers
    // under way.
    void Shutdown();

private:
    bool process_and_close_socket(socket_t socket) override;
    void Answer(ArrivedRequest request);

    const RequestLimits limits_;
    // The workers and their watch come before the gate, which hands them requests until it is gone.
    ConnectionWorkers workers_;
    AnswerWatch watch_;
    RequestGate gate_;
};

}  // namespace brenloch::apps
