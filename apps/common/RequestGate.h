#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "apps/common/PollingThread.h"
#include "apps/common/RequestLimits.h"

namespace brenloch::apps {

// A connection whose request head (request line and headers up to the empty line) has arrived whole.
struct ArrivedRequest {
    int socket = -1;
    // Every byte read so far: the head and any body bytes behind it.
    std::string received;
    // The head and its declared body: what the request may be read to, never beyond.
    std::size_t length = 0;
    // When the rest of the request must have arrived.
    std::chrono::steady_clock::time_point deadline;
};

// Holds new connections on one thread of its own until their request head has arrived, so a peer that
// sends slowly or not at all holds no worker and no more than the head limit of memory. A head beyond
// the size or line limits is answered 431, one whose framing is in doubt 400 or 411 (see
// RequestFraming), one that declares a body beyond the body limit 413, one not
// whole within the request time 408 (a peer that sent nothing is just closed); each ends the
// connection, as does a peer that hangs up first. Beyond maxWaiting connections the ones that have
// waited longest are ended the same way, so idle peers cannot keep new connections out. Thread-safe.
class RequestGate {
public:
    using Dispatch = std::function<void(ArrivedRequest)>;

    RequestGate(RequestLimits limits, Dispatch dispatch);
    ~RequestGate();
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // Takes a new connection (closed at once once stopped); beyond maxWaiting not yet taken in, the
    // oldest of them is ended.
    void Admit(int socket);
    // Closes the connections still waiting and ends the thread.
    void Stop();

private:
    void Run();
    // Moves the admitted connections to the waiting ones; false once stopping.
    bool TakeAdmitted();
    // Ends the connections that have waited longest, beyond maxWaiting.
    void MakeRoom();
    // Sleeps until a waiting connection sends, a new one is admitted or the nearest deadline passes;
    // for each waiting connection, whether it has something to read (or hung up).
    std::vector<bool> WaitForActivity();
    // Reads what arrived; true while the connection still waits for the rest of its head.
    bool ReadArrived(ArrivedRequest& waiting);
    // 0 while the head is incomplete and within the limits, else the status that ends it (200: whole,
    // its length then set).
    int JudgeHead(ArrivedRequest& waiting, std::size_t searchFrom) const;

    const RequestLimits limits_;
    const Dispatch dispatch_;
    std::deque<int> admitted_;
    // Owned by the gate's thread.
    std::vector<ArrivedRequest> waiting_;
    // Last: its thread ends before the rest goes.
    PollingThread loop_;
};

}  // namespace brenloch::apps
