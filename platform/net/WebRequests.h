#pragma once

#include <cstddef>

namespace engine {

class WebTransfer;

// The engine's one libcurl multi handle, which runs every sent web request. The frame loop calls Poll
// once per frame; it moves every running transfer on as far as it can without waiting and marks the
// finished ones done. Main thread only.
class WebRequests {
public:
    static void Poll();
    // Transfers sent and not yet finished, aborted or destroyed.
    static std::size_t activeCount();

private:
    friend class WebTransfer;
    static bool Add(WebTransfer& transfer);
    static void Remove(WebTransfer& transfer);
};

}  // namespace engine
