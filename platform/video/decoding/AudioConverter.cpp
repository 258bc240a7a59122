/*
 * Resamples decoded sound frames to interleaved floats at the output stream's rate and channel
 * count, and writes them there. Convert takes one frame at a time and Flush, after the last one,
 * brings out what the resampler still holds; both run through Write.
 */
#include "platform/video/decoding/AudioConverter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "platform/video/decoding/FfmpegError.h"
#include "platform/video/decoding/VideoAudioStream.h"

namespace engine {

AudioConverter::AudioConverter(const AVCodecContext& track, VideoAudioStream& output) : output_(output) {
    AVChannelLayout outputLayout{};
    av_channel_layout_default(&outputLayout, output.channels());
    // Zeroed: a copy into a layout first frees what it held, which an unset one would read as garbage.
    AVChannelLayout inputLayout{};
    // Such a track gives just a channel count, so the usual layout for it is assumed: 2 becomes
    // stereo.
    if (track.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inputLayout, track.ch_layout.nb_channels);
    else
        av_channel_layout_copy(&inputLayout, &track.ch_layout);
    const int result = swr_alloc_set_opts2(&context_, &outputLayout, AV_SAMPLE_FMT_FLT, output.sampleRate(),
                                           &inputLayout, track.sample_fmt, track.sample_rate, 0, nullptr);
    // Freed before the result is checked, since ThrowIfFailed may leave the constructor.
    av_channel_layout_uninit(&inputLayout);
    av_channel_layout_uninit(&outputLayout);
    FfmpegError::ThrowIfFailed(result, "cannot resample the sound track");
    FfmpegError::ThrowIfFailed(swr_init(context_), "cannot resample the sound track");
}

AudioConverter::~AudioConverter() {
    swr_free(&context_);
}

void AudioConverter::Convert(const AVFrame& frame) {
    Write(&frame, frame.nb_samples);
}

void AudioConverter::Flush() {
    Write(nullptr, 0);
}

void AudioConverter::Write(const AVFrame* frame, int inputSamples) {
    // An upper bound per channel, samples held back from earlier calls included: 1024 samples from
    // 44100 to 48000 Hz need about 1115. The buffer is sized by it, and the count swr_convert
    // returns says how much is written.
    const int room = swr_get_out_samples(context_, inputSamples);
    if (room <= 0)
        return;
    samples_.resize(static_cast<std::size_t>(room) * static_cast<std::size_t>(output_.channels()));
    auto* out = reinterpret_cast<std::uint8_t*>(samples_.data());
    const std::uint8_t** in =
        frame != nullptr ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    const int converted = swr_convert(context_, &out, room, in, inputSamples);
    FfmpegError::ThrowIfFailed(converted, "cannot resample the sound track");
    output_.Write(std::span<const float>(
        samples_.data(), static_cast<std::size_t>(converted) * static_cast<std::size_t>(output_.channels())));
}

}  // namespace engine
