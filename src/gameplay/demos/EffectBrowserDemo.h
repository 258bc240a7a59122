#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/queries/RaycastHit.h"

namespace engine {
class Text;
}

namespace brenloch {

class EffectCatalogDemo;

// The effect browser (single instance): a left click into the scene spawns the catalogue's chosen
// effect where the pointer points, A and D (or its buttons) browse the catalogue, and its hint text
// explains the button under the pointer.
class EffectBrowserDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(EffectBrowserDemo);

    static constexpr int kPreviousKind = 1;
    static constexpr int kNextKind = 2;
    static constexpr const char* kPreviousHint = "Previous effect";
    static constexpr const char* kNextHint = "Next effect";

    // The browser of the running scene; empty when there is none.
    static engine::Ref<EffectBrowserDemo> Instance();

    void Awake() override;
    void Start() override;
    void Update() override;

    void Next();
    void Previous();
    // Kind 1 goes to the previous effect, kind 2 to the next.
    void Cycle(int kind);
    // Kind 1 shows the previous button's hint, kind 2 the next button's.
    void ShowHint(int kind);
    void ClearHint();
    // Spawns the chosen effect where the ray through the pointer meets a collider.
    void SpawnAtPointer();

    bool pointerOverButton() const { return pointerOverButton_; }
    void SetPointerOverButton(bool over) { pointerOverButton_ = over; }

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> hintText;

private:
    void Browse(void (EffectCatalogDemo::*step)());
    void ShowCatalogLabel() const;
    void SetHint(const char* hint) const;

    bool pointerOverButton_ = false;
    engine::RaycastHit lastHit_;
};

}  // namespace brenloch
