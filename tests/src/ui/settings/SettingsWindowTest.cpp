/*
 * Drives the settings window through its buttons' methods and checks both the engine state it
 * changes and the label it shows for it. Screen, quality and application settings are static, so
 * the fixture resets them after each test, and a test that changes them beforehand starts a second
 * window to see what it reads. The volume profile is shared between fixture and window, which lets
 * a test observe effect changes directly. A second fixture repeats the screen part with an open
 * window on a virtual X server, where sizes are asked of the server instead of the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/app/Application.h"
#include "platform/core/app/QualitySettings.h"
#include "platform/core/app/Screen.h"
#include "platform/display/WindowDisplay.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/volumes/VolumeProfile.h"
#include "platform/text/TextMeshProUGUI.h"
#include "src/player/camera/CameraRig.h"
#include "src/ui/settings/SettingsWindow.h"
#include "tests/src/ui/windows/WindowsFixture.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/VirtualDisplay.h"

namespace brenloch {
namespace {

using engine::Resolution;
using engine::Screen;

class SettingsWindowTest : public test::windows::WindowsFixture {
protected:
    // The profile gets both effects before the window starts, because the effect label is filled
    // from it at that point. The switched effect begins inactive, which is why the default label
    // reads off.
    SettingsWindowTest() {
        profile->Add(SettingsWindow::kIntensityEffect).SetFloat(SettingsWindow::kIntensityParameter, 1.0f);
        profile->Add(SettingsWindow::kSwitchedEffect).active = false;
        StartSettings();
    }
    // A settings window started against the screen as it is now.
    void StartSettings() {
        // A further call only points settings at the new window; the earlier one is not destroyed
        // here. Tests that call it again therefore work with the window that saw the changed
        // screen.
        settings =
            test::window_scene::MakeComponent<SettingsWindow>("Settings", [this](SettingsWindow& made) {
                made.fullscreenLabel = SettingsLabel("Fullscreen");
                made.resolutionLabel = SettingsLabel("Resolution");
                made.vSyncLabel = SettingsLabel("VSync");
                made.frameCapLabel = SettingsLabel("Frame Cap");
                made.effectLabel = SettingsLabel("Effect");
                made.profile = profile;
            });
        // The labels are written when the component starts, so they can be read only after this
        // step.
        world.Step();
    }
    // These settings outlive the fixture, and without the resets a resolution list or frame cap
    // would leak into the next test. In the derived fixture the display member is destroyed before
    // this runs.
    ~SettingsWindowTest() override {
        Screen::ResetState();
        engine::QualitySettings::ResetState();
        engine::Application::ResetState();
    }
    static engine::Ref<engine::TextMeshProUGUI> SettingsLabel(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::TextMeshProUGUI>();
    }
    // Reads the fixture's own profile, which keeps both effects even after a test gives the window
    // another one. The effect must be present, since the lookup result is dereferenced unchecked.
    float Intensity() const {
        return profile->TryGet(SettingsWindow::kIntensityEffect)
            ->GetFloat(SettingsWindow::kIntensityParameter);
    }

    std::shared_ptr<engine::VolumeProfile> profile = std::make_shared<engine::VolumeProfile>();
    engine::Ref<SettingsWindow> settings;
};

TEST_F(SettingsWindowTest, StartShowsTheDefaults) {
    EXPECT_EQ(settings->fullscreenLabel->text(), SettingsWindow::kFullscreenText);
    EXPECT_EQ(settings->resolutionLabel->text(), "1920 x 1080");
    EXPECT_EQ(settings->vSyncLabel->text(), SettingsWindow::kOnText);
    EXPECT_EQ(settings->frameCapLabel->text(), SettingsWindow::kOffText);
    EXPECT_EQ(settings->effectLabel->text(), SettingsWindow::kOffText);
}

TEST_F(SettingsWindowTest, StartShowsWhatTheScreenShows) {
    // The screen is changed before the new window starts, so the labels must come from the current
    // state and not from the defaults of the previous test.
    Screen::SetResolutions({{1280, 720, 60.0}, {1600, 900, 60.0}});
    Screen::SetResolution(1600, 900, false);
    engine::QualitySettings::SetVSyncCount(0);
    StartSettings();
    EXPECT_EQ(settings->fullscreenLabel->text(), SettingsWindow::kWindowedText);
    EXPECT_EQ(settings->resolutionLabel->text(), "1600 x 900");
    EXPECT_EQ(settings->vSyncLabel->text(), SettingsWindow::kOffText);
    settings->ToggleFullscreen();
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(settings->fullscreenLabel->text(), SettingsWindow::kFullscreenText);
}

TEST_F(SettingsWindowTest, ResolutionsCycleBothWaysAndApplyInTheChosenWindowMode) {
    Screen::SetResolutions({{1280, 720, 59.94}, {1600, 900, 60.0}, {2560, 1440, 143.9}});
    settings->ToggleFullscreen();
    EXPECT_FALSE(Screen::fullScreen());
    // One step back from index 0 wraps to the last of three entries, index 2. The listed 143.9 Hz
    // is applied as 144, and further down 59.94 becomes 60, so refresh rates are rounded to whole
    // numbers.
    settings->PreviousResolution();
    EXPECT_EQ(settings->resolutionIndex, 2);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{2560, 1440, 144.0}));
    // Changing the resolution must keep the windowed mode chosen above rather than fall back to
    // full screen.
    EXPECT_EQ(Screen::fullScreenMode(), engine::FullScreenMode::Windowed);
    EXPECT_EQ(settings->resolutionLabel->text(), "2560 x 1440");
    settings->NextResolution();
    EXPECT_EQ(settings->resolutionIndex, 0);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_DOUBLE_EQ(Screen::currentResolution().refreshRate, 60.0);
    // The mode is switched first and the resolution applied again afterwards, which shows that
    // applying takes the mode chosen last.
    settings->ToggleFullscreen();
    settings->ApplyResolution();
    EXPECT_EQ(Screen::fullScreenMode(), engine::FullScreenMode::FullScreenWindow);
    EXPECT_EQ(settings->fullscreenLabel->text(), SettingsWindow::kFullscreenText);
}

TEST_F(SettingsWindowTest, WithoutSupportedResolutionsNextAndPreviousChangeNothing) {
    // An empty list leaves no index to wrap to. All three calls must return without touching the
    // index, the screen or the label.
    Screen::SetResolutions({});
    const Resolution before = Screen::currentResolution();
    settings->NextResolution();
    settings->PreviousResolution();
    settings->ApplyResolution();
    EXPECT_EQ(settings->resolutionIndex, 0);
    EXPECT_EQ(Screen::currentResolution(), before);
    EXPECT_EQ(settings->resolutionLabel->text(), "1920 x 1080");
}

TEST_F(SettingsWindowTest, FrameCapsWrapAndZeroMeansThePlatformDefault) {
    // Stepping back from index 0 lands on 5, the last cap, and stepping forward from there returns
    // to 0.
    settings->PreviousFrameCap();
    EXPECT_EQ(settings->frameCapIndex, 5);
    EXPECT_EQ(engine::Application::targetFrameRate(), SettingsWindow::kFrameCaps[5]);
    EXPECT_EQ(settings->frameCapLabel->text(), std::to_string(SettingsWindow::kFrameCaps[5]) + " fps");
    settings->NextFrameCap();
    EXPECT_EQ(settings->frameCapIndex, 0);
    // Index 0 stands for no cap: the engine gets -1, its platform default, and the label reads off
    // instead of a number of fps.
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    EXPECT_EQ(settings->frameCapLabel->text(), SettingsWindow::kOffText);
    settings->NextFrameCap();
    EXPECT_EQ(engine::Application::targetFrameRate(), SettingsWindow::kFrameCaps[1]);
}

TEST_F(SettingsWindowTest, VerticalSyncSwitchesBetweenOneBlankAndNone) {
    // The first toggle goes to 0 because the default count is 1, as the label at start shows.
    settings->ToggleVSync();
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(settings->vSyncLabel->text(), SettingsWindow::kOffText);
    settings->ToggleVSync();
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(settings->vSyncLabel->text(), SettingsWindow::kOnText);
}

TEST_F(SettingsWindowTest, EffectStrengthIsClampedAndScaledAndTheOtherEffectSwitches) {
    // The slider is clamped to 0..1 and then mapped to 0.5 + 1.5 * slider. So 0.5 gives 1.25, -3
    // counts as 0 and gives 0.5, and 4 counts as 1 and gives 2.
    const struct {
        float slider, intensity;
    } cases[] = {{0.0f, 0.5f}, {0.5f, 1.25f}, {1.0f, 2.0f}, {-3.0f, 0.5f}, {4.0f, 2.0f}};
    for (const auto& c : cases) {
        settings->SetEffectIntensity(c.slider);
        EXPECT_FLOAT_EQ(Intensity(), c.intensity) << c.slider;
    }
    settings->ToggleEffect();
    EXPECT_TRUE(profile->TryGet(SettingsWindow::kSwitchedEffect)->active);
    EXPECT_EQ(settings->effectLabel->text(), SettingsWindow::kOnText);
    settings->ToggleEffect();
    EXPECT_FALSE(profile->TryGet(SettingsWindow::kSwitchedEffect)->active);

    // A profile without the effects, or none at all, is left alone.
    settings->profile = std::make_shared<engine::VolumeProfile>();
    settings->SetEffectIntensity(1.0f);
    settings->ToggleEffect();
    settings->profile = nullptr;
    settings->SetEffectIntensity(1.0f);
    settings->ToggleEffect();
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SettingsWindowTest, FieldOfViewGoesToThePlayersRigElseTheFallbackCamera) {
    auto rigObject = engine::GameObject::Create("Rig");
    // The rig's object stays inactive for the whole test, so the component serves only as the
    // holder of a camera reference and does not run.
    rigObject->SetActive(false);
    auto rig = rigObject->AddComponent<CameraRig>();
    auto rigCamera = engine::GameObject::Create("Rig Camera")->AddComponent<engine::Camera>();
    rig->camera = rigCamera;
    auto fallback = engine::GameObject::Create("Fallback")->AddComponent<engine::Camera>();
    settings->fallbackCamera = fallback;

    // With a rig on the player's body only the rig's camera changes; the fallback keeps its
    // initial 60 degrees.
    body->cameraRig = rig;
    settings->SetFieldOfView(75.0f);
    EXPECT_FLOAT_EQ(rigCamera->fieldOfView(), 75.0f);
    EXPECT_FLOAT_EQ(fallback->fieldOfView(), 60.0f);

    // Once the rig is gone the value goes to the fallback, and the rig's camera keeps its earlier
    // 75. The two targets are alternatives, not both written.
    body->cameraRig = nullptr;
    settings->SetFieldOfView(50.0f);
    EXPECT_FLOAT_EQ(fallback->fieldOfView(), 50.0f);
    EXPECT_FLOAT_EQ(rigCamera->fieldOfView(), 75.0f);

    // With neither target the call does nothing: the former fallback stays at 50 and no error is
    // logged.
    settings->fallbackCamera = nullptr;
    settings->SetFieldOfView(40.0f);
    EXPECT_FLOAT_EQ(fallback->fieldOfView(), 50.0f);
    EXPECT_EQ(Errors(), 0u);
}

// The settings in a real window on an X server with no window manager, measured as the server has it.
class SettingsInAWindowTest : public SettingsWindowTest {
protected:
    using Size = test::VirtualDisplay::WindowSize;

    // The base constructor has already started a settings window, but before the display existed.
    // Members are initialised before this body, so the second start finds the open window and
    // reads its state.
    SettingsInAWindowTest() {
        Screen::SetResolutions({{800, 600, 60.0}, {1024, 768, 60.0}});
        StartSettings();
    }
    std::optional<Size> WindowSizeAfterAFrame() const {
        // Events are polled first so that the display has handled the change before the server is
        // asked for the size. An empty result compares unequal to any size, so a window that is
        // not found fails the test.
        display_->PollEvents();
        return x_.WindowSizeOf("Brenloch");
    }

    // Declaration order matters: the server must run before DISPLAY can name it, and the variables
    // must be set before the display opens. Destruction goes the other way, closing the window
    // before the variables are restored and the server ends.
    test::VirtualDisplay x_{"1280x800x24"};
    test::ScopedEnvironmentVariable displayName_{"DISPLAY", x_.name().c_str()};
    test::ScopedEnvironmentVariable noWayland_{"WAYLAND_DISPLAY", nullptr};
    // Makes SDL choose its X11 driver, so the window appears on the virtual server even on a
    // machine running a Wayland session.
    test::ScopedEnvironmentVariable driver_{"SDL_VIDEODRIVER", "x11"};
    std::unique_ptr<engine::WindowDisplay> display_ =
        engine::WindowDisplay::Open({.width = 640, .height = 360});
};

TEST_F(SettingsInAWindowTest, FullScreenAndResolutionChangeTheWindowAndTheLabelsSayWhatItIs) {
    EXPECT_EQ(settings->fullscreenLabel->text(), SettingsWindow::kWindowedText);
    settings->ToggleFullscreen();
    // Full screen takes the server's whole 1280 x 800 screen, and leaving it brings back the 640 x
    // 360 the window was opened with.
    EXPECT_EQ(WindowSizeAfterAFrame(), (Size{1280, 800}));
    EXPECT_EQ(settings->fullscreenLabel->text(), SettingsWindow::kFullscreenText);
    settings->ToggleFullscreen();
    EXPECT_EQ(WindowSizeAfterAFrame(), (Size{640, 360}));
    EXPECT_EQ(settings->fullscreenLabel->text(), SettingsWindow::kWindowedText);

    // The opening size is not in the list, so the index starts at 0 and the first step forward
    // goes to entry 1, 1024 x 768. Stepping back then applies entry 0, 800 x 600.
    settings->NextResolution();
    EXPECT_EQ(settings->resolutionLabel->text(), "1024 x 768");
    EXPECT_EQ(WindowSizeAfterAFrame(), (Size{1024, 768}));
    EXPECT_EQ(Screen::width(), 1024);
    settings->PreviousResolution();
    EXPECT_EQ(WindowSizeAfterAFrame(), (Size{800, 600}));
    EXPECT_EQ(Screen::height(), 600);
}

}  // namespace
}  // namespace brenloch
