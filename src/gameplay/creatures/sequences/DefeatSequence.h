#pragma once

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Transform;
}

namespace brenloch {

class Health;

// Takes over once the creature's health is dead: the creature goes to its destination, a marker grows
// where it stands, the creature sinks into the ground and the marker shrinks away; then Finished is
// raised. The state never ends itself.
class DefeatSequence : public SelectableState {
public:
    ENGINE_REFLECTED(DefeatSequence);

    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kMarkerGrowSeconds = 1.0f;
    static constexpr float kSinkDelaySeconds = 3.0f;
    static constexpr float kSinkDepth = 7.0f;
    static constexpr float kSinkSeconds = 1.0f;
    static constexpr float kMarkerShrinkSeconds = 0.5f;

    bool CanEnter() override;
    void Tick() override {}

    engine::Ref<Health> health;
    engine::Ref<engine::Transform> marker;
    engine::Ref<engine::Transform> destination;

    // Raised when the defeat has played out.
    engine::MulticastEvent<> Finished;

protected:
    void OnEnter() override;

private:
    void GrowMarker();
    void Sink();
    void ShrinkMarker();
};

}  // namespace brenloch
