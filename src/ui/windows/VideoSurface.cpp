/*
 * Brings a video onto a raw image in steps spread over several frames. Start checks both
 * references and launches a coroutine, which waits for the player to be prepared, hands its
 * texture to the image, starts playback and calls Fit. Fit measures the picture through the
 * image's texture, so before that hand-over it only logs a warning.
 */
#include "src/ui/windows/VideoSurface.h"

#include "platform/core/app/Debug.h"
#include "platform/core/app/Screen.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/video/VideoPlayer.h"

namespace brenloch {

void VideoSurface::Reflect(engine::TypeBuilder<VideoSurface>& type) {
    type.Field("rawImage", &VideoSurface::rawImage)
        .Field("videoPlayer", &VideoSurface::videoPlayer)
        .Method("Fit", &VideoSurface::Fit);
}
ENGINE_REFLECTION(VideoSurface);

void VideoSurface::Start() {
    if (rawImage == nullptr || videoPlayer == nullptr) {
        engine::Debug::LogError("Video surface needs a raw image and a video player.", this);
        return;
    }
    StartCoroutine(PrepareAndPlay());
}

engine::Coroutine VideoSurface::PrepareAndPlay() {
    videoPlayer->Prepare();
    // The player is tested again after every awaited frame because it may be gone by then. Finding
    // no clip ends the wait instead of polling on.
    while (videoPlayer != nullptr && !videoPlayer->isPrepared()) {
        if (videoPlayer->clip() == nullptr)
            co_return;
        co_await engine::NextFrame{};
    }
    if (videoPlayer == nullptr || rawImage == nullptr)
        co_return;
    rawImage->SetTexture(videoPlayer->texture());
    videoPlayer->Play();
    Fit();
}

void VideoSurface::Fit() {
    engine::RectTransform* rect = rawImage != nullptr ? rawImage->rectTransform() : nullptr;
    if (rect == nullptr || rawImage->texture() == nullptr || engine::Screen::height() <= 0) {
        engine::Debug::LogWarning("Video surface has no laid-out picture to fit yet.", this);
        return;
    }
    const engine::Texture& picture = *rawImage->texture();
    const float videoAspect = static_cast<float>(picture.width()) / static_cast<float>(picture.height());
    const float screenAspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const engine::Vector2 size = rect->rect().size();
    // A 1280x800 clip has aspect 1.6. On a 2000x1000 screen (2.0) an image 800 wide becomes
    // 800x500; on a 1000x1000 screen (1.0) an image 480 high becomes 768x480.
    if (screenAspect > videoAspect)
        rect->SetSizeDelta({size.x, size.x / videoAspect});
    else
        rect->SetSizeDelta({size.y * videoAspect, size.y});
}

}  // namespace brenloch
