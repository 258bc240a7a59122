/*
 * Walks a parsed JSON document from the root down and builds a controller from it. Parameters come
 * before layers, because conditions look up their parameter in the controller, and a layer's
 * states come before its default state and transitions, which look up states by hash. The reading
 * helpers report a problem themselves and return an empty result, so callers pass that on without
 * a second message. How far a failure reaches depends on the entry: a bad event costs only itself,
 * a bad condition its whole transition.
 */
#include "platform/animation/AnimatorControllerParser.h"

#include <algorithm>
#include <type_traits>

#include "platform/animation/AnimatorHash.h"
#include "platform/core/app/Debug.h"
#include "platform/core/assets/JsonText.h"

namespace engine {

namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Counts from 1 for readers of the log: kind "state", index 0 and where "layer 'Base'" give "state
// 1 of layer 'Base'". An empty where leaves out the second part.
std::string Numbered(const char* kind, std::size_t index, const std::string& where) {
    return std::string(kind) + " " + std::to_string(index + 1) + (where.empty() ? "" : " of " + where);
}

bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    // Reached only for a mode outside the enum. With no default case in the switch, compilers can
    // warn when a new mode has no case.
    return false;
}

// The order of the tests matters: is_number is also true for whole numbers, so the integer test
// must come first. 1 becomes an int, while 1.0 and 0.5 become floats. The last line expects a text
// and would throw on anything else, so the caller checks the type beforehand.
Argument EventArgument(const json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_number())
        return value.get<float>();
    return value.get<std::string>();
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerParser::Parse(std::string_view text,
                                                                    std::string name) const {
    auto controller = std::make_shared<AnimatorController>(std::move(name));
    const auto parsed = JsonText::TryParse(text);
    if (!parsed.value) {
        Report("file", "not valid JSON: " + parsed.error);
        return controller;
    }
    const json& root = *parsed.value;
    if (!root.is_object()) {
        Report("file", "expected an object with \"parameters\" and \"layers\"");
        return controller;
    }
    if (const json* parameters = ReadArray(root, "parameters", "file", true))
        ParseParameters(*parameters, *controller);
    // Parameters may be missing without an error, but layers may not; the controller returned then
    // keeps the parameters read so far.
    const json* layers = ReadArray(root, "layers", "file", false);
    if (layers == nullptr)
        return controller;
    for (std::size_t index = 0; index < layers->size(); ++index) {
        if (auto layer = ParseLayer((*layers)[index], Numbered("layer", index, ""), *controller))
            controller->AddLayer(std::move(*layer));
    }
    return controller;
}

void AnimatorControllerParser::ParseParameters(const json& list, AnimatorController& controller) const {
    // The list size is an upper bound, since refused entries are not added.
    controller.ReserveParameters(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        auto parameter = ParseParameter(list[index], Numbered("parameter", index, ""));
        if (!parameter)
            continue;
        // Lookups go by hash alone, so duplicates are judged by hash too, and the first entry
        // wins.
        if (controller.FindParameter(parameter->nameHash) != nullptr) {
            Report("parameter " + Quoted(parameter->name), "a parameter of that name comes earlier");
            continue;
        }
        controller.AddParameter(std::move(*parameter));
    }
}

std::optional<AnimatorControllerParameter> AnimatorControllerParser::ParseParameter(
    const json& entry, const std::string& where) const {
    const auto name = ReadName(entry, where);
    if (!name)
        return std::nullopt;
    const std::string named = "parameter " + Quoted(*name);
    const auto typeName = ReadText(entry, "type", named);
    const auto type = typeName ? AnimatorControllerParameterTypeFromName(*typeName) : std::nullopt;
    if (!type) {
        // ReadText has already reported a type that is missing or not a text, so only a text that
        // names no type is reported here.
        if (typeName)
            Report(named, "the type must be \"Float\", \"Int\", \"Bool\" or \"Trigger\"");
        return std::nullopt;
    }
    // All three default fields start at zero or false; only the one that belongs to the type is
    // filled below.
    AnimatorControllerParameter parameter{*name, AnimatorStringToHash(*name), *type};
    if (!entry.contains("default"))
        return parameter;
    const json& value = entry["default"];
    // A default that fits returns from its case; a break means the wrong JSON type and leads to
    // the shared report after the switch. An Int refuses 1.5 and also 1.0, while a Float accepts 1
    // as well.
    switch (*type) {
        case AnimatorControllerParameterType::Float:
            if (!value.is_number())
                break;
            parameter.defaultFloat = value.get<float>();
            return parameter;
        case AnimatorControllerParameterType::Int:
            if (!value.is_number_integer())
                break;
            parameter.defaultInt = value.get<int>();
            return parameter;
        case AnimatorControllerParameterType::Bool:
        case AnimatorControllerParameterType::Trigger:
            if (!value.is_boolean())
                break;
            parameter.defaultBool = value.get<bool>();
            return parameter;
    }
    Report(named, "the default does not fit the type " + Quoted(*typeName));
    return std::nullopt;
}

