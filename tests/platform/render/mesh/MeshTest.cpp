/*
 * Checks meshes read from JSON, meshes built through their setters, and what renderers make of
 * them. A malformed file throws an AssetError that names the file and the problem, while a setter
 * given bad data returns false. The bounds test runs the longest path: a scene file names a mesh
 * by its path in the content folder, a MeshFilter holds it, and the MeshRenderer reports its
 * bounds through the Transform. The last test follows a property block into a renderer and back
 * out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VectorExpectations.h"

using engine::Bounds;
using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// A unit quad in the XY plane, corner at the origin, as two triangles.
constexpr const char* kQuadMeshFile = R"({"name": "Quad",
    "vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]],
    "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1], [0, 0, -1]],
    "uv": [[0, 0], [1, 0], [1, 1], [0, 1]],
    "submeshes": [[0, 1, 2], [0, 2, 3]]})";

class MeshTest : public testing::Test {
protected:
    // Makes the folders on the way first, since opening an output stream does not create them. The
    // path is relative to the temporary content folder, the same form a scene file uses.
    std::filesystem::path WriteMesh(const std::string& relativePath, const std::string& text) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder content_;
};

TEST_F(MeshTest, LoadsPositionsNormalsUvAndSubmeshesWithTheirBounds) {
    const auto mesh = Mesh::Load(WriteMesh("Quad.mesh.json", kQuadMeshFile));
    EXPECT_EQ(mesh->name, "Quad");
    ASSERT_EQ(mesh->vertices().size(), 4u);
    EXPECT_EQ(mesh->normals()[2], Vector3(0, 0, -1));
    EXPECT_EQ(mesh->uv()[2], Vector2(1, 1));
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    // Sub-meshes are 0 and 1 here; asking for one past the last gives an empty list instead of
    // failing.
    EXPECT_TRUE(mesh->GetTriangles(2).empty());
    brenloch::test::ExpectNear(mesh->bounds().center, {0.5f, 0.5f, 0}, 1e-5f);
    brenloch::test::ExpectNear(mesh->bounds().size(), {1, 1, 0}, 1e-5f);
}

TEST_F(MeshTest, RefusesMalformedFilesNamingThem) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule. With three vertices, index 3 is the first out of range; two
    // indices do not make a triangle; and lists of normals or uvs must be as long as the vertices.
    // The second column is the part of the message that tells these apart.
    for (const Case& bad : std::vector<Case>{
             {R"([1, 2])", "expected an object"},
             {R"({"vertices": [[0, 0]]})", "3 numbers"},
             {R"({"vertices": [[0, 0, "a"]]})", "non-number"},
             {R"({"vertices": [[0, 0, 0]], "normals": [[0, 1, 0], [0, 1, 0]]})", "normals"},
             {R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})", "uv"},
             {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "submeshes": [[0, 1, 3]]})", "submesh 0"},
             {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "submeshes": [[0, 1]]})", "submesh 0"},
             {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "submeshes": [[0, -1, 2]]})", "submesh 0"},
             {R"({"vertices": [[0, 0, 0]], "submeshes": [[0.5]]})", "whole number"},
             {R"({"vertices": 3})", "not a list"}}) {
        const auto file = WriteMesh("Bad.mesh.json", bad.text);
        // Caught by hand because the message is checked as well, for the file name and for the
        // problem.
        try {
            Mesh::Load(file);
            ADD_FAILURE() << bad.text << " was read";
        } catch (const engine::AssetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Bad.mesh.json"), std::string::npos) << message;
            EXPECT_NE(message.find(bad.problem), std::string::npos) << message;
        }
    }
}

TEST_F(MeshTest, SettersKeepTheListsConsistent) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0, 0, -6}});
    brenloch::test::ExpectNear(mesh.bounds().min(), {0, 0, -6}, 1e-5f);
    // The bounds are taken axis by axis: x = 2 comes from the second vertex and y = 4 from the
    // third.
    brenloch::test::ExpectNear(mesh.bounds().max(), {2, 4, 0}, 1e-5f);
    // One normal for four vertices, index 4 where 3 is the last, and a negative sub-mesh are
    // refused in turn. The count below shows that the refused triangles did not create a sub-mesh
    // either.
    EXPECT_FALSE(mesh.SetNormals({{0, 1, 0}}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}, 0));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, -1));
    EXPECT_EQ(mesh.subMeshCount(), 0);
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 3}, 1));
    // Writing sub-mesh 1 on a mesh without sub-meshes brings sub-mesh 0 into being too, so the
    // count is 2.
    EXPECT_EQ(mesh.subMeshCount(), 2);
    EXPECT_TRUE(mesh.SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // Fewer positions: the triangles through vertex 3 and the uv of four vertices go.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.GetTriangles(1).empty());
    EXPECT_TRUE(mesh.uv().empty());
    // Bounds set by hand replace those computed from the positions, which spanned just one unit.
    mesh.SetBounds(Bounds({0, 0, 0}, {10, 10, 10}));
    brenloch::test::ExpectNear(mesh.bounds().size(), {10, 10, 10}, 1e-5f);
}

TEST_F(MeshTest, RendererBoundsAreTheMeshBoundsThroughTheTransform) {
    // The scene names its mesh by a relative path, so both the content folder and the mesh file
    // must be in place before the scene is loaded.
    engine::ContentFolder::Use(content_.path());
    WriteMesh("meshes/Quad.mesh.json", kQuadMeshFile);
    engine::SceneFileReader::LoadText(R"({"objects": [
        {"id": 1, "name": "Sign", "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"path": "meshes/Quad.mesh.json"}}},
            {"type": "MeshRenderer"}]},
        {"id": 2, "name": "Bare", "components": [{"type": "SpriteRenderer",
            "fields": {"color": {"r": 1, "g": 0, "b": 0, "a": 0.5}}}]}]})",
                                      "Meshes.scene.json");
    auto sign = GameObject::Find("Sign");
    ASSERT_NE(sign->GetComponent<MeshFilter>()->sharedMesh(), nullptr);
    EXPECT_EQ(sign->GetComponent<MeshFilter>()->sharedMesh()->name, "Quad");
    sign->transform().SetPosition({10, 0, 0});
    sign->transform().SetLocalScale({2, 3, 1});
    sign->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Scaled to 2 x 3, then turned a quarter about y: the quad's x runs along -z.
    const Bounds bounds = sign->GetComponent<engine::MeshRenderer>()->bounds();
    // The scaled quad covers x 0 to 2 and y 0 to 3. The turn sends x to z 0 to -2, and the
    // position adds 10 to x. The quad is flat, so both corners have x = 10.
    brenloch::test::ExpectNear(bounds.min(), {10, 0, -2}, 1e-4f);
    brenloch::test::ExpectNear(bounds.max(), {10, 3, 0}, 1e-4f);

    auto bare = GameObject::Find("Bare");
    bare->transform().SetPosition({1, 2, 3});
    const auto sprite = bare->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color, engine::Color(1, 0, 0, 0.5f));
    // The scene gives this renderer no sprite, so its bounds shrink to a point at the object's
    // position.
    brenloch::test::ExpectNear(sprite->bounds().center, {1, 2, 3}, 1e-5f);
    brenloch::test::ExpectNear(sprite->bounds().size(), {}, 1e-5f);
}

TEST_F(MeshTest, ARendererKeepsACopyOfItsPropertyBlock) {
    auto renderer = GameObject::Create("Panel")->AddComponent<engine::MeshRenderer>();
    EXPECT_FALSE(renderer->HasPropertyBlock());
    engine::MaterialPropertyBlock block;
    block.SetVector("_Offset", {1, 2, 3, 4});
    // A second write under the same name replaces the first, so 5, 6, 7, 8 is what comes back.
    block.SetVector("_Offset", {5, 6, 7, 8});
    renderer->SetPropertyBlock(block);
    // Written after the renderer took its copy, so `_Tint` must not turn up in the block read
    // back.
    block.SetVector("_Tint", {1, 1, 1, 1});
    engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_EQ(read.GetVector("_Offset"), Vector4(5, 6, 7, 8));
    EXPECT_FALSE(read.HasVector("_Tint"));
    // A name the block lacks reads as a zero vector; HasVector is what tells that from a stored
    // zero.
    EXPECT_EQ(read.GetVector("_Tint"), Vector4());
    // Setting an empty block counts as having none, which is how a block is removed.
    renderer->SetPropertyBlock({});
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

}  // namespace
