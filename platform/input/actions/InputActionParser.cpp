/*
 * Turns the JSON text of an actions asset into maps, actions and bindings, working down the
 * document from ParseAsset to ParseControl. An entry that cannot be used is reported and comes
 * back as null, nullopt or false, and the caller decides how much to drop. A bad map, action or
 * binding costs only itself, while a bad part costs its whole composite. A text naming the entry
 * is passed down along the way, so that each error says where it happened.
 */
#include "platform/input/actions/InputActionParser.h"

#include <set>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/JsonText.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The names are matched exactly, including case; anything else gives nullopt, which the caller
// reports.
std::optional<CompositeType> CompositeFromName(std::string_view name) {
    if (name == "1DAxis") {
        return CompositeType::Axis1D;
    }
    if (name == "2DVector") {
        return CompositeType::Vector2D;
    }
    return std::nullopt;
}

std::optional<Vector2CompositeMode> ModeFromName(std::string_view name) {
    if (name == "DigitalNormalized") {
        return Vector2CompositeMode::DigitalNormalized;
    }
    if (name == "Digital") {
        return Vector2CompositeMode::Digital;
    }
    if (name == "Analog") {
        return Vector2CompositeMode::Analog;
    }
    return std::nullopt;
}

// The sets are built once and live until the program ends, so returning a reference is fine. The
// transparent comparison allows lookups without making a std::string.
const std::set<std::string, std::less<>>& PartNames(CompositeType composite) {
    static const std::set<std::string, std::less<>> axis{"negative", "positive"};
    static const std::set<std::string, std::less<>> vector{"up", "down", "left", "right"};
    return composite == CompositeType::Axis1D ? axis : vector;
}

}  // namespace

std::shared_ptr<InputActionAsset> InputActionParser::ParseAsset(std::string_view text,
                                                                std::string name) const {
    auto asset = std::make_shared<InputActionAsset>(std::move(name));
    const auto parsed = JsonText::TryParse(text);
    if (!parsed.value) {
        Report("file", "not valid JSON: " + parsed.error);
        asset->MarkUnreadable();
        return asset;
    }
    const json& root = *parsed.value;
    // The order of the tests matters: indexing a const json object with a key it lacks is
    // undefined, so contains comes before root["maps"].
    if (!root.is_object() || !root.contains("maps") || !root["maps"].is_array()) {
        Report("file", "expected an object with a \"maps\" array");
        asset->MarkUnreadable();
        return asset;
    }
    const auto& maps = root["maps"];
    for (std::size_t index = 0; index < maps.size(); ++index) {
        auto map = ParseMap(maps[index], index);
        if (!map) {
            continue;
        }
        // The earlier map wins. The lookup ignores case, so "player" after "Player" is left out as
        // well. It runs after ParseMap, so errors inside the repeated map are reported too.
        if (asset->FindActionMap(map->name())) {
            Report("map " + Quoted(map->name()), "a map of that name comes earlier");
            continue;
        }
        asset->AddActionMap(std::move(map));
    }
    return asset;
}

std::unique_ptr<InputActionMap> InputActionParser::ParseMap(const json& entry, std::size_t index) const {
    // Counted from 1 for the reader: the first map is "map 1". Once the name is known, errors use
    // that instead.
    const std::string position = "map " + std::to_string(index + 1);
    if (!entry.is_object()) {
        Report(position, "expected an object");
        return nullptr;
    }
    const auto name = ReadText(entry, "name", position);
    // Read before the name is checked, so that one load reports problems with both. A bad id does
    // not cost the map, which then gets an empty one.
    const auto id = ReadText(entry, "id", position, true);
    if (!name) {
        return nullptr;
    }
    const std::string mapEntry = "map " + Quoted(*name);
    if (!entry.contains("actions") || !entry["actions"].is_array()) {
        Report(mapEntry, "expected an \"actions\" array");
        return nullptr;
    }
    auto map = std::make_unique<InputActionMap>(*name, id.value_or(""));
    ParseActions(entry["actions"], *map, mapEntry);
    return map;
}

