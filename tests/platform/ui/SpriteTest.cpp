/*
 * Checks how an image's sprite is read from a scene: by the path of a picture, with optional rect,
 * border and pixels per unit, or by a key that yields a name without a texture. Each test gets a
 * temporary content folder with one small picture, and LoadImage wraps a piece of sprite JSON in a
 * one-object scene. The tests compare sprite pointers to see what is shared and count logged
 * errors to see what was rejected. The last test skips scenes and checks how Sprite::Create cuts
 * its arguments to the texture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/FieldWriter.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/images/Bitmap.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Rect;
using engine::Sprite;

// A content folder holding ui/panel.png, 4 x 2 pixels.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content root is shared by the whole process, so the old one is kept here and put
        // back in TearDown; otherwise later tests would look in this test's folder.
        previousContent_ = engine::ContentFolder::root();
        engine::ContentFolder::Use(content_.path());
        std::filesystem::create_directories(content_.path() / "ui");
        // Four bytes for each of the 4 * 2 pixels, all set to 200.
        engine::Bitmap panel{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 200)};
        panel.WritePng(content_.path() / "ui" / "panel.png");
    }
    void TearDown() override { engine::ContentFolder::Use(previousContent_); }

    // The argument is pasted in as JSON, so it must be a complete value. Tests use the returned
    // reference after the local list of objects is gone, and so rely on the loaded object living
    // on.
    static engine::Image& LoadImage(const std::string& sprite) {
        const auto objects = engine::SceneFileReader::LoadText(
            R"({"objects": [{"id": 1, "name": "Panel", "components": [{"type": "Image", "fields": {"sprite": )" +
                sprite + "}}]}]}",
            "Panel.scene.json");
        return *objects.front()->GetComponent<engine::Image>();
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder content_;
    std::filesystem::path previousContent_;
};

TEST_F(SpriteTest, AScenesSpriteByPathIsTheWholePictureAndByKeyANameWithoutATexture) {
    const engine::Image& image = LoadImage(R"({"path": "ui/panel.png"})");
    const Sprite* panel = image.sprite().get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->texture(), nullptr);
    EXPECT_EQ(panel->texture()->width(), 4);
    EXPECT_EQ(panel->rect(), Rect(0.0f, 0.0f, 4.0f, 2.0f));
    EXPECT_EQ(panel->pixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(image.mainTexture(), panel->texture().get());
    // A second load of the same path has to return the very same sprite object, not an equal copy.
    EXPECT_EQ(LoadImage(R"({"path": "ui/panel.png"})").sprite().get(), panel) << "one address, one sprite";

    const engine::Image& named = LoadImage(R"({"key": "UISprite"})");
    ASSERT_NE(named.sprite(), nullptr);
    EXPECT_EQ(named.sprite()->name(), "UISprite");
    // A missing texture is a valid state for a named sprite: the error count below stays at zero.
    EXPECT_EQ(named.sprite()->texture(), nullptr);
    EXPECT_EQ(named.mainTexture(), nullptr) << "drawn white, in the image's colour";
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(SpriteTest, AScenesSpriteAddressGivesItsRectBorderAndPixelsPerUnit) {
    const Sprite* panel = LoadImage(R"({"path": "ui/panel.png"})").sprite().get();
    const engine::Image& slicedImage =
        LoadImage(R"({"path": "ui/panel.png", "rect": {"x": 1, "y": 0, "width": 3, "height": 2},
                      "border": {"x": 1, "y": 0.5, "z": 1, "w": 0.5}, "pixelsPerUnit": 50})");
    const Sprite* sliced = slicedImage.sprite().get();
    ASSERT_NE(sliced, nullptr);
    // The settings are part of what identifies a sprite, while the texture below is shared between
    // the two.
    EXPECT_NE(sliced, panel) << "other settings, another sprite";
    EXPECT_EQ(sliced->texture(), panel->texture()) << "of the same picture";
    EXPECT_EQ(sliced->rect(), Rect(1.0f, 0.0f, 3.0f, 2.0f));
    EXPECT_EQ(sliced->border(), engine::Vector4(1.0f, 0.5f, 1.0f, 0.5f));
    EXPECT_EQ(sliced->pixelsPerUnit(), 50.0f);
    engine::FieldWriter writer({});
    // Writes the image's fields back to JSON and takes the sprite entry, which must again hold the
    // address and settings rather than only a name.
    const nlohmann::json written =
        writer.WriteFields(engine::TypeRegistry::Of<engine::Image>(),
                           static_cast<const engine::Object*>(&slicedImage))["sprite"];
    EXPECT_EQ(written["path"], "ui/panel.png") << "a saved scene names the sprite as it was loaded";
    EXPECT_EQ(written["border"]["y"], 0.5);
    EXPECT_EQ(written["pixelsPerUnit"], 50);

    // Here the border comes before the path, so reading must not depend on the order of the keys.
    const Sprite* bordered =
        LoadImage(R"({"border": {"x": 2, "y": 1, "z": 0, "w": 0}, "path": "ui/panel.png"})").sprite().get();
    EXPECT_EQ(bordered->rect(), Rect(0.0f, 0.0f, 4.0f, 2.0f)) << "the whole picture when no rect is given";
    EXPECT_EQ(bordered->border(), engine::Vector4(2.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(SpriteTest, ASpriteSettingThatCannotBeReadIsLoggedOnceAgainstItsObjectAndLeftOut) {
    // One bad component discards the whole border: x is readable as 1, yet the border ends up
    // zero. The pixels per unit written after it still apply.
    const Sprite* sprite =
        LoadImage(R"({"path": "ui/panel.png", "border": {"x": 1, "y": "wide"}, "pixelsPerUnit": 20})")
            .sprite()
            .get();
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "object 'Panel'"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "sprite.border"));
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->border(), engine::Vector4::zero());
    EXPECT_EQ(sprite->pixelsPerUnit(), 20.0f) << "the readable settings stay";

    // An unknown setting adds the second error, and giving both a path and a key adds the third.
    LoadImage(R"({"path": "ui/panel.png", "slices": 9})");
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "unknown field of 'SpriteSettings'"));
    LoadImage(R"({"path": "ui/panel.png", "key": "UISprite"})");
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 3u);
}

TEST_F(SpriteTest, ASpriteWhosePictureCannotBeReadLogsOnceAndDrawsMagenta) {
    const engine::Image& image = LoadImage(R"({"path": "ui/missing.png"})");
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "ui/missing.png"));
    ASSERT_NE(image.sprite(), nullptr);
    ASSERT_NE(image.sprite()->texture(), nullptr);
    const auto& pixels = image.sprite()->texture()->pixels();
    // Four bytes are a single pixel, whose red and blue are full and green is zero.
    ASSERT_EQ(pixels.size(), 4u);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 0);
    EXPECT_EQ(pixels[2], 255);
}

TEST_F(SpriteTest, ARectAndABorderThatDoNotFitAreCutToFitAndGiveTheirTextureCoordinates) {
    const engine::Ref<engine::Texture> sheet = engine::Texture::Create("Sheet", 64, 32);
    // The rect asks for 64 x 40 starting at x 32, but only 32 x 32 of the 64 x 32 sheet remains
    // there. The border is given as left, bottom, right, top: after 8 on the left, the right side
    // is cut from 40 to 32 - 8 = 24. The zero for pixels per unit gives the default.
    const auto sprite =
        Sprite::Create("Button", sheet, {32.0f, 0.0f, 64.0f, 40.0f}, {8.0f, 4.0f, 40.0f, 4.0f}, 0.0f);
    EXPECT_EQ(sprite->rect(), Rect(32.0f, 0.0f, 32.0f, 32.0f));
    EXPECT_FLOAT_EQ(sprite->border().z, 24.0f) << "the right side takes what the left leaves";
    EXPECT_EQ(sprite->pixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    const engine::Vector4 outer = sprite->outerUV();
    // Texture coordinates are fractions of the whole sheet, so the left edge is 32 / 64 = 0.5.
    EXPECT_FLOAT_EQ(outer.x, 0.5f);
    EXPECT_FLOAT_EQ(outer.z, 1.0f);
    EXPECT_FLOAT_EQ(outer.w, 1.0f);
    const engine::Vector4 inner = sprite->innerUV();
    EXPECT_FLOAT_EQ(inner.x, 40.0f / 64.0f);
    EXPECT_FLOAT_EQ(inner.y, 4.0f / 32.0f);
    // The inner right edge is 64 - 24 = 40, equal to the inner left edge at 32 + 8, so the middle
    // part has no width.
    EXPECT_FLOAT_EQ(inner.z, 40.0f / 64.0f);
}

}  // namespace
