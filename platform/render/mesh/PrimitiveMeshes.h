#pragma once

#include <memory>
#include <string_view>

#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/PrimitiveType.h"

namespace engine {

// The engine's built-in meshes, made once and shared, with the engine's sizes: a cube of side 1, a sphere
// of diameter 1, a capsule and a cylinder of diameter 1 and height 2 along y, a plane of 10 x 10 in the
// XZ plane facing up, and a quad of 1 x 1 in the XY plane facing -z. Each has normals and texture
// coordinates; its triangles wind clockwise seen from the front, as the engine's do. Scenes name them as
// mesh assets by key: {"key": "Cube"}.
class PrimitiveMeshes {
public:
    static const std::shared_ptr<Mesh>& Get(PrimitiveType type);
    // The mesh of that name ("Cube", "Sphere", ...); empty for another name.
    static std::shared_ptr<Mesh> Find(std::string_view name);
};

}  // namespace engine
