/*
 * Holds a canvas group's settings and, in GroupsAllow, walks up the hierarchy to find whether the
 * groups on the way permit what the given getter asks.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Canvas.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);
}
ENGINE_REFLECTION(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

// The walk includes the starting object. The first active group whose flag is false refuses; a
// walk that meets no group at all allows.
bool CanvasGroup::GroupsAllow(const Transform& from, bool (CanvasGroup::*flag)() const,
                              bool stopAtSortingCanvas) {
    for (const Transform* at = &from; at != nullptr; at = at->parent()) {
        for (const auto& group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled())
                continue;
            if (!((*group).*flag)())
                return false;
            // Asked after the group's own flag, so a group that ignores its parents can still
            // refuse by itself.
            if (group->ignoreParentGroups())
                return true;
        }
        // The groups on the canvas's own object have been asked by now; an overriding canvas only
        // cuts off those above it.
        if (stopAtSortingCanvas) {
            auto canvas = at->gameObject().GetComponent<Canvas>();
            if (canvas != nullptr && canvas->overrideSorting())
                return true;
        }
    }
    return true;
}

}  // namespace engine
