#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/ComponentQueries.h"
#include "platform/core/object/Object.h"

namespace engine {

class GameObject;
class Transform;

// Base of everything attached to a game object. A component's storage keeps its game object's
// storage, so code that outlives the component's engine life can still read both safely.
class Component : public Object, public ComponentQueries<Component> {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

protected:
    Component() = default;
    ~Component() override;

    std::shared_ptr<ObjectLife> SharedLife() const override;

    // Engine messages, in the order the engine sends them. Awake comes once, the first time the
    // game object is active in the hierarchy; Activated and Deactivated follow the game object's
    // activeInHierarchy; Destroyed comes once when the engine life ends.
    virtual void EngineAwake() {}
    virtual void EngineActivated() {}
    virtual void EngineDeactivated() {}
    virtual void EngineDestroyed() {}

    bool awoken() const { return awoken_; }
    // True between EngineActivated and EngineDeactivated.
    bool live() const { return live_; }

private:
    friend class GameObject;
    friend class ComponentQueries<Component>;

    const GameObject& queryOrigin() const { return *gameObject_; }
    void Attach(const std::shared_ptr<GameObject>& owner);
    void Awaken();
    void Activate();
    void Deactivate();
    void EndEngineLife() override;

    // The component's record in its game object's block of life records; kOwnLife past the block.
    static constexpr std::uint8_t kOwnLife = 0xff;
    std::uint8_t lifeSlot_ = kOwnLife;
    bool awoken_ = false;
    bool live_ = false;
    std::shared_ptr<GameObject> gameObject_;
};

}  // namespace engine
