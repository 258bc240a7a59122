#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/Material.h"

namespace engine {
class Collider;
class Renderer;
class Transform;
}  // namespace engine

namespace brenloch {

// A floor plate that sinks and shows its pressed material when an object with one of its tags steps
// on it, and springs back when released. It can be pressed again only once the plate is back up
// (kReleaseSeconds after the release starts), whoever still stands on it.
class PressureSwitch : public engine::MonoBehaviour {
public:
    static constexpr float kReleaseSeconds = 0.3f;

    ENGINE_REFLECTED(PressureSwitch);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The pressing steps without the tag and state checks: sinks the plate, schedules the auto
    // release, shows the pressed material, then raises the pressed event.
    void Press();
    // Raises the plate back over kReleaseSeconds and puts the rest material back at once; Rearm runs
    // when the plate is up.
    void Release();
    // Ready to be pressed again; raises the released event.
    void Rearm();
    bool HasTag(std::string_view text) const;

    bool isPressed() const { return pressed_; }

    std::vector<std::string> tags;
    engine::Ref<engine::Transform> movingPart;
    float pressDepth = -0.15f;
    bool autoRelease = false;
    float releaseDelay = 2.0f;
    engine::Ref<engine::Renderer> renderer;
    int materialSlot = 0;
    // A material asset; without one the slot keeps what it shows.
    std::shared_ptr<engine::Material> pressedMaterial;
    engine::ListenerEvent<> pressedEvent;
    engine::ListenerEvent<> releasedEvent;

private:
    // The renderer's material list with the slot replaced; nothing without a renderer. A slot outside
    // the list is logged and changes nothing.
    void ShowMaterial(const engine::Material& material);

    bool pressed_ = false;
    std::optional<engine::Material> restMaterial_;
};

}  // namespace brenloch
