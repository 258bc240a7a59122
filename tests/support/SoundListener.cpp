/*
 * Sets up an audio manager whose sounds have names but no clips, then counts plays by the warning
 * each one logs. The expected message is put together from the manager's own prefix and suffix and
 * must match as a whole.
 */
#include "tests/support/SoundListener.h"

#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/object/GameObject.h"
#include "src/foundation/audio/AudioManager.h"

namespace brenloch::test {

void StartSilentAudio(std::initializer_list<std::string_view> names) {
    auto object = engine::GameObject::Create("Audio");
    // Inactive until the mixer and sounds are filled in, so the manager is not activated half set
    // up.
    object->SetActive(false);
    auto manager = object->AddComponent<AudioManager>();
    manager->mixer =
        engine::AudioMixer::Parse(R"({"parameters": {"Music": 0, "Effects": 0, "Voices": 0}})", "Mixer");
    for (const std::string_view name : names) {
        SoundEntry entry;
        entry.name = std::string(name);
        manager->sounds.push_back(entry);
    }
    object->SetActive(true);
}

std::size_t SoundPlays(const engine::LogCapture& log, std::string_view name) {
    const std::string line = std::string(AudioManager::kNoClipPrefix) + std::string(name) +
                             std::string(AudioManager::kNoClipSuffix);
    std::size_t count = 0;
    for (const engine::LogEntry& entry : log.entries())
        count += entry.message == line ? 1 : 0;
    return count;
}

}  // namespace brenloch::test
