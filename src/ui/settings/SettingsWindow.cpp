/*
 * Applies display settings to the engine and shows them on labels. The chosen values live in the
 * component's fields: a toggle or step changes the field, the matching Apply method passes it to
 * the engine, and RefreshLabels writes the text from the fields. Start first fills some of those
 * fields from the engine's current state. Field of view and effect strength are passed straight on
 * and have neither a field nor a label.
 */
#include "src/ui/settings/SettingsWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/app/Application.h"
#include "platform/core/app/QualitySettings.h"
#include "platform/core/app/Screen.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/volumes/VolumeProfile.h"
#include "platform/text/TMP_Text.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/camera/CameraRig.h"

namespace brenloch {
namespace {

// Signed on purpose: with an unsigned count, a step of -1 would turn into a huge number before the
// remainder is taken.
constexpr int kFrameCapCount = static_cast<int>(SettingsWindow::kFrameCaps.size());

void SetSettingsLabel(const engine::Ref<engine::TMP_Text>& label, std::string_view text) {
    if (label != nullptr)
        label->SetText(std::string(text));
}

std::string_view OnOffText(bool on) {
    return on ? SettingsWindow::kOnText : SettingsWindow::kOffText;
}

}  // namespace

void SettingsWindow::Reflect(engine::TypeBuilder<SettingsWindow>& type) {
    type.Field("fullscreenLabel", &SettingsWindow::fullscreenLabel)
        .Field("resolutionLabel", &SettingsWindow::resolutionLabel)
        .Field("vSyncLabel", &SettingsWindow::vSyncLabel)
        .Field("frameCapLabel", &SettingsWindow::frameCapLabel)
        .Field("effectLabel", &SettingsWindow::effectLabel)
        .Field("fallbackCamera", &SettingsWindow::fallbackCamera)
        .Field("profile", &SettingsWindow::profile)
        .Method("ToggleFullscreen", &SettingsWindow::ToggleFullscreen)
        .Method("ApplyFullscreen", &SettingsWindow::ApplyFullscreen)
        .Method("NextResolution", &SettingsWindow::NextResolution)
        .Method("PreviousResolution", &SettingsWindow::PreviousResolution)
        .Method("ApplyResolution", &SettingsWindow::ApplyResolution)
        .Method("ToggleVSync", &SettingsWindow::ToggleVSync)
        .Method("ApplyVSync", &SettingsWindow::ApplyVSync)
        .Method("NextFrameCap", &SettingsWindow::NextFrameCap)
        .Method("PreviousFrameCap", &SettingsWindow::PreviousFrameCap)
        .Method("ApplyFrameCap", &SettingsWindow::ApplyFrameCap)
        .Method("SetFieldOfView", &SettingsWindow::SetFieldOfView)
        .Method("SetEffectIntensity", &SettingsWindow::SetEffectIntensity)
        .Method("ToggleEffect", &SettingsWindow::ToggleEffect)
        .Method("ApplyEffect", &SettingsWindow::ApplyEffect)
        .Method("RefreshLabels", &SettingsWindow::RefreshLabels);
}
ENGINE_REFLECTION(SettingsWindow);

// The labels start from what the screen shows, not from the defaults.
void SettingsWindow::Start() {
    // Only the fields are filled here and nothing is applied, so opening the settings does not
    // change the display. Any positive sync count reads as on.
    fullscreen = engine::Screen::fullScreen();
    vSync = engine::QualitySettings::vSyncCount() > 0;
    const auto& resolutions = engine::Screen::resolutions();
    const engine::Resolution current = engine::Screen::currentResolution();
    // Only width and height are compared, so among entries of the same size that differ in refresh
    // rate the first one is taken. Without a match the index keeps its earlier value.
    const auto shown = std::find_if(resolutions.begin(), resolutions.end(), [&](const engine::Resolution& r) {
        return r.width == current.width && r.height == current.height;
    });
    if (shown != resolutions.end())
        resolutionIndex = static_cast<int>(shown - resolutions.begin());
    RefreshLabels();
}

void SettingsWindow::ToggleFullscreen() {
    fullscreen = !fullscreen;
    engine::Screen::SetFullScreen(fullscreen);
    RefreshLabels();
}

// Applies the field as it stands, for callers that have set it themselves, whereas
// ToggleFullscreen flips it first.
void SettingsWindow::ApplyFullscreen() {
    engine::Screen::SetFullScreen(fullscreen);
    RefreshLabels();
}

bool SettingsWindow::StepResolution(int step) {
    const int count = static_cast<int>(engine::Screen::resolutions().size());
    // Leaves before the remainder below, which would divide by zero for an empty list.
    if (count == 0)
        return false;
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With 5 entries, stepping back from 0 gives -1, then 4. Stepping on
    // from 4 gives 0.
    resolutionIndex = ((resolutionIndex + step) % count + count) % count;
    return true;
}

void SettingsWindow::NextResolution() {
    // A step takes effect at once. With no resolutions to choose from only the labels are written
    // again.
    if (StepResolution(1))
        ApplyResolution();
    else
        RefreshLabels();
}

void SettingsWindow::PreviousResolution() {
    if (StepResolution(-1))
        ApplyResolution();
    else
        RefreshLabels();
}

void SettingsWindow::ApplyResolution() {
    const auto& resolutions = engine::Screen::resolutions();
    // The index is a public field and the list comes from the engine, so the range is checked here
    // again and an index outside it leaves the screen alone.
    if (resolutionIndex >= 0 && resolutionIndex < static_cast<int>(resolutions.size())) {
        const engine::Resolution& chosen = resolutions[static_cast<std::size_t>(resolutionIndex)];
        // The current full-screen choice is passed along so that a new size does not change the
        // mode. The refresh rate is rounded to a whole number, so 59.94 becomes 60.
        engine::Screen::SetResolution(chosen.width, chosen.height, fullscreen,
                                      static_cast<int>(std::lround(chosen.refreshRate)));
    }
    RefreshLabels();
}

void SettingsWindow::ToggleVSync() {
    vSync = !vSync;
    ApplyVSync();
}

void SettingsWindow::ApplyVSync() {
    engine::QualitySettings::SetVSyncCount(vSync ? 1 : 0);
    RefreshLabels();
}

void SettingsWindow::StepFrameCap(int step) {
    // Wraps in the same way as the resolution: stepping back from 0 gives -1, then 5, which is the
    // cap of 144. The table is never empty, so no check is needed.
    frameCapIndex = ((frameCapIndex + step) % kFrameCapCount + kFrameCapCount) % kFrameCapCount;
    ApplyFrameCap();
}

void SettingsWindow::NextFrameCap() {
    StepFrameCap(1);
}

void SettingsWindow::PreviousFrameCap() {
    StepFrameCap(-1);
}

void SettingsWindow::ApplyFrameCap() {
    // The index must lie within kFrameCaps. Stepping keeps it there, and code that sets the field
    // directly has to do the same.
    const int cap = kFrameCaps[static_cast<std::size_t>(frameCapIndex)];
    // The table marks no cap as 0, while the engine is given -1 for it.
    engine::Application::SetTargetFrameRate(cap == 0 ? -1 : cap);
    RefreshLabels();
}

void SettingsWindow::SetFieldOfView(float degrees) {
    engine::Ref<PlayerBody> player = PlayerBody::Instance();
    // The rig comes first, and the fallback camera is left untouched when there is one. A player
    // without a rig still reaches the fallback.
    if (player != nullptr && player->cameraRig != nullptr)
        player->cameraRig->SetFieldOfView(degrees);
    else if (fallbackCamera != nullptr)
        fallbackCamera->SetFieldOfView(degrees);
}

void SettingsWindow::SetEffectIntensity(float value) {
    engine::VolumeComponent* effect = profile != nullptr ? profile->TryGet(kIntensityEffect) : nullptr;
    // Clamping comes before scaling, so the result stays within the range: 0 gives 0.5, 0.5 gives
    // 1.25, and 1 or more gives 2.
    if (effect != nullptr)
        effect->SetFloat(kIntensityParameter, engine::Mathf::Clamp01(value) * 1.5f + 0.5f);
}

void SettingsWindow::ToggleEffect() {
    effectOn = !effectOn;
    ApplyEffect();
}

void SettingsWindow::ApplyEffect() {
    // Without a profile or without the effect in it, the switch still changes the field and the
    // label, but nothing is rendered differently.
    if (engine::VolumeComponent* effect = profile != nullptr ? profile->TryGet(kSwitchedEffect) : nullptr)
        effect->active = effectOn;
    RefreshLabels();
}

// Reads the fields and not the engine, so a changed field shows here even before it is applied.
// Each label is optional.
void SettingsWindow::RefreshLabels() {
    SetSettingsLabel(fullscreenLabel, fullscreen ? kFullscreenText : kWindowedText);
    const auto& resolutions = engine::Screen::resolutions();
    // With an index outside the list the label keeps its old text. An entry of 1920 by 1080 reads
    // "1920 x 1080".
    if (resolutionLabel != nullptr && resolutionIndex >= 0 &&
        resolutionIndex < static_cast<int>(resolutions.size())) {
        const engine::Resolution& shown = resolutions[static_cast<std::size_t>(resolutionIndex)];
        resolutionLabel->SetText(fmt::format(fmt::runtime(kResolutionFormat), shown.width, shown.height));
    }
    SetSettingsLabel(vSyncLabel, OnOffText(vSync));
    const int cap = kFrameCaps[static_cast<std::size_t>(frameCapIndex)];
    // A cap of 0 shows the same "Off" as the switches, and 60 shows "60 fps".
    if (frameCapLabel != nullptr)
        frameCapLabel->SetText(cap == 0 ? std::string(kOffText)
                                        : fmt::format(fmt::runtime(kFrameCapFormat), cap));
    SetSettingsLabel(effectLabel, OnOffText(effectOn));
}

}  // namespace brenloch
