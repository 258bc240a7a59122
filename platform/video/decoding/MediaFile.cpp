/*
 * Opens a video file through FFmpeg, which reads it by callbacks on an InputFileStream rather than
 * opening the path itself. Construction has a fixed order: Open builds the reader and the
 * container context, the streams are probed, the tracks are chosen, and ReadInfo derives size,
 * rate and length. OpenDecoders must run before video() is used and before IsAudio can be true. A
 * caller then loops over ReadPacket, sorts packets with IsVideo and IsAudio, and places decoded
 * pictures in time with FrameTime.
 */
#include "platform/video/decoding/MediaFile.h"

#include <cmath>
#include <cstdint>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/video/decoding/FfmpegError.h"
#include "platform/video/decoding/VideoError.h"

namespace engine {
namespace {

// Converts ticks to seconds: 90000 ticks of 1/90000 s give 1.0. A missing timestamp becomes 0, so
// callers that must tell the two apart test for AV_NOPTS_VALUE themselves.
double Seconds(std::int64_t timestamp, AVRational timeBase) {
    return timestamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(timestamp) * av_q2d(timeBase);
}

// Prefers the average rate and falls back to r_frame_rate; 30000/1001 gives about 29.97. A result
// of 0 means the rate is unknown, so test it before dividing.
double TrackRate(const AVStream& stream) {
    if (stream.avg_frame_rate.num > 0 && stream.avg_frame_rate.den > 0)
        return av_q2d(stream.avg_frame_rate);
    if (stream.r_frame_rate.num > 0 && stream.r_frame_rate.den > 0)
        return av_q2d(stream.r_frame_rate);
    return 0.0;
}

// FFmpeg's own messages stay off the console: every failure reaches the game's log as one error with its
// reason.
const bool ffmpegQuiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
}();

constexpr int kReadBufferBytes = 1 << 16;
// The containers the game plays (WebM, MP4); a file of any other kind is not probed further.
constexpr const char* kPlayedContainers = "matroska,webm,mov,mp4";

}  // namespace

MediaFile::MediaFile(const std::filesystem::path& file) {
    try {
        Open(file);
        FfmpegError::ThrowIfFailed(avformat_find_stream_info(format_, nullptr), "cannot read the streams");
        videoStream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoStream_ < 0)
            throw VideoError("no picture track");
        // Naming the picture track as the related stream makes FFmpeg prefer sound from the same
        // program. A negative result just means a file without sound.
        audioStream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, videoStream_, nullptr, 0);
        ReadInfo();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so whatever was
        // opened so far is freed here.
        Release();
        throw;
    }
}

MediaFile::~MediaFile() {
    Release();
}

void MediaFile::Open(const std::filesystem::path& file) {
    try {
        source_.reset(new Source{InputFileStream(file, InputFileLimit::kMedia)});
    } catch (const AssetError& error) {
        throw VideoError(error.what());
    }
    // FFmpeg expects AVERROR_EOF, not 0, at the end of the data. Read errors become a code because
    // an exception must not unwind through the library's C frames.
    const auto read = [](void* opaque, std::uint8_t* into, int count) -> int {
        auto& source = *static_cast<Source*>(opaque);
        try {
            const std::size_t got =
                source.file.ReadAt(static_cast<std::uintmax_t>(source.position),
                                   reinterpret_cast<char*>(into), static_cast<std::size_t>(count));
            if (got == 0)
                return AVERROR_EOF;
            source.position += static_cast<std::int64_t>(got);
            return static_cast<int>(got);
        } catch (const AssetError&) {
            return AVERROR(EIO);
        }
    };
    const auto seek = [](void* opaque, std::int64_t offset, int whence) -> std::int64_t {
        auto& source = *static_cast<Source*>(opaque);
        const auto size = static_cast<std::int64_t>(source.file.size());
        std::int64_t position = 0;
        // AVSEEK_FORCE is a flag that may be mixed into `whence`, so it is masked off first.
        // AVSEEK_SIZE only asks for the file's size and leaves the position alone.
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE:
                return size;
            case SEEK_SET:
                position = offset;
                break;
            case SEEK_CUR:
                position = source.position + offset;
                break;
            case SEEK_END:
                position = size + offset;
                break;
            default:
                return AVERROR(EINVAL);
        }
        if (position < 0)
            return AVERROR(EINVAL);
        source.position = position;
        return position;
    };
    auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBufferBytes));
    if (buffer != nullptr)
        input_ = avio_alloc_context(buffer, kReadBufferBytes, 0, source_.get(), read, nullptr, seek);
    // The buffer passes to the I/O context only on success, so a failed allocation leaves it to be
    // freed here; av_free accepts null as well.
    if (input_ == nullptr)
        av_free(buffer);
    format_ = input_ != nullptr ? avformat_alloc_context() : nullptr;
    if (format_ == nullptr)
        throw std::bad_alloc();
    format_->pb = input_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The format context frees this string along with itself, so it needs a copy from FFmpeg's
    // allocator, not the constant.
    format_->format_whitelist = av_strdup(kPlayedContainers);
    // On failure the library frees the format context, not the reader it was given.
    FfmpegError::ThrowIfFailed(avformat_open_input(&format_, file.c_str(), nullptr, nullptr), "cannot open");
}

