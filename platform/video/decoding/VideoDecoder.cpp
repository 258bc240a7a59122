/*
 * Runs a worker thread that reads packets, decodes them and feeds two sinks: RGBA pictures go to
 * the bounded FrameQueue, sound to the VideoAudioStream. The queue sets the pace, because a worker
 * stalled in Push decodes no sound either. Stop closes the queue, so a waiting or later Push
 * returns false and ends Decode, and then joins the thread. Errors caught in Run reach the reader
 * as the text given to Finish.
 */
#include "platform/video/decoding/VideoDecoder.h"

#include <chrono>
#include <new>
#include <optional>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/video/decoding/AudioConverter.h"
#include "platform/video/decoding/FfmpegError.h"
#include "platform/video/decoding/FrameConverter.h"
#include "platform/video/decoding/MediaFile.h"
#include "platform/video/decoding/VideoAudioStream.h"
#include "platform/video/decoding/VideoError.h"

namespace engine {
namespace {

constexpr std::chrono::microseconds kSoundPollInterval{200};

struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// Hands `packet` (null at the end of the track) to the decoder and every frame it gives back to
// `take`; false once `take` wants no more.
template <class Take>
bool DecodePacket(AVCodecContext& decoder, const AVPacket* packet, AVFrame& frame, const Take& take) {
    FfmpegError::ThrowIfFailed(avcodec_send_packet(&decoder, packet), "cannot decode");
    for (;;) {
        // One packet may yield no frame or several. Receiving until EAGAIN leaves the decoder
        // ready for the next packet; after a null packet the end shows as AVERROR_EOF instead.
        const int result = avcodec_receive_frame(&decoder, &frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        FfmpegError::ThrowIfFailed(result, "cannot decode");
        const bool wanted = take(frame);
        av_frame_unref(&frame);
        if (!wanted)
            return false;
    }
}

}  // namespace

VideoDecoder::VideoDecoder(std::filesystem::path file, int width, int height,
                           std::shared_ptr<VideoAudioStream> audio,
                           std::vector<std::vector<std::uint8_t>> storage)
    : file_(std::move(file)), audio_(std::move(audio)), frames_(kFramesAhead, std::move(storage)) {
    // The size must be stored before the thread starts, since the worker loads it for its first
    // picture.
    Resize(width, height);
    worker_ = std::thread([this] { Run(); });
}

void VideoDecoder::Resize(int width, int height) {
    // 1280 x 720 is stored as 1280 * 2^32 + 720. Going through uint32_t keeps a negative height
    // from spreading its sign bits into the width.
    size_.store(static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32 |
                static_cast<std::uint32_t>(height));
}

// Without the workerHalted test, a caller that also reads the queue would wait forever once the
// queue is full and the sound still short.
void VideoDecoder::WaitForSound(std::size_t frames) {
    if (audio_ == nullptr)
        return;
    // The worker does not signal each sound write; the wait looks again in short steps.
    while (audio_->availableFrames() < frames && !frames_.workerHalted())
        std::this_thread::sleep_for(kSoundPollInterval);
}

std::vector<std::vector<std::uint8_t>> VideoDecoder::Stop() {
    // Closing comes before joining, as a worker blocked on a full queue would otherwise never
    // return. Storage is collected only after the join, when the worker can add no more.
    frames_.Close();
    if (worker_.joinable())
        worker_.join();
    return frames_.TakeAllStorage();
}

VideoDecoder::~VideoDecoder() {
    Stop();
}

void VideoDecoder::Run() {
    try {
        Decode();
        frames_.Finish({});
    } catch (const VideoError& error) {
        frames_.Finish(error.what());
    } catch (const std::bad_alloc&) {
        frames_.Finish("out of memory");
    }
}

void VideoDecoder::Decode() {
    MediaFile media(file_);
    media.OpenDecoders(audio_ != nullptr);
    FrameConverter pictures;
    std::optional<AudioConverter> sound;
    if (audio_ != nullptr && media.audio() != nullptr)
        sound.emplace(*media.audio(), *audio_);
    const std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    const std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    if (packet == nullptr || frame == nullptr)
        throw std::bad_alloc();

    long index = 0;
    const double rate = media.info().frameRate;
    const auto takePicture = [&](const AVFrame& decoded) {
        // A picture without a timestamp is placed by its number: index 45 at 30 pictures a second
        // gives 1.5 s. index is raised only afterwards, in the Push below.
        const double time = media.FrameTime(decoded).value_or(rate > 0.0 ? index / rate : 0.0);
        const std::uint64_t size = size_.load();
        const int width = static_cast<int>(size >> 32);
        const int height = static_cast<int>(size & 0xffffffffu);
        return frames_.Push({index++, time, pictures.Convert(decoded, width, height, frames_.TakeStorage())});
    };
    const auto takeSound = [&](const AVFrame& decoded) {
        sound->Convert(decoded);
        return true;
    };
    bool wanted = true;
    while (wanted && media.ReadPacket(*packet)) {
        if (media.IsVideo(*packet))
            wanted = DecodePacket(media.video(), packet.get(), *frame, takePicture);
        else if (sound && media.IsAudio(*packet))
            DecodePacket(*media.audio(), packet.get(), *frame, takeSound);
        // Drops the packet's data before the next read fills the same packet again.
        av_packet_unref(packet.get());
    }
    if (!wanted)
        return;
    // Decoders may hold frames back, and a null packet makes them give up the rest. The resampler
    // is flushed last, after the final sound frames have gone into it.
    DecodePacket(media.video(), nullptr, *frame, takePicture);
    if (sound) {
        DecodePacket(*media.audio(), nullptr, *frame, takeSound);
        sound->Flush();
    }
}

}  // namespace engine
