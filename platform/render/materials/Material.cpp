/*
 * Loads materials from JSON and keeps their properties in one map from name to a value of one of
 * several types. Load hands each property to ReadMaterialProperty, which tells its kind by the
 * shape of the JSON and stores it through the public setters. Those setters and the getters share
 * Set and Get, except for the main colour, which lives in the color field. A problem found here
 * throws an AssetError naming the file, so no half-read material is returned.
 */
#include "platform/render/materials/Material.h"

#include <nlohmann/json.hpp>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

[[noreturn]] void RefuseMaterialFile(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Material file " + file.string() + ": " + problem);
}

// Whole numbers pass too, so [1, 0, 0, 1] is accepted; [1, 0, 0] is not.
bool IsFourNumbers(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4)
        return false;
    for (const nlohmann::json& number : value) {
        if (!number.is_number())
            return false;
    }
    return true;
}

// Indexes without checks, so the value must have passed IsFourNumbers.
Vector4 FourNumbers(const nlohmann::json& value) {
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

// A missing side counts as 1. One that is not written as a whole number, such as 64.0 or "64",
// gives 0, which is outside the range the caller's message asks for.
int TextureSide(const nlohmann::json& texture, const char* side) {
    if (!texture.contains(side))
        return 1;
    return texture[side].is_number_integer() ? texture[side].get<int>() : 0;
}

// A texture by content address: {"path": "textures/a.png"} or {"key": "white"}.
Ref<Texture> LoadMaterialTexture(const std::filesystem::path& file, const std::string& property,
                                 const nlohmann::json& address) {
    for (auto [member, kind] :
         {std::pair{"path", AssetAddress::Kind::Path}, std::pair{"key", AssetAddress::Kind::Key}}) {
        // Exactly one member is allowed: an address with both a path and a key has size 2, matches
        // neither round and is refused below.
        if (address.size() == 1 && address.contains(member) && address[member].is_string()) {
            try {
                return AssetRegistry::LoadObject<Texture>({kind, address[member].get<std::string>()});
            } catch (const AssetError& error) {
                // Throws again with the material file and the property in front, so the message
                // leads back to where the texture was asked for.
                RefuseMaterialFile(file, "the texture of '" + property + "': " + error.what());
            }
        }
    }
    RefuseMaterialFile(file,
                       "the texture of '" + property + "' is neither {\"path\": file} nor {\"key\": name}");
}

// Reads one property into `material`; a value of no known kind is refused.
void ReadMaterialProperty(const std::filesystem::path& file, const std::string& property,
                          const nlohmann::json& value, Material& material) {
    if (value.is_number()) {
        material.SetFloat(property, value.get<float>());
        return;
    }
    // Colours and vectors are both four numbers and differ only in the member's name. The choice
    // matters later, because Get does not convert between the two types. An extra member makes the
    // object match neither.
    if (value.is_object() && value.size() == 1 && value.contains("color") && IsFourNumbers(value["color"])) {
        const Vector4 rgba = FourNumbers(value["color"]);
        material.SetColor(property, Color(rgba.x, rgba.y, rgba.z, rgba.w));
        return;
    }
    if (value.is_object() && value.size() == 1 && value.contains("vector") &&
        IsFourNumbers(value["vector"])) {
        material.SetVector(property, FourNumbers(value["vector"]));
        return;
    }
    if (value.is_object() && value.size() == 1 && value.contains("texture") && value["texture"].is_object()) {
        material.SetTexture(property, LoadMaterialTexture(file, property, value["texture"]));
        return;
    }
    // The size of the object is not tested here, since width and height may stand beside the name;
    // {"texture": "glow"} alone asks for 1 x 1.
    if (value.is_object() && value.contains("texture") && value["texture"].is_string()) {
        const Ref<Texture> texture = Texture::Create(
            value["texture"].get<std::string>(), TextureSide(value, "width"), TextureSide(value, "height"));
        if (texture == nullptr)
            RefuseMaterialFile(
                file, "the texture of '" + property + "' needs a whole width and height of 1 or more");
        material.SetTexture(property, texture);
        return;
    }
    RefuseMaterialFile(file,
                       "the property '" + property +
                           "' is neither a number nor {\"color\": [4 numbers]}, {\"vector\": [4 numbers]} "
                           "or {\"texture\": name}");
}

MaterialShader ReadShaderName(const std::filesystem::path& file, const nlohmann::json& name) {
    for (const auto& entry : EnumNames(MaterialShader{})) {
        // The type is tested first because get would throw the JSON library's own error on a
        // number or null; such values match no entry and reach the refusal below.
        if (name.is_string() && name.get<std::string>() == entry.name)
            return entry.value;
    }
    RefuseMaterialFile(file, "the shader " + name.dump() + " is none of Lit, Unlit, Transparent and Water");
}

}  // namespace

