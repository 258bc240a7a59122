/*
 * Turns machine JSON into a built Fsm, going down from the machine to its variables, states,
 * actions and transitions. Read clears the machine and makes it the current one while its data is
 * read, so that setting codecs, which are handed only JSON and a field reader, can reach its
 * variables and events through current and BoundVariable. The order matters: variables come before
 * the actions that bind them, and states before the transitions and the start state that name
 * them.
 */
#include "platform/fsm/FsmDataReader.h"

#include <string>

#include "platform/core/reflect/FieldReader.h"
#include "platform/core/reflect/TypeInfo.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmValueCodec.h"

namespace engine {
namespace {

// Null whenever no machine is being read. It is one plain pointer for the whole program, so
// machines must be read on one thread at a time.
Fsm* reading = nullptr;

// Makes `fsm` the machine being read for as long as it lives.
class ReadingScope {
public:
    // The outer machine is kept and put back, so that after a nested read the bindings that follow
    // still resolve against the outer machine; the destructor does this even when reading throws.
    explicit ReadingScope(Fsm& fsm) : outer_(std::exchange(reading, &fsm)) {}
    ~ReadingScope() { reading = outer_; }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    Fsm* outer_;
};

std::string Named(const std::string& name) {
    return "['" + name + "']";
}

// The text member `key` of `json`; empty when it is missing or not a text.
std::string TextMember(const nlohmann::json& json, const char* key) {
    // On a value that is not an object find returns end(), so such input gives an empty text here
    // and no exception.
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The list member `key` of `json`, read where it stands (a copy of a long list costs more than
// reading it), or an empty list when it is missing; a member that is not a list is logged and read as
// empty.
const nlohmann::json& ListMember(const nlohmann::json& json, const char* key, FieldReader& reader) {
    // Static because callers get a reference to it, which must outlive this call.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const auto found = json.find(key);
    if (found == json.end())
        return kEmpty;
    if (found->is_array())
        return *found;
    reader.Within(key, [&] { reader.WrongType("a list", *found); });
    return kEmpty;
}

std::optional<FsmKind> KindMember(const nlohmann::json& json, const char* key, FieldReader& reader) {
    const std::string name = TextMember(json, key);
    const auto kind = KindNamed(name);
    if (!kind)
        reader.Error("unknown variable kind '" + name + "'");
    return kind;
}

}  // namespace

Fsm* FsmDataReader::current() {
    return reading;
}

// Only the key is tested, not its value: {"variable": 5} still counts as a binding, and
// BoundVariable then reads its name as empty.
bool FsmDataReader::IsBinding(const nlohmann::json& json) {
    return json.is_object() && json.contains("variable");
}

std::shared_ptr<FsmVariable> FsmDataReader::BoundVariable(const nlohmann::json& binding, FsmKind kind,
                                                          FieldReader& reader) {
    const std::string name = TextMember(binding, "variable");
    if (reading == nullptr) {
        reader.Error("a setting bound to the variable '" + name + "' outside a state machine");
        return nullptr;
    }
    auto variable = reading->variables().Find(name);
    if (variable == nullptr) {
        reader.Error("unknown variable '" + name + "'");
        return nullptr;
    }
    // Kinds must match exactly, with no conversion. For an object variable only the kind is
    // compared here, not its objectType.
    if (variable->kind != kind) {
        reader.Error("the variable '" + name + "' is of kind " + KindName(variable->kind) + ", not " +
                     KindName(kind));
        return nullptr;
    }
    return variable;
}

void FsmDataReader::Read(const nlohmann::json& json, Fsm& fsm, FieldReader& reader) {
    // Tested before Clear, so a value of the wrong type leaves the machine as it was.
    if (!json.is_object()) {
        reader.WrongType("a state machine {\"name\", \"variables\", \"states\", ...}", json);
        return;
    }
    fsm.Clear();
    ReadingScope scope(fsm);
    fsm.SetName(TextMember(json, "name"));
    reader.Within(Named(fsm.name()), [&] {
        for (const auto& event : ListMember(json, "events", reader)) {
            if (event.is_string())
                fsm.AddEvent(event.get<std::string>());
        }
        ReadVariables(ListMember(json, "variables", reader), fsm, reader);
        ReadStates(ListMember(json, "states", reader), fsm, reader);
        const std::string start = TextMember(json, "startState");
        // A machine with no states may lack a start state without an error; once it has any, the
        // name must match one of them.
        if (fsm.FindState(start) != nullptr)
            fsm.SetStartState(start);
        else if (!fsm.states().empty())
            reader.Error("no state '" + start + "' to start in");
    });
}

void FsmDataReader::ReadVariables(const nlohmann::json& json, Fsm& fsm, FieldReader& reader) {
    fsm.variables().Reserve(json.size());
    reader.Within("variables", [&] {
        for (std::size_t i = 0; i < json.size(); ++i)
            reader.Within("[" + std::to_string(i) + "]", [&] { ReadVariable(json[i], fsm, reader); });
    });
}

void FsmDataReader::ReadVariable(const nlohmann::json& json, Fsm& fsm, FieldReader& reader) {
    const std::string name = json.is_object() ? TextMember(json, "name") : std::string();
    if (name.empty()) {
        reader.WrongType("a variable {\"name\", \"kind\", \"value\"}", json);
        return;
    }
    // The first variable of a name wins. Testing before Add keeps the duplicate from touching its
    // kind and value.
    if (fsm.variables().Find(name) != nullptr) {
        reader.Error("a second variable named '" + name + "'");
        return;
    }
    // Read before Add, so an unknown kind leaves no half-made variable behind.
    const auto kind = KindMember(json, "kind", reader);
    if (!kind)
        return;
    FsmVariable& variable = fsm.variables().Add(name, *kind);
    if (*kind == FsmKind::Object) {
        variable.objectType = TextMember(json, "type");
        if (!variable.objectType.empty() && TypeRegistry::Find(variable.objectType) == nullptr)
            reader.Error("variable '" + name + "': unknown object type '" + variable.objectType + "'");
    }
    // Shared by single values and array elements: decodes one value by the variable's kind, or by
    // the element kind for an array, and hands it to store only if it could be read and the
    // variable accepts it. A refused array element is dropped and leaves no gap, so with values
    // [a, bad, c] c ends up at index 1.
    auto accept = [&](const nlohmann::json& value, auto store) {
        const auto read =
            FsmValueCodec::Read(*kind == FsmKind::Array ? *variable.elementKind : *kind, value, reader);
        if (read && variable.Accepts(*read))
            store(*read);
        else if (read)
            reader.Error("variable '" + name + "': the object is not a '" + variable.objectType + "'");
    };
    if (*kind == FsmKind::Array) {
        if (const auto element = KindMember(json, "element", reader); element && *element != FsmKind::Array)
            variable.elementKind = *element;
        const nlohmann::json& values = ListMember(json, "values", reader);
        reader.Within("values", [&] {
            for (std::size_t i = 0; i < values.size(); ++i)
                reader.Within("[" + std::to_string(i) + "]", [&] {
                    accept(values[i], [&](const FsmValue& value) { variable.values.push_back(value); });
                });
        });
    } else if (json.contains("value")) {
        // Without a value member the variable keeps what Add gave it. The contains test is also
        // needed because operator[] on a const JSON requires the key to exist.
        reader.Within("value",
                      [&] { accept(json["value"], [&](const FsmValue& value) { variable.value = value; }); });
    }
}

void FsmDataReader::ReadStates(const nlohmann::json& json, Fsm& fsm, FieldReader& reader) {
    fsm.ReserveStates(json.size());
    reader.Within("states", [&] {
        // States are made in a first pass and filled in a second, so a transition may lead to a
        // state listed later: with A going to B, B already exists when A's transitions are read.
        // Unnamed and duplicate entries never enter this list, so their actions and transitions
        // are not read.
        std::vector<std::pair<FsmState*, const nlohmann::json*>> read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string name = json[i].is_object() ? TextMember(json[i], "name") : std::string();
            if (name.empty())
                reader.Within("[" + std::to_string(i) + "]", [&] {
                    reader.WrongType("a state {\"name\", \"actions\", \"transitions\"}", json[i]);
                });
            else if (fsm.FindState(name) != nullptr)
                reader.Error("a second state named '" + name + "'");
            else
                read.emplace_back(&fsm.AddState(name), &json[i]);
        }
        for (const auto& stateAndData : read) {
            FsmState& state = *stateAndData.first;
            const nlohmann::json& data = *stateAndData.second;
            reader.Within(Named(state.name()), [&] {
                ReadActions(ListMember(data, "actions", reader), state, reader);
                ReadTransitions(ListMember(data, "transitions", reader), state, reader);
            });
        }
    });
}

void FsmDataReader::ReadActions(const nlohmann::json& json, FsmState& state, FieldReader& reader) {
    reader.Within("actions", [&] {
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string type = json[i].is_object() ? TextMember(json[i], "type") : std::string();
            reader.Within("[" + std::to_string(i) + " '" + type + "']", [&] {
                const FsmActionRegistry::Entry* entry = FsmActionRegistry::Find(type);
                if (entry == nullptr) {
                    reader.Error("unknown action type '" + type + "'");
                    return;
                }
                // Adopt comes first because it resets the settings to their defaults; the JSON
                // then overwrites those it names. Reading the settings before it would lose them.
                FsmStateAction& action = state.Adopt(entry->create(), entry->name);
                if (json[i].contains("settings"))
                    reader.ReadFields(*entry->type, entry->self(action), json[i]["settings"]);
            });
        }
    });
}

void FsmDataReader::ReadTransitions(const nlohmann::json& json, FsmState& state, FieldReader& reader) {
    reader.Within("transitions", [&] {
        for (std::size_t i = 0; i < json.size(); ++i) {
            reader.Within("[" + std::to_string(i) + "]", [&] {
                const std::string event = json[i].is_object() ? TextMember(json[i], "event") : std::string();
                const std::string to = json[i].is_object() ? TextMember(json[i], "to") : std::string();
                if (event.empty())
                    reader.WrongType("a transition {\"event\", \"to\"}", json[i]);
                else if (state.fsm().FindState(to) == nullptr)
                    reader.Error("event '" + event + "' leads to the missing state '" + to + "'");
                else
                    state.AddTransition(event, to);
            });
        }
    });
}

}  // namespace engine
