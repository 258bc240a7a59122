#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class FieldWriter;
class Fsm;

// Writes a machine's data as the JSON FsmDataReader reads (clones are made through it, so references
// to objects inside the cloned hierarchy come back as references to the copies).
class FsmDataWriter {
public:
    static nlohmann::json Write(const Fsm& fsm, FieldWriter& writer);

private:
    static nlohmann::json WriteVariables(const Fsm& fsm, FieldWriter& writer);
    static nlohmann::json WriteStates(const Fsm& fsm, FieldWriter& writer);
};

}  // namespace engine