std::optional<AnimatorControllerLayer> AnimatorControllerParser::ParseLayer(
    const json& entry, const std::string& where, const AnimatorController& controller) const {
    const auto name = ReadName(entry, where);
    if (!name)
        return std::nullopt;
    const std::string named = "layer " + Quoted(*name);
    // Both arrays are read before either is checked, so problems with both show up in one run. A
    // layer without "transitions" is fine; one without "states" is dropped.
    const json* states = ReadArray(entry, "states", named, false);
    const json* transitions = ReadArray(entry, "transitions", named, true);
    if (states == nullptr || transitions == nullptr)
        return std::nullopt;
    AnimatorControllerLayer layer;
    layer.name = *name;
    ParseStates(*states, layer, named);
    // The default state is an index into the states and starts as 0, which would point past the
    // end of an empty list.
    if (layer.states.empty()) {
        Report(named, "the layer has no usable state");
        return std::nullopt;
    }
    // A default state that is named but cannot be found drops the whole layer instead of falling
    // back to the first state.
    if (entry.contains("defaultState")) {
        const auto defaultState = ReadStateName(entry, "defaultState", layer, named);
        if (!defaultState)
            return std::nullopt;
        layer.defaultState = *defaultState;
    }
    ParseTransitions(*transitions, layer, controller, named);
    return layer;
}

void AnimatorControllerParser::ParseStates(const json& list, AnimatorControllerLayer& layer,
                                           const std::string& where) const {
    layer.ReserveStates(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        auto state = ParseState(list[index], layer.name, Numbered("state", index, where));
        if (!state)
            continue;
        // FindState knows full paths as well as names, so in layer "Base" a state named
        // "Base.Idle" is also refused when "Idle" comes earlier.
        if (layer.FindState(state->nameHash) >= 0) {
            Report("state " + Quoted(layer.name + "/" + state->name), "a state of that name comes earlier");
            continue;
        }
        layer.AddState(std::move(*state));
    }
}