// The order follows who uses whom: the format context reads through input_, and input_ calls back
// into source_, so each goes before what it depends on. The calls accept null, which lets this
// clean up a file that was only partly opened.
void MediaFile::Release() {
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    avformat_close_input(&format_);
    // The library may have replaced the buffer it was given; the one it holds now is freed.
    if (input_ != nullptr)
        av_freep(&input_->buffer);
    avio_context_free(&input_);
    source_.reset();
}

void MediaFile::OpenDecoders(bool withSound) {
    OpenDecoder(videoStream_, video_);
    if (withSound && audioStream_ >= 0)
        OpenDecoder(audioStream_, audio_);
}

// `context` refers to the member itself, so if a step after the allocation throws, Release still
// finds the context and frees it.
void MediaFile::OpenDecoder(int stream, AVCodecContext*& context) {
    const AVCodecParameters& parameters = *format_->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
    if (codec == nullptr)
        throw VideoError(std::string("no decoder for ") + avcodec_get_name(parameters.codec_id));
    context = avcodec_alloc_context3(codec);
    if (context == nullptr)
        throw VideoError("out of memory for a decoder");
    FfmpegError::ThrowIfFailed(avcodec_parameters_to_context(context, &parameters),
                               "cannot set up the decoder");
    // Decoding threads of the library's own; zero lets it choose.
    context->thread_count = 0;
    FfmpegError::ThrowIfFailed(avcodec_open2(context, codec, nullptr), "cannot open the decoder");
}

void MediaFile::ReadInfo() {
    const AVStream& stream = *format_->streams[videoStream_];
    // Looking for the decoder now makes an unplayable picture track fail in the constructor,
    // before OpenDecoders is called.
    if (avcodec_find_decoder(stream.codecpar->codec_id) == nullptr)
        throw VideoError(std::string("no decoder for ") + avcodec_get_name(stream.codecpar->codec_id));
    info_.width = stream.codecpar->width;
    info_.height = stream.codecpar->height;
    if (info_.width < 1 || info_.height < 1)
        throw VideoError("the picture track has no size");
    info_.frameRate = TrackRate(stream);
    const double start = Seconds(stream.start_time, stream.time_base);
    double span = Seconds(stream.duration, stream.time_base);
    // Without a duration of its own the track is taken to end with the container: one starting at
    // 0 s and lasting 10 s, with a track that starts at 0.5 s, gives a span of 9.5 s.
    if (stream.duration == AV_NOPTS_VALUE && format_->duration != AV_NOPTS_VALUE)
        span =
            Seconds(format_->start_time, AV_TIME_BASE_Q) + Seconds(format_->duration, AV_TIME_BASE_Q) - start;
    // The container's picture count wins when it has one. Otherwise it is estimated: 10 s at 29.97
    // pictures a second rounds from 299.7 to 300, and the length below becomes 300 / 29.97, about
    // 10.01 s. With an unknown rate the length is the span itself.
    info_.frameCount =
        stream.nb_frames > 0 ? static_cast<long>(stream.nb_frames) : std::lround(span * info_.frameRate);
    info_.length = info_.frameRate > 0.0 ? static_cast<double>(info_.frameCount) / info_.frameRate : span;
    // The negated comparison also refuses NaN, which `length <= 0.0` would let through.
    if (!(info_.length > 0.0))
        throw VideoError("the picture track has no length");
    if (audioStream_ >= 0) {
        const AVCodecParameters& sound = *format_->streams[audioStream_]->codecpar;
        info_.audioChannels = sound.ch_layout.nb_channels;
        info_.audioSampleRate = sound.sample_rate;
    }
}

// A packet read successfully holds a reference to its data, which the caller must drop with
// av_packet_unref.
bool MediaFile::ReadPacket(AVPacket& packet) {
    const int result = av_read_frame(format_, &packet);
    if (result == AVERROR_EOF)
        return false;
    FfmpegError::ThrowIfFailed(result, "cannot read a packet");
    return true;
}

bool MediaFile::IsVideo(const AVPacket& packet) const {
    return packet.stream_index == videoStream_;
}

// False for sound packets too while the sound decoder is not open, so they are never sent to a
// null decoder.
bool MediaFile::IsAudio(const AVPacket& packet) const {
    return audio_ != nullptr && packet.stream_index == audioStream_;
}

// Times count from the track's own start: with a start of 9000 and a time base of 1/90000, a
// picture stamped 99000 lies at 1.0 s.
std::optional<double> MediaFile::FrameTime(const AVFrame& frame) const {
    const AVStream& stream = *format_->streams[videoStream_];
    const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    const std::int64_t timestamp = frame.best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE)
        return std::nullopt;
    return Seconds(timestamp - start, stream.time_base);
}

}  // namespace engine
