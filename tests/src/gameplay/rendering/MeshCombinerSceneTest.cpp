/*
 * Loads a small authored scene from JSON text and combines it, to check that materials written
 * inline in a scene reach the combined renderer. Block writes one cube under the wall, and
 * LoadBlocks puts two of them beneath a wall that carries the combiner. Each test then steps the
 * world once, combines, and reads back colours and vertex counts. The wall's own filter and
 * renderer start without mesh or materials and receive the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "src/gameplay/rendering/MeshCombiner.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// The id ends up in the object's name, which is how the tests find "Block 2". The material text
// goes in unchanged, so it must be valid JSON for an entry of the materials array.
std::string Block(int id, float x, const char* material) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Block )" + std::to_string(id) +
           R"(", "parent": 1, "transform": {"position": {"x": )" + std::to_string(x) +
           R"(, "y": 0, "z": 0}},
      "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"key": "Cube"}}},
                     {"type": "MeshRenderer", "fields": {"materials": [)" +
           material + "]}}]}";
}

const char* const kRed = R"({"name": "Red", "color": {"r": 1, "g": 0, "b": 0, "a": 1}})";
const char* const kBlue = R"({"name": "Blue", "color": {"r": 0, "g": 0, "b": 1, "a": 1}})";

// A combiner over two cubes whose materials are written inline, as level 1 and the README write them.
void LoadBlocks(bool multiMaterial, const char* second) {
    // The wall has id 1, the parent that each block names.
    AuthoredScene({R"({"id": 1, "name": "Wall",
                     "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"},
                                    {"type": "MeshCombiner", "fields": {"multiMaterial": )" +
                       std::string(multiMaterial ? "true" : "false") + "}}]}",
                   Block(2, -1, kRed), Block(3, 1, second)})
        .Load();
}

TEST(MeshCombinerSceneTest, ASingleMaterialCombineDrawsWithTheSourcesInlineMaterial) {
    test::EngineWorld world;
    test::BundledContent content;
    LoadBlocks(false, kRed);
    world.Step();
    const auto wall = engine::GameObject::Find("Wall");
    // Measured on the source mesh, so the expected total does not depend on how many vertices the
    // cube has.
    const int cubeVertices =
        engine::GameObject::Find("Block 2")->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount();
    wall->GetComponent<MeshCombiner>()->Combine(false);

    const auto renderer = wall->GetComponent<engine::MeshRenderer>();
    ASSERT_EQ(renderer->drawnMaterialCount(), 1u);
    EXPECT_EQ(renderer->mainColor(0), engine::Color(1, 0, 0, 1)) << "red, not the default white";
    EXPECT_EQ(wall->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 2 * cubeVertices);
}

TEST(MeshCombinerSceneTest, AMultiMaterialCombineKeepsEachInlineMaterialsGeometry) {
    test::EngineWorld world;
    test::BundledContent content;
    LoadBlocks(true, kBlue);
    world.Step();
    const auto wall = engine::GameObject::Find("Wall");
    const int cubeVertices =
        engine::GameObject::Find("Block 2")->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount();
    wall->GetComponent<MeshCombiner>()->Combine(false);

    const auto renderer = wall->GetComponent<engine::MeshRenderer>();
    // Asserted before the colours, since these are read by slot. The slots follow the order of the
    // blocks, red then blue.
    ASSERT_EQ(renderer->drawnMaterialCount(), 2u);
    EXPECT_EQ(renderer->mainColor(0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->mainColor(1), engine::Color(0, 0, 1, 1));
    const auto& mesh = *wall->GetComponent<engine::MeshFilter>()->sharedMesh();
    EXPECT_EQ(mesh.vertexCount(), 2 * cubeVertices) << "both cubes are in the combined mesh";
    EXPECT_EQ(mesh.subMeshCount(), 2);
}

}  // namespace
}  // namespace brenloch
