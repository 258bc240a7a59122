/*
 * Turns negative FFmpeg result codes into VideoError exceptions whose text joins the failed step
 * with the library's own reason; zero and positive results pass through.
 */
#include "platform/video/decoding/FfmpegError.h"

extern "C" {
#include <libavutil/error.h>
}

#include "platform/video/decoding/VideoError.h"

namespace engine {

std::string FfmpegError::Describe(std::string_view what, int result) {
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof(reason));
    return std::string(what) + ": " + reason;
}

void FfmpegError::ThrowIfFailed(int result, std::string_view what) {
    if (result < 0)
        throw VideoError(Describe(what, result));
}

}  // namespace engine