std::optional<AnimatorState> AnimatorControllerParser::ParseState(const json& entry,
                                                                  const std::string& layerName,
                                                                  const std::string& where) const {
    const auto name = ReadName(entry, where);
    if (!name)
        return std::nullopt;
    const std::string named = "state " + Quoted(layerName + "/" + *name);
    // All fields are read before the check below, so that each bad one is reported and not just
    // the first.
    const auto length = ReadValue(entry, "length", 1.0f, named);
    const auto loop = ReadValue(entry, "loop", false, named);
    const auto speed = ReadValue(entry, "speed", 1.0f, named);
    const json* events = ReadArray(entry, "events", named, true);
    if (!length || !loop || !speed || events == nullptr)
        return std::nullopt;
    // The player divides by the length, so 0 must not get through. The negated comparison would
    // refuse NaN as well.
    if (!(*length > 0.0f)) {
        Report(named, "the length must be above 0 seconds");
        return std::nullopt;
    }
    AnimatorState state;
    state.name = *name;
    state.nameHash = AnimatorStringToHash(*name);
    // The full path joins layer and state with a dot, as in "Base.Idle"; the slash in the text
    // above is for messages only.
    state.fullPathHash = AnimatorStringToHash(layerName + "." + *name);
    state.length = *length;
    state.loop = *loop;
    state.speed = *speed;
    for (std::size_t index = 0; index < events->size(); ++index) {
        if (auto event = ParseEvent((*events)[index], Numbered("event", index, named)))
            state.events.push_back(std::move(*event));
    }
    // The player goes through the events of a pass in list order, so they are put in order of time
    // here. The sort is stable, so events with equal times keep their order from the file.
    std::stable_sort(
        state.events.begin(), state.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
    return state;
}

std::optional<AnimationEvent> AnimatorControllerParser::ParseEvent(const json& entry,
                                                                   const std::string& where) const {
    if (!entry.is_object()) {
        Report(where, "expected an object");
        return std::nullopt;
    }
    const auto function = ReadText(entry, "function", where);
    const auto time = ReadValue(entry, "time", 0.0f, where);
    if (!function || !time)
        return std::nullopt;
    // The player adds this time to the number of a pass, so a value outside the range would land
    // in a different pass. Both ends, 0 and 1, are allowed.
    if (*time < 0.0f || *time > 1.0f) {
        Report(where, "the time must be between 0 and 1");
        return std::nullopt;
    }
    AnimationEvent event;
    event.normalizedTime = *time;
    event.functionName = *function;
    if (entry.contains("argument")) {
        const json& argument = entry["argument"];
        // A null, an array or an object drops the event here; EventArgument would throw on it.
        if (!argument.is_boolean() && !argument.is_number() && !argument.is_string()) {
            Report(where, "the argument must be a bool, a number or a text");
            return std::nullopt;
        }
        event.argument = EventArgument(argument);
    }
    return event;
}

void AnimatorControllerParser::ParseTransitions(const json& list, AnimatorControllerLayer& layer,
                                                const AnimatorController& controller,
                                                const std::string& where) const {
    // The result can be ignored, because a refused transition has already been reported and
    // nothing of it was added to the layer.
    for (std::size_t index = 0; index < list.size(); ++index)
        ParseTransition(list[index], layer, controller, Numbered("transition", index, where));
}

bool AnimatorControllerParser::ParseTransition(const json& entry, AnimatorControllerLayer& layer,
                                               const AnimatorController& controller,
                                               const std::string& where) const {
    if (!entry.is_object()) {
        Report(where, "expected an object");
        return false;
    }
    const auto anyState = ReadValue(entry, "anyState", false, where);
    if (!anyState)
        return false;
    // Exactly one source must be given. With "from" and anyState true both sides are true; with
    // neither both are false. Equal sides are therefore the refused cases, and "from" beside
    // "anyState": false is accepted.
    if (*anyState == entry.contains("from")) {
        Report(where, "expected either \"from\" or \"anyState\": true");
        return false;
    }
    // The -1 only marks the source as present for the check below. It is not used as an index,
    // because an any-state transition goes to the layer's own list.
    const auto from = *anyState ? std::optional<int>(-1) : ReadStateName(entry, "from", layer, where);
    const auto to = ReadStateName(entry, "to", layer, where);
    const auto exitTime = ReadValue(entry, "exitTime", 1.0f, where);
    const auto duration = ReadValue(entry, "duration", 0.25f, where);
    const auto fixedDuration = ReadValue(entry, "fixedDuration", true, where);
    const auto offset = ReadValue(entry, "offset", 0.0f, where);
    const json* conditions = ReadArray(entry, "conditions", where, true);
    if (!from || !to || !exitTime || !duration || !fixedDuration || !offset || conditions == nullptr)
        return false;
    if (*exitTime < 0.0f || *duration < 0.0f) {
        Report(where, "the exit time and the duration cannot be negative");
        return false;
    }
    // Whether there is an exit time depends on the key being present, not on the value: 0 counts
    // as one, and the fallback of 1 for a missing key has no effect in the player. The values are
    // given by position, so they must follow the order of the struct's fields.
    AnimatorStateTransition transition{
        *to, {}, entry.contains("exitTime"), *exitTime, *duration, *fixedDuration, *offset};
    for (std::size_t index = 0; index < conditions->size(); ++index) {
        auto condition =
            ParseCondition((*conditions)[index], controller, Numbered("condition", index, where));
        // One unusable condition drops the whole transition; leaving out just the condition would
        // change when the transition starts.
        if (!condition)
            return false;
        transition.conditions.push_back(std::move(*condition));
    }
    // An empty "conditions" array counts the same as a missing one here.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Report(where, "a transition needs conditions or an exit time");
        return false;
    }
    // Entries keep their order from the file, and the player takes the first transition that
    // applies, so earlier ones have priority within a list.
    auto& owner = *anyState ? layer.anyStateTransitions : layer.states[*from].transitions;
    owner.push_back(std::move(transition));
    return true;
}

