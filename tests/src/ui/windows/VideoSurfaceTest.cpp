/*
 * Checks how a video surface sizes its picture to the screen and when it starts playing. Fitting
 * compares the shape of the screen with that of the picture, keeps one side of the rectangle and
 * derives the other. One group of tests calls the fit directly with a hand-set texture or none,
 * another lets frames pass so that the surface prepares its player, takes over the texture and
 * fits by itself. Screen resolution is static, so it's set before fitting and reset afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Screen.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "src/ui/windows/VideoSurface.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

class VideoSurfaceTest : public ::testing::Test {
protected:
    ~VideoSurfaceTest() override { engine::Screen::ResetState(); }

    engine::Ref<VideoSurface> MakeSurface(engine::Ref<engine::VideoClip> clip) {
        return test::window_scene::MakeComponent<VideoSurface>("Surface", [&](VideoSurface& made) {
            // Every surface starts at 400 by 300; the sizes expected below keep one of these two
            // numbers.
            made.gameObject().AddComponent<engine::RectTransform>()->SetSizeDelta({400.0f, 300.0f});
            made.rawImage = made.gameObject().AddComponent<engine::RawImage>();
            made.videoPlayer = made.gameObject().AddComponent<engine::VideoPlayer>();
            made.videoPlayer->SetClip(std::move(clip));
        });
    }
    static engine::Vector2 Size(const VideoSurface& surface) {
        return surface.rawImage->rectTransform()->sizeDelta();
    }

    test::EngineWorld world;
};

TEST_F(VideoSurfaceTest, FitKeepsTheWidthOnAWiderScreenAndTheHeightOtherwise) {
    struct Case {
        const char* what;
        int screenWidth;
        int screenHeight;
        engine::Vector2 size;
    };
    // The picture's shape is about 1.778. A 2000 x 1000 screen (2.0) is wider, so width 400 stays
    // and the height becomes 225. A 1200 x 1000 screen (1.2) is narrower, so height 300 stays and
    // the width becomes about 533.3. Equal shapes follow the second rule.
    const float aspect = 1600.0f / 900.0f;
    const Case cases[] = {
        {"wider screen", 2000, 1000, {400.0f, 400.0f / aspect}},
        {"narrower screen", 1200, 1000, {300.0f * aspect, 300.0f}},
        {"same shape", 1600, 900, {300.0f * aspect, 300.0f}},
    };
    for (const auto& [what, screenWidth, screenHeight, size] : cases) {
        SCOPED_TRACE(what);
        engine::Screen::SetResolution(screenWidth, screenHeight, false);
        auto surface = MakeSurface({});
        // The texture is set by hand because there is no clip to supply one, which tests the fit
        // apart from playback.
        surface->rawImage->SetTexture(engine::Texture::Create("Frame", 1600, 900));
        surface->Fit();
        EXPECT_NEAR(Size(*surface).x, size.x, 1e-3f);
        EXPECT_NEAR(Size(*surface).y, size.y, 1e-3f);
        engine::Object::DestroyImmediate(&surface->gameObject());
    }
}

TEST_F(VideoSurfaceTest, PreparesThenShowsAndPlaysTheFittedPicture) {
    engine::Screen::SetResolution(2400, 1000, false);
    auto surface = MakeSurface(engine::VideoClip::Create("Loop", 10.0, 800, 400));
    // Preparation takes more than one frame: until it is done, no texture is shown and nothing
    // plays.
    world.Step();
    EXPECT_FALSE(surface->videoPlayer->isPlaying());
    EXPECT_EQ(surface->rawImage->texture(), nullptr);
    world.Step(3);
    ASSERT_NE(surface->rawImage->texture(), nullptr);
    EXPECT_EQ(surface->rawImage->texture(), surface->videoPlayer->texture());
    EXPECT_TRUE(surface->videoPlayer->isPlaying());
    // The clip's shape is 800 / 400 = 2 and the screen's is 2.4, so the width of 400 is kept and
    // the height becomes 400 / 2 = 200.
    EXPECT_NEAR(Size(*surface).x, 400.0f, 1e-3f);
    EXPECT_NEAR(Size(*surface).y, 200.0f, 1e-3f);
}

TEST_F(VideoSurfaceTest, WithoutAPictureFitChangesNothing) {
    auto surface = MakeSurface({});
    surface->Fit();
    EXPECT_EQ(Size(*surface), (engine::Vector2{400.0f, 300.0f}));
    // Without a texture there is no shape to derive a side from, so the size stays and one warning
    // tells why.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1u);
}

TEST_F(VideoSurfaceTest, WithoutAnImageOrAPlayerItOnlyReportsTheError) {
    // The image is left unset here, although a player is present.
    auto surface = test::window_scene::MakeComponent<VideoSurface>("Surface", [](VideoSurface& made) {
        made.videoPlayer = made.gameObject().AddComponent<engine::VideoPlayer>();
    });
    world.Step(3);
    // Three frames give one error, so the report isn't repeated with every frame.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(surface->videoPlayer->isPlaying());
}

}  // namespace
}  // namespace brenloch
