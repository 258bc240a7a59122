/*
 * Builds a material from a JSON file by starting with the type's default values and overwriting
 * those the file gives. Each member is checked for kind and range before it is stored, and the
 * first bad one throws, so a partly read material does not reach the caller. The same members are
 * also registered for reflection under the names the file uses.
 */
#include "platform/physics/materials/PhysicsMaterial.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

[[noreturn]] void RefusePhysicsMaterialFile(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Physics material " + file.string() + ": " + problem);
}

// Leaves `out` alone when the member is absent, which is how the default survives.
void ReadSurfaceValue(const std::filesystem::path& file, const nlohmann::json& document, const char* member,
                      float largest, float& out) {
    if (!document.contains(member))
        return;
    const nlohmann::json& value = document[member];
    if (!value.is_number())
        RefusePhysicsMaterialFile(file, std::string("\"") + member + "\" is not a number");
    const float read = value.get<float>();
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused as
    // well. The test is on the value after narrowing to float: 1.00000001 becomes 1 and passes as
    // a bounciness, while 1.5 is refused.
    if (!(read >= 0.0f && read <= largest))
        RefusePhysicsMaterialFile(file, std::string("\"") + member + "\" is " + value.dump() +
                                            ", outside 0.." + nlohmann::json(largest).dump());
    out = read;
}

// Matching is exact, so "average" is refused. A value that is not a string skips the search and
// ends in the same refusal as an unknown name. The message spells out the modes by hand, so a new
// mode has to be added there as well as to the enum's name list.
void ReadCombine(const std::filesystem::path& file, const nlohmann::json& document, const char* member,
                 PhysicsMaterialCombine& out) {
    if (!document.contains(member))
        return;
    const nlohmann::json& value = document[member];
    if (value.is_string()) {
        for (const auto& entry : EnumNames(PhysicsMaterialCombine{})) {
            if (value.get<std::string>() == entry.name) {
                out = entry.value;
                return;
            }
        }
    }
    RefusePhysicsMaterialFile(file, std::string("\"") + member + "\" is " + value.dump() +
                                        ", not one of \"Average\", \"Minimum\", \"Multiply\", \"Maximum\"");
}

}  // namespace

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kSmall);
    if (!document.is_object())
        RefusePhysicsMaterialFile(
            file, "expected an object of the material's frictions, bounciness and combine modes");
    auto material = std::make_shared<PhysicsMaterial>();
    // Checked first because document.value below throws the JSON library's own type error on a
    // wrong kind, which would not be an AssetError naming the file.
    if (document.contains("name") && !document["name"].is_string())
        RefusePhysicsMaterialFile(file, "\"name\" is not a text");
    // Two stems strip two extensions, so "Ice.material.json" and "Ice.json" both give "Ice" when
    // the file has no name of its own.
    material->name = document.value("name", file.stem().stem().string());
    // Frictions past 1 are rare but physical (rubber on rubber); past 10 a value is a slip of the pen.
    constexpr float kLargestFriction = 10.0f;
    ReadSurfaceValue(file, document, "dynamicFriction", kLargestFriction, material->dynamicFriction);
    ReadSurfaceValue(file, document, "staticFriction", kLargestFriction, material->staticFriction);
    ReadSurfaceValue(file, document, "bounciness", 1.0f, material->bounciness);
    ReadCombine(file, document, "frictionCombine", material->frictionCombine);
    ReadCombine(file, document, "bounceCombine", material->bounceCombine);
    return material;
}

// This list is separate from the reads in Load, so a new member that should be both loaded and
// reflected has to be added in both places.
void PhysicsMaterial::Reflect(TypeBuilder<PhysicsMaterial>& type) {
    type.Field("name", &PhysicsMaterial::name)
        .Field("dynamicFriction", &PhysicsMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicsMaterial::staticFriction)
        .Field("bounciness", &PhysicsMaterial::bounciness)
        .Field("frictionCombine", &PhysicsMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicsMaterial::bounceCombine);
}
ENGINE_REFLECTION(PhysicsMaterial);

}  // namespace engine
