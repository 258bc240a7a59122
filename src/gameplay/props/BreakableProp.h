#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"

namespace brenloch {

class Health;

// A prop that, once its health dies, jumps to its jump target (5 m behind itself when none is set), bursts
// into up to five pieces that hop onto the ground below, plays its break sound and effect and removes
// itself.
class BreakableProp : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(BreakableProp);

    static constexpr const char* kDefaultBreakSound = "PropBreak";
    static constexpr float kDefaultJumpBack = 5.0f;
    static constexpr int kMostPieces = 5;
    static constexpr float kPieceScatter = 2.0f;
    static constexpr float kProbeHeight = 2.0f;
    static constexpr float kProbeLength = 100.0f;
    static constexpr float kPieceRestHeight = 0.5f;
    static constexpr float kPieceJumpPower = 2.0f;
    static constexpr float kPieceJumpSeconds = 0.5f;
    static constexpr float kEffectSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    void Jump();
    void Break();

    engine::Ref<Health> health;
    engine::Ref<engine::GameObject> breakEffect;
    engine::LayerMask groundMask = 0;
    engine::Ref<engine::GameObject> piece;
    std::string breakSound = kDefaultBreakSound;
    // The zero vector means that none is set.
    engine::Vector3 jumpTarget;
    float jumpDuration = 0.7f;
    float jumpPower = 1.7f;

private:
    void OnDied(Health& died);
    void ScatterPiece();

    engine::Ref<Health> watched_;
    int handler_ = 0;
};

}  // namespace brenloch
