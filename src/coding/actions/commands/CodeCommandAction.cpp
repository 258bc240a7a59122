/*
 * Turns text submitted in an input field into events for the state machines of target objects.
 * OnEnter subscribes to the field and leaves the action running. OnSubmit splits each submission
 * into lines, reads an optional repeat header and checks all commands before it runs the first.
 * ExecuteCommand then finds the named object, stores the command's number and sends an event
 * chosen by the second word. OnExit removes the listener, so submissions are handled only while
 * the state is active.
 */
#include "src/coding/actions/commands/CodeCommandAction.h"

#include <cstdint>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

// "repeat N" without its keyword (every occurrence), trimmed.
std::string HeaderCount(std::string_view header) {
    std::string count;
    for (std::size_t at = 0; at < header.size();) {
        // Tested at each position, so the keyword is cut out wherever it stands: "repeat 3" leaves
        // " 3", which is trimmed to "3".
        if (header.substr(at).starts_with(language::BlockKeyword)) {
            at += language::BlockKeyword.size();
        } else {
            count += header[at++];
        }
    }
    return std::string(TextRules::Trim(count));
}

// The command's number, read the same way everywhere (a point for decimals); 0 when it is none.
float ParseNumber(std::string_view text) {
    return static_cast<float>(TextRules::ParseDouble(text).value_or(0.0));
}

std::string TooManyCommandsMessage(int repeat, std::size_t lines) {
    return "This program would run " + std::to_string(static_cast<std::int64_t>(repeat) * lines) +
           " commands at once; at most " + std::to_string(CodeCommandAction::kMaxCommands) +
           " can run: use fewer lines or a smaller repeat count.";
}

}  // namespace

void CodeCommandAction::Reflect(engine::TypeBuilder<CodeCommandAction>& type) {
    type.Field("inputObject", &CodeCommandAction::inputObject)
        .Field("targets", &CodeCommandAction::targets)
        .Field("number", &CodeCommandAction::number)
        .Field("errorEvent", &CodeCommandAction::errorEvent);
}
ENGINE_REFLECTION(CodeCommandAction);

void CodeCommandAction::Reset() {
    inputObject = {};
    targets = {};
    number = {};
    errorEvent = {};
}

void CodeCommandAction::OnEnter() {
    engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(inputObject);
    if (target == nullptr)
        return;
    field_ = target->GetComponent<engine::TMP_InputField>();
    if (field_ == nullptr) {
        LogWarning("no TMP_InputField on '" + target->name() + "' to read commands from");
        Finish();
        return;
    }
    // The handle is kept for OnExit, because the callback captures this and must not outlast the
    // state. There is no Finish here, so the action goes on taking submissions.
    submitListener_ =
        field_->onSubmit().AddListener(callbackOwner(), [this](const std::string& text) { OnSubmit(text); });
}

void CodeCommandAction::OnExit() {
    if (field_ != nullptr)
        field_->onSubmit().RemoveListener(submitListener_);
    field_ = nullptr;
}

