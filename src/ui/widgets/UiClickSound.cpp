/*
 * Fetches the audio manager anew on each call and keeps no reference to it.
 */
#include "src/ui/widgets/UiClickSound.h"

#include "src/foundation/audio/AudioManager.h"

namespace brenloch {

void PlayUiClickSound() {
    if (const engine::Ref<AudioManager> manager = AudioManager::Instance())
        manager->Play(kUiClickSoundName);
}

}  // namespace brenloch
