/*
 * Checks how Mesh::CombineMeshes merges meshes into one, and the limits that index format,
 * sub-mesh numbers and vertex count put on a Mesh. Helper functions build the inputs: a slanted
 * triangle with normals and tangents, a quad in two sub-meshes, and a strip of a chosen length. A
 * refused call returns false and leaves the mesh as it was. A refused combine also logs an error,
 * so the tests that look for one clear the log before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/mesh/CombineInstance.h"
#include "platform/render/mesh/Mesh.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

using engine::Color;
using engine::CombineInstance;
using engine::IndexFormat;
using engine::LogLevel;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// A right triangle in the XY plane with a slanted normal, so that a non-uniform scale tells the inverse
// transpose from the plain matrix, and a tangent along the same slant.
std::shared_ptr<Mesh> MeshCombineSlantedTriangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Slanted";
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const Vector3 slant = Vector3(1, 1, 0).normalized();
    mesh->SetNormals({slant, slant, slant});
    mesh->SetTangents({{1, 1, 0, -1}, {1, 1, 0, -1}, {1, 1, 0, -1}});
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

// A unit quad in two sub-meshes of one triangle each.
std::shared_ptr<Mesh> MeshCombineSplitQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    return mesh;
}

// `count` vertices along x, as many whole triangles through them as fit, in one sub-mesh.
std::shared_ptr<Mesh> MeshCombineStrip(int count) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Strip";
    std::vector<Vector3> vertices;
    for (int i = 0; i < count; ++i)
        vertices.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    // Set before the triangles so that a test can later address index 65535, which the 16-bit
    // format refuses.
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    std::vector<int> triangles;
    // The triangles share no corners and leftover vertices stay unused. A count of 32767 gives
    // 10922 triangles ending at index 32765; a count of 1 or 2 gives none.
    for (int i = 0; i + 2 < count; i += 3)
        triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetTriangles(std::move(triangles), 0);
    return mesh;
}

class MeshCombineTest : public testing::Test {
protected:
    brenloch::test::EngineWorld world_;
};

TEST_F(MeshCombineTest, EachEntryGoesThroughItsMatrixWithItsIndicesMovedPastTheVerticesBefore) {
    const Matrix4x4 stretched = Matrix4x4::TRS({10, 0, 0}, engine::Quaternion::identity(), {2, 1, 1});
    Mesh mesh;
    ASSERT_TRUE(mesh.CombineMeshes({{MeshCombineSlantedTriangle(), 0, stretched},
                                    {MeshCombineSlantedTriangle(), 0, Matrix4x4::identity()}}));
    ASSERT_EQ(mesh.vertexCount(), 6);
    // Vertex (1, 0, 0) is doubled in x and moved by 10, giving 12. The second entry starts at
    // vertex 3, so vertex 4 is the same corner left alone by the identity.
    brenloch::test::ExpectNear(mesh.vertices()[1], {12, 0, 0});
    brenloch::test::ExpectNear(mesh.vertices()[2], {10, 1, 0});
    brenloch::test::ExpectNear(mesh.vertices()[4], {1, 0, 0});
    // The inverse transpose halves the normal's x, where the matrix itself would double it.
    brenloch::test::ExpectNear(mesh.normals()[0], Vector3(1, 2, 0) / std::sqrt(5.0f));
    brenloch::test::ExpectNear(mesh.normals()[3], Vector3(1, 1, 0) / std::sqrt(2.0f));
    // Tangents take the scale as it is and keep their w.
    EXPECT_EQ(mesh.tangents()[0], Vector4(2, 1, 0, -1));
    EXPECT_EQ(mesh.tangents()[5], Vector4(1, 1, 0, -1));
    ASSERT_EQ(mesh.subMeshCount(), 1);
    // Both entries merge into one sub-mesh, and the second one's 0, 1, 2 are moved up by the three
    // vertices before them.
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    brenloch::test::ExpectNear(mesh.bounds().min(), {0, 0, 0});
    brenloch::test::ExpectNear(mesh.bounds().max(), {12, 1, 0});

    // With the last flag false the matrix is ignored, so the corner stays at x = 1 instead of 12.
    // The call also replaces what the mesh held from the first combine.
    ASSERT_TRUE(mesh.CombineMeshes({{MeshCombineSlantedTriangle(), 0, stretched}}, true, false));
    brenloch::test::ExpectNear(mesh.vertices()[1], {1, 0, 0});
    EXPECT_EQ(mesh.tangents()[0], Vector4(1, 1, 0, -1));
}

TEST_F(MeshCombineTest, EntriesTakeTheirSubMeshWithAllTheirMeshsVertices) {
    const auto quad = MeshCombineSplitQuad();
    Mesh mesh;
    // With the flag false each entry becomes a sub-mesh of its own, in entry order. The quad's
    // four vertices are copied once per entry, including the one its triangle does not use: 4 + 4
    // + 3 = 11, so the entries start at vertices 0, 4 and 8.
    ASSERT_TRUE(mesh.CombineMeshes({{quad, 1}, {quad, 0}, {MeshCombineSlantedTriangle(), 0}}, false));
    EXPECT_EQ(mesh.vertexCount(), 11);
    ASSERT_EQ(mesh.subMeshCount(), 3);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(mesh.GetTriangles(2), (std::vector<int>{8, 9, 10}));
}

TEST_F(MeshCombineTest, AnAttributeOnlySomeEntriesHaveIsFilledForTheOthers) {
    auto tinted = MeshCombineSplitQuad();
    ASSERT_TRUE(tinted->SetColors(std::vector<Color>(4, Color::red())));
    ASSERT_TRUE(tinted->SetUVs(2, std::vector<Vector2>(4, Vector2(0.5f, 0.25f))));
    Mesh mesh;
    ASSERT_TRUE(mesh.CombineMeshes({{MeshCombineSlantedTriangle(), 0}, {tinted, 0}}));
    // Vertices 0 to 2 come from the triangle and 3 to 6 from the quad. Missing colours are filled
    // with white, while missing uvs, normals and tangents are filled with zero.
    ASSERT_EQ(mesh.colors().size(), 7u);
    EXPECT_EQ(mesh.colors()[2], Color::white());
    EXPECT_EQ(mesh.colors()[3], Color::red());
    ASSERT_EQ(mesh.GetUVs(2).size(), 7u);
    EXPECT_EQ(mesh.GetUVs(2)[0], Vector2::zero());
    EXPECT_EQ(mesh.GetUVs(2)[6], Vector2(0.5f, 0.25f));
    ASSERT_EQ(mesh.normals().size(), 7u);
    EXPECT_EQ(mesh.normals()[3], Vector3::zero());
    ASSERT_EQ(mesh.tangents().size(), 7u);
    EXPECT_EQ(mesh.tangents()[6], Vector4::zero());
    EXPECT_TRUE(mesh.uv().empty()) << "no entry has channel 0";
}

TEST_F(MeshCombineTest, SixteenBitIndicesReach65535VerticesAndNoMore) {
    struct Case {
        int extraVertices;
        IndexFormat format;
        bool combined;
    };
    // Two strips of 32767 make 65534 vertices, so one extra reaches 65535, the most the 16-bit
    // format takes, and two extra reach 65536, which needs UInt32.
    for (const Case& limit : std::vector<Case>{{1, IndexFormat::UInt16, true},
                                               {2, IndexFormat::UInt16, false},
                                               {2, IndexFormat::UInt32, true}}) {
        world_.log().Clear();
        Mesh mesh;
        mesh.name = "Merged";
        ASSERT_TRUE(mesh.SetIndexFormat(limit.format));
        // One vertex is there beforehand so that a refused combine can be seen to leave the target
        // untouched.
        mesh.SetVertices({{0, 0, 0}});
        const auto strip = MeshCombineStrip(32767);
        const bool combined =
            mesh.CombineMeshes({{strip, 0}, {strip, 0}, {MeshCombineStrip(limit.extraVertices), 0}});
        const int total = 2 * 32767 + limit.extraVertices;
        EXPECT_EQ(combined, limit.combined) << total;
        if (combined) {
            EXPECT_EQ(mesh.vertexCount(), total);
            // The second strip starts at vertex 32767 and its last index is 32765, giving 65532.
            // The short third strip has too few vertices for a triangle, so it adds no index after
            // that.
            EXPECT_EQ(mesh.GetTriangles(0).back(), 32767 + 32765) << "the second strip's last index";
        } else {
            EXPECT_EQ(mesh.vertexCount(), 1) << "a refused combine changes nothing";
            EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "'Merged'"));
            EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "65536 vertices"));
        }
    }
}

TEST_F(MeshCombineTest, TheIndexFormatBoundsTheTriangles) {
    const auto mesh = MeshCombineStrip(65536);
    EXPECT_TRUE(mesh->SetTriangles({65533, 65534, 65535}, 1));
    // Sub-mesh 1 still uses index 65535, so narrowing is refused and the format stays. It succeeds
    // below once that sub-mesh holds low indices; the vertex count of 65536 does not stand in the
    // way.
    EXPECT_FALSE(mesh->SetIndexFormat(IndexFormat::UInt16));
    EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt32);
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}, 1));
    // Strip triangles reach index 65534 only (65535 is left over), which 16 bits still hold.
    ASSERT_TRUE(mesh->SetIndexFormat(IndexFormat::UInt16));
    EXPECT_FALSE(mesh->SetTriangles({65533, 65534, 65535}, 1));
    // The refused triangles did not replace the earlier ones.
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshCombineTest, RefusesAnEntryWithoutMeshOrItsSubMesh) {
    struct Case {
        CombineInstance entry;
        const char* problem;
    };
    for (const Case& bad :
         std::vector<Case>{{{nullptr, 0}, "entry 1 has no mesh"},
                           {{MeshCombineSplitQuad(), 2}, "sub-mesh 2 of 'Quad', which has 2"},
                           {{MeshCombineSplitQuad(), -1}, "sub-mesh -1"}}) {
        world_.log().Clear();
        Mesh mesh;
        // The bad entry stands second, so the message counts it as entry 1, and a vertex count of
        // 0 shows that nothing of the good first entry was kept.
        EXPECT_FALSE(mesh.CombineMeshes({{MeshCombineSlantedTriangle(), 0}, bad.entry}));
        EXPECT_EQ(mesh.vertexCount(), 0);
        EXPECT_TRUE(world_.log().Contains(LogLevel::Error, bad.problem)) << bad.problem;
    }
}

TEST_F(MeshCombineTest, EveryAttributeHoldsOneEntryPerVertexOrNone) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_FALSE(mesh.SetTangents({{1, 0, 0, 1}}));
    EXPECT_FALSE(mesh.SetColors({Color::red()}));
    // Channels run from 0 to kUvChannelCount - 1. Writing outside that range is refused even with
    // a list of the right length, or an empty one, and reading outside it gives an empty list.
    EXPECT_FALSE(mesh.SetUVs(Mesh::kUvChannelCount, std::vector<Vector2>(3)));
    EXPECT_FALSE(mesh.SetUVs(-1, {}));
    EXPECT_TRUE(mesh.GetUVs(Mesh::kUvChannelCount).empty());
    EXPECT_TRUE(mesh.SetTangents(std::vector<Vector4>(3, Vector4(1, 0, 0, 1))));
    EXPECT_TRUE(mesh.SetColors(std::vector<Color>(3, Color::red())));
    EXPECT_TRUE(mesh.SetUVs(7, std::vector<Vector2>(3)));
    // Three entries no longer match two vertices, so the tangents, colours and uvs are dropped
    // rather than cut short.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.tangents().empty());
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(mesh.GetUVs(7).empty());
}

}  // namespace
