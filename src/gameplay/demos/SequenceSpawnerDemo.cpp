/*
 * Walks through a list of effects with one coroutine run per entry. Start schedules StartSpawning,
 * which starts SpawnCurrent and moves current on; SpawnCurrent shows its entry, waits, destroys it
 * and calls StartSpawning again, which closes the loop.
 */
#include "src/gameplay/demos/SequenceSpawnerDemo.h"

#include "platform/core/async/CoroutineMethods.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/demos/CyclicIndex.h"
#include "src/gameplay/demos/DemoEffects.h"

namespace brenloch {

void SequenceSpawnerDemo::Reflect(engine::TypeBuilder<SequenceSpawnerDemo>& type) {
    type.Field("effects", &SequenceSpawnerDemo::effects)
        .Field("lifeTime", &SequenceSpawnerDemo::lifeTime)
        .Field("startDelay", &SequenceSpawnerDemo::startDelay)
        .Field("disableLights", &SequenceSpawnerDemo::disableLights)
        .Field("disableSounds", &SequenceSpawnerDemo::disableSounds)
        .Method(kStartMethod, &SequenceSpawnerDemo::StartSpawning)
        .Required({"effects"});
    engine::CoroutineMethods::Declare(kSpawnRoutine, &SequenceSpawnerDemo::SpawnCurrent);
}
ENGINE_REFLECTION(SequenceSpawnerDemo);

void SequenceSpawnerDemo::Start() {
    Invoke(kStartMethod, startDelay);
}

void SequenceSpawnerDemo::StartSpawning() {
    // Started before the index moves, so that the run, if it begins at once, reads the entry at
    // current: it takes entry 0, then current becomes 1. The other way round, the first showing
    // would pass over entry 0.
    engine::CoroutineMethods::Start(*this, kSpawnRoutine);
    current = NextIndex(current, static_cast<int>(effects.size()));
}

engine::Coroutine SequenceSpawnerDemo::SpawnCurrent() {
    if (!HasRequiredReference(!effects.empty(), *this, "effects"))
        co_return;
    const engine::Ref<engine::GameObject> effect = DemoEntryAt(effects, current);
    engine::Ref<engine::GameObject> shown;
    // An empty entry shows nothing but still takes up its life time, and the sequence goes on
    // after it.
    if (HasRequiredReference(effect, *this, "effect")) {
        shown = Instantiate(*effect, transform().position(), transform().rotation());
        SilenceEffect(*shown, disableLights, disableSounds);
    }
    co_await engine::WaitForSeconds{lifeTime};
    Destroy(shown);
    StartSpawning();
}

}  // namespace brenloch