std::optional<AnimatorCondition> AnimatorControllerParser::ParseCondition(
    const json& entry, const AnimatorController& controller, const std::string& where) const {
    if (!entry.is_object()) {
        Report(where, "expected an object");
        return std::nullopt;
    }
    const auto parameterName = ReadText(entry, "parameter", where);
    const auto modeName = ReadText(entry, "mode", where);
    const auto threshold = ReadValue(entry, "threshold", 0.0f, where);
    if (!parameterName || !modeName || !threshold)
        return std::nullopt;
    // The parameter is needed before the mode can be judged, since its type decides which modes
    // fit.
    const auto* parameter = controller.FindParameter(AnimatorStringToHash(*parameterName));
    if (parameter == nullptr) {
        Report(where, "there is no parameter " + Quoted(*parameterName));
        return std::nullopt;
    }
    const auto mode = AnimatorConditionModeFromName(*modeName);
    // An unknown mode and a known one that does not suit the type share this message; Equals on a
    // Float, for example, ends here.
    if (!mode || !ModeFits(*mode, parameter->type)) {
        Report(where, "the mode " + Quoted(*modeName) + " does not apply to the " +
                          std::string(AnimatorControllerParameterTypeName(parameter->type)) + " parameter " +
                          Quoted(*parameterName));
        return std::nullopt;
    }
    // The threshold is stored whatever the mode is, as 0 when it was left out.
    return AnimatorCondition{*mode, *parameterName, parameter->nameHash, *threshold};
}

std::optional<int> AnimatorControllerParser::ReadStateName(const json& entry, const char* key,
                                                           const AnimatorControllerLayer& layer,
                                                           const std::string& where) const {
    const auto name = ReadText(entry, key, where);
    if (!name)
        return std::nullopt;
    // The layer indexes both hashes of a state, so a file may write "Idle" or "Base Layer.Idle"
    // for the same state.
    const int state = layer.FindState(AnimatorStringToHash(*name));
    if (state < 0) {
        Report(where, "the layer has no state " + Quoted(*name));
        return std::nullopt;
    }
    return state;
}

std::optional<std::string> AnimatorControllerParser::ReadName(const json& entry,
                                                              const std::string& where) const {
    // Callers go on to read other keys of the same entry and rely on this check that it is an
    // object.
    if (!entry.is_object()) {
        Report(where, "expected an object");
        return std::nullopt;
    }
    return ReadText(entry, "name", where);
}

std::optional<std::string> AnimatorControllerParser::ReadText(const json& entry, const char* key,
                                                              const std::string& where, bool optional) const {
    // The key must be tested first, because operator[] on a const json object requires that the
    // key exists.
    if (!entry.contains(key)) {
        if (!optional)
            Report(where, "\"" + std::string(key) + "\" is missing");
        return std::nullopt;
    }
    // get_ptr gives a null pointer when the value is not a text, where get would throw.
    const auto* text = entry[key].get_ptr<const std::string*>();
    if (text == nullptr || text->empty()) {
        Report(where, "\"" + std::string(key) + "\" must be a non-empty text");
        return std::nullopt;
    }
    return *text;
}

// T comes from the type of the fallback, so calls must pass 1.0f rather than 1: an int fallback
// would read an int and cut off fractions. The template can be defined in this source file because
// its uses are here too.
template <class T>
std::optional<T> AnimatorControllerParser::ReadValue(const json& entry, const char* key, T fallback,
                                                     const std::string& where) const {
    if (!entry.contains(key))
        return fallback;
    constexpr bool isFlag = std::is_same_v<T, bool>;
    const json& value = entry[key];
    // A float accepts any JSON number, so "length": 2 works, but a flag does not accept 0 or 1.
    if (isFlag ? !value.is_boolean() : !value.is_number()) {
        Report(where,
               "\"" + std::string(key) + (isFlag ? "\" must be true or false" : "\" must be a number"));
        return std::nullopt;
    }
    return value.get<T>();
}

const json* AnimatorControllerParser::ReadArray(const json& entry, const char* key, const std::string& where,
                                                bool optional) const {
    // Static, so that the pointer returned for a missing key stays valid after the call. The other
    // pointers returned lead into the parsed document and are valid only as long as it lives.
    static const json kEmpty = json::array();
    if (!entry.contains(key)) {
        if (optional)
            return &kEmpty;
        Report(where, "\"" + std::string(key) + "\" is missing");
        return nullptr;
    }
    if (!entry[key].is_array()) {
        Report(where, "\"" + std::string(key) + "\" must be an array");
        return nullptr;
    }
    return &entry[key];
}

// Adds the full stop itself, so problem texts come without one, as in: Animator controller
// 'hero.json', layer 'Base': "states" is missing.
void AnimatorControllerParser::Report(const std::string& where, const std::string& problem) const {
    Debug::LogError("Animator controller '" + source_ + "', " + where + ": " + problem + ".");
}

}  // namespace engine
