/*
 * Drives web requests by hand until a condition holds or a steady-clock deadline passes.
 */
#include "tests/support/WebPolling.h"

#include <thread>

#include "platform/net/WebRequests.h"

namespace brenloch::test {

bool PollWebRequestsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // poll, and one met by the last poll still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool PollUntilDone(const engine::WebRequest& request, std::chrono::milliseconds limit) {
    return PollWebRequestsUntil([&] { return request.isDone(); }, limit);
}

}  // namespace brenloch::test
