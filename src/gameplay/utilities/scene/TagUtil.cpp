/*
 * Compares the component's tag with the shared player tag constant and keeps no state.
 */
#include "src/gameplay/utilities/scene/TagUtil.h"

#include "platform/core/object/Component.h"
#include "src/foundation/tags/GameTags.h"

namespace brenloch {

bool TagUtil::IsPlayer(const engine::Component& component) {
    return component.CompareTag(GameTags::kPlayer);
}

}  // namespace brenloch
