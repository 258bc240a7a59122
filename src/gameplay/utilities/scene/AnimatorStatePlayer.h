#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Plays a named state on its object's animator at start-up, unless the name is "none" (in any case).
class AnimatorStatePlayer : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(AnimatorStatePlayer);

    static constexpr std::string_view kNoState = "none";

    void Start() override;

    std::string stateName;
};

}  // namespace brenloch
