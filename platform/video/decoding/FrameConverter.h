#pragma once

#include <cstdint>
#include <vector>

struct AVFrame;
struct SwsContext;

namespace engine {

// Turns decoded pictures, whatever their pixel format and size, into 8-bit RGBA at one size.
class FrameConverter {
public:
    FrameConverter(int width, int height) : width_(width), height_(height) {}
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // Throws VideoError when the picture's format cannot be converted.
    std::vector<std::uint8_t> Convert(const AVFrame& frame);

private:
    int width_;
    int height_;
    SwsContext* context_ = nullptr;
};

}  // namespace engine
