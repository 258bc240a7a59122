#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Marks its object as one that creatures with a FollowBehaviour follow when it comes near.
class FollowTarget : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FollowTarget);
};

}  // namespace brenloch
