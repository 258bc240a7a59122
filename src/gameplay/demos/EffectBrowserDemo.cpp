/*
 * Turns mouse, key and button input into calls on the effect catalogue and shows the catalogue's
 * label. Keys and buttons both end in Browse, which steps the catalogue and then refreshes the
 * name text, while a click in the scene casts a ray and hands the hit point to the catalogue. The
 * catalogue owns the choice and the spawned effects; the browser keeps only the pointer flag and
 * the last hit.
 */
#include "src/gameplay/demos/EffectBrowserDemo.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/demos/EffectCatalogDemo.h"

namespace brenloch {

namespace {

engine::Ref<EffectBrowserDemo> effectBrowserInstance;

}  // namespace

void EffectBrowserDemo::Reflect(engine::TypeBuilder<EffectBrowserDemo>& type) {
    type.Field("nameText", &EffectBrowserDemo::nameText)
        .Field("hintText", &EffectBrowserDemo::hintText)
        .Method("Next", &EffectBrowserDemo::Next)
        .Method("Previous", &EffectBrowserDemo::Previous)
        .Method("Cycle", &EffectBrowserDemo::Cycle)
        .Method("ShowHint", &EffectBrowserDemo::ShowHint)
        .Method("ClearHint", &EffectBrowserDemo::ClearHint)
        .Method("SpawnAtPointer", &EffectBrowserDemo::SpawnAtPointer);
}
ENGINE_REFLECTION(EffectBrowserDemo);

engine::Ref<EffectBrowserDemo> EffectBrowserDemo::Instance() {
    return effectBrowserInstance;
}

void EffectBrowserDemo::Awake() {
    // A later browser that wakes replaces the earlier one here.
    effectBrowserInstance = this;
}

void EffectBrowserDemo::Start() {
    // Waits for Start because the catalogue sets its instance and builds its label in its own
    // Awake.
    ShowCatalogLabel();
}

void EffectBrowserDemo::Update() {
    // Acts on the release of the left button, and only when the pointer is not over a browser
    // button.
    if (!pointerOverButton_ && engine::Input::GetMouseButtonUp(0))
        SpawnAtPointer();
    if (engine::Input::GetKeyDown(engine::KeyCode::A))
        Previous();
    if (engine::Input::GetKeyDown(engine::KeyCode::D))
        Next();
}

void EffectBrowserDemo::Next() {
    Browse(&EffectCatalogDemo::Next);
}

void EffectBrowserDemo::Previous() {
    Browse(&EffectCatalogDemo::Previous);
}

// Takes the catalogue's method as a member pointer, so both directions share the reference check
// and the label refresh.
void EffectBrowserDemo::Browse(void (EffectCatalogDemo::*step)()) {
    const engine::Ref<EffectCatalogDemo> catalog = EffectCatalogDemo::Instance();
    if (!HasRequiredReference(catalog, *this, "effect catalogue"))
        return;
    ((*catalog).*step)();
    ShowCatalogLabel();
}

void EffectBrowserDemo::Cycle(int kind) {
    // Kinds other than these two are ignored.
    if (kind == kPreviousKind)
        Previous();
    else if (kind == kNextKind)
        Next();
}

void EffectBrowserDemo::ShowHint(int kind) {
    if (kind == kPreviousKind)
        SetHint(kPreviousHint);
    else if (kind == kNextKind)
        SetHint(kNextHint);
}

void EffectBrowserDemo::ClearHint() {
    SetHint("");
}

void EffectBrowserDemo::SetHint(const char* hint) const {
    if (hintText != nullptr)
        hintText->SetText(hint);
}

void EffectBrowserDemo::ShowCatalogLabel() const {
    const engine::Ref<EffectCatalogDemo> catalog = EffectCatalogDemo::Instance();
    if (catalog != nullptr && nameText != nullptr)
        nameText->SetText(catalog->label());
}

void EffectBrowserDemo::SpawnAtPointer() {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    const engine::Ref<EffectCatalogDemo> catalog = EffectCatalogDemo::Instance();
    if (!HasRequiredReference(camera, *this, "main camera") ||
        !HasRequiredReference(catalog, *this, "effect catalogue"))
        return;
    // The ray's hit is written to lastHit_; when it meets no collider, nothing is spawned.
    if (engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), lastHit_))
        catalog->Spawn(lastHit_.point);
}

}  // namespace brenloch
