#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

class WebTransfer;

// The engine's one libcurl multi handle, which runs every sent web request. The frame loop calls Poll
// once per frame; it moves every running transfer on as far as it can without waiting and marks the
// finished ones done. Main thread only.
//
// Frames may instead wait for the transfers on the virtual clock: then Poll waits until every running
// transfer has finished, so a request sent in one frame completes in the next however long the server
// takes, and a headless run depends on its frames alone. Off by default: tests step frames while
// requests are still under way. The transfers' time-outs bound the wait, and so does the frame wait
// limit, for transfers without one: when it passes, the frame goes on and the transfers stay under way.
class WebRequests {
public:
    static void Poll();
    // Whether frames on the virtual clock wait for the running transfers; the real clock never does.
    static void SetFramesWaitOnVirtualClock(bool wait);
    static constexpr std::chrono::seconds kDefaultFrameWaitLimit{60};
    static void SetFrameWaitLimit(std::chrono::milliseconds limit);
    // Transfers sent and not yet finished, aborted or destroyed.
    static std::size_t activeCount();

private:
    friend class WebTransfer;
    static bool Add(WebTransfer& transfer);
    static void Remove(WebTransfer& transfer);
};

}  // namespace engine