void InputActionParser::ParseActions(const json& actions, InputActionMap& map,
                                     const std::string& entry) const {
    // An upper bound: entries left out below only leave spare room.
    map.ReserveActions(actions.size());
    for (std::size_t index = 0; index < actions.size(); ++index) {
        // Looks at the name ahead of ParseAction, just to label errors. With a text name the label
        // is "action 'Player/Jump'"; otherwise it is, say, "action 2 of map 'Player'". get_ptr
        // gives null when the value is not a text, so nothing throws here.
        const auto* name = actions[index].is_object() && actions[index].contains("name")
                               ? actions[index]["name"].get_ptr<const std::string*>()
                               : nullptr;
        auto action =
            ParseAction(actions[index], name ? "action " + Quoted(map.name() + "/" + *name)
                                             : "action " + std::to_string(index + 1) + " of " + entry);
        if (!action) {
            continue;
        }
        // As with maps, the first action of a name is kept and a later one is reported and
        // dropped.
        if (map.FindAction(action->name())) {
            Report("action " + Quoted(map.name() + "/" + action->name()),
                   "an action of that name comes earlier");
            continue;
        }
        map.AddAction(std::move(action));
    }
}

std::unique_ptr<InputAction> InputActionParser::ParseAction(const json& entry,
                                                            const std::string& where) const {
    if (!entry.is_object()) {
        Report(where, "expected an object");
        return nullptr;
    }
    const auto name = ReadText(entry, "name", where);
    const auto id = ReadText(entry, "id", where, true);
    if (!name) {
        return nullptr;
    }
    // InputActionAsset::FindAction takes whatever precedes the first slash as a map name, so a
    // bare "Jump/High" would be looked up as High in a map Jump.
    if (name->find('/') != std::string::npos) {
        Report(where, "an action name cannot contain '/'");
        return nullptr;
    }
    // A missing type means Button; one that is present but not recognised costs the whole action.
    auto type = InputActionType::Button;
    if (entry.contains("type")) {
        const auto typeName = ReadText(entry, "type", where);
        const auto parsed = typeName ? InputActionTypeFromName(*typeName) : std::nullopt;
        if (!parsed) {
            Report(where, "the type must be \"Button\", \"Value\" or \"PassThrough\"");
            return nullptr;
        }
        type = *parsed;
    }
    std::vector<InputBinding> bindings;
    if (entry.contains("bindings")) {
        if (!entry["bindings"].is_array()) {
            Report(where, "\"bindings\" must be an array");
            return nullptr;
        }
        const auto& list = entry["bindings"];
        // A binding that fails is skipped and the others stay, so an action can end up with no
        // bindings at all. Its number counts from 1 in the JSON list, including the skipped ones.
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (auto binding =
                    ParseBinding(list[index], "binding " + std::to_string(index + 1) + " of " + where)) {
                bindings.push_back(std::move(*binding));
            }
        }
    }
    return std::make_unique<InputAction>(*name, type, std::move(bindings), id.value_or(""));
}

std::optional<InputBinding> InputActionParser::ParseBinding(const json& entry,
                                                            const std::string& where) const {
    // The short form, a bare path, leaves the scale at its default.
    if (entry.is_string()) {
        auto path = ParseControl(entry, where);
        return path ? std::optional(InputBinding::Control(std::move(*path))) : std::nullopt;
    }
    // The two contains results are equal when both keys are present or neither is, and both cases
    // are refused.
    if (!entry.is_object() || entry.contains("path") == entry.contains("composite")) {
        Report(where, "expected a control path, or an object with either \"path\" or \"composite\"");
        return std::nullopt;
    }
    std::optional<InputBinding> binding;
    if (entry.contains("path")) {
        if (auto path = ParseControl(entry["path"], where)) {
            binding = InputBinding::Control(std::move(*path));
        }
    } else {
        binding = ParseComposite(entry, where);
    }
    // Applies to single controls and composites alike. When the binding has already failed its
    // error is in the log, and the scale is not looked at. A scale that is not a number drops the
    // binding rather than falling back to the default.
    if (binding && entry.contains("scale")) {
        if (!entry["scale"].is_number()) {
            Report(where, "\"scale\" must be a number");
            return std::nullopt;
        }
        binding->scale = entry["scale"].get<float>();
    }
    return binding;
}

