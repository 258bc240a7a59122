#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/tags/GameTags.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Component;
class Image;
struct Collision;
}  // namespace engine

namespace brenloch {

// Gliding: holding jump for armTime arms the glide, and an armed glide becomes current in the air. The
// player steers through the motor, the rigid body's damping slows the fall and a HUD bar fills over
// glideDuration; a full bar ends the glide and spends it until the player has touched the ground.
// Releasing jump, landing or touching a bounce-tagged object ends it earlier without spending it.
class GlideState : public PlayerBodyState {
public:
    ENGINE_REFLECTED(GlideState);

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool CanEnter() override;
    void Tick() override;

    bool armed() const { return armed_; }
    bool spent() const { return spent_; }
    float holdTimer() const { return holdTimer_; }

    float armTime = 0.0f;
    float moveSpeed = 0.0f;
    float turnTime = 0.0f;
    float glideDamping = 0.0f;
    float glideDuration = 10.0f;
    engine::Ref<engine::Component> gliderVisual;
    engine::Ref<engine::GameObject> barObject;
    engine::Ref<engine::Image> barImage;
    std::string bounceTag{GameTags::kBounce};
    std::string startSound = "GlideStart";
    std::string endSound = "GlideEnd";

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void TrackHold();
    void PlayGliderSound(const std::string& name);
    void ShowGlider(bool shown);

    float holdTimer_ = 0.0f;
    bool armed_ = false;
    bool spent_ = false;
};

}  // namespace brenloch
