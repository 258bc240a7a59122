/*
 * Moves pictures between image files and RGBA memory with the stb libraries. Read loads the whole
 * file, checks the size in its header and only then decodes it; WritePng encodes in memory before
 * it opens the output, so a failed encoding does not touch the file. Errors of the file classes
 * are turned into FileError, so callers have one type to catch.
 */
#include "platform/render/images/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <string>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/OutputFile.h"

namespace engine {

namespace {

constexpr int kRgba = 4;

// The context is the string that PngBytes passes in; appending keeps the bytes in order however
// many pieces they come in.
void AppendPng(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = InputFile::Read(file, InputFileLimit::kContent);
    } catch (const AssetError& error) {
        throw FileError(error.what());
    }
    const auto* encoded = reinterpret_cast<const stbi_uc*>(bytes.data());
    // stb takes the length as an int, so the content limit has to stay below 2 GiB.
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The size is known from the header: a picture no texture could hold is not decoded.
    if (stbi_info_from_memory(encoded, length, &width, &height, &channels) != 0 &&
        (width > kMaxSide || height > kMaxSide))
        throw FileError("cannot read the image " + file.string() + ": it is " + std::to_string(width) +
                        " x " + std::to_string(height) + " pixels, more than " + std::to_string(kMaxSide) +
                        " on a side");
    // The pointer frees stb's memory on every way out, also when the copy below throws. channels
    // receives the file's own count, while kRgba makes the decoded pixels four bytes each.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(encoded, length, &width, &height, &channels, kRgba), &stbi_image_free);
    if (!pixels)
        throw FileError("cannot read the image " + file.string() + ": " + stbi_failure_reason());
    Bitmap image{width, height, {}};
    // At the largest size this copies 16384 x 16384 x 4 = 1,073,741,824 bytes, held beside stb's
    // own until the return.
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * kRgba);
    return image;
}

std::string Bitmap::PngBytes() const {
    std::string png;
    // The last argument is the bytes from one row to the next. rgba must hold width x height x 4
    // bytes; its size is not checked here.
    if (stbi_write_png_to_func(&AppendPng, &png, width, height, kRgba, rgba.data(), width * kRgba) == 0)
        throw FileError("cannot make a PNG picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
    return png;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    const std::string png = PngBytes();
    try {
        OutputFile out(file, "the picture");
        out.Write(png);
        out.Commit();
    } catch (const OutputFile::Error& error) {
        throw FileError(error.what());
    }
}

}  // namespace engine
