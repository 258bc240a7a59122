#include "platform/render/images/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace engine {

namespace {

constexpr int kRgba = 4;

}  // namespace

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, kRgba), &stbi_image_free);
    if (!pixels)
        throw FileError("cannot read the image " + file.string() + ": " + stbi_failure_reason());
    Bitmap image{width, height, {}};
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * kRgba);
    return image;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), width, height, kRgba, rgba.data(), width * kRgba) == 0)
        throw FileError("cannot write the picture " + file.string());
}

}  // namespace engine
