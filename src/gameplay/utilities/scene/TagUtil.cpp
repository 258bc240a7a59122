#include "src/gameplay/utilities/scene/TagUtil.h"

#include "platform/core/object/Component.h"

namespace brenloch {

bool TagUtil::IsPlayer(const engine::Component& component) {
    return component.CompareTag(kPlayerTag);
}

}  // namespace brenloch
