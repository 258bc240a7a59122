#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/assets/Asset.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector4.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/MaterialShader.h"
#include "platform/render/materials/Texture.h"

namespace engine {

// A material: its name, the shader it draws with, its main colour and its named float, colour, vector and
// texture properties, which scripts set and read by name (SetTexture("_ReflectionTex", ...)). Loaded from
// the content folder it is an asset that renderers share; a renderer's own instances are copies
// (Renderer). The main colour is the "_Color" property, the main texture "_MainTex". The material file
// format is in docs/materials.md.
class Material : public Asset {
public:
    ENGINE_REFLECTED(Material);
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    Material() = default;
    Material(std::string materialName, const Color& mainColor)
        : name(std::move(materialName)), color(mainColor) {}

    // Reads a material file within the content size limits; throws AssetError naming the file when it
    // cannot be read or a property is malformed.
    static std::shared_ptr<Material> Load(const std::filesystem::path& file);

    bool HasProperty(std::string_view property) const;
    // A property that is missing or of another kind reads as 0, clear, the zero vector or no texture.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    Ref<Texture> GetTexture(std::string_view property) const;
    // Setting a property adds it when missing and replaces its value (and kind) otherwise.
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Color& value);
    void SetVector(std::string_view property, const Vector4& value);
    void SetTexture(std::string_view property, Ref<Texture> value);

    Ref<Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    std::string name;
    MaterialShader shader = MaterialShader::Lit;
    Color color = Color::white();

private:
    using Value = std::variant<float, Color, Vector4, Ref<Texture>>;

    template <class V>
    V Get(std::string_view property, V fallback) const;
    void Set(std::string_view property, Value value);

    std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine
