#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/assets/Asset.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/materials/PhysicsMaterialCombine.h"

namespace engine {

// The surface of a collider: how much it rubs against what it touches and how much it bounces off it.
// Colliders share a material asset; one without a material has the physics settings' default
// (Physics::defaultMaterial), and the built-in default is this type's default values.
//
// A physics material file is JSON, every member optional: {"name": "Ice", "dynamicFriction": 0.05,
// "staticFriction": 0.1, "bounciness": 0, "frictionCombine": "Minimum", "bounceCombine": "Average"}.
// The frictions are at least 0 (usually up to 1), the bounciness from 0 (no bounce) to 1 (no loss); the
// combine modes are Average, Minimum, Multiply and Maximum.
class PhysicsMaterial : public Asset {
public:
    ENGINE_REFLECTED(PhysicsMaterial);

    // Reads a physics material file within the content size limits; throws AssetError naming the file
    // when it cannot be read or a member is of the wrong kind or out of range.
    static std::shared_ptr<PhysicsMaterial> Load(const std::filesystem::path& file);

    std::string name;
    // The friction while the surfaces slide over each other.
    float dynamicFriction = 0.6f;
    // The friction while they rest on each other: what a push must overcome to start a slide.
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;
};

}  // namespace engine
