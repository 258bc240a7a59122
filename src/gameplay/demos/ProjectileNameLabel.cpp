/*
 * Keeps a text showing the name of the launcher's projectile. Start finds the launcher and the
 * text, Update writes name_ to the text every frame, and name_ itself changes only in Refresh. A
 * change of projectile therefore shows up after Refresh is called again.
 */
#include "src/gameplay/demos/ProjectileNameLabel.h"

#include "platform/core/app/Screen.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/demos/ClickFireDemo.h"
#include "src/gameplay/demos/SweptProjectileDemo.h"

namespace brenloch {

void ProjectileNameLabel::Reflect(engine::TypeBuilder<ProjectileNameLabel>& type) {
    type.Field("labelRoot", &ProjectileNameLabel::labelRoot)
        .Field("buttonRect", &ProjectileNameLabel::buttonRect)
        .Field("secondButtonOffset", &ProjectileNameLabel::secondButtonOffset)
        .Method("Refresh", &ProjectileNameLabel::Refresh);
}
ENGINE_REFLECTION(ProjectileNameLabel);

void ProjectileNameLabel::Start() {
    if (const engine::Ref<engine::GameObject> holder = engine::GameObject::Find(kLauncherObjectName))
        launcher_ = holder->GetComponent<ClickFireDemo>();
    // Needs launcher_, so it comes after the lookup; the text is not needed for taking the name.
    Refresh();
    if (labelRoot != nullptr) {
        if (engine::Transform* textHolder = labelRoot->transform().Find(kTextPath))
            text_ = textHolder->GetComponent<engine::Text>();
    }
    ShowName();
}

void ProjectileNameLabel::Update() {
    ShowName();
}

void ProjectileNameLabel::Refresh() {
    if (launcher_ == nullptr)
        return;
    const engine::Ref<engine::GameObject> projectile = launcher_->currentProjectile();
    const auto demo = projectile != nullptr ? projectile->GetComponent<SweptProjectileDemo>()
                                            : engine::Ref<SweptProjectileDemo>();
    // A missing projectile, component or flight prefab clears the name instead of keeping the old
    // one.
    name_ = demo != nullptr && demo->flightPrefab != nullptr ? demo->flightPrefab->name() : std::string();
}

bool ProjectileNameLabel::IsPointerOverButtons() const {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The mouse height counts from the bottom and the rectangles from the top: on a screen 1080
    // high, a mouse y of 1000 becomes 80.
    const engine::Vector2 fromTop(mouse.x, static_cast<float>(engine::Screen::height()) - mouse.y);
    // Moves a copy, so buttonRect keeps its place between calls.
    engine::Rect second = buttonRect;
    second.x += secondButtonOffset;
    return buttonRect.Contains(fromTop) || second.Contains(fromTop);
}

void ProjectileNameLabel::ShowName() const {
    if (text_ != nullptr)
        text_->SetText(name_);
}

}  // namespace brenloch
