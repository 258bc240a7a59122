/*
 * Runs an endless chain of showings in which each run of the coroutine makes one instance, waits,
 * destroys it and calls Begin for the next. The fields are read afresh in each run, so changes to
 * them take effect with the next showing.
 */
#include "src/gameplay/demos/RepeatSpawnerDemo.h"

#include "platform/core/async/CoroutineMethods.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/demos/DemoEffects.h"

namespace brenloch {

void RepeatSpawnerDemo::Reflect(engine::TypeBuilder<RepeatSpawnerDemo>& type) {
    type.Field("effect", &RepeatSpawnerDemo::effect)
        .Field("lifeTime", &RepeatSpawnerDemo::lifeTime)
        .Field("disableLights", &RepeatSpawnerDemo::disableLights)
        .Field("disableSounds", &RepeatSpawnerDemo::disableSounds)
        .Field("scale", &RepeatSpawnerDemo::scale)
        .Method("Begin", &RepeatSpawnerDemo::Begin)
        .Required({"effect"});
    engine::CoroutineMethods::Declare(kSpawnRoutine, &RepeatSpawnerDemo::SpawnRepeatedly);
}
ENGINE_REFLECTION(RepeatSpawnerDemo);

void RepeatSpawnerDemo::Start() {
    Begin();
}

void RepeatSpawnerDemo::Begin() {
    engine::CoroutineMethods::Start(*this, kSpawnRoutine);
}

engine::Coroutine RepeatSpawnerDemo::SpawnRepeatedly() {
    // Without an effect the chain ends here, and another Begin is needed to take it up again.
    if (!HasRequiredReference(effect, *this, "effect"))
        co_return;
    const engine::Ref<engine::GameObject> shown =
        Instantiate(*effect, transform().position(), transform().rotation());
    // Sets the scale outright, in place of the one the prefab brought along.
    shown->transform().SetLocalScale({scale, scale, scale});
    SilenceEffect(*shown, disableLights, disableSounds);
    co_await engine::WaitForSeconds{lifeTime};
    Destroy(shown);
    Begin();
}

}  // namespace brenloch
