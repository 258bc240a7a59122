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
    // Connections still sending their head; one more is closed as it comes.
    std::size_t maxWaiting = 4096;
    // Connections whose request is being answered at once; more wait for a worker.
    std::size_t maxWorkers = 512;
};

}  // namespace brenloch::apps
