#pragma once

#include "platform/core/object/Component.h"

namespace engine {

// A body moved by the physics simulation; a kinematic body is moved only by code (the game freezes
// the player's body this way while the world around it loads).
class Rigidbody : public Component {
public:
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }

private:
    bool isKinematic_ = false;
};

}  // namespace engine
