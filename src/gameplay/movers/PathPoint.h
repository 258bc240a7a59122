#pragma once

#include <functional>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A stop on the route of a path-following creature: what the creature does there (produce, wait for
// an event or damage, face the player, wait so many seconds; -1 waits until something else moves it
// on) and the callback the follower sets to hear that the player entered the point's trigger.
class PathPoint : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PathPoint);

    void OnTriggerEnter(engine::Collider& other) override;
    engine::Vector3 Position() const;

    bool produce = false;
    bool advanceOnEvent = false;
    bool advanceOnDamage = false;
    bool facePlayer = false;
    float waitTime = -1.0f;
    std::function<void()> entered;
};

}  // namespace brenloch
