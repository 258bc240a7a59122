/*
 * Moves tagged objects from below one object to the level of another, as its siblings. Run works
 * in three passes: Collect lists the descendants of source, a filter keeps those with the right
 * tag and parent, and the last pass reparents them. Keeping the passes apart matters, since a move
 * changes the child lists and parents that the first two read. The work is done once, on entering
 * the state.
 */
#include "src/coding/actions/hierarchy/ReparentTaggedDescendantsAction.h"

#include <string_view>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

constexpr std::string_view kSkippedParentName = "Slots";
constexpr std::string_view kSkippedChildName = "Frame";
constexpr std::string_view kNoSourceWarning = "no source object";
constexpr std::string_view kNoParentWarning = "the target has no parent";
constexpr std::string_view kNothingMovedPrefix = "ReparentTaggedDescendantsAction: nothing tagged ";
constexpr std::string_view kNothingMovedInfix = " below ";

// The descendants of `top` in depth-first order, skipping frames and (unless asked) inactive objects
// with everything below them; a list of transforms still to visit keeps any depth off the stack.
void Collect(const engine::Transform& top, bool includeInactive, std::vector<engine::GameObject*>& found) {
    // The last entry is visited next. `top` is where the walk starts but is not reported, and its
    // own name and active state are not tested.
    std::vector<const engine::Transform*> pending{&top};
    while (!pending.empty()) {
        const engine::Transform& at = *pending.back();
        pending.pop_back();
        if (&at != &top)
            found.push_back(&at.gameObject());
        // Children are pushed last to first so that they are popped in order: for A, B, C the list
        // ends with A, and A's whole subtree is visited before B.
        for (int i = at.childCount() - 1; i >= 0; --i) {
            engine::GameObject& child = at.GetChild(i).gameObject();
            // A child left out here is not walked either, which drops its subtree. If `top` is
            // inactive in the hierarchy, so are its children, and nothing is found unless inactive
            // objects are included.
            if ((includeInactive || child.activeInHierarchy()) && child.name() != kSkippedChildName)
                pending.push_back(&child.transform());
        }
    }
}

}  // namespace

void ReparentTaggedDescendantsAction::Reflect(engine::TypeBuilder<ReparentTaggedDescendantsAction>& type) {
    type.Field("source", &ReparentTaggedDescendantsAction::source)
        .Field("target", &ReparentTaggedDescendantsAction::target)
        .Field("tag", &ReparentTaggedDescendantsAction::tag)
        .Field("includeInactive", &ReparentTaggedDescendantsAction::includeInactive)
        .Field("worldPositionStays", &ReparentTaggedDescendantsAction::worldPositionStays)
        .Field("allowRoot", &ReparentTaggedDescendantsAction::allowRoot);
}
ENGINE_REFLECTION(ReparentTaggedDescendantsAction);

void ReparentTaggedDescendantsAction::Reset() {
    source = {};
    // Starts as a specified but empty object, so the target has to be chosen explicitly, while
    // source starts from the default setting.
    target = engine::FsmOwnerDefault::Specify({});
    tag = engine::FsmString(std::string(ActionTags::kDefaultTag));
    includeInactive = engine::FsmBool(false);
    worldPositionStays = engine::FsmBool(true);
    allowRoot = engine::FsmBool(false);
}

void ReparentTaggedDescendantsAction::OnEnter() {
    Run();
    Finish();
}

void ReparentTaggedDescendantsAction::Run() {
    const engine::Ref<engine::GameObject> from = fsm().GetOwnerDefaultTarget(source);
    if (from == nullptr) {
        LogWarning(kNoSourceWarning);
        return;
    }
    const engine::Ref<engine::GameObject> to = fsm().GetOwnerDefaultTarget(target);
    // A missing target and a target at the scene root both give null here. With allowRoot that
    // null goes on to SetParent, which puts the objects at the root; otherwise the run stops
    // before anything moves.
    engine::Transform* newParent = to != nullptr ? to->transform().parent() : nullptr;
    if (newParent == nullptr && !allowRoot.Value()) {
        LogWarning(kNoParentWarning);
        return;
    }
    std::vector<engine::GameObject*> descendants;
    Collect(from->transform(), includeInactive.Value(), descendants);
    std::vector<engine::GameObject*> kept;
    for (engine::GameObject* object : descendants) {
        engine::Transform* parent = object->transform().parent();
        // Only the direct parent's name counts, so an object two levels below "Slots" can still
        // move. The test sees the original parents because no object has been moved yet.
        if (object->CompareTag(tag.Value()) &&
            (parent == nullptr || parent->gameObject().name() != kSkippedParentName))
            kept.push_back(object);
    }
    // A tagged object below another tagged one is moved as well, so the two end up side by side
    // under the new parent.
    for (engine::GameObject* object : kept)
        object->transform().SetParent(newParent, worldPositionStays.Value());
    if (kept.empty())
        engine::Debug::Log(TextRules::Concat(
            {kNothingMovedPrefix, tag.Value(), kNothingMovedInfix, from->name(), language::MemberSeparator}));
}

}  // namespace brenloch
