#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace brenloch {

// Shows a video player's picture on a raw image: prepares the player when it starts, then plays it and
// sizes the image to the clip's aspect ratio.
class VideoSurface : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(VideoSurface);

    void Start() override;
    // Keeps the image's width and fits its height to the clip on a screen wider than the clip; keeps its
    // height and fits its width otherwise.
    void Fit();

    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;

private:
    engine::Coroutine PrepareAndPlay();
};

}  // namespace brenloch
