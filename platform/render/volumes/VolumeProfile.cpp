/*
 * Builds a volume profile from a JSON file and keeps its effects unique by type. Load checks the
 * top level and hands each entry to ReadVolumeComponent, which adds the effect and passes its
 * parameters on. The first problem throws an AssetError naming the file, so a partly filled
 * profile is never returned. TryGet searches the list in order, and Add builds on it to reuse a
 * match.
 */
#include "platform/render/volumes/VolumeProfile.h"

#include <nlohmann/json.hpp>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

[[noreturn]] void RefuseProfileFile(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Volume profile " + file.string() + ": " + problem);
}

void ReadVolumeParameters(const std::filesystem::path& file, const nlohmann::json& parameters,
                          VolumeComponent& component) {
    if (!parameters.is_object())
        RefuseProfileFile(file, "the parameters of '" + component.type() + "' are not an object");
    for (const auto& [parameter, value] : parameters.items()) {
        if (!value.is_number())
            RefuseProfileFile(
                file, "the parameter '" + parameter + "' of '" + component.type() + "' is not a number");
        component.SetFloat(parameter, value.get<float>());
    }
}

void ReadVolumeComponent(const std::filesystem::path& file, const nlohmann::json& entry,
                         VolumeProfile& profile) {
    // The order matters: each test makes the next one valid. Reading a missing key of a const JSON
    // object is undefined, and get on a value that is not text would throw the JSON library's own
    // exception instead of an AssetError.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
        entry["type"].get<std::string>().empty())
        RefuseProfileFile(file, "every component needs a \"type\" text");
    const std::string type = entry["type"].get<std::string>();
    // Checked before Add, which would hand back the first component and let the second entry
    // overwrite its values unnoticed.
    if (profile.TryGet(type) != nullptr)
        RefuseProfileFile(file, "the component type '" + type + "' is given twice");
    VolumeComponent& component = profile.Add(type);
    if (entry.contains("active")) {
        if (!entry["active"].is_boolean())
            RefuseProfileFile(file, "\"active\" of '" + type + "' is not true or false");
        component.active = entry["active"].get<bool>();
    }
    if (entry.contains("parameters"))
        ReadVolumeParameters(file, entry["parameters"], component);
}

}  // namespace

std::shared_ptr<VolumeProfile> VolumeProfile::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kSmall);
    if (!document.is_object())
        RefuseProfileFile(file, "expected an object with a name and components");
    auto profile = std::make_shared<VolumeProfile>();
    // A name that is missing or not text falls back to the file name without its last two
    // extensions: "Game.volume.json" becomes "Game".
    profile->name = document.contains("name") && document["name"].is_string()
                        ? document["name"].get<std::string>()
                        : file.stem().stem().string();
    if (!document.contains("components"))
        return profile;
    if (!document["components"].is_array())
        RefuseProfileFile(file, "\"components\" is not a list");
    for (const nlohmann::json& entry : document["components"])
        ReadVolumeComponent(file, entry, *profile);
    return profile;
}

VolumeComponent* VolumeProfile::TryGet(std::string_view type) {
    for (VolumeComponent& component : components_) {
        if (component.type() == type)
            return &component;
    }
    return nullptr;
}

const VolumeComponent* VolumeProfile::TryGet(std::string_view type) const {
    // Casting const away is sound here because the other overload only searches; the result is
    // const again on return.
    return const_cast<VolumeProfile*>(this)->TryGet(type);
}

VolumeComponent& VolumeProfile::Add(std::string_view type) {
    if (VolumeComponent* existing = TryGet(type))
        return *existing;
    // Growing the vector can move its elements, so pointers and references from earlier TryGet or
    // Add calls must not be kept across this.
    return components_.emplace_back(std::string(type));
}

void VolumeProfile::Reflect(TypeBuilder<VolumeProfile>& type) {
    type.Field("name", &VolumeProfile::name);
}
ENGINE_REFLECTION(VolumeProfile);

}  // namespace engine
