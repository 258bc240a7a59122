#pragma once

#include <filesystem>
#include <optional>

#include "platform/video/decoding/VideoFileInfo.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace engine {

// An open video file: its container, what it holds, and once asked for, a decoder for its picture track
// and one for its sound track. The constructor, OpenDecoders and the reads throw VideoError with FFmpeg's
// reason.
class MediaFile {
public:
    explicit MediaFile(const std::filesystem::path& file);
    ~MediaFile();
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    const VideoFileInfo& info() const { return info_; }
    // Opens the picture track's decoder, and the sound track's too when `withSound` and there is one.
    void OpenDecoders(bool withSound);

    // The next packet of either track into `packet`; false at the end of the file.
    bool ReadPacket(AVPacket& packet);
    bool IsVideo(const AVPacket& packet) const;
    bool IsAudio(const AVPacket& packet) const;

    // Once the decoders are open.
    AVCodecContext& video() { return *video_; }
    // Null without a sound track or when its decoder was not asked for.
    AVCodecContext* audio() { return audio_; }
    // Seconds from the start of the picture track to a decoded picture; none for a picture without a
    // timestamp.
    std::optional<double> FrameTime(const AVFrame& frame) const;

private:
    void Release();
    void OpenDecoder(int stream, AVCodecContext*& context);
    void ReadInfo();

    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    int videoStream_ = -1;
    int audioStream_ = -1;
    VideoFileInfo info_;
};

}  // namespace engine