void CodeCommandAction::OnSubmit(const std::string& text) {
    // An error event sent by a command may make the machine leave the state, whose exit lets go of the
    // field; the submission still ends by clearing and focusing the field it came from.
    const engine::Ref<engine::TMP_InputField> field = field_;
    std::vector<std::string_view> lines = TextRules::Split(text, '\n');
    // Only fully empty lines are dropped. A line of spaces stays and later fails the check on the
    // number of parts.
    std::erase_if(lines, [](std::string_view line) { return line.empty(); });
    if (TextRules::IsBlank(text) || lines.empty())
        return;
    int repeat = 1;
    std::size_t first = 0;
    const std::string header = TextRules::ToLower(TextRules::Trim(lines[0]));
    if (header.starts_with(language::BlockKeyword)) {
        const std::string count = HeaderCount(header);
        // The parse check must come first, since std::stoll throws on text that is no number.
        if (!TextRules::ParsesAsInt32(count) || std::stoll(count) > kMaxRepeat)
            return fsm().Event(errorEvent);
        repeat = std::stoi(count);
        first = 1;
    }
    std::vector<std::string> commands;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::string_view command = TextRules::Trim(lines[i]);
        const std::size_t parts = TextRules::Split(command, ' ').size();
        // A command is a target, a word and an optional third part. Any bad line ends the
        // submission before a single command has run.
        if (parts < 2 || parts > 3)
            return fsm().Event(errorEvent);
        commands.emplace_back(command);
    }
    // Widening to 64 bits before multiplying keeps a large repeat count from overflowing int; 10
    // rounds of 5 lines count as 50.
    if (static_cast<std::int64_t>(repeat) * static_cast<std::int64_t>(commands.size()) > kMaxCommands) {
        LogWarning(TooManyCommandsMessage(repeat, commands.size()));
        return fsm().Event(errorEvent);
    }
    // The whole program repeats, not each line: A, B with repeat 2 runs A, B, A, B. A count of 0
    // runs nothing, but the field is still cleared.
    for (int round = 0; round < repeat; ++round) {
        for (const std::string& command : commands)
            ExecuteCommand(command);
    }
    if (field != nullptr) {
        field->SetText("");
        field->ActivateInputField();
    }
}

void CodeCommandAction::ExecuteCommand(const std::string& line) {
    if (TextRules::IsBlank(line))
        return;
    const std::vector<std::string_view> parts = TextRules::Split(line, ' ');
    const float value = parts.size() > 2 ? ParseNumber(parts[2]) : 0.0f;
    // Stored before the target is looked up, so a reaction to errorEvent already sees this
    // command's number.
    number.SetValue(value);
    engine::GameObject* target = FindTarget(parts[0]);
    engine::Ref<engine::FsmComponent> machine = target != nullptr
                                                    ? target->GetComponent<engine::FsmComponent>()
                                                    : engine::Ref<engine::FsmComponent>();
    // Covers both an unknown target and an object without a machine.
    if (machine == nullptr)
        return fsm().Event(errorEvent);
    const std::string_view word = parts.size() > 1 ? parts[1] : parts[0];
    // The variable is set before the event is sent, so the receiving machine reads the new number.
    auto sendWithNumber = [&](std::string_view event) {
        machine->fsmVariables().GetFsmFloat(kNumberVariable).SetValue(value);
        machine->SendEvent(std::string(event));
    };
    if (word == language::ExprKeyword) {
        sendWithNumber(kExprEvent);
    } else if (word == language::ValueKeyword) {
        sendWithNumber(kValueEvent);
    } else if (word == language::CallHandlerName) {
        // Here the third part selects between two events, and the machine's number variable is
        // left alone.
        machine->SendEvent(
            std::string(parts.size() > 2 && parts[2] == kCallAltWord ? kCallAltEvent : kCallEvent));
    } else if (word == language::CountKeyword) {
        sendWithNumber(kCountEvent);
    } else {
        // An unknown word is reported twice: to the target's machine and to this action's own.
        machine->SendEvent(std::string(kUnknownEvent));
        fsm().Event(errorEvent);
    }
}

engine::GameObject* CodeCommandAction::FindTarget(std::string_view name) const {
    for (const engine::FsmValue& value : targets.Values()) {
        // An element may hold a game object directly or as a plain object reference; anything else
        // leaves this null and is skipped. With duplicate names the first one wins.
        engine::GameObject* object = nullptr;
        if (const auto* gameObject = std::get_if<engine::Ref<engine::GameObject>>(&value))
            object = gameObject->get();
        else if (const auto* any = std::get_if<engine::Ref<engine::Object>>(&value))
            object = dynamic_cast<engine::GameObject*>(any->get());
        if (object != nullptr && TextRules::ToLower(object->name()) == name)
            return object;
    }
    return nullptr;
}

}  // namespace brenloch
