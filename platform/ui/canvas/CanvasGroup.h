#pragma once

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

class Transform;

// Alpha, interactability and raycast blocking for a game object and everything under it. Groups
// combine up the hierarchy until one that ignores its parent groups.
class CanvasGroup : public Behaviour {
public:
    ENGINE_REFLECTED(CanvasGroup);

    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether every running group from `from` upward (up to the first that ignores its parents, and when
    // stopAtSortingCanvas up to the first canvas that overrides sorting) has the flag set.
    static bool GroupsAllow(const Transform& from, bool (CanvasGroup::*flag)() const,
                            bool stopAtSortingCanvas);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
