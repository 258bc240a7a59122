/*
 * Looks up a layout group once, in Awake, and passes it to LayoutRefresher::Toggle on each
 * refresh, so Awake must run before the first Refresh.
 */
#include "src/gameplay/utilities/layout/ParentLayoutRefresher.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/utilities/layout/LayoutRefresher.h"

namespace brenloch {

void ParentLayoutRefresher::Reflect(engine::TypeBuilder<ParentLayoutRefresher>& type) {
    type.Method("Refresh", &ParentLayoutRefresher::Refresh);
}
ENGINE_REFLECTION(ParentLayoutRefresher);

void ParentLayoutRefresher::Awake() {
    if (engine::Transform* parent = transform().parent())
        group_ = parent->gameObject().GetComponent<engine::LayoutGroup>();
    // Covers both an object without a parent and a parent without a layout group; if this finds
    // nothing either, Refresh starts no coroutine.
    if (group_ == nullptr)
        group_ = gameObject().GetComponent<engine::LayoutGroup>();
}

void ParentLayoutRefresher::Refresh() {
    if (HasRequiredReference(group_, *this, "layout group"))
        StartCoroutine(LayoutRefresher::Toggle(group_));
}

}  // namespace brenloch
