#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class FieldReader;
class FieldWriter;
class TypeInfo;

// One serialized field of a type: how to read it from its JSON value and write it back. `self` is the
// object holding the field: an Object* for engine object types, the record itself for plain records.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const nlohmann::json& value, FieldReader& reader)> read;
    std::function<nlohmann::json(const void* self, FieldWriter& writer)> write;
    // What the field holds, for reference pages (FieldKind): its kind, the names of an enum's values, and
    // for a record or a list of them the record type and a new record's values.
    std::string (*kind)() = nullptr;
    std::vector<std::string> (*enumValues)() = nullptr;
    const TypeInfo* (*record)() = nullptr;
    nlohmann::json (*recordDefault)(FieldWriter& writer) = nullptr;
};

}  // namespace engine
