/*
 * Passes sound requests on to the current audio manager, so callers need neither a reference to it
 * nor a check for it.
 */
#include "src/foundation/audio/SoundPlayback.h"

#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/audio/SoundNames.h"

namespace brenloch {

void PlaySoundAt(std::string_view name, const engine::Vector3& position, engine::Transform* parent) {
    // Looked up on each call, so a manager that starts later is used from then on.
    if (const engine::Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->PlayAt(name, position, parent);
    }
}

void PlayClickSound() {
    if (const engine::Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->Play(SoundNames::kClick);
    }
}

void StopSound(std::string_view name) {
    if (const engine::Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->Stop(name);
    }
}

}  // namespace brenloch
