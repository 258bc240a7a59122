#include "platform/video/decoding/FrameConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <new>

#include "platform/video/decoding/VideoError.h"

namespace engine {

FrameConverter::~FrameConverter() {
    sws_freeContext(context_);
    av_frame_free(&scaled_);
}

// The scaler writes whole vector steps, past the end of a row narrower than a step and past the last
// row: it gets a picture with FFmpeg's own alignment and padding, and only the pixels are copied out.
AVFrame& FrameConverter::Scaled(int width, int height) {
    if (scaled_ != nullptr && scaled_->width == width && scaled_->height == height)
        return *scaled_;
    av_frame_free(&scaled_);
    scaled_ = av_frame_alloc();
    if (scaled_ == nullptr)
        throw std::bad_alloc();
    scaled_->format = AV_PIX_FMT_RGBA;
    scaled_->width = width;
    scaled_->height = height;
    if (av_frame_get_buffer(scaled_, 0) < 0) {
        av_frame_free(&scaled_);
        throw std::bad_alloc();
    }
    return *scaled_;
}

std::vector<std::uint8_t> FrameConverter::Convert(const AVFrame& frame, int width, int height,
                                                  std::vector<std::uint8_t> storage) {
    context_ =
        sws_getCachedContext(context_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (context_ == nullptr)
        throw VideoError("cannot convert the pictures to RGBA");
    AVFrame& scaled = Scaled(width, height);
    sws_scale(context_, frame.data, frame.linesize, 0, frame.height, scaled.data, scaled.linesize);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rgba = std::move(storage);
    rgba.resize(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + row * static_cast<std::size_t>(y),
                    scaled.data[0] + static_cast<std::ptrdiff_t>(scaled.linesize[0]) * y, row);
    return rgba;
}

}  // namespace engine
