#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets/Asset.h"
#include "platform/core/math/Bounds.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/math/Vector4.h"
#include "platform/render/mesh/CombineInstance.h"
#include "platform/render/mesh/IndexFormat.h"

namespace engine {

// A mesh as headless rendering keeps it: vertex positions with their normals, tangents, colours and
// texture coordinates (kUvChannelCount channels), one triangle index list per submesh in a 16- or 32-bit
// index format, and the local bounds of the positions (kept up to date by SetVertices, or set by hand).
// Every attribute but the positions is optional: a list is either empty or holds one entry per vertex.
//
// A mesh file is JSON: {"name": "Rock", "vertices": [[x, y, z], ...], "normals": [[x, y, z], ...],
// "uv": [[u, v], ...], "submeshes": [[0, 1, 2, ...], ...]}; normals and uv are optional and, when given,
// have one entry per vertex. A file of more vertices than 16-bit indices reach gets 32-bit indices.
class Mesh : public Asset {
public:
    static constexpr int kUvChannelCount = 8;
    static constexpr std::int64_t kMaxUInt16Vertices = 65535;

    // Reads a mesh file within the content size limits; throws AssetError naming the file when it cannot
    // be read or a list is malformed or indexes past the vertices.
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& file);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replaces the positions and fits the bounds to them; a submesh that would index past the new
    // positions is emptied, and the other attributes of another count go.
    void SetVertices(std::vector<Vector3> vertices);
    // The setters of the other attributes return false (nothing changed) unless the list holds one
    // entry per vertex, or none.
    const std::vector<Vector3>& normals() const { return normals_; }
    bool SetNormals(std::vector<Vector3> normals);
    // Direction in xyz, the sign of the bitangent in w.
    const std::vector<Vector4>& tangents() const { return tangents_; }
    bool SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const { return colors_; }
    bool SetColors(std::vector<Color> colors);
    // Texture coordinates of channel 0 .. kUvChannelCount - 1; a channel outside reads empty and is
    // refused.
    const std::vector<Vector2>& GetUVs(int channel) const;
    bool SetUVs(int channel, std::vector<Vector2> uvs);
    const std::vector<Vector2>& uv() const { return GetUVs(0); }
    bool SetUv(std::vector<Vector2> uv) { return SetUVs(0, std::move(uv)); }

    IndexFormat indexFormat() const { return indexFormat_; }
    // False (nothing changed) for 16 bits while a triangle indexes a vertex past their reach.
    bool SetIndexFormat(IndexFormat format);

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    // The triangle indices of a submesh; empty for one outside the list.
    const std::vector<int>& GetTriangles(int submesh) const;
    // Sets a submesh's triangles, adding submeshes up to it; false (nothing changed) for a negative
    // submesh, a count that is not a multiple of 3 or an index outside the vertices or the index format.
    bool SetTriangles(std::vector<int> triangles, int submesh);

    // Replaces this mesh's vertices and triangles (keeping its name and index format) with those of the
    // entries, in order: each entry brings all its mesh's vertices and the triangles of its sub-mesh,
    // their indices moved past the vertices before it, into sub-mesh 0 (mergeSubMeshes) or a sub-mesh of
    // its own. With useMatrices, positions go through the entry's matrix, normals through its inverse
    // transpose (normalised) and tangent directions through its rotation and scale (w kept). An attribute
    // that only some entries' meshes have is filled with zeros (white for colours) for the others.
    // False with a logged error, and nothing changed, for an entry without a mesh or with a sub-mesh its
    // mesh does not have, or for more vertices than the index format reaches.
    bool CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    // Changes with every change of the vertices, their attributes or the triangles, to a number no
    // other mesh had; so a copy of the mesh can tell it is out of date.
    std::uint64_t version() const { return version_; }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();

    std::string name;

private:
    bool IndexesVertices(const std::vector<int>& triangles) const;
    // The most vertices the index format reaches.
    std::int64_t maxIndexedVertices() const;
    // False with a logged error for an entry without a mesh or its sub-mesh, or too many vertices.
    bool CheckCombineEntries(const std::vector<CombineInstance>& entries, std::int64_t& vertexTotal) const;
    bool RefuseCombine(const std::string& problem) const;
    // Every mesh and every change of one draws a new number, even a new mesh where a dropped one was.
    static std::uint64_t NextVersion();
    // Draws a new version; true, for the setters to return.
    bool Changed();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::array<std::vector<Vector2>, kUvChannelCount> uvs_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    std::vector<std::vector<int>> submeshes_;
    Bounds bounds_;
    std::uint64_t version_ = NextVersion();
};

}  // namespace engine
