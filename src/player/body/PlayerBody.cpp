#include "src/player/body/PlayerBody.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/input/InputReader.h"

namespace brenloch {
namespace {

engine::Ref<PlayerBody> instance;

}  // namespace

engine::Ref<PlayerBody> PlayerBody::Instance() {
    return instance;
}

void PlayerBody::Awake() {
    instance = this;
}

void PlayerBody::Reflect(engine::TypeBuilder<PlayerBody>& type) {
    type.Field("inputReader", &PlayerBody::inputReader);
}
ENGINE_REFLECTION(PlayerBody);

}  // namespace brenloch
