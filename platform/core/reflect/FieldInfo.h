#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class FieldReader;
class FieldWriter;

// One serialized field of a type: how to read it from its JSON value and write it back. `self` is the
// object holding the field: an Object* for engine object types, the record itself for plain records.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const nlohmann::json& value, FieldReader& reader)> read;
    std::function<nlohmann::json(const void* self, FieldWriter& writer)> write;
};

}  // namespace engine
