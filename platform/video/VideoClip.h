#pragma once

#include <filesystem>
#include <string>

#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"
#include "platform/video/decoding/VideoFileInfo.h"

namespace engine {

// A video asset: its name, length and picture size, and the video file it plays, if it has one. A clip is
// read from a small JSON descriptor of the content folder. One that names a video file (WebM with VP8 or
// VP9, MP4 with H.264, or another format FFmpeg reads) beside or below the descriptor takes its length,
// size and frame rate from the file:
//
//   { "file": "Intro.webm" }
//
// One without a file gives what playback and layout need itself, and plays no picture:
//
//   { "length": 12.5, "width": 1920, "height": 1080 }
//
// The length is in seconds, the size in pixels; each must be positive.
class VideoClip final : public Object {
public:
    // Use Create, Open or Load: clips live in the world until destroyed.
    VideoClip(std::string name, double length, int width, int height);
    VideoClip(std::string name, std::filesystem::path file, const VideoFileInfo& info, std::string error);

    // A clip of `length` seconds at width x height pixels without a file; a length, width or height that
    // is not positive is refused with an error (empty Ref).
    static Ref<VideoClip> Create(std::string name, double length, int width, int height);
    // A clip of the video file, read from its container. A file that cannot be opened or holds no picture
    // track logs one error naming it and still gives a clip, of no length or size, whose error() says why;
    // a video player reports that error when asked to play it.
    static Ref<VideoClip> Open(std::string name, const std::filesystem::path& file);
    // A clip from a descriptor file, named after the file without its extension. A file that is not a
    // regular file within InputFileLimit::kSmall, is not JSON within the nesting limit, names a video file
    // outside its own folder, or gives no file and no positive length, width and height gives an empty
    // Ref and an error naming the file.
    static Ref<VideoClip> Load(const std::filesystem::path& file);

    // Seconds.
    double length() const { return length_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Frames per second and the number of frames; 0 without a file.
    double frameRate() const { return frameRate_; }
    long frameCount() const { return frameCount_; }
    // 1 when the file has a sound track.
    int audioTrackCount() const { return audioTrackCount_; }
    // Empty for a clip without a file.
    const std::filesystem::path& file() const { return file_; }
    // Why the file cannot be played; empty when it can.
    const std::string& error() const { return error_; }

private:
    double length_;
    int width_;
    int height_;
    double frameRate_ = 0.0;
    long frameCount_ = 0;
    int audioTrackCount_ = 0;
    std::filesystem::path file_;
    std::string error_;
};

}  // namespace engine
