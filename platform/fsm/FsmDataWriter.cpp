/*
 * Builds the JSON form of a machine from its name, start state, events, variables and states,
 * using the keys FsmDataReader looks for, so that the result can be read back. Variable values go
 * through FsmValueCodec, and action settings through the field writer with the fields of the
 * action's registered type. The machine itself is not changed.
 */
#include "platform/fsm/FsmDataWriter.h"

#include "platform/core/reflect/FieldWriter.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmValueCodec.h"

namespace engine {

nlohmann::json FsmDataWriter::Write(const Fsm& fsm, FieldWriter& writer) {
    nlohmann::json events = nlohmann::json::array();
    // Starts at 1, so the machine's first event is left out of the list; with one event or none
    // the list is empty.
    for (std::size_t i = 1; i < fsm.events().size(); ++i)
        events.push_back(fsm.events()[i]);
    return {{"name", fsm.name()},
            {"startState", fsm.startState()},
            {"events", events},
            {"variables", WriteVariables(fsm, writer)},
            {"states", WriteStates(fsm, writer)}};
}

nlohmann::json FsmDataWriter::WriteVariables(const Fsm& fsm, FieldWriter& writer) {
    nlohmann::json variables = nlohmann::json::array();
    for (const auto& variable : fsm.variables().all()) {
        nlohmann::json json = {{"name", variable->name}, {"kind", KindName(variable->kind)}};
        if (variable->kind == FsmKind::Array) {
            json["element"] = KindName(variable->elementKind.value_or(FsmKind::String));
            json["values"] = nlohmann::json::array();
            for (const FsmValue& value : variable->values)
                json["values"].push_back(FsmValueCodec::Write(value, writer));
        } else {
            json["value"] = FsmValueCodec::Write(variable->value, writer);
        }
        // Left out when no object type is set; for an object variable the reader takes a missing
        // one as empty.
        if (!variable->objectType.empty())
            json["type"] = variable->objectType;
        variables.push_back(std::move(json));
    }
    return variables;
}

nlohmann::json FsmDataWriter::WriteStates(const Fsm& fsm, FieldWriter& writer) {
    nlohmann::json states = nlohmann::json::array();
    for (const auto& state : fsm.states()) {
        nlohmann::json actions = nlohmann::json::array();
        for (const auto& action : state->actions()) {
            const FsmActionRegistry::Entry* entry = FsmActionRegistry::Find(action->typeName());
            // An action whose type name is not in the registry is left out, since without its
            // entry there is no type to write its fields from.
            if (entry != nullptr)
                actions.push_back({{"type", entry->name},
                                   {"settings", writer.WriteFields(*entry->type, entry->self(*action))}});
        }
        nlohmann::json transitions = nlohmann::json::array();
        for (const FsmTransition& transition : state->transitions())
            transitions.push_back({{"event", transition.event}, {"to", transition.to}});
        states.push_back({{"name", state->name()}, {"actions", actions}, {"transitions", transitions}});
    }
    return states;
}

}  // namespace engine
