/*
 * Builds video clips from a descriptor, a video file or plain numbers. Load reads the descriptor
 * and passes it on: a "file" entry leads to Open, otherwise length, width and height lead to
 * Create. Both hand the new clip to the current World and return a Ref to it. Refused input logs
 * an error and gives an empty Ref, while a video that cannot be played still gives a clip that
 * carries its error.
 */
#include "platform/video/VideoClip.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"
#include "platform/core/object/World.h"
#include "platform/video/decoding/MediaFile.h"
#include "platform/video/decoding/VideoError.h"

namespace engine {
namespace {

bool IsPositiveLength(double seconds) {
    // Infinity would pass the comparison alone, so finiteness is checked as well.
    return std::isfinite(seconds) && seconds > 0.0;
}

// The positive whole number under `key`, or none.
std::optional<int> ReadPixels(const nlohmann::json& descriptor, const char* key) {
    const auto found = descriptor.find(key);
    // The test is on the JSON type, so 1920.0 is refused although its value is whole.
    if (found == descriptor.end() || !found->is_number_integer())
        return std::nullopt;
    // Reading 64 bits lets the range check see large values before narrowing: 4294967297 is
    // refused here, where a direct cast to a 32-bit int would give 1.
    const auto value = found->get<std::int64_t>();
    if (value < 1 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ReadLength(const nlohmann::json& descriptor) {
    const auto found = descriptor.find("length");
    // Whole and fractional numbers both count, so 12 and 12.5 are accepted.
    if (found == descriptor.end() || !found->is_number() || !IsPositiveLength(found->get<double>()))
        return std::nullopt;
    return found->get<double>();
}

void LogLoadError(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("VideoClip: cannot load '" + file.string() + "': " + reason);
}

template <class... Args>
Ref<VideoClip> Adopt(Args&&... args) {
    auto clip = std::make_shared<VideoClip>(std::forward<Args>(args)...);
    // The Ref is taken before the move, which leaves `clip` null.
    Ref<VideoClip> created(clip.get());
    World::Current().Adopt(std::move(clip));
    return created;
}

// The clip of the video file the descriptor names; an empty Ref after an error when the name is not text
// or leads outside the descriptor's folder.
Ref<VideoClip> OpenNamedFile(const std::filesystem::path& descriptorFile, const nlohmann::json& name) {
    if (!name.is_string()) {
        LogLoadError(descriptorFile, "\"file\" must be the name of a video file");
        return {};
    }
    // The name is resolved against the descriptor's folder, not the working directory.
    const auto videoFile = ContainedPath::Resolve(descriptorFile.parent_path(), name.get<std::string>());
    if (!videoFile) {
        LogLoadError(descriptorFile, "the video file '" + name.get<std::string>() +
                                         "' is not a path inside the descriptor's folder");
        return {};
    }
    // The clip is named after the descriptor, not the video: Intro.json naming Film.webm gives
    // "Intro".
    return VideoClip::Open(descriptorFile.stem().string(), *videoFile);
}

}  // namespace

VideoClip::VideoClip(std::string name, double length, int width, int height)
    : Object(std::move(name)), length_(length), width_(width), height_(height) {}

// The track count is 0 or 1, since the channels belong to a single track: 2 channels or 6 both
// give 1.
VideoClip::VideoClip(std::string name, std::filesystem::path file, const VideoFileInfo& info,
                     std::string error)
    : Object(std::move(name)),
      length_(info.length),
      width_(info.width),
      height_(info.height),
      frameRate_(info.frameRate),
      frameCount_(info.frameCount),
      audioTrackCount_(info.audioChannels > 0 ? 1 : 0),
      file_(std::move(file)),
      error_(std::move(error)) {}

Ref<VideoClip> VideoClip::Create(std::string name, double length, int width, int height) {
    if (!IsPositiveLength(length) || width < 1 || height < 1) {
        Debug::LogError("VideoClip.Create: '" + name + "' needs a positive length, width and height");
        return {};
    }
    return Adopt(std::move(name), length, width, height);
}

Ref<VideoClip> VideoClip::Open(std::string name, const std::filesystem::path& file) {
    try {
        const MediaFile media(file);
        // The name is moved only after the file has opened, so the handler below still has it when
        // the MediaFile constructor throws.
        return Adopt(std::move(name), file, media.info(), std::string());
    } catch (const VideoError& error) {
        Debug::LogError("VideoClip: cannot play '" + file.string() + "': " + error.what());
        // The default file info stands in for what could not be read, and the message kept in
        // error() marks the clip as unplayable. Exceptions other than VideoError pass through to
        // the caller.
        return Adopt(std::move(name), file, VideoFileInfo{}, error.what());
    }
}

Ref<VideoClip> VideoClip::Load(const std::filesystem::path& file) {
    nlohmann::json descriptor;
    try {
        descriptor = JsonFile::Read(file, InputFileLimit::kSmall);
    } catch (const AssetError& error) {
        Debug::LogError(std::string("VideoClip: ") + error.what());
        return {};
    }
    // Looking up a key in a JSON array or number finds nothing, so without this check the error
    // would wrongly blame "length".
    if (!descriptor.is_object()) {
        LogLoadError(file, "the descriptor is not a JSON object");
        return {};
    }
    // A "file" entry decides alone: length, width and height beside it are ignored, and they do
    // not step in when the file is refused.
    if (const auto named = descriptor.find("file"); named != descriptor.end())
        return OpenNamedFile(file, *named);
    const auto length = ReadLength(descriptor);
    if (!length) {
        LogLoadError(file, "\"length\" must be a positive number of seconds");
        return {};
    }
    const auto width = ReadPixels(descriptor, "width");
    const auto height = ReadPixels(descriptor, "height");
    if (!width || !height) {
        LogLoadError(file, "\"width\" and \"height\" must be positive whole numbers of pixels");
        return {};
    }
    return Create(file.stem().string(), *length, *width, *height);
}

}  // namespace engine
