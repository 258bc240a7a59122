#include "src/player/body/PlayerTriggerRelay.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void PlayerTriggerRelay::Reflect(engine::TypeBuilder<PlayerTriggerRelay>& type) {
    type.Field("body", &PlayerTriggerRelay::body)
        .Field("trackWater", &PlayerTriggerRelay::trackWater)
        .Method("TrackWater", &PlayerTriggerRelay::TrackWater);
}
ENGINE_REFLECTION(PlayerTriggerRelay);

}  // namespace brenloch
