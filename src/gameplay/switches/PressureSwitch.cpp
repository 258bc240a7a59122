/*
 * Runs a press and release cycle. A tagged object entering the trigger leads to Press, Release
 * starts the way back up, and the end of its tween calls Rearm, which lets the trigger work again.
 * Start must have stored the slot's material first, since both material swaps depend on it. Press,
 * Release and Rearm are also registered by name and do not check the pressed state themselves.
 */
#include "src/gameplay/switches/PressureSwitch.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/tween/TransformTweens.h"

namespace brenloch {
namespace {

// Shared by the delayed call in Press and the registration in Reflect, so the two names cannot
// drift apart.
constexpr const char* kPressureReleaseMethod = "Release";

}  // namespace

void PressureSwitch::Start() {
    if (renderer == nullptr)
        return;
    const auto& materials = renderer->materials();
    // The negative test comes before the cast, which would otherwise turn -1 into a huge index.
    if (materialSlot >= 0 && static_cast<std::size_t>(materialSlot) < materials.size()) {
        restMaterial_ = materials[static_cast<std::size_t>(materialSlot)];
    } else {
        engine::Debug::LogError("PressureSwitch on " + gameObject().name() + ": material slot " +
                                std::to_string(materialSlot) + " is outside the renderer's " +
                                std::to_string(materials.size()) + " materials");
    }
}

void PressureSwitch::OnTriggerEnter(engine::Collider& other) {
    if (!pressed_ && HasTag(other.gameObject().tag()))
        Press();
}

void PressureSwitch::Press() {
    // Sets the whole local position, so the part's rest pose has to be its local origin, the point
    // Release moves it back to.
    movingPart->SetLocalPosition({0.0f, pressDepth, 0.0f});
    // With a delay of 2 seconds, the release starts 2 seconds after the press and the switch
    // rearms about 0.3 seconds later.
    if (autoRelease)
        Invoke(kPressureReleaseMethod, releaseDelay);
    if (pressedMaterial != nullptr)
        ShowMaterial(*pressedMaterial);
    // Set before the event is raised, so listeners already see the switch as pressed.
    pressed_ = true;
    pressedEvent.Invoke();
}

void PressureSwitch::Release() {
    engine::TransformTweens::LocalMove(*movingPart, engine::Vector3::zero(), kReleaseSeconds)
        .OnComplete({*this, [self = engine::Ref<PressureSwitch>(this)] {
                         if (self != nullptr)
                             self->Rearm();
                     }});
    if (restMaterial_)
        ShowMaterial(*restMaterial_);
}

void PressureSwitch::Rearm() {
    pressed_ = false;
    releasedEvent.Invoke();
}

bool PressureSwitch::HasTag(std::string_view text) const {
    return std::find(tags.begin(), tags.end(), text) != tags.end();
}

void PressureSwitch::ShowMaterial(const engine::Material& material) {
    // A stored rest material also proves that the slot was inside the list at Start, which is why
    // the index below is not checked again.
    if (renderer == nullptr || !restMaterial_)
        return;
    std::vector<engine::Material> materials = renderer->materials();
    materials[static_cast<std::size_t>(materialSlot)] = material;
    renderer->SetMaterials(std::move(materials));
}

void PressureSwitch::Reflect(engine::TypeBuilder<PressureSwitch>& type) {
    type.Field("tags", &PressureSwitch::tags)
        .Field("movingPart", &PressureSwitch::movingPart)
        .Field("pressDepth", &PressureSwitch::pressDepth)
        .Field("autoRelease", &PressureSwitch::autoRelease)
        .Field("releaseDelay", &PressureSwitch::releaseDelay)
        .Field("renderer", &PressureSwitch::renderer)
        .Field("materialSlot", &PressureSwitch::materialSlot)
        .Field("pressedMaterial", &PressureSwitch::pressedMaterial)
        .Field("pressedEvent", &PressureSwitch::pressedEvent)
        .Field("releasedEvent", &PressureSwitch::releasedEvent)
        .Method("Press", &PressureSwitch::Press)
        .Method(kPressureReleaseMethod, &PressureSwitch::Release)
        .Method("Rearm", &PressureSwitch::Rearm);
}
ENGINE_REFLECTION(PressureSwitch);

}  // namespace brenloch
