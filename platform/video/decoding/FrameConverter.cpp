#include "platform/video/decoding/FrameConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "platform/video/decoding/VideoError.h"

namespace engine {

FrameConverter::~FrameConverter() {
    sws_freeContext(context_);
}

std::vector<std::uint8_t> FrameConverter::Convert(const AVFrame& frame, int width, int height,
                                                  std::vector<std::uint8_t> storage) {
    context_ =
        sws_getCachedContext(context_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (context_ == nullptr)
        throw VideoError("cannot convert the pictures to RGBA");
    std::vector<std::uint8_t> rgba = std::move(storage);
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {width * 4};
    sws_scale(context_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    return rgba;
}

}  // namespace engine
