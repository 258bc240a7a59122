#pragma once

#include <filesystem>
#include <string>

#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"

namespace engine {

// A video asset: its name, length and picture size. Headless runs decode nothing; a clip is read from
// a small JSON descriptor of the content folder that gives what playback and layout need:
//
//   { "length": 12.5, "width": 1920, "height": 1080 }
//
// The length is in seconds, the size in pixels; each must be positive.
class VideoClip final : public Object {
public:
    // Use Create or Load: clips live in the world until destroyed.
    VideoClip(std::string name, double length, int width, int height);

    // A clip of `length` seconds at width x height pixels; a length, width or height that is not positive
    // is refused with an error (empty Ref).
    static Ref<VideoClip> Create(std::string name, double length, int width, int height);
    // A clip from a descriptor file, named after the file without its extension. A file that is not a
    // regular file within InputFileLimit::kSmall, is not JSON within the nesting limit, or does not give
    // a positive length, width and height gives an empty Ref and an error naming the file.
    static Ref<VideoClip> Load(const std::filesystem::path& file);

    // Seconds.
    double length() const { return length_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    double length_;
    int width_;
    int height_;
};

}  // namespace engine
