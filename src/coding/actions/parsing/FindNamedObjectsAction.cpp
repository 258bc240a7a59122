/*
 * Scans the program text of an input field for names standing before a member access and looks
 * each one up in the scene. OnEnter does all the work through Run and then finishes, whatever Run
 * found. The two result arrays are built side by side from the same match list, and one event
 * reports whether every lookup succeeded.
 */
#include "src/coding/actions/parsing/FindNamedObjectsAction.h"

#include <string_view>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/parsing/CodeTextPatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

constexpr std::string_view kMissingFieldMessage = "FindNamedObjectsAction: no TMP_InputField on ";

}  // namespace

void FindNamedObjectsAction::Reflect(engine::TypeBuilder<FindNamedObjectsAction>& type) {
    type.Field("target", &FindNamedObjectsAction::target)
        .Field("objects", &FindNamedObjectsAction::objects)
        .Field("names", &FindNamedObjectsAction::names)
        .Field("allFound", &FindNamedObjectsAction::allFound)
        .Field("missing", &FindNamedObjectsAction::missing);
}
ENGINE_REFLECTION(FindNamedObjectsAction);

void FindNamedObjectsAction::Reset() {
    target = {};
    objects = {};
    names = {};
    allFound = {};
    missing = {};
}

void FindNamedObjectsAction::OnEnter() {
    Run();
    Finish();
}

// Without a target object or an input field on it, Run returns early: both arrays keep their
// contents and no event is sent.
void FindNamedObjectsAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    if (object == nullptr)
        return;
    field_ = object->GetComponent<engine::TMP_InputField>();
    if (field_ == nullptr) {
        engine::Debug::LogError(TextRules::Concat({kMissingFieldMessage, object->name()}));
        return;
    }
    std::vector<std::string> found = CodeTextPatterns::ObjectName().Matches(field_->text());
    std::vector<engine::Ref<engine::GameObject>> objectsFound;
    bool anyMissing = false;
    // Repeated names are looked up and stored again. "robot.move() lamp.on() robot.stop()" gives
    // robot, lamp, robot; with no lamp in the scene the middle object is null and missing is sent.
    for (const std::string& name : found) {
        objectsFound.push_back(engine::GameObject::Find(name));
        anyMissing = anyMissing || objectsFound.back() == nullptr;
    }
    // The arrays are written before the event, so whatever reacts to it finds them filled.
    ArrayValues::WriteTexts(names, found);
    ArrayValues::WriteObjects(objects, objectsFound);
    fsm().Event(anyMissing ? missing : allFound);
}

}  // namespace brenloch