std::shared_ptr<Material> Material::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kSmall);
    if (!document.is_object())
        RefuseMaterialFile(file, "expected an object with a name and properties");
    auto material = std::make_shared<Material>();
    // Both endings are taken off the file's name: rock.mat.json becomes rock.mat and then rock. A
    // name that is not a string is passed over in the same way as a missing one.
    material->name = document.contains("name") && document["name"].is_string()
                         ? document["name"].get<std::string>()
                         : file.stem().stem().string();
    // Without this member the material keeps the shader it was constructed with.
    if (document.contains("shader"))
        material->shader = ReadShaderName(file, document["shader"]);
    if (!document.contains("properties"))
        return material;
    if (!document["properties"].is_object())
        RefuseMaterialFile(file, "\"properties\" is not an object");
    for (const auto& [property, value] : document["properties"].items())
        ReadMaterialProperty(file, property, value, *material);
    return material;
}

// Gives the fallback both when the property is missing and when it holds another type: after
// SetFloat on a name, GetVector on it gives the default vector. V has to be one of the types that
// Value can hold.
template <class V>
V Material::Get(std::string_view property, V fallback) const {
    const auto found = properties_.find(property);
    if (found == properties_.end())
        return fallback;
    const V* value = std::get_if<V>(&found->second);
    return value != nullptr ? *value : fallback;
}

// Replaces whatever the name held, even of another type, so a name has one value at a time. The
// name is copied into a string because the view may not outlive the call.
void Material::Set(std::string_view property, Value value) {
    properties_.insert_or_assign(std::string(property), std::move(value));
}

// The main colour is a field and so always present, even when it was never set.
bool Material::HasProperty(std::string_view property) const {
    return property == kMainColor || properties_.contains(property);
}

float Material::GetFloat(std::string_view property) const {
    return Get(property, 0.0f);
}

Color Material::GetColor(std::string_view property) const {
    return property == kMainColor ? color : Get(property, Color::clear());
}

Vector4 Material::GetVector(std::string_view property) const {
    return Get(property, Vector4());
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    return Get(property, Ref<Texture>());
}

void Material::SetFloat(std::string_view property, float value) {
    Set(property, value);
}

// Must divert the same name as GetColor does; a main colour put into the map would not be seen
// there.
void Material::SetColor(std::string_view property, const Color& value) {
    if (property == kMainColor)
        color = value;
    else
        Set(property, value);
}

void Material::SetVector(std::string_view property, const Vector4& value) {
    Set(property, value);
}

// A null texture is stored like any other value: HasProperty then says true while GetTexture gives
// null.
void Material::SetTexture(std::string_view property, Ref<Texture> value) {
    Set(property, std::move(value));
}

// The main texture goes through its getter and setter instead of a plain field. The property map
// itself is not listed, so reflection sees only these four.
void Material::Reflect(TypeBuilder<Material>& type) {
    type.Field("name", &Material::name)
        .Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Property("mainTexture", &Material::mainTexture, &Material::SetMainTexture);
}
ENGINE_REFLECTION(Material);

}  // namespace engine
