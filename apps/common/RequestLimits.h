#pragma once

#include <chrono>
#include <cstddef>

namespace brenloch::apps {

// What one connection of a loopback server may send and how long it may take: the bounds that keep
// a peer from holding memory or workers without end.
struct RequestLimits {
    // The request line and its headers together, and the number of header lines.
    std::size_t maxHeadBytes = 16 * 1024;
    std::size_t maxHeaderLines = 100;
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    // From the connection until its whole request (head and body) has arrived.
    std::chrono::milliseconds requestTime{10'000};
    // Connections still sending their head; beyond them, the one that has waited longest is closed.
    std::size_t maxWaiting = 4096;
    // Connections whose request is being answered at once; more wait for a worker.
    std::size_t maxWorkers = 512;
    // Answers a worker is done with that their peers are still taking; beyond them, the one held
    // longest is ended.
    std::size_t maxSending = 16384;
    // From the start of an answer until the peer has taken its last byte.
    std::chrono::milliseconds answerTime{60'000};
    // While requests wait for a worker, an answer under way this long is cut off to make room.
    std::chrono::milliseconds cutOffAfter{1'000};
};

}  // namespace brenloch::apps
