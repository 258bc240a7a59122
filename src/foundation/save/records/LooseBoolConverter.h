#pragma once

#include <nlohmann/json.hpp>

namespace brenloch {

// Reads a boolean from whatever token older saves or the backend wrote: a boolean, a number (non-zero is
// true), the texts "true"/"false" in any case or an integer text; anything else is false. Writes a boolean.
class LooseBoolConverter {
public:
    static bool Read(const nlohmann::ordered_json& token);
    static nlohmann::ordered_json Write(bool value) { return value; }
};

}  // namespace brenloch
