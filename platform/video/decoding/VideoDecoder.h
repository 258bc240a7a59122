#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/video/decoding/FrameQueue.h"

namespace engine {

class VideoAudioStream;

// Decodes one video file from its start on a worker thread of its own, a few pictures ahead of the
// reader: pictures converted to RGBA at the size asked for go into frames(), the sound track (when there
// is one and a stream to take it) is resampled into the stream. The worker stops at the end of the file,
// on the first error (frames() then tells it) or when the decoder goes.
class VideoDecoder {
public:
    static constexpr std::size_t kFramesAhead = 4;

    // `storage`: pixel storage an earlier decoder gave back (Stop), for the first pictures.
    VideoDecoder(std::filesystem::path file, int width, int height, std::shared_ptr<VideoAudioStream> audio,
                 std::vector<std::vector<std::uint8_t>> storage = {});
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    FrameQueue& frames() { return frames_; }
    // Stops the worker and gives back the pixel storage of the pictures it made, for a later decoder of
    // the same pictures; nothing more is decoded.
    std::vector<std::vector<std::uint8_t>> Stop();
    // The size of the pictures decoded from now on; those in frames() keep theirs.
    void Resize(int width, int height);
    // Waits until the sound stream holds `frames` sample frames, or the worker decodes no more before
    // a picture is taken (its queue is full) or at all; what the stream holds then is what the file
    // gives up to that point, however fast the machine decodes.
    void WaitForSound(std::size_t frames);

private:
    void Run();
    void Decode();

    std::filesystem::path file_;
    // Width in the high half, height in the low one, so the worker reads both at once.
    std::atomic<std::uint64_t> size_;
    std::shared_ptr<VideoAudioStream> audio_;
    FrameQueue frames_;
    std::thread worker_;
};

}  // namespace engine
