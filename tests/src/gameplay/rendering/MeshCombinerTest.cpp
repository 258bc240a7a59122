/*
 * Builds small meshes by hand, combines them under one object and checks the merged vertices,
 * indices, materials and log. BuildScene makes the combining object, AddSource hangs meshes
 * beneath it, and AddRenderer gives an object its material list, where the position in the list
 * picks the sub-mesh. A test sets the options, calls Combine and compares the result on
 * rockFilter. Two modes are covered: one sub-mesh per material, and a single sub-mesh for
 * everything. Further tests cover what becomes of the sources and what a failed combine must leave
 * untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/materials/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "src/gameplay/rendering/MeshCombiner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::IndexFormat;
using engine::LogLevel;
using engine::Material;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using MeshCombinerMaterials = std::vector<std::shared_ptr<Material>>;

// `count` vertices along x; each of `slots` sub-meshes holds the same whole triangles through them.
std::shared_ptr<Mesh> MeshCombinerStrip(int count, int slots = 1) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    for (int i = 0; i < count; ++i)
        vertices.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    mesh->SetVertices(std::move(vertices));
    std::vector<int> triangles;
    // Vertices left over after the last whole triangle belong to none: 4 vertices give just (0, 1,
    // 2), while 32766 divide evenly into 10922 triangles.
    for (int i = 0; i + 2 < count; i += 3)
        triangles.insert(triangles.end(), {i, i + 1, i + 2});
    for (int slot = 0; slot < slots; ++slot)
        mesh->SetTriangles(triangles, slot);
    return mesh;
}

// A unit quad in two sub-meshes of one triangle each, without normals.
std::shared_ptr<Mesh> MeshCombinerSplitQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2}, 0);
    // The second half shares corners 0 and 2 with the first and skips corner 1, so its indices in
    // a combined mesh show whether the whole vertex list was copied along.
    mesh->SetTriangles({0, 2, 3}, 1);
    return mesh;
}

// A right triangle with a slanted normal.
std::shared_ptr<Mesh> MeshCombinerTriangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Slanted so that a turn about z changes it, and a combine that leaves normals unturned is
    // noticed.
    const Vector3 slant = Vector3(1, 1, 0).normalized();
    mesh->SetNormals({slant, slant, slant});
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

// The combining object "Rock" stands second under "Holder", moved, turned and scaled, so that a combine
// that leaves it elsewhere shows. BuildScene makes a fresh one (the cases of a table each take one).
class MeshCombinerTest : public testing::Test {
protected:
    MeshCombinerTest() { BuildScene(); }

    void BuildScene() {
        holder = GameObject::Create("Holder");
        rock = GameObject::Create("Rock");
        holder->transform().SetPosition({5, 0, 0});
        // Takes sibling index 0, which puts the rock at 1, the place ExpectRockWhereItStood
        // checks.
        GameObject::Create("Before")->transform().SetParent(&holder->transform(), false);
        rock->transform().SetParent(&holder->transform(), false);
        rock->transform().SetLocalPosition({1, 2, 3});
        rock->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        rock->transform().SetLocalScale({2, 2, 2});
        rockFilter = rock->AddComponent<MeshFilter>();
        combiner = rock->AddComponent<MeshCombiner>();
        // Starts the log afresh, so a case in a table counts its own messages and not those of the
        // case before.
        world_.log().Clear();
    }

    static std::shared_ptr<Material> NewMaterial() {
        return std::make_shared<Material>("Stone", engine::Color::gray());
    }

    // Adds no renderer, because some tests need a source without one. The mesh may be null, which
    // gives a filter with nothing to merge.
    Ref<GameObject> AddSource(const std::string& name, std::shared_ptr<Mesh> mesh,
                              const Vector3& localPosition = {},
                              const Quaternion& localRotation = Quaternion::identity()) {
        auto source = GameObject::Create(name);
        source->transform().SetParent(&rock->transform(), false);
        source->transform().SetLocalPositionAndRotation(localPosition, localRotation);
        source->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        return source;
    }
    static Ref<MeshRenderer> AddRenderer(GameObject& object, MeshCombinerMaterials materials) {
        auto renderer = object.AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    void ExpectRockWhereItStood() const {
        const engine::Transform& placed = rock->transform();
        EXPECT_EQ(placed.parent(), &holder->transform());
        EXPECT_EQ(placed.GetSiblingIndex(), 1);
        test::ExpectNear(placed.localPosition(), {1, 2, 3}, 1e-5f);
        EXPECT_LT(Quaternion::Angle(placed.localRotation(), Quaternion::Euler(0, 90, 0)), 1e-2f);
        test::ExpectNear(placed.localScale(), {2, 2, 2}, 1e-6f);
    }

    test::EngineWorld world_;
    Ref<GameObject> holder;
    Ref<GameObject> rock;
    Ref<MeshFilter> rockFilter;
    Ref<MeshCombiner> combiner;
};

TEST_F(MeshCombinerTest, PerMaterialGivesOneSubMeshPerMaterialInFirstSeenOrder) {
    // Equal in every value, told apart by identity alone.
    const auto stoneA = NewMaterial();
    const auto stoneB = NewMaterial();
    auto rockRenderer = AddRenderer(*rock, {});
    auto left = AddSource("Left", MeshCombinerSplitQuad());
    AddRenderer(*left, {stoneA, stoneB});
    auto right = AddSource("Right", MeshCombinerTriangle(), {10, 0, 0}, Quaternion::Euler(0, 0, 90));
    AddRenderer(*right, {stoneB});
    auto bare = AddSource("Bare", MeshCombinerTriangle());
    combiner->SetMultiMaterial(true);

    combiner->Combine(true);

    ASSERT_EQ(world_.log().Count(LogLevel::Error), 0u);
    const auto mesh = rockFilter->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "Rock");
    EXPECT_EQ(rockRenderer->sharedMaterials(), (MeshCombinerMaterials{stoneA, stoneB}));
    // Stone A: the quad's first half. Stone B: the quad again (its second half) and the right triangle.
    ASSERT_EQ(mesh->vertexCount(), 11);
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    // Each material slot copies the whole source mesh: 4 + 4 + 3 = 11 vertices. The quad's second
    // copy starts at 4, so its (0, 2, 3) becomes (4, 6, 7), and the triangle starts at 8.
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{4, 6, 7, 8, 9, 10}));
    // The right triangle turned a quarter about z and moved 10 along x, in the rock's own space.
    test::ExpectNear(mesh->vertices()[8], {10, 0, 0}, 1e-5f);
    // Corner (1, 0, 0) turns to (0, 1, 0) and moves to (10, 1, 0); corner (0, 1, 0) turns to (-1,
    // 0, 0) and moves to (9, 0, 0). The rock's own place, turn and scale must not show up here.
    test::ExpectNear(mesh->vertices()[9], {10, 1, 0}, 1e-5f);
    test::ExpectNear(mesh->vertices()[10], {9, 0, 0}, 1e-5f);
    test::ExpectNear(mesh->normals()[9], Vector3(-1, 1, 0) / std::sqrt(2.0f), 1e-5f);
    // One source with normals is enough to give the merged mesh a normal per vertex, so vertices
    // that had none get zero.
    EXPECT_EQ(mesh->normals()[0], Vector3::zero()) << "the quad has no normals";
    EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt16);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Info, "'Rock': 3 sources, 2 materials, 11 vertices"));
    // The source without a renderer is not merged but goes with the others.
    for (const auto& source : {left, right, bare})
        EXPECT_FALSE(source->activeSelf()) << source->name();
    ExpectRockWhereItStood();
}

TEST_F(MeshCombinerTest, EachEntryCountsItsWholeMeshAgainstTheSixteenBitLimit) {
    // A two-slot mesh of one material is counted, and copied, twice.
    for (const int smallVertices : {3, 4}) {
        BuildScene();
        const auto stone = NewMaterial();
        AddRenderer(*rock, {});
        combiner->SetMultiMaterial(true);
        AddRenderer(*AddSource("Big", MeshCombinerStrip(32766, 2)), {stone, stone});
        AddRenderer(*AddSource("Small", MeshCombinerStrip(smallVertices)), {stone});
        combiner->Combine(false);
        // The two slots count 65532 vertices, so the small strip brings the total to 65535, which
        // still fits 16-bit indices, or to 65536, which does not. Counted once, the big mesh would
        // leave both totals near 32769, far from the limit.
        const int total = 2 * 32766 + smallVertices;
        EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u) << total;
        ASSERT_NE(rockFilter->sharedMesh(), nullptr) << total;
        EXPECT_EQ(rockFilter->sharedMesh()->vertexCount(), total);
        EXPECT_EQ(rockFilter->sharedMesh()->indexFormat(),
                  total > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16)
            << total;
    }
}

TEST_F(MeshCombinerTest, SingleMaterialMergesEverySourceWithTheSecondRenderersMaterial) {
    const auto skippedStone = NewMaterial();
    auto rockRenderer = AddRenderer(*rock, {});
    auto skipped = AddSource("Skipped", MeshCombinerSplitQuad());
    AddRenderer(*skipped, {skippedStone});
    auto merged = AddSource("Merged", MeshCombinerTriangle(), {0, 0, 4});
    AddRenderer(*merged, {NewMaterial()});
    auto bare = AddSource("Bare", MeshCombinerSplitQuad());
    auto gone = AddSource("Gone", MeshCombinerTriangle());
    // The list holds the rock's own filter, a source to leave out and one that is destroyed by the
    // next statement, to see which entries survive the combine.
    combiner->skipFilters = {rockFilter, skipped->GetComponent<MeshFilter>(),
                             gone->GetComponent<MeshFilter>()};
    GameObject::DestroyImmediate(gone);

    combiner->Combine(false);

    EXPECT_EQ(combiner->skipFilters, (std::vector<Ref<MeshFilter>>{skipped->GetComponent<MeshFilter>()}))
        << "the own filter and the missing entry leave the list";
    // The first renderer is the rock's own, so the second is that of the skipped source: its
    // material is used although its mesh is left out.
    EXPECT_EQ(rockRenderer->sharedMaterials(), (MeshCombinerMaterials{skippedStone}));
    const auto mesh = rockFilter->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertexCount(), 7) << "the triangle and the renderer-less quad";
    ASSERT_EQ(mesh->subMeshCount(), 1);
    // In this mode sub-mesh 0 of a source is what gets merged. The quad's (0, 1, 2) becomes (3, 4,
    // 5) behind the triangle, and its second half adds no indices although all four corners are
    // copied.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    test::ExpectNear(mesh->vertices()[1], {1, 0, 4}, 1e-5f);
    EXPECT_TRUE(skipped->activeSelf());
    EXPECT_FALSE(merged->activeSelf());
    EXPECT_FALSE(bare->activeSelf());
    ExpectRockWhereItStood();
}

TEST_F(MeshCombinerTest, AnOnlyRendererOfItsOwnEndsWithoutMaterials) {
    // No second renderer exists to lend a material, so the rock's own list is emptied, even of the
    // material it had.
    auto rockRenderer = AddRenderer(*rock, {NewMaterial()});
    AddSource("Bare", MeshCombinerTriangle());
    combiner->Combine(false);
    ASSERT_NE(rockFilter->sharedMesh(), nullptr);
    EXPECT_TRUE(rockRenderer->sharedMaterials().empty());
}

TEST_F(MeshCombinerTest, AFailingCombineChangesNothingAndLeavesTheObjectWhereItStood) {
    struct Case {
        const char* name;
        // Runs after BuildScene has made this case's scene. The lambdas capture the fixture and
        // not its members, so they act on the fresh objects.
        std::function<void()> arrange;
        const char* error;
        // Set where the failure comes late, which is expected to log two errors in place of one.
        bool afterParking = false;
    };
    for (const Case& failing : std::vector<Case>{
             {"no own filter", [this] { GameObject::DestroyImmediate(rockFilter); },
              "needs a MeshFilter of its own"},
             {"no own renderer per material", [this] { combiner->SetMultiMaterial(true); },
              "needs a MeshRenderer of its own"},
             {"a source without mesh", [this] { AddSource("Empty", nullptr)->AddComponent<MeshRenderer>(); },
              "the source 'Empty' of 'Rock' has no mesh"},
             {"a slot past the sub-meshes",
              [this] {
                  // Without a renderer of its own the rock would already fail as in the second
                  // case.
                  AddRenderer(*rock, {});
                  combiner->SetMultiMaterial(true);
                  // Two materials on a mesh with one sub-mesh: slot 1 has nothing to draw from.
                  AddRenderer(*AddSource("Short", MeshCombinerTriangle()), {NewMaterial(), NewMaterial()});
              },
              "asks for sub-mesh 1", true}}) {
        BuildScene();
        auto source = AddSource("Source", MeshCombinerTriangle());
        AddRenderer(*source, {NewMaterial()});
        failing.arrange();
        combiner->Combine(true);
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, failing.error)) << failing.name;
        EXPECT_EQ(world_.log().Count(LogLevel::Error), failing.afterParking ? 2u : 1u) << failing.name;
        EXPECT_FALSE(world_.log().Contains(LogLevel::Info, "MeshCombiner")) << failing.name;
        EXPECT_TRUE(source->activeSelf()) << failing.name;
        if (rockFilter != nullptr) {
            EXPECT_EQ(rockFilter->sharedMesh(), nullptr) << failing.name;
        }
        ExpectRockWhereItStood();
    }
}

TEST_F(MeshCombinerTest, SourceOptionsExcludeEachOther) {
    // Destroying clears both ways of keeping the sources, and turning on the renderer option
    // clears destroying in return. Turning a keep option off leaves destroying on, as the last
    // step shows.
    combiner->SetDestroySources(true);
    EXPECT_FALSE(combiner->deactivateSources());
    EXPECT_FALSE(combiner->disableSourceRenderers());
    combiner->SetDisableSourceRenderers(true);
    EXPECT_FALSE(combiner->destroySources());
    combiner->SetDestroySources(true);
    combiner->SetDeactivateSources(false);
    EXPECT_TRUE(combiner->destroySources()) << "clearing a keep option leaves the destroy option";
}

TEST_F(MeshCombinerTest, DisabledRenderersLeaveTheSourcesActive) {
    AddRenderer(*rock, {});
    auto source = AddSource("Source", MeshCombinerTriangle());
    auto renderer = AddRenderer(*source, {NewMaterial()});
    // Switched off because sources are deactivated by default, which would hide the difference
    // this test is after.
    combiner->SetDeactivateSources(false);
    combiner->SetDisableSourceRenderers(true);
    combiner->Combine(false);
    EXPECT_TRUE(source->activeSelf());
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(MeshCombinerTest, DestroyingSkipsASourceThatWentWithItsAncestor) {
    AddRenderer(*rock, {});
    auto outer = AddSource("Outer", MeshCombinerTriangle());
    auto inner = GameObject::Create("Inner");
    // Nested in the outer source, so it is gone once that one is destroyed; the combiner must pass
    // over it without logging an error.
    inner->transform().SetParent(&outer->transform(), false);
    inner->AddComponent<MeshFilter>()->SetSharedMesh(MeshCombinerTriangle());
    combiner->SetDestroySources(true);
    combiner->Combine(false);
    // No frame runs after Combine, so the sources have to be destroyed within the call.
    EXPECT_EQ(outer, nullptr);
    EXPECT_EQ(inner, nullptr);
    // Both triangles were merged before their objects went: 3 + 3 vertices.
    EXPECT_EQ(rockFilter->sharedMesh()->vertexCount(), 6);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
    ExpectRockWhereItStood();
}

}  // namespace
}  // namespace brenloch
