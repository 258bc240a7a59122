#pragma once

#include <array>
#include <vector>

#include "platform/core/math/Vector3.h"

namespace engine {

// The triangles the navigation mesh is built from: the solid boxes of the scene's static colliders,
// each triangle facing out of its box and tagged with the navigation area of its collider's object.
class NavMeshGeometry {
public:
    // The static, enabled, non-trigger colliders on `layers`: a box collider as its turned box, any
    // other shape as its world bounds.
    static NavMeshGeometry FromScene(int layers);

    // A box given by its eight corners, corner i at (x, y, z) bits (i & 1, i & 2, i & 4).
    void AddBox(const std::array<Vector3, 8>& corners, int area);

    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // One area per triangle.
    const std::vector<int>& areas() const { return areas_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    bool empty() const { return areas_.empty(); }

private:
    void AddOutwardTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside,
                            int area);
    int AddVertex(const Vector3& vertex);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<int> areas_;
};

}  // namespace engine
