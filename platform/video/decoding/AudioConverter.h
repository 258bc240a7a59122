#pragma once

#include <vector>

struct AVCodecContext;
struct AVFrame;
struct SwrContext;

namespace engine {

class VideoAudioStream;

// Resamples a sound track's decoded frames into a VideoAudioStream's rate and channel count.
class AudioConverter {
public:
    // Throws VideoError when the track's format cannot be resampled.
    AudioConverter(const AVCodecContext& track, VideoAudioStream& output);
    ~AudioConverter();
    AudioConverter(const AudioConverter&) = delete;
    AudioConverter& operator=(const AudioConverter&) = delete;

    void Convert(const AVFrame& frame);
    // Writes out what the resampler still holds at the end of the track.
    void Flush();

private:
    void Write(const AVFrame* frame, int inputSamples);

    VideoAudioStream& output_;
    SwrContext* context_ = nullptr;
    std::vector<float> samples_;
};

}  // namespace engine
