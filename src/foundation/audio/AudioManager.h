#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/audio/SoundEntry.h"

namespace brenloch {

// The one place where game code starts and stops sounds, by name. Each sound name has one reusable source:
// playing a sound again restarts it with a freshly picked clip. Finished sources are parked, inactive, under
// a holder object. At start the three mixer volumes are restored from the saved settings.
class AudioManager : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(AudioManager);

    // The manager whose start ran last; none before.
    static engine::Ref<AudioManager> Instance();

    // At the world origin, under no caller's transform.
    void Play(std::string_view name);
    // At a world position; with a parent the source moves with it until it finishes. An unknown name does
    // nothing.
    void PlayAt(std::string_view name, const engine::Vector3& position, engine::Transform* parent);
    // Stops every started source of the sound; a looping sound marked letFinishOnStop finishes its pass.
    void Stop(std::string_view name);
    // Sets the exposed mixer parameter and saves the value (without flushing the preferences).
    void SetVolume(std::string_view parameter, float value);
    // The saved value, 0 when nothing is saved.
    float GetVolume(std::string_view parameter) const;

    void Awake() override;
    void Update() override;

    std::vector<SoundEntry> sounds;
    engine::Ref<engine::AudioMixer> mixer;

    static constexpr std::string_view kHolderName = "Audio Sources";
    static constexpr std::string_view kSourceName = "Sound Source";
    static constexpr std::string_view kNoClipPrefix = "Sound '";
    static constexpr std::string_view kNoClipSuffix = "' has no clip to play";

private:
    void PlayEntry(SoundEntry& entry, const engine::Vector3& position, engine::Transform* parent);
    engine::AudioSource& GetSource(const std::string& name);
    void ReleaseSource(engine::AudioSource& source);
    void ReclaimFinished();
    engine::AudioMixer& RequireMixer() const;
    SoundEntry* FindEntry(std::string_view name);

    std::unordered_map<std::string, std::size_t> entries_;  // name to index in sounds
    std::unordered_map<std::string, engine::Ref<engine::AudioSource>> sources_;
    std::vector<engine::Ref<engine::AudioSource>> active_;
    engine::Ref<engine::Transform> root_;
};

}  // namespace brenloch
