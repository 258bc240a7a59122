/*
 * The trigger and direct calls both end in Play, which refuses to run while played_ is set; a
 * delayed call clears the flag again.
 */
#include "src/gameplay/utilities/scene/RandomSoundOnEnter.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/math/Random.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void RandomSoundOnEnter::Reflect(engine::TypeBuilder<RandomSoundOnEnter>& type) {
    type.Field("clips", &RandomSoundOnEnter::clips).Method("Play", &RandomSoundOnEnter::Play);
}
ENGINE_REFLECTION(RandomSoundOnEnter);

void RandomSoundOnEnter::Awake() {
    source_ = gameObject().GetComponent<engine::AudioSource>();
}

void RandomSoundOnEnter::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other))
        Play();
}

void RandomSoundOnEnter::Play() {
    if (played_ || clips.empty() || !HasRequiredReference(source_, *this, "audio source"))
        return;
    // This counts on Range leaving out its upper bound: 3 clips must give index 0, 1 or 2.
    source_->SetClip(
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    source_->Play();
    // Set only once the checks have passed, so a refused call starts no quiet time.
    played_ = true;
    // The callback holds a Ref, so it can tell whether the component was destroyed in the
    // meantime.
    const engine::Ref<RandomSoundOnEnter> self(this);
    engine::Tweens::DelayedCall(kQuietSeconds,
                                {*this,
                                 [self] {
                                     if (self != nullptr)
                                         self->played_ = false;
                                 }},
                                true);
}

}  // namespace brenloch