std::optional<InputBinding> InputActionParser::ParseComposite(const json& entry,
                                                              const std::string& where) const {
    const auto compositeName = ReadText(entry, "composite", where);
    const auto composite = compositeName ? CompositeFromName(*compositeName) : std::nullopt;
    if (!composite) {
        Report(where, "the composite must be \"1DAxis\" or \"2DVector\"");
        return std::nullopt;
    }
    // Starts without parts; ParseParts adds them once the mode is settled. Without a "mode" key
    // the binding keeps its default mode.
    InputBinding binding = InputBinding::Composite(*composite, {});
    if (entry.contains("mode")) {
        const auto modeName = ReadText(entry, "mode", where);
        // Only a 2DVector has modes, so any "mode" on a 1DAxis ends in the error below, even a
        // name that ModeFromName knows.
        const auto mode =
            modeName && *composite == CompositeType::Vector2D ? ModeFromName(*modeName) : std::nullopt;
        if (!mode) {
            Report(where, "the mode of a 2DVector must be \"DigitalNormalized\", \"Digital\" or \"Analog\"");
            return std::nullopt;
        }
        binding.mode = *mode;
    }
    // A missing "parts" is passed on as a JSON null, which fails the object test in ParseParts and
    // gets the same error as a wrong type.
    if (!ParseParts(entry.contains("parts") ? entry["parts"] : json(), binding, where)) {
        return std::nullopt;
    }
    return binding;
}

bool InputActionParser::ParseParts(const json& parts, InputBinding& binding, const std::string& where) const {
    if (!parts.is_object() || parts.empty()) {
        Report(where, "expected a \"parts\" object naming at least one part");
        return false;
    }
    for (const auto& [partName, value] : parts.items()) {
        const std::string partEntry = "part " + Quoted(partName) + " of " + where;
        // binding.composite must already be set, since it decides which names are allowed: "up"
        // fits a 2DVector but not a 1DAxis.
        if (!PartNames(binding.composite).contains(partName)) {
            Report(partEntry, "not a part of this composite");
            return false;
        }
        // Wraps a single path in an array so that both forms share one loop. "up": "<Keyboard>/w"
        // adds one entry, and an array of two paths adds two entries, both named "up".
        const json paths = value.is_array() ? value : json::array({value});
        for (const auto& text : paths) {
            auto path = ParseControl(text, partEntry);
            if (!path) {
                // Parts added before the failure stay in the binding, but ParseComposite then
                // discards it whole.
                return false;
            }
            binding.parts.push_back({partName, std::move(*path)});
        }
    }
    return true;
}

std::optional<ControlPath> InputActionParser::ParseControl(const json& text, const std::string& where) const {
    // Null when the value is not a text; that case shares the error for a path that does not
    // parse.
    const auto* value = text.get_ptr<const std::string*>();
    auto path = value ? ControlPath::Parse(*value) : std::nullopt;
    if (!path) {
        Report(where, "expected a control path such as \"<Keyboard>/space\"");
        return std::nullopt;
    }
    // A path can be well formed and still name no existing control, so this second test catches
    // misspelled names at load time. value is not null here, because path is only set from it.
    if (!InputSystem::IsKnownControl(path->layout, path->control)) {
        Report(where, Quoted(*value) + " names no control of a Keyboard, Mouse or Touchscreen");
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> InputActionParser::ReadText(const json& entry, const char* key,
                                                       const std::string& where, bool optional) const {
    // optional silences just the missing key. An id that is present but empty, or a number, is
    // still reported.
    if (!entry.contains(key)) {
        if (!optional) {
            Report(where, "\"" + std::string(key) + "\" is missing");
        }
        return std::nullopt;
    }
    const auto* text = entry[key].get_ptr<const std::string*>();
    if (!text || text->empty()) {
        Report(where, "\"" + std::string(key) + "\" must be a non-empty text");
        return std::nullopt;
    }
    return *text;
}

// Gives lines such as "Input actions player.json: map 2: expected an object".
void InputActionParser::Report(const std::string& entry, const std::string& problem) const {
    Debug::LogError("Input actions " + source_ + ": " + entry + ": " + problem);
}

}  // namespace engine
