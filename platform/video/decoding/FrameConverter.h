#pragma once

#include <cstdint>
#include <vector>

struct AVFrame;
struct SwsContext;

namespace engine {

// Turns decoded pictures, whatever their pixel format and size, into 8-bit RGBA at the size asked for.
class FrameConverter {
public:
    FrameConverter() = default;
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // The picture at width x height in `storage`, reused when it has room; throws VideoError when the
    // picture's format cannot be converted.
    std::vector<std::uint8_t> Convert(const AVFrame& frame, int width, int height,
                                      std::vector<std::uint8_t> storage);

private:
    // The scaler's own picture at width x height, made again when the size changes.
    AVFrame& Scaled(int width, int height);

    SwsContext* context_ = nullptr;
    AVFrame* scaled_ = nullptr;
};

}  // namespace engine
