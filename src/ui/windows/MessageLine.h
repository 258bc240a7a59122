#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// One voiced line of a message: what is heard, who says it and what is shown.
struct MessageLine {
    ENGINE_REFLECTED(MessageLine);

    // May be empty: the line then stays until the player advances it.
    engine::Ref<engine::AudioClip> clip;
    // May be empty: nobody is animated.
    engine::Ref<engine::GameObject> speaker;
    std::string text;
};

}  // namespace brenloch
