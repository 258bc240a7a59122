/*
 * Moves a component through awake, active, inactive and ended, and forwards name, tag and
 * transform to its game object. The awoken_ and live_ flags filter repeated calls, so the game
 * object may call Awaken and Activate freely.
 */
#include "platform/core/object/Component.h"

#include "platform/core/object/GameObject.h"

namespace engine {

Component::~Component() {
    if (const auto life = SharedLife())
        life->alive = false;
}

std::shared_ptr<ObjectLife> Component::SharedLife() const {
    // Life records are assigned by Attach, so an unattached component has none to mark.
    if (gameObject_ == nullptr)
        return nullptr;
    return lifeSlot_ == kOwnLife ? Object::SharedLife() : gameObject_->LifeAt(lifeSlot_);
}

void Component::Attach(const std::shared_ptr<GameObject>& owner) {
    gameObject_ = owner;
    lifeSlot_ = owner->TakeLifeSlot();
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::Awaken() {
    if (awoken_)
        return;
    // Set before the message, so an EngineAwake that leads back here is not sent again.
    awoken_ = true;
    EngineAwake();
}

void Component::Activate() {
    if (live_ || !alive())
        return;
    live_ = true;
    EngineActivated();
}

void Component::Deactivate() {
    if (!live_)
        return;
    live_ = false;
    EngineDeactivated();
}

void Component::EndEngineLife() {
    Deactivate();
    EngineDestroyed();
    gameObject_->Detach(*this);
    Object::EndEngineLife();
}

}  // namespace engine
