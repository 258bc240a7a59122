/*
 * Checks the built-in meshes for size, centring, complete normals and uvs, and the winding of
 * their triangles, then that a scene file can name one by key. Get finds a mesh by type and Find
 * by name, and both lead to the same shared mesh.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/mesh/PrimitiveMeshes.h"
#include "tests/support/EngineWorld.h"

using engine::PrimitiveMeshes;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

TEST(PrimitiveMeshesTest, EachHasTheEnginesSizeAndFacesOutwardClockwise) {
    struct Case {
        PrimitiveType type;
        const char* name;
        // Full extent along each axis, not half of it.
        Vector3 size;
    };
    const Case cases[] = {{PrimitiveType::Cube, "Cube", {1.0f, 1.0f, 1.0f}},
                          {PrimitiveType::Sphere, "Sphere", {1.0f, 1.0f, 1.0f}},
                          {PrimitiveType::Capsule, "Capsule", {1.0f, 2.0f, 1.0f}},
                          {PrimitiveType::Cylinder, "Cylinder", {1.0f, 2.0f, 1.0f}},
                          {PrimitiveType::Plane, "Plane", {10.0f, 0.0f, 10.0f}},
                          {PrimitiveType::Quad, "Quad", {1.0f, 1.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Mesh& mesh = *PrimitiveMeshes::Get(c.type);
        // Addresses are compared: the name has to lead to the very same mesh, not an equal copy.
        EXPECT_EQ(PrimitiveMeshes::Find(c.name).get(), &mesh);
        EXPECT_EQ(mesh.name, c.name);
        EXPECT_NEAR(mesh.bounds().size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(mesh.bounds().size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(mesh.bounds().size().z, c.size.z, 1e-4f);
        EXPECT_NEAR(mesh.bounds().center.magnitude(), 0.0f, 1e-4f);
        ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
        ASSERT_EQ(mesh.uv().size(), mesh.vertices().size());
        const std::vector<int>& triangles = mesh.GetTriangles(0);
        ASSERT_FALSE(triangles.empty());
        // Seen from the side the normals point to, the corners run clockwise (left-handed).
        int backwards = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vector3& a = mesh.vertices()[static_cast<std::size_t>(triangles[i])];
            const Vector3& b = mesh.vertices()[static_cast<std::size_t>(triangles[i + 1])];
            const Vector3& c3 = mesh.vertices()[static_cast<std::size_t>(triangles[i + 2])];
            // This product points to the side from which a, b, c run clockwise. For (0, 0, 0), (0,
            // 1, 0), (1, 0, 0) it is (0, 0, -1), which is the side a viewer looking along +z
            // stands on.
            const Vector3 facing = Vector3::Cross(b - a, c3 - a);
            // Triangles of almost no area have no usable direction and are passed over. For the
            // rest, the normal of the first corner decides, and a right angle to it counts as
            // backwards too.
            if (facing.sqrMagnitude() > 1e-10f &&
                Vector3::Dot(facing, mesh.normals()[static_cast<std::size_t>(triangles[i])]) <= 0.0f)
                ++backwards;
        }
        EXPECT_EQ(backwards, 0);
    }
    EXPECT_EQ(PrimitiveMeshes::Find("Teapot"), nullptr);
}

TEST(PrimitiveMeshesTest, ScenesNameThemByKey) {
    brenloch::test::EngineWorld world;
    engine::SceneFileReader::LoadText(R"({"objects": [{"id": 1, "name": "Crate", "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"key": "Cube"}}}]}]})",
                                      "Crate.scene.json");
    const auto crate = engine::GameObject::Find("Crate");
    ASSERT_NE(crate, nullptr);
    // The filter holds the shared mesh itself, so the handle is compared with the one Get returns.
    EXPECT_EQ(crate->GetComponent<engine::MeshFilter>()->sharedMesh(),
              PrimitiveMeshes::Get(PrimitiveType::Cube));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
