/*
 * Keeps a list of effect prefabs with a current choice, spawns the chosen one on request and
 * removes the spawned copies. Three parallel lists are read with the same index, current_. Next
 * and Previous compute a wrapped index and go through Choose, which clears lasting effects, moves
 * the choice and rebuilds the label that the browser then reads. Awake must run before the others,
 * as it sets the count and the first label.
 */
#include "src/gameplay/demos/EffectCatalogDemo.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/ObjectText.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/demos/CyclicIndex.h"
#include "src/gameplay/demos/DemoEffects.h"

namespace brenloch {

namespace {

engine::Ref<EffectCatalogDemo> effectCatalogInstance;

}  // namespace

void EffectCatalogDemo::Reflect(engine::TypeBuilder<EffectCatalogDemo>& type) {
    type.Field("prefabs", &EffectCatalogDemo::prefabs)
        .Field("spawnOffsets", &EffectCatalogDemo::spawnOffsets)
        .Field("lifeTimes", &EffectCatalogDemo::lifeTimes)
        .Method("Next", &EffectCatalogDemo::Next)
        .Method("Previous", &EffectCatalogDemo::Previous);
}
ENGINE_REFLECTION(EffectCatalogDemo);

engine::Ref<EffectCatalogDemo> EffectCatalogDemo::Instance() {
    return effectCatalogInstance;
}

void EffectCatalogDemo::Awake() {
    effectCatalogInstance = this;
    // The count is taken once, so prefabs added to the list later are not reached by browsing.
    count_ = static_cast<int>(prefabs.size());
    shownNumber_ = 1;
    // A mismatch is only logged; the lookups below fall back to a zero offset and a zero life
    // time.
    if (spawnOffsets.size() != prefabs.size())
        engine::Debug::LogError(kOffsetsMismatch, this);
    if (lifeTimes.size() != prefabs.size())
        engine::Debug::LogError(kLifeTimesMismatch, this);
    label_ = GetLabel();
}

std::string EffectCatalogDemo::GetLabel() const {
    const engine::Ref<engine::GameObject> prefab = DemoEntryAt(prefabs, current_);
    if (prefab == nullptr)
        return {};
    // The third of 12 prefabs, if named "Spark", gives "Spark (3 / 12)".
    return prefab->name() + " (" + std::to_string(shownNumber_) + std::string(kDemoCountSeparator) +
           std::to_string(count_) + ")";
}

engine::Vector3 EffectCatalogDemo::CurrentOffset() const {
    const auto index = static_cast<std::size_t>(current_);
    return index < spawnOffsets.size() ? spawnOffsets[index] : engine::Vector3();
}

float EffectCatalogDemo::CurrentLifeTime() const {
    const auto index = static_cast<std::size_t>(current_);
    return index < lifeTimes.size() ? lifeTimes[index] : 0.0f;
}

void EffectCatalogDemo::Spawn(const engine::Vector3& point) {
    const engine::Ref<engine::GameObject> prefab = DemoEntryAt(prefabs, current_);
    if (!HasRequiredReference(prefab, *this, "prefab"))
        return;
    lastSpawnPosition_ = CurrentOffset() + point;
    const engine::Ref<engine::GameObject> made =
        Instantiate(*prefab, lastSpawnPosition_, prefab->transform().rotation());
    made->SetName(kInstancePrefix + engine::ToString(*prefab));
    spawned_.push_back(made);
    // With life time 0 no timed removal is set, and the copy stays until Choose destroys it
    // through spawned_.
    if (const float life = CurrentLifeTime(); life != 0.0f)
        Destroy(made, life);
}

void EffectCatalogDemo::Next() {
    Choose(NextIndex(current_, count_));
}

void EffectCatalogDemo::Previous() {
    Choose(PreviousIndex(current_, count_));
}

void EffectCatalogDemo::Choose(int index) {
    if (count_ == 0)
        return;
    // Must be read before current_ changes: the life time of the effect being left decides whether
    // its copies go now or run out by themselves.
    if (CurrentLifeTime() == 0.0f) {
        for (const engine::Ref<engine::GameObject>& made : spawned_)
            Destroy(made);
        spawned_.clear();
    }
    current_ = index;
    shownNumber_ = current_ + 1;
    label_ = GetLabel();
}

}  // namespace brenloch
