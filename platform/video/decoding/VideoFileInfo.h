#pragma once

namespace engine {

// What a video file holds, as read from its container before decoding: the picture track's length, size
// and rate, and the sound track's own format, if it has one.
struct VideoFileInfo {
    // Seconds: frameCount / frameRate for a track of known rate.
    double length = 0.0;
    int width = 0;
    int height = 0;
    // Frames per second; 0 when the container does not tell.
    double frameRate = 0.0;
    long frameCount = 0;
    // 0 without a sound track.
    int audioChannels = 0;
    int audioSampleRate = 0;
};

}  // namespace engine
