/*
 * Scales the pitch already set on an audio source by a random factor, once, so the result stays
 * relative to that pitch.
 */
#include "src/gameplay/demos/PitchJitterDemo.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/math/Random.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void PitchJitterDemo::Reflect(engine::TypeBuilder<PitchJitterDemo>& type) {
    type.Field("percentage", &PitchJitterDemo::percentage);
}
ENGINE_REFLECTION(PitchJitterDemo);

void PitchJitterDemo::Start() {
    const auto source = GetComponent<engine::AudioSource>();
    if (!HasRequiredReference(source, *this, "audio source"))
        return;
    // At 10 percent the share is 0.1 and the factor lies between 0.9 and 1.1.
    const float share = percentage / 100.0f;
    source->SetPitch(source->pitch() * (1.0f + engine::Random::Range(-share, share)));
}

}  // namespace brenloch
