/*
 * Builds meshes from JSON files and keeps a mesh's lists consistent with one another. Load reads
 * the document, passes its lists through the mesh's public setters and turns a refusal by one of
 * them into an AssetError naming the file. The setters check against the current vertices, so the
 * positions must be in place before normals, uv and triangles.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"

namespace engine {
namespace {

[[noreturn]] void RefuseMeshFile(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Mesh file " + file.string() + ": " + problem);
}

// The list `key` of the document, each entry `Width` numbers; empty when the key is missing.
template <int Width>
std::vector<std::array<float, Width>> MeshNumberRows(const std::filesystem::path& file,
                                                     const nlohmann::json& document, const char* key) {
    std::vector<std::array<float, Width>> rows;
    // A const json object may only be indexed with a key it holds, so a missing one has to be
    // caught before the lookup.
    if (!document.contains(key))
        return rows;
    const nlohmann::json& list = document[key];
    if (!list.is_array())
        RefuseMeshFile(file, std::string("'") + key + "' is not a list");
    for (const nlohmann::json& entry : list) {
        // With Width 3, [1, 2, 3] passes and [1, 2] is refused; settling the size here keeps the
        // indexed reads below inside the entry.
        if (!entry.is_array() || entry.size() != Width)
            RefuseMeshFile(
                file, std::string("an entry of '") + key + "' is not " + std::to_string(Width) + " numbers");
        std::array<float, Width> row{};
        for (int i = 0; i < Width; ++i) {
            if (!entry[static_cast<std::size_t>(i)].is_number())
                RefuseMeshFile(file, std::string("an entry of '") + key + "' holds a non-number");
            row[static_cast<std::size_t>(i)] = entry[static_cast<std::size_t>(i)].get<float>();
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> MeshIndexList(const std::filesystem::path& file, const nlohmann::json& list) {
    if (!list.is_array())
        RefuseMeshFile(file, "a submesh is not a list of indices");
    std::vector<int> indices;
    for (const nlohmann::json& index : list) {
        // A value written as 2.0 is stored as a floating-point number, so it is refused although
        // it is whole.
        if (!index.is_number_integer())
            RefuseMeshFile(file, "a submesh index is not a whole number");
        indices.push_back(index.get<int>());
    }
    return indices;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kData);
    if (!document.is_object())
        RefuseMeshFile(file, "expected an object with vertices and submeshes");
    auto mesh = std::make_shared<Mesh>();
    // Without a string name, the file name less up to two extensions serves: both Rock.mesh.json
    // and Rock.json give Rock.
    mesh->name = document.contains("name") && document["name"].is_string()
                     ? document["name"].get<std::string>()
                     : file.stem().stem().string();
    std::vector<Vector3> vertices;
    for (const auto& row : MeshNumberRows<3>(file, document, "vertices"))
        vertices.emplace_back(row[0], row[1], row[2]);
    mesh->SetVertices(std::move(vertices));
    std::vector<Vector3> normals;
    for (const auto& row : MeshNumberRows<3>(file, document, "normals"))
        normals.emplace_back(row[0], row[1], row[2]);
    // A file without normals arrives here as an empty list, which SetNormals accepts; the uv below
    // work the same way.
    if (!mesh->SetNormals(std::move(normals)))
        RefuseMeshFile(file, "the normals do not match the vertices one to one");
    std::vector<Vector2> uv;
    for (const auto& row : MeshNumberRows<2>(file, document, "uv"))
        uv.emplace_back(row[0], row[1]);
    if (!mesh->SetUv(std::move(uv)))
        RefuseMeshFile(file, "the uv do not match the vertices one to one");
    if (!document.contains("submeshes"))
        return mesh;
    if (!document["submeshes"].is_array())
        RefuseMeshFile(file, "'submeshes' is not a list");
    int submesh = 0;
    for (const nlohmann::json& list : document["submeshes"]) {
        // The counter moves on within the call, so the message takes one off to name the submesh
        // that was refused. An empty list is accepted and still uses up its number.
        if (!mesh->SetTriangles(MeshIndexList(file, list), submesh++))
            RefuseMeshFile(file, "submesh " + std::to_string(submesh - 1) +
                                     " is not whole triangles of the mesh's vertices");
    }
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // A submesh that no longer fits is emptied rather than removed, so the ones after it keep
    // their numbers. With 3 new vertices, {0, 1, 2} stays and {1, 2, 3} is cleared.
    for (std::vector<int>& triangles : submeshes_) {
        if (!IndexesVertices(triangles))
            triangles.clear();
    }
    // Only the counts are compared: normals and uv of a matching count stay as they were, even
    // when the positions differ.
    if (normals_.size() != vertices_.size())
        normals_.clear();
    if (uv_.size() != vertices_.size())
        uv_.clear();
    RecalculateBounds();
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != vertices_.size())
        return false;
    normals_ = std::move(normals);
    return true;
}

bool Mesh::SetUv(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size())
        return false;
    uv_ = std::move(uv);
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    // The method returns a reference, so the empty answer needs a list that outlives the call.
    static const std::vector<int> none;
    return submesh >= 0 && submesh < subMeshCount() ? submeshes_[static_cast<std::size_t>(submesh)] : none;
}

bool Mesh::IndexesVertices(const std::vector<int>& triangles) const {
    for (int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size())
            return false;
    }
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    // All checks come before the resize, so a refused call leaves the submesh list as it was. An
    // empty list passes them and clears the submesh.
    if (submesh < 0 || triangles.size() % 3 != 0 || !IndexesVertices(triangles))
        return false;
    // Setting submesh 2 on a mesh without submeshes makes three, with 0 and 1 left empty.
    if (submesh >= subMeshCount())
        submeshes_.resize(static_cast<std::size_t>(submesh) + 1);
    submeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // The box starts as a point at the first vertex, not at the origin, which would otherwise
    // count as part of the mesh: x values 2 and 5 give 2 to 5, not 0 to 5.
    bounds_ = Bounds(vertices_.front(), Vector3{});
    for (const Vector3& vertex : vertices_)
        bounds_.Encapsulate(vertex);
}

}  // namespace engine
