#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/assets/InputFileStream.h"
#include "platform/video/decoding/VideoFileInfo.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVIOContext;
struct AVFrame;
struct AVPacket;

namespace engine {

// An open video file: its container, what it holds, and once asked for, a decoder for its picture track
// and one for its sound track. The file is read as every file from outside is (only a regular file, a
// pipe or device refused at once) and only as one of the containers the game plays. The constructor,
// OpenDecoders and the reads throw VideoError with the reason.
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
    // The file as FFmpeg reads it: piece by piece from where it last asked.
    struct Source {
        InputFileStream file;
        std::int64_t position = 0;
    };

    void Open(const std::filesystem::path& file);
    void Release();
    void OpenDecoder(int stream, AVCodecContext*& context);
    void ReadInfo();

    std::unique_ptr<Source> source_;
    AVIOContext* input_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    int videoStream_ = -1;
    int audioStream_ = -1;
    VideoFileInfo info_;
};

}  // namespace engine
