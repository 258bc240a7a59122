#pragma once

#include <chrono>
#include <functional>

#include "platform/net/WebRequest.h"

namespace brenloch::test {

// Stands in for the frame loop: calls engine::WebRequests::Poll with a short sleep between calls until
// done() holds or the limit passes. True when done() held.
bool PollWebRequestsUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(10));

bool PollUntilDone(const engine::WebRequest& request,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace brenloch::test
