/*
 * Turns sound names into playing sources. A play looks the name up in the table built at start,
 * takes that name's source, sets it up from the entry and adds it to the active list. The
 * per-frame update takes finished sources off that list and parks them under the holder; stopping
 * only ends playback and leaves the parking to that update. Until the start has run the table is
 * empty, so a play finds no entry.
 */
#include "src/foundation/audio/AudioManager.h"

#include <stdexcept>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/NullReferenceError.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/audio/MixerParameters.h"
#include "src/foundation/audio/SoundSourceTag.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/store/StoredNumber.h"

namespace brenloch {
namespace {

engine::Ref<AudioManager> currentAudioManager;

}  // namespace

engine::Ref<AudioManager> AudioManager::Instance() {
    return currentAudioManager;
}

void AudioManager::Awake() {
    currentAudioManager = this;
    // The holder must exist before the loop below, because sounds that play at start already put
    // their sources under it.
    root_ = &engine::GameObject::Create(std::string(kHolderName))->transform();
    entries_.clear();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // Names must be unique, since both the table and the sources are keyed by name; a repeat
        // throws and ends the start here.
        if (!entries_.emplace(sounds[i].name, i).second) {
            throw std::invalid_argument("audio manager: repeated sound name " + sounds[i].name);
        }
        if (sounds[i].playAtStart) {
            Play(sounds[i].name);
        }
    }
    engine::AudioMixer& restored = RequireMixer();
    for (std::string_view parameter : MixerParameters::kManagerVolumes) {
        restored.SetFloat(parameter, GetVolume(parameter));
    }
}

void AudioManager::Update() {
    ReclaimFinished();
}

void AudioManager::Play(std::string_view name) {
    PlayAt(name, engine::Vector3::zero(), nullptr);
}

void AudioManager::PlayAt(std::string_view name, const engine::Vector3& position, engine::Transform* parent) {
    if (SoundEntry* entry = FindEntry(name)) {
        PlayEntry(*entry, position, parent);
    }
}

void AudioManager::Stop(std::string_view name) {
    const SoundEntry* entry = FindEntry(name);
    for (std::size_t i = active_.size(); i-- > 0;) {
        engine::AudioSource* source = active_[i].get();
        // An empty reference is only skipped here; ReclaimFinished drops it from the list.
        if (source == nullptr) {
            continue;
        }
        const auto tag = source->gameObject().GetComponent<SoundSourceTag>();
        if (!tag || tag->soundName != name) {
            continue;
        }
        // With looping off, the current pass plays to its end and the source then counts as
        // finished.
        if (source->loop() && entry != nullptr && entry->letFinishOnStop) {
            source->SetLoop(false);
        } else {
            source->Stop();
        }
    }
}

void AudioManager::SetVolume(std::string_view parameter, float value) {
    // The mixer comes first: without one this throws and nothing is saved.
    RequireMixer().SetFloat(parameter, value);
    SaveStore::SetFloat(parameter, value);
}

float AudioManager::GetVolume(std::string_view parameter) const {
    return StoredNumber(parameter, SaveStore::GetFloat(parameter, 0.0f), engine::AudioMixer::kSilenceDecibels,
                        engine::AudioMixer::kLoudestDecibels, 0.0f);
}

void AudioManager::PlayEntry(SoundEntry& entry, const engine::Vector3& position, engine::Transform* parent) {
    // The clip is picked before the source is touched, so an entry without a clip does not disturb
    // an earlier play of the same sound.
    const engine::Ref<engine::AudioClip> clip = entry.PickClip();
    if (!clip) {
        engine::Debug::LogWarning(std::string(kNoClipPrefix) + entry.name + std::string(kNoClipSuffix));
        return;
    }
    engine::AudioSource& source = GetSource(entry.name);
    source.gameObject().GetComponent<SoundSourceTag>()->soundName = entry.name;
    if (parent != nullptr) {
        source.transform().SetParent(parent, false);
    }
    // Set after the parent, because attaching without keeping the world position would move the
    // source again.
    source.transform().SetPosition(position);
    entry.ApplyTo(source, clip);
    source.Play();
    active_.emplace_back(&source);
}

engine::AudioSource& AudioManager::GetSource(const std::string& name) {
    const auto found = sources_.find(name);
    // A source whose reference has gone empty is replaced below, and the new one takes over its
    // place in the map.
    if (found != sources_.end() && found->second) {
        found->second->gameObject().SetActive(true);
        return *found->second;
    }
    const auto object = engine::GameObject::Create(std::string(kSourceName));
    object->transform().SetParent(root_.get(), false);
    // PlayEntry uses the tag without checking for it, so each new source needs one.
    object->AddComponent<SoundSourceTag>();
    const auto source = object->AddComponent<engine::AudioSource>();
    sources_[name] = source;
    return *source;
}

void AudioManager::ReleaseSource(engine::AudioSource& source) {
    // Taken back from the caller's transform, so a parked source no longer follows it; GetSource
    // switches it on for the next play.
    source.transform().SetParent(root_.get(), false);
    source.gameObject().SetActive(false);
}

void AudioManager::ReclaimFinished() {
    // Runs backwards so that erasing does not skip entries: removing index 1 of 3 moves index 2
    // down to 1, and that one has already been looked at.
    for (std::size_t i = active_.size(); i-- > 0;) {
        engine::AudioSource* source = active_[i].get();
        if (source != nullptr && source->isPlaying()) {
            continue;
        }
        if (source != nullptr) {
            ReleaseSource(*source);
        }
        active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

engine::AudioMixer& AudioManager::RequireMixer() const {
    if (!mixer) {
        throw engine::NullReferenceError("audio manager: no mixer assigned");
    }
    return *mixer;
}

SoundEntry* AudioManager::FindEntry(std::string_view name) {
    const auto found = entries_.find(std::string(name));
    // The table holds positions, so reordering or shrinking the sounds after the start would make
    // it point at the wrong entry or past the end.
    return found == entries_.end() ? nullptr : &sounds[found->second];
}

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& type) {
    type.Field("sounds", &AudioManager::sounds).Field("mixer", &AudioManager::mixer);
}
ENGINE_REFLECTION(AudioManager);

}  // namespace brenloch
