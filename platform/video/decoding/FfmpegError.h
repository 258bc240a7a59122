#pragma once

#include <string>
#include <string_view>

namespace engine {

// FFmpeg's results as the video code reports them.
class FfmpegError {
public:
    // FFmpeg's text for the error code `result`, after `what` ("cannot read a packet: Invalid data").
    static std::string Describe(std::string_view what, int result);
    // Throws VideoError with Describe when `result` is negative.
    static void ThrowIfFailed(int result, std::string_view what);
};

}  // namespace engine
