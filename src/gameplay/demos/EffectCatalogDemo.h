#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// The effect browser's catalogue (single instance): its prefabs, each with a spawn offset and a life
// time, the chosen one, and the label that names it. Spawned effects with life time 0 stay until the
// choice changes; others go after their life time.
class EffectCatalogDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(EffectCatalogDemo);

    static constexpr const char* kInstancePrefix = "Spawned ";
    static constexpr const char* kOffsetsMismatch =
        "EffectCatalogDemo: the spawn offsets do not match the prefabs one for one; a prefab without "
        "one spawns at the point itself.";
    static constexpr const char* kLifeTimesMismatch =
        "EffectCatalogDemo: the life times do not match the prefabs one for one; a prefab without one "
        "stays until the effect is changed.";

    // The catalogue of the running scene; empty when there is none.
    static engine::Ref<EffectCatalogDemo> Instance();

    void Awake() override;

    // Spawns the chosen prefab at the point plus its offset.
    void Spawn(const engine::Vector3& point);
    // The next and previous prefab, wrapping around; with the current life time 0 its spawned effects
    // go first.
    void Next();
    void Previous();
    // "<prefab name> (<number> / <count>)".
    std::string GetLabel() const;

    int count() const { return count_; }
    int current() const { return current_; }
    const std::string& label() const { return label_; }
    const engine::Vector3& lastSpawnPosition() const { return lastSpawnPosition_; }

    std::vector<engine::Ref<engine::GameObject>> prefabs;
    std::vector<engine::Vector3> spawnOffsets;
    // Seconds; 0 keeps the effect until the choice changes.
    std::vector<float> lifeTimes;

private:
    engine::Vector3 CurrentOffset() const;
    float CurrentLifeTime() const;
    void Choose(int index);

    int count_ = 0;
    int current_ = 0;
    int shownNumber_ = 1;
    std::string label_;
    std::vector<engine::Ref<engine::GameObject>> spawned_;
    engine::Vector3 lastSpawnPosition_;
};

}  // namespace brenloch
