#pragma once

#include <memory>

#include "platform/core/math/Matrix4x4.h"

namespace engine {

class Mesh;

// One part of a mesh combine (Mesh::CombineMeshes): the triangles of one sub-mesh of a mesh, with the
// mesh's vertices placed by a matrix.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity();
};

}  // namespace engine
