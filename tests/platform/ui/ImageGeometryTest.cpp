/*
 * Populates the meshes of images and raw images, then asks which texture coordinates they show at
 * chosen points, so the checks hold however the geometry is cut into triangles. The fixture builds
 * a canvas, an image and a sprite, and each test sets the image's type and size before it asks for
 * the mesh. One vertex helper belongs to the fixture and is filled again for each mesh, so a
 * reference to an earlier mesh shows the newest one. Most expected values are worked out from the
 * 40 x 20 sprite, whose pixels are one canvas unit wide unless the multiplier changes that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/ImageGeometry.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/VertexHelper.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::Vector2;

// What the mesh shows at a point of the graphic's space: the texture coordinates of the topmost triangle
// there (none where no triangle is).
std::optional<Vector2> UvAt(const engine::VertexHelper& mesh, Vector2 point) {
    // A later triangle overwrites what an earlier one found, so the last one in index order that
    // holds the point wins, as it does when the mesh is drawn.
    std::optional<Vector2> found;
    const auto vertices = mesh.vertices();
    const auto indices = mesh.indices();
    // Adding 2 to the index, rather than taking 2 from the size, keeps the unsigned comparison
    // right for an empty mesh.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto& a = vertices[static_cast<std::size_t>(indices[i])];
        const auto& b = vertices[static_cast<std::size_t>(indices[i + 1])];
        const auto& c = vertices[static_cast<std::size_t>(indices[i + 2])];
        // Twice the signed area. The weights below divide by it with its sign, so triangles of
        // either winding give the same result.
        const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                           (c.position.x - a.position.x) * (b.position.y - a.position.y);
        // A triangle without area covers no point, and dividing by its area would give infinite or
        // undefined weights.
        if (std::abs(area) < 1e-9f)
            continue;
        // The weights of b and c are the areas of the triangles the point forms with a and the
        // other corner, as shares of the whole. With that of a they add up to 1.
        const float wb = ((point.x - a.position.x) * (c.position.y - a.position.y) -
                          (c.position.x - a.position.x) * (point.y - a.position.y)) /
                         area;
        const float wc = ((b.position.x - a.position.x) * (point.y - a.position.y) -
                          (point.x - a.position.x) * (b.position.y - a.position.y)) /
                         area;
        const float wa = 1.0f - wb - wc;
        // Slightly negative weights still count as inside, so that a point on an edge or corner,
        // such as (0, 0), is not lost to rounding.
        constexpr float kEdge = -1e-4f;
        if (wa < kEdge || wb < kEdge || wc < kEdge)
            continue;
        found = a.uv0 * wa + b.uv0 * wb + c.uv0 * wc;
    }
    return found;
}

// An image on a canvas of the default reference pixels per unit, its rect (0, 0) to `size` (pivot at
// the lower left), showing a sprite of a 40 x 20 texture with a border of `border` pixels all round.
class ImageGeometryTest : public ::testing::Test {
protected:
    // A second call in the same test replaces the texture and sprite held by the fixture, so get
    // the meshes of the first image before making another.
    Image& MakeImage(Vector2 size, float border = 0.0f, Vector2 spritePixels = {40.0f, 20.0f}) {
        auto canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        auto object = engine::GameObject::Create("Image");
        auto& area = engine::RectTransform::Require(*object);
        area.SetParent(&canvas->transform(), false);
        // With the pivot at the lower left, a point in the mesh is also the distance from the
        // rect's lower left corner, which keeps the expected values easy to work out.
        area.SetPivot(Vector2::zero());
        area.SetSizeDelta(size);
        texture = engine::Texture::Create("Sheet", static_cast<int>(spritePixels.x),
                                          static_cast<int>(spritePixels.y));
        sprite = engine::Sprite::Create("Sprite", texture, {0.0f, 0.0f, spritePixels.x, spritePixels.y},
                                        {border, border, border, border});
        engine::Ref<Image> image = object->AddComponent<Image>();
        // The image is handed a raw pointer, while the fixture's shared pointer keeps the sprite
        // alive for the rest of the test.
        image->SetSprite(sprite.get());
        return *image;
    }

    // Returns the shared helper, not a copy. Tests that expect emptiness after an earlier mesh
    // depend on OnPopulateMesh replacing the old contents instead of adding to them.
    const engine::VertexHelper& Mesh(const Image& image) {
        image.OnPopulateMesh(mesh);
        return mesh;
    }

    // Declared first, so it is destroyed last, after the texture, sprite and mesh below.
    brenloch::test::EngineWorld world;
    engine::Ref<engine::Texture> texture;
    std::shared_ptr<engine::Sprite> sprite;
    engine::VertexHelper mesh;
};

void ExpectUv(const engine::VertexHelper& mesh, Vector2 point, Vector2 uv) {
    const auto found = UvAt(mesh, point);
    // The assertion leaves this helper before an empty optional is read. The calling test still
    // goes on with its next check.
    ASSERT_TRUE(found.has_value()) << "nothing at (" << point.x << ", " << point.y << ")";
    EXPECT_NEAR(found->x, uv.x, 1e-3f) << "at (" << point.x << ", " << point.y << ")";
    EXPECT_NEAR(found->y, uv.y, 1e-3f) << "at (" << point.x << ", " << point.y << ")";
}

void ExpectEmpty(const engine::VertexHelper& mesh, Vector2 point) {
    EXPECT_FALSE(UvAt(mesh, point).has_value()) << "something at (" << point.x << ", " << point.y << ")";
}

TEST_F(ImageGeometryTest, ASimpleImageStretchesTheSpriteOverItsRectOrKeepsItsAspect) {
    Image& image = MakeImage({100.0f, 100.0f});
    image.SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    const auto& stretched = Mesh(image);
    ExpectUv(stretched, {0.0f, 0.0f}, {0.0f, 0.0f});
    ExpectUv(stretched, {50.0f, 90.0f}, {0.5f, 0.9f});
    ExpectUv(stretched, {100.0f, 100.0f}, {1.0f, 1.0f});
    EXPECT_FLOAT_EQ(stretched.vertices()[0].color.g, 0.5f) << "the vertices carry the image's colour";

    image.SetPreserveAspect(true);
    // Mesh positions are relative to the pivot, so from here on the rect runs from -50 to 50 on
    // both axes. The anchored position does not shift the mesh's own coordinates.
    image.rectTransform()->SetPivot({0.5f, 0.5f});
    image.rectTransform()->SetAnchoredPosition({50.0f, 50.0f});
    // The 2:1 sprite across the whole width, centred on the pivot: from -25 to 25 about the centre.
    const auto& fitted = Mesh(image);
    // The fitted sprite is 100 x 50, so y = -24 lies 1 unit above its lower edge and v is 1 / 50 =
    // 0.02.
    ExpectUv(fitted, {-50.0f, -24.0f}, {0.0f, 0.02f});
    ExpectUv(fitted, {50.0f, 25.0f}, {1.0f, 1.0f});
    // Both points are inside the 100 x 100 rect but outside the fitted band, which proves that the
    // rest of the rect is left bare.
    ExpectEmpty(fitted, {0.0f, 30.0f});
    ExpectEmpty(fitted, {0.0f, -30.0f});
}

TEST_F(ImageGeometryTest, ASlicedImageKeepsTheSpritesBorderAndStretchesItsMiddle) {
    Image& image = MakeImage({200.0f, 100.0f}, 10.0f);
    image.SetType(Image::Type::Sliced);
    const auto& sliced = Mesh(image);
    // Three columns by three rows give nine patches, with four vertices of their own each.
    EXPECT_EQ(sliced.currentVertCount(), 9 * 4);
    ExpectUv(sliced, {5.0f, 5.0f}, {5.0f / 40.0f, 5.0f / 20.0f});
    // Near the far corner the distance is kept from the right and top edges: 200 - 195 = 5 gives
    // pixel 40 - 5 = 35, and 100 - 95 = 5 gives 20 - 5 = 15.
    ExpectUv(sliced, {195.0f, 95.0f}, {35.0f / 40.0f, 15.0f / 20.0f});
    ExpectUv(sliced, {100.0f, 50.0f}, {0.5f, 0.5f});
    // Four patches meet at this point and agree on its coordinates, so it does not matter which of
    // them is found last.
    ExpectUv(sliced, {10.0f, 10.0f}, {10.0f / 40.0f, 10.0f / 20.0f});

    image.SetFillCenter(false);
    const auto& hollow = Mesh(image);
    ExpectEmpty(hollow, {100.0f, 50.0f});
    ExpectUv(hollow, {100.0f, 5.0f}, {0.5f, 0.25f});

    // A rect narrower than the two borders shares its width between them.
    image.SetFillCenter(true);
    image.rectTransform()->SetSizeDelta({10.0f, 100.0f});
    const auto& narrow = Mesh(image);
    // Each 10 pixel border is squeezed into 5 units. At 4.9 the point is 4.9 / 5 = 0.98 of the way
    // through the left one, which is pixel 9.8.
    ExpectUv(narrow, {4.9f, 50.0f}, {0.98f * 10.0f / 40.0f, 0.5f});
    // The right border starts at pixel 30, and 0.1 / 5 = 0.02 of its 10 pixels have passed. The
    // middle has no width left.
    ExpectUv(narrow, {5.1f, 50.0f}, {(30.0f + 0.02f * 10.0f) / 40.0f, 0.5f});

    // Twice the canvas's pixels per unit halves the border in the rect.
    image.rectTransform()->SetSizeDelta({200.0f, 100.0f});
    image.SetPixelsPerUnitMultiplier(2.0f);
    // The border now takes 5 units, so (5, 5) is its inner corner at pixel (10, 10).
    ExpectUv(Mesh(image), {5.0f, 5.0f}, {10.0f / 40.0f, 10.0f / 20.0f});
}

TEST_F(ImageGeometryTest, ATiledImageRepeatsTheSpriteAtItsSizeAndCutsTheLastTiles) {
    Image& image = MakeImage({100.0f, 30.0f});
    image.SetType(Image::Type::Tiled);
    const auto& tiled = Mesh(image);
    // The columns are 40, 40 and 20 wide and the rows 20 and 10 high. A cut tile still takes four
    // vertices.
    EXPECT_EQ(tiled.currentVertCount(), 3 * 2 * 4) << "40 x 20 tiles: three across, two up";
    ExpectUv(tiled, {10.0f, 10.0f}, {0.25f, 0.5f});
    ExpectUv(tiled, {50.0f, 10.0f}, {0.25f, 0.5f});
    // This is in the cut tile of the third column and second row: 90 - 80 = 10 of 40 and 25 - 20 =
    // 5 of 20. The tile is cropped, not squeezed, so both are 0.25.
    ExpectUv(tiled, {90.0f, 25.0f}, {0.25f, 0.25f});

    // With a border the edges keep it and the middle repeats at the sprite's inner size (20 x 0 here,
    // so the middle is stretched upward).
    Image& bordered = MakeImage({100.0f, 30.0f}, 10.0f, {40.0f, 20.0f});
    bordered.SetType(Image::Type::Tiled);
    const auto& edges = Mesh(bordered);
    ExpectUv(edges, {5.0f, 5.0f}, {5.0f / 40.0f, 5.0f / 20.0f});
    // The bottom edge begins at x = 10 with pixel 10, so x = 15 shows pixel 15. At x = 35 one
    // repeat of 20 has passed and the same pixel returns.
    ExpectUv(edges, {15.0f, 5.0f}, {15.0f / 40.0f, 5.0f / 20.0f});
    // The bottom edge repeats every 20.
    ExpectUv(edges, {35.0f, 5.0f}, {15.0f / 40.0f, 5.0f / 20.0f});
    ExpectUv(edges, {95.0f, 25.0f}, {35.0f / 40.0f, 15.0f / 20.0f});
}

TEST_F(ImageGeometryTest, ATiledImageOfManyTilesStaysWithinTheVertexBound) {
    // At 2 units a tile this would be 10000 x 10000 tiles and 400 million vertices, far more than
    // an int-indexed mesh should have to carry.
    Image& image = MakeImage({20000.0f, 20000.0f}, 0.0f, {2.0f, 2.0f});
    image.SetType(Image::Type::Tiled);
    const auto& tiled = Mesh(image);
    EXPECT_LE(tiled.currentVertCount(), engine::ImageGeometry::kMaxTiledVertices);
    // The lower bound makes sure that the limit is nearly used, so that a fallback to a handful of
    // big tiles would fail.
    EXPECT_GT(tiled.currentVertCount(), engine::ImageGeometry::kMaxTiledVertices / 2);
    EXPECT_TRUE(UvAt(tiled, {19999.0f, 19999.0f}).has_value()) << "the tiles still cover the rect";
}

TEST_F(ImageGeometryTest, ATiledImageFarFromItsPivotOfTilesFinerThanItsPositionStaysWithinTheVertexBound) {
    // The rect starts a thousand million units from the origin, where one float step is 64 units, and a
    // tile is four hundred-thousandths of one.
    Image& image = MakeImage({100.0f, 30.0f});
    // The rect's left edge is at 1e7 x 100 = 1e9. Adding a tile's 40 / 1e6 units to such a float
    // changes nothing, so a loop that steps a position by the tile's width would not end.
    image.rectTransform()->SetPivot({-1e7f, -1e7f});
    image.SetPixelsPerUnitMultiplier(1e6f);
    image.SetType(Image::Type::Tiled);

    const auto& tiled = Mesh(image);

    EXPECT_LE(tiled.currentVertCount(), engine::ImageGeometry::kMaxTiledVertices);
    // Stopping early with an empty mesh would also keep the bound, so some geometry is required.
    EXPECT_GT(tiled.currentVertCount(), 0);
}

TEST_F(ImageGeometryTest, AFilledImageShowsItsAmountFromItsOrigin) {
    Image& image = MakeImage({200.0f, 100.0f});
    image.SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // This point and the next lie close to either side of the fill's edge, or in opposite
        // parts of the rect, so a wrong origin or direction swaps them or misses one.
        Vector2 filled;
        Vector2 empty;
    };
    using Method = Image::FillMethod;
    // The edge follows from the amount: 0.3 of 200 is 60, so 59 is filled and 61 empty. From the
    // right it is 200 - 60 = 140, and a vertical 0.25 of 100 puts it at 25 or 75.
    const Case cases[] = {
        {Method::Horizontal, 0, true, 0.3f, {59.0f, 50.0f}, {61.0f, 50.0f}},
        {Method::Horizontal, 1, true, 0.3f, {141.0f, 50.0f}, {139.0f, 50.0f}},
        {Method::Vertical, 0, true, 0.25f, {100.0f, 24.0f}, {100.0f, 26.0f}},
        {Method::Vertical, 1, true, 0.25f, {100.0f, 76.0f}, {100.0f, 74.0f}},
        // Around the lower left corner from straight up: half way is the rect's diagonal.
        {Method::Radial90, 0, true, 0.5f, {100.0f, 52.0f}, {100.0f, 48.0f}},
        {Method::Radial90, 0, false, 0.5f, {100.0f, 48.0f}, {100.0f, 52.0f}},
        {Method::Radial90, 2, true, 0.1f, {199.0f, 50.0f}, {100.0f, 50.0f}},
        // Around the middle of the bottom edge from the left: half is the left half.
        {Method::Radial180, 0, true, 0.5f, {99.0f, 50.0f}, {101.0f, 50.0f}},
        {Method::Radial180, 0, false, 0.5f, {101.0f, 50.0f}, {99.0f, 50.0f}},
        {Method::Radial180, 2, true, 0.25f, {150.0f, 99.0f}, {50.0f, 99.0f}},
        // Around the middle from straight down: a quarter is the lower left quarter.
        {Method::Radial360, 0, true, 0.25f, {50.0f, 25.0f}, {150.0f, 25.0f}},
        {Method::Radial360, 0, false, 0.25f, {150.0f, 25.0f}, {50.0f, 25.0f}},
        {Method::Radial360, 2, true, 0.25f, {150.0f, 75.0f}, {50.0f, 75.0f}},
        {Method::Radial360, 1, true, 0.75f, {50.0f, 75.0f}, {150.0f, 75.0f}},
    };
    // The rows share one image, so each sets all four fill properties and takes nothing over from
    // the row before.
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " from " + std::to_string(c.origin) +
                     (c.clockwise ? " clockwise " : " counter-clockwise ") + std::to_string(c.amount));
        const auto& filled = Mesh(image);
        // Filling cuts the sprite without squeezing it, so a visible point keeps the coordinates
        // it has in the full image.
        ExpectUv(filled, c.filled, {c.filled.x / 200.0f, c.filled.y / 100.0f});
        ExpectEmpty(filled, c.empty);
    }

    image.SetFillMethod(Method::Radial360);
    image.SetFillAmount(0.0f);
    // An amount of zero leaves no vertices at all, not a sliver or a degenerate triangle.
    EXPECT_EQ(Mesh(image).currentVertCount(), 0);
    image.SetFillAmount(1.0f);
    // A full turn must close without a gap, so the points near the four corners and the middle of
    // the bottom edge are covered. The origin is still 1 from the last row.
    for (const Vector2 corner : {Vector2{1.0f, 1.0f}, Vector2{1.0f, 99.0f}, Vector2{199.0f, 99.0f},
                                 Vector2{199.0f, 1.0f}, Vector2{100.0f, 1.0f}})
        EXPECT_TRUE(UvAt(Mesh(image), corner).has_value()) << corner.x << ", " << corner.y;
}

TEST_F(ImageGeometryTest, WithoutATextureAnImageAndARawImageShowTheirRectInTheirColour) {
    Image& image = MakeImage({100.0f, 50.0f});
    // A sprite made from a name alone has no texture, so there are no borders to slice by, and the
    // mesh is one plain rect with coordinates from 0 to 1.
    const auto named = engine::Sprite::Create("Only a name");
    image.SetSprite(named.get());
    image.SetType(Image::Type::Sliced);
    EXPECT_EQ(image.mainTexture(), nullptr);
    ExpectUv(Mesh(image), {50.0f, 25.0f}, {0.5f, 0.5f});

    auto object = engine::GameObject::Create("Video");
    engine::RectTransform::Require(*object).SetPivot(Vector2::zero());
    engine::RectTransform::Require(*object).SetSizeDelta({100.0f, 100.0f});
    engine::Ref<engine::RawImage> raw = object->AddComponent<engine::RawImage>();
    // The rect is x, y, width and height. The lower left corner shows (0.5, 0) and the upper right
    // (0.5 + 0.5, 0 + 0.5) = (1, 0.5).
    raw->SetUvRect({0.5f, 0.0f, 0.5f, 0.5f});
    raw->OnPopulateMesh(mesh);
    ExpectUv(mesh, {0.0f, 0.0f}, {0.5f, 0.0f});
    ExpectUv(mesh, {100.0f, 100.0f}, {1.0f, 0.5f});
}

}  // namespace
