#pragma once

namespace engine {

class VideoPlayer;

// Keeps the video players that prepare or play: once per frame (a stage hook after LateUpdate) each one
// advances by the frame's unscaled time; players with nothing left to do drop out.
class VideoPlayback {
public:
    static void Track(VideoPlayer& player);

private:
    static void AdvanceAll();
};

}  // namespace engine
