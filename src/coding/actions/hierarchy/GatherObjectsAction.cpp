/*
 * Fills an FSM array with active objects, filtered by tag, from below a root or from the whole
 * scene. Candidates supplies the unfiltered list and Run applies the active and tag tests to it.
 * With everyFrame the whole search is repeated on each update; otherwise the action finishes after
 * one.
 */
#include "src/coding/actions/hierarchy/GatherObjectsAction.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

constexpr std::string_view kMissingArrayWarning = "no objects array set";

// The returned pointers do not own their objects; Run wraps the ones it keeps in Refs.
std::vector<engine::GameObject*> Candidates(const engine::Ref<engine::GameObject>& root) {
    if (root == nullptr)
        return engine::World::Current().GameObjects();
    std::vector<engine::GameObject*> below;
    for (const engine::Ref<engine::Transform>& found : root->GetComponentsInChildren<engine::Transform>(true))
        below.push_back(&found->gameObject());
    engine::Debug::Log(TextRules::Concat({"GatherObjectsAction: found ", std::to_string(below.size())}));
    // The walk starts with root itself, so dropping the first entry leaves just the objects below
    // it. For a root with three descendants the logged count is 4 and the returned list has 3
    // entries.
    below.erase(below.begin());
    return below;
}

}  // namespace

void GatherObjectsAction::Reflect(engine::TypeBuilder<GatherObjectsAction>& type) {
    type.Field("root", &GatherObjectsAction::root)
        .Field("tag", &GatherObjectsAction::tag)
        .Field("objects", &GatherObjectsAction::objects)
        .Field("everyFrame", &GatherObjectsAction::everyFrame);
}
ENGINE_REFLECTION(GatherObjectsAction);

void GatherObjectsAction::Reset() {
    root = {};
    tag = {};
    objects = {};
    everyFrame = false;
}

void GatherObjectsAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void GatherObjectsAction::OnUpdate() {
    Run();
}

void GatherObjectsAction::Run() {
    if (objects.IsNone()) {
        LogWarning(kMissingArrayWarning);
        return;
    }
    const std::string wanted = tag.Value();
    std::vector<engine::Ref<engine::GameObject>> kept;
    // Inactive candidates are dropped here for both sources, and an empty tag lets each active one
    // through.
    for (engine::GameObject* candidate : Candidates(fsm().GetOwnerDefaultTarget(root)))
        if (candidate->activeInHierarchy() && (wanted.empty() || candidate->tag() == wanted))
            kept.emplace_back(candidate);
    ArrayValues::WriteObjects(objects, kept);
}

}  // namespace brenloch
