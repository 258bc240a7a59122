#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/fsm/FsmVariable.h"

namespace engine {

class FieldReader;
class Fsm;
class FsmState;

// Reads a machine from scene or prefab JSON (the format is in docs/state-machines.md). Bad data (an
// unknown action type or variable, a setting of the wrong kind, a missing state) is logged through
// the field reader, naming the file, the object, the machine, the state and the action, and costs only
// what it spoils.
class FsmDataReader {
public:
    static void Read(const nlohmann::json& json, Fsm& fsm, FieldReader& reader);
    // The machine whose data is being read, for its settings to bind variables; nullptr otherwise.
    static Fsm* current();
    // Whether `json` binds a setting to a variable ({"variable": name}).
    static bool IsBinding(const nlohmann::json& json);
    // The variable of the machine being read that `binding` names, when it is of `kind`; nullptr,
    // with the problem logged, otherwise.
    static std::shared_ptr<FsmVariable> BoundVariable(const nlohmann::json& binding, FsmKind kind,
                                                      FieldReader& reader);

private:
    static void ReadVariables(const nlohmann::json& json, Fsm& fsm, FieldReader& reader);
    static void ReadVariable(const nlohmann::json& json, Fsm& fsm, FieldReader& reader);
    static void ReadStates(const nlohmann::json& json, Fsm& fsm, FieldReader& reader);
    static void ReadActions(const nlohmann::json& json, FsmState& state, FieldReader& reader);
    static void ReadTransitions(const nlohmann::json& json, FsmState& state, FieldReader& reader);
};

}  // namespace engine
