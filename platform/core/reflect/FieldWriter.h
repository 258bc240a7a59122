#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;
class Object;
class TypeInfo;

// Writes serialized fields as JSON, the inverse of FieldReader. References to the game objects being
// written (and their components) are written by their ids; references to anything else are collected
// as externals, so a clone made from the JSON keeps pointing at the same outside objects.
class FieldWriter {
public:
    using ObjectIds = std::unordered_map<const GameObject*, std::int64_t>;

    explicit FieldWriter(ObjectIds ids) : ids_(std::move(ids)) {}

    nlohmann::json WriteFields(const TypeInfo& type, const void* self);
    nlohmann::json WriteReference(const Object* target);
    const std::vector<Ref<Object>>& externals() const { return externals_; }

private:
    nlohmann::json WriteExternal(const Object& target);

    ObjectIds ids_;
    std::vector<Ref<Object>> externals_;
};

}  // namespace engine
