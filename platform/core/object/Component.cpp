#include "platform/core/object/Component.h"

#include "platform/core/object/GameObject.h"

namespace engine {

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
