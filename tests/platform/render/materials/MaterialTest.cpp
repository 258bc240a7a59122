/*
 * Writes small JSON material files into a temporary folder and checks what Material::Load makes of
 * them: colours, floats, vectors, textures, the name and the shader. Text that breaks the expected
 * form has to end in an engine::AssetError. One test builds a material in code instead, to check
 * how its getters and setters treat a name that is absent or holds another kind of value. The
 * texture test also points the content root at the temporary folder, because image paths are
 * resolved there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/render/images/Bitmap.h"
#include "platform/render/materials/Material.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

using engine::Color;
using engine::Material;
using engine::Vector4;

namespace {

class MaterialTest : public testing::Test {
protected:
    // Each call overwrites the same Grass.mat.json, so a test loads the text it wrote last. The
    // stream is a temporary that closes at the end of its statement, so the file is complete
    // before the path is returned.
    std::filesystem::path WriteMaterial(const std::string& text) {
        const auto file = folder_.path() / "Grass.mat.json";
        std::ofstream(file) << text;
        return file;
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder folder_;
};

TEST_F(MaterialTest, ATextureByAddressIsAnImageFileOfTheContentOrABuiltInTexture) {
    // The content root is static state, so the old one is kept here and put back on the last line
    // of the test.
    const std::filesystem::path previousContent = engine::ContentFolder::root();
    engine::ContentFolder::Use(folder_.path());
    std::filesystem::create_directories(folder_.path() / "textures");
    // Two RGBA pixels, opaque red and half-transparent blue. The bytes are compared exactly after
    // the round trip through PNG, so swapped channels or colour multiplied by alpha would show.
    engine::Bitmap{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}}.WritePng(folder_.path() / "textures" / "flag.png");
    const auto material = Material::Load(WriteMaterial(R"({"properties": {
        "_MainTex": {"texture": {"path": "textures/flag.png"}}, "_Mask": {"texture": {"key": "white"}}}})"));
    const auto flag = material->GetTexture("_MainTex");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->width(), 2);
    EXPECT_EQ(flag->height(), 1);
    EXPECT_EQ(flag->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    // The key form hands back the shared built-in texture itself, so the handles are compared and
    // not the pixels.
    EXPECT_EQ(material->GetTexture("_Mask"), engine::Texture::whiteTexture());
    EXPECT_EQ(engine::Texture::whiteTexture()->pixels(), (std::vector<std::uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(engine::Texture::grayTexture()->pixels(), (std::vector<std::uint8_t>{128, 128, 128, 255}));
    EXPECT_THROW(
        Material::Load(WriteMaterial(R"({"properties": {"_MainTex": {"texture": {"key": "pink"}}}})")),
        engine::AssetError);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
    engine::ContentFolder::Use(previousContent);
}

TEST_F(MaterialTest, LoadsEachKindOfProperty) {
    const auto material = Material::Load(WriteMaterial(R"({"name": "Grass", "properties": {
        "_Color": {"color": [0, 1, 0, 1]}, "_EmissionColor": {"color": [1, 0.5, 0, 1]},
        "_Glossiness": 0.25, "_Offset": {"vector": [1, 2, 3, 4]},
        "_MainTex": {"texture": "grass", "width": 64, "height": 32}}})"));
    EXPECT_EQ(material->name, "Grass");
    // The file's `_Color` lands in the public `color` member, while the other colours are read by
    // property name.
    EXPECT_EQ(material->color, Color(0, 1, 0, 1));
    EXPECT_EQ(material->GetColor("_EmissionColor"), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material->GetVector("_Offset"), Vector4(1, 2, 3, 4));
    ASSERT_NE(material->GetTexture("_MainTex"), nullptr);
    // A plain string gives the texture a name and the stated size; no image file exists for it
    // here.
    EXPECT_EQ(material->GetTexture("_MainTex")->name(), "grass");
    EXPECT_EQ(material->GetTexture("_MainTex")->width(), 64);
    for (const char* property : {"_Color", "_EmissionColor", "_Glossiness", "_Offset", "_MainTex"})
        EXPECT_TRUE(material->HasProperty(property)) << property;
    EXPECT_FALSE(material->HasProperty("_Metallic"));
}

TEST_F(MaterialTest, MissingOrOtherKindPropertiesReadAsZeroAndSettersAddThem) {
    Material material("Plain", Color::white());
    material.SetFloat("_Glossiness", 0.5f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Metallic"), 0.0f);
    // The name exists but holds a float, so reading it as another kind gives that kind's empty
    // value rather than a conversion of 0.5.
    EXPECT_EQ(material.GetColor("_Glossiness"), Color::clear());
    EXPECT_EQ(material.GetVector("_Glossiness"), Vector4());
    EXPECT_EQ(material.GetTexture("_Glossiness"), nullptr);
    // A name holds one kind at a time: setting a colour replaces the float, which then reads as 0.
    material.SetColor("_Glossiness", Color::red());
    EXPECT_EQ(material.GetColor("_Glossiness"), Color::red());
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.0f);
    material.SetColor(Material::kMainColor, Color::red());
    EXPECT_EQ(material.color, Color::red());
}

TEST_F(MaterialTest, RefusesMalformedFiles) {
    // The last two rows are a file cut off in the middle and 300 nested arrays; both have to
    // surface as an AssetError like the wrong types and sizes before them, not as a parser's own
    // failure.
    for (const std::string& text :
         {std::string("[1, 2]"), std::string(R"({"properties": []})"),
          std::string(R"({"properties": {"_Color": {"color": [1, 0, 0]}}})"),
          std::string(R"({"properties": {"_Offset": {"vector": [1, 2, "3", 4]}}})"),
          std::string(R"({"properties": {"_Name": "grass"}})"),
          std::string(R"({"properties": {"_MainTex": {"texture": "a", "width": 0}}})"),
          std::string(R"({"properties": {"_MainTex": {"texture": "a", "width": 1.5}}})"),
          std::string("{\"properties\": {"), std::string(300, '[') + std::string(300, ']')})
        EXPECT_THROW(Material::Load(WriteMaterial(text)), engine::AssetError) << text.substr(0, 60);
}

TEST_F(MaterialTest, NamesAnUnnamedMaterialAfterItsFile) {
    // The whole `.mat.json` ending is dropped, not just the last extension.
    EXPECT_EQ(Material::Load(WriteMaterial("{}"))->name, "Grass");
}

TEST_F(MaterialTest, AFileNamesItsShaderAndAnUnknownShaderIsRefused) {
    // A file that names no shader gets Lit.
    EXPECT_EQ(Material::Load(WriteMaterial(R"({"properties": {}})"))->shader, engine::MaterialShader::Lit);
    for (const auto& [name, shader] :
         {std::pair{"Lit", engine::MaterialShader::Lit}, std::pair{"Unlit", engine::MaterialShader::Unlit},
          std::pair{"Transparent", engine::MaterialShader::Transparent},
          std::pair{"Water", engine::MaterialShader::Water}}) {
        EXPECT_EQ(Material::Load(WriteMaterial(std::string(R"({"shader": ")") + name + R"("})"))->shader,
                  shader)
            << name;
    }
    // Caught by hand because the message matters too: it has to contain the unknown shader's name.
    try {
        Material::Load(WriteMaterial(R"({"shader": "Glossy"})"));
        ADD_FAILURE() << "an unknown shader loads";
    } catch (const engine::AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Glossy"), std::string::npos) << error.what();
    }
}

}  // namespace
