#include "src/level/targets/UseTarget.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/audio/SoundPlayback.h"

namespace brenloch {
namespace {

constexpr const char* kReshowMethod = "Reshow";

}  // namespace

// The re-show is a delayed call by name, which also runs while the object is inactive; each use
// schedules its own. A level without an audio manager skips only the sound.
void UseTarget::Use() {
    gameObject().SetActive(false);
    Invoke(kReshowMethod, kReshowDelay);
    PlaySoundAt(sound, transform().position());
    usedEvent.Invoke();
}

void UseTarget::Reshow() {
    gameObject().SetActive(true);
}

void UseTarget::Reflect(engine::TypeBuilder<UseTarget>& type) {
    type.Field("usePoint", &UseTarget::usePoint)
        .Field("usedEvent", &UseTarget::usedEvent)
        .Field("sound", &UseTarget::sound)
        .Method("Use", &UseTarget::Use)
        .Method(kReshowMethod, &UseTarget::Reshow);
}
ENGINE_REFLECTION(UseTarget);

}  // namespace brenloch
