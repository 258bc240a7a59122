/*
 * Drives the sent transfers through one shared libcurl multi handle. The first use of Multi
 * creates the handle and hooks Poll into the start of the frame. WebTransfer enters through Add
 * and leaves through Remove, while Poll advances the transfers and hands each finished one its
 * result through Finish.
 */
#include "platform/net/WebRequests.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/net/WebTransfer.h"

namespace engine {
namespace {

// Ties libcurl's global setup to the multi handle: it is set up before the handle and torn down
// after it.
class MultiHandle {
public:
    MultiHandle() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle_ = curl_multi_init();
    }
    ~MultiHandle() {
        curl_multi_cleanup(handle_);
        curl_global_cleanup();
    }
    MultiHandle(const MultiHandle&) = delete;
    MultiHandle& operator=(const MultiHandle&) = delete;

    CURLM* handle() const { return handle_; }
    // Transfers added and not yet removed; at 0 Poll returns without calling libcurl.
    std::size_t active = 0;

private:
    CURLM* handle_ = nullptr;
};

MultiHandle& Multi() {
    static MultiHandle multi = [] {
        // Running requests move on at the start of every frame, before any code looks at them.
        Engine::Get().loop().AddStageHook(FrameStage::FrameStart, &WebRequests::Poll);
        // Returned as a temporary, so it is constructed directly in the static; the class cannot
        // be copied.
        return MultiHandle{};
    }();
    return multi;
}

// How long one wait for a running transfer's socket lasts before the transfers move on again.
constexpr int kWaitSliceMilliseconds = 100;

bool framesWaitOnVirtualClock = false;
std::chrono::milliseconds frameWaitLimit = WebRequests::kDefaultFrameWaitLimit;

bool FramesWaitForTransfers() {
    return framesWaitOnVirtualClock && Engine::Get().virtualClock() != nullptr;
}

// Moves the transfers on; the number still running, or 0 when libcurl failed (logged).
int Perform(CURLM* handle) {
    int running = 0;
    CURLMcode code = curl_multi_perform(handle, &running);
    if (code != CURLM_OK) {
        Debug::LogError(fmt::format("Web requests could not advance: {}", curl_multi_strerror(code)));
        return 0;
    }
    return running;
}

void FinishCompletedTransfers(CURLM* handle) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(handle, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // Finish removes the easy handle, which invalidates the message. The result is therefore
        // read as an argument before the call, and the message is not touched afterwards.
        static_cast<WebTransfer*>(owner)->Finish(message->data.result);
    }
}

}  // namespace

void WebRequests::Poll() {
    MultiHandle& multi = Multi();
    if (multi.active == 0) {
        return;
    }
    int running = Perform(multi.handle());
    if (FramesWaitForTransfers()) {
        const auto until = std::chrono::steady_clock::now() + frameWaitLimit;
        // Perform returns 0 on failure as well, so an error ends the wait instead of repeating
        // until the limit.
        for (auto now = std::chrono::steady_clock::now(); running > 0 && now < until;
             now = std::chrono::steady_clock::now()) {
            // Rounding up turns 0.4 ms left into a wait of 1 ms; rounding down would give 0 and a
            // busy loop.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
            curl_multi_poll(multi.handle(), nullptr, 0,
                            static_cast<int>(std::min<std::int64_t>(left, kWaitSliceMilliseconds)), nullptr);
            running = Perform(multi.handle());
        }
    }
    // Runs even with nothing left running, since finished transfers wait in libcurl's queue until
    // they are read.
    FinishCompletedTransfers(multi.handle());
}

void WebRequests::SetFramesWaitOnVirtualClock(bool wait) {
    framesWaitOnVirtualClock = wait;
}

void WebRequests::SetFrameWaitLimit(std::chrono::milliseconds limit) {
    frameWaitLimit = limit;
}

std::size_t WebRequests::activeCount() {
    return Multi().active;
}

bool WebRequests::Add(WebTransfer& transfer) {
    MultiHandle& multi = Multi();
    // A multi handle that could not be created takes the same error path as a refused transfer.
    CURLMcode code =
        multi.handle() == nullptr ? CURLM_BAD_HANDLE : curl_multi_add_handle(multi.handle(), transfer.easy());
    if (code != CURLM_OK) {
        Debug::LogError(fmt::format("Web request could not start: {}", curl_multi_strerror(code)));
        return false;
    }
    ++multi.active;
    return true;
}

// Must be called exactly once per successful Add, or the unsigned count would wrap; WebTransfer
// tracks this in attached_.
void WebRequests::Remove(WebTransfer& transfer) {
    MultiHandle& multi = Multi();
    curl_multi_remove_handle(multi.handle(), transfer.easy());
    --multi.active;
}

}  // namespace engine
