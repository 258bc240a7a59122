#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Camera;
class TMP_Text;
class VolumeProfile;
}  // namespace engine

namespace brenloch {

// The display settings: screen resolution, a frame-rate cap, full screen and vertical sync, the camera's
// field of view, the strength of one effect and another effect on or off. The values last as long as the
// component; nothing is stored.
class SettingsWindow : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SettingsWindow);

    // A cap of 0 is no cap.
    static constexpr std::array<int, 6> kFrameCaps = {0, 30, 60, 75, 120, 144};
    // The effect whose strength the slider sets, and its parameter.
    static constexpr std::string_view kIntensityEffect = "Bloom";
    static constexpr std::string_view kIntensityParameter = "intensity";
    // The effect that is switched on and off.
    static constexpr std::string_view kSwitchedEffect = "MotionBlur";
    static constexpr std::string_view kFullscreenText = "Full screen";
    static constexpr std::string_view kWindowedText = "Windowed";
    static constexpr std::string_view kOnText = "On";
    static constexpr std::string_view kOffText = "Off";
    static constexpr std::string_view kResolutionFormat = "{} x {}";
    static constexpr std::string_view kFrameCapFormat = "{} fps";

    // Takes full screen, vertical sync and the resolution from what the screen shows.
    void Start() override;

    void ToggleFullscreen();
    void ApplyFullscreen();
    // With no supported resolutions both change nothing.
    void NextResolution();
    void PreviousResolution();
    void ApplyResolution();
    void ToggleVSync();
    void ApplyVSync();
    void NextFrameCap();
    void PreviousFrameCap();
    void ApplyFrameCap();
    // Through the player's camera rig, else the fallback camera; nothing without either.
    void SetFieldOfView(float degrees);
    // 0..1 (clamped) sets the effect's parameter to 0.5..2.
    void SetEffectIntensity(float value);
    void ToggleEffect();
    void ApplyEffect();
    void RefreshLabels();

    engine::Ref<engine::TMP_Text> fullscreenLabel;
    engine::Ref<engine::TMP_Text> resolutionLabel;
    engine::Ref<engine::TMP_Text> vSyncLabel;
    engine::Ref<engine::TMP_Text> frameCapLabel;
    engine::Ref<engine::TMP_Text> effectLabel;
    engine::Ref<engine::Camera> fallbackCamera;
    std::shared_ptr<engine::VolumeProfile> profile;

    bool fullscreen = true;
    int resolutionIndex = 0;
    bool vSync = true;
    int frameCapIndex = 0;
    bool effectOn = false;

private:
    // Moves the resolution index by `step` around the list; false for an empty list.
    bool StepResolution(int step);
    void StepFrameCap(int step);
};

}  // namespace brenloch
