#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Rigidbody;
}

namespace brenloch {

class PlayerBody;

// Sits on the player and pushes them off objects of one layer that they would otherwise stand on: when
// the player, not grounded, comes into contact from above with such an object, it is thrown away from
// the object's centre and a little upward.
class KnockOffZone : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kDefaultLayerName = "KnockOff";

    ENGINE_REFLECTED(KnockOffZone);

    // Looks up the layer by name (an unknown name turns the zone off) and takes the player's rigid body.
    void Awake() override;
    // Reacts when contact begins.
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<PlayerBody> player;
    std::string layerName{kDefaultLayerName};
    float horizontalPush = 6.0f;
    float upwardPush = 2.0f;
    // A contact counts as standing on the object from this normal y on.
    float minContactNormalY = 0.5f;

private:
    bool StandsOn(const engine::Collision& collision) const;
    void PushAwayFrom(const engine::Collision& collision);

    int layer_ = -1;
    engine::Ref<engine::Rigidbody> rigidbody_;
};

}  // namespace brenloch
