#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets/Asset.h"
#include "platform/core/math/Bounds.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// A mesh as headless rendering keeps it: vertex positions with their normals and texture coordinates,
// one triangle index list per submesh, and the local bounds of the positions (kept up to date by
// SetVertices, or set by hand).
//
// A mesh file is JSON: {"name": "Rock", "vertices": [[x, y, z], ...], "normals": [[x, y, z], ...],
// "uv": [[u, v], ...], "submeshes": [[0, 1, 2, ...], ...]}; normals and uv are optional and, when given,
// have one entry per vertex.
class Mesh : public Asset {
public:
    // Reads a mesh file within the content size limits; throws AssetError naming the file when it cannot
    // be read or a list is malformed or indexes past the vertices.
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& file);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replaces the positions and fits the bounds to them; a submesh that would index past the new
    // positions is emptied, and normals or uv of another count go.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    // False (nothing changed) unless there is one normal per vertex, or none.
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    // False (nothing changed) unless there is one coordinate per vertex, or none.
    bool SetUv(std::vector<Vector2> uv);

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    // The triangle indices of a submesh; empty for one outside the list.
    const std::vector<int>& GetTriangles(int submesh) const;
    // Sets a submesh's triangles, adding submeshes up to it; false (nothing changed) for a negative
    // submesh, a count that is not a multiple of 3 or an index outside the vertices.
    bool SetTriangles(std::vector<int> triangles, int submesh);

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();

    std::string name;

private:
    bool IndexesVertices(const std::vector<int>& triangles) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<int>> submeshes_;
    Bounds bounds_;
};

}  // namespace engine
