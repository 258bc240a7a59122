/*
 * Reads meshes from JSON, stores their vertex lists and triangles under checks, and combines
 * several meshes into one. The vertices come first: attribute lists are checked against their
 * count, and triangles against that count and the index format, so Load sets the format, vertices,
 * attributes and triangles in that order. Accepted changes end in Changed, which stamps the mesh
 * with a new version. CombineMeshes checks its entries before it touches the mesh, builds the new
 * lists on the side and then moves them in, so a refused combine leaves the mesh as it was.
 */
#include "platform/render/mesh/Mesh.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"

namespace engine {
namespace {

// Callers count on this not returning: the code after a failed check goes on as if the check had
// passed.
[[noreturn]] void RefuseMeshFile(const std::filesystem::path& file, const std::string& problem) {
    throw AssetError("Mesh file " + file.string() + ": " + problem);
}

// The list `key` of the document, each entry `Width` numbers; empty when the key is missing.
template <int Width>
std::vector<std::array<float, Width>> MeshNumberRows(const std::filesystem::path& file,
                                                     const nlohmann::json& document, const char* key) {
    std::vector<std::array<float, Width>> rows;
    if (!document.contains(key))
        return rows;
    const nlohmann::json& list = document[key];
    if (!list.is_array())
        RefuseMeshFile(file, std::string("'") + key + "' is not a list");
    for (const nlohmann::json& entry : list) {
        // The length is checked before the indexed reads below, so they stay in range. With Width
        // 3, [0, 1, 0.5] passes and [0, 1] is refused.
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
        // A number written as 2.0 is refused too, because the JSON library keeps it as floating
        // point.
        if (!index.is_number_integer())
            RefuseMeshFile(file, "a submesh index is not a whole number");
        indices.push_back(index.get<int>());
    }
    return indices;
}

// The limit is exclusive: with a limit of 4, index 3 passes while 4 and -1 fail. An empty list
// passes, so a sub-mesh may have no triangles.
bool MeshIndicesBelow(const std::vector<int>& triangles, std::int64_t limit) {
    return std::all_of(triangles.begin(), triangles.end(),
                       [limit](int index) { return index >= 0 && index < limit; });
}

// Takes an optional per-vertex list: empty, or one entry per vertex.
template <class T>
bool AssignMeshAttribute(std::vector<T>& attribute, std::vector<T> values, std::size_t vertexCount) {
    // A refused list leaves the attribute as it was, while an empty one is accepted and removes
    // it.
    if (!values.empty() && values.size() != vertexCount)
        return false;
    attribute = std::move(values);
    return true;
}

// Used after the vertices change. A list whose length no longer fits is cleared rather than cut or
// padded, which keeps the rule that an attribute is empty or has one entry per vertex. A list of
// the right length stays, even if the positions are new.
template <class T>
void DropMismatchedMeshAttribute(std::vector<T>& attribute, std::size_t vertexCount) {
    if (attribute.size() != vertexCount)
        attribute.clear();
}

// Follows each entry's mesh pointer without a check, so the entries must have passed
// CheckCombineEntries first.
template <class Has>
bool SomeCombinedMeshHas(const std::vector<CombineInstance>& entries, Has&& has) {
    return std::any_of(entries.begin(), entries.end(),
                       [&has](const CombineInstance& entry) { return has(*entry.mesh); });
}

// One attribute of a combine: stays empty unless some entry's mesh has it; then each entry adds its
// values, converted, or `missing` for each of its vertices.
template <class T>
class CombinedMeshAttribute {
public:
    CombinedMeshAttribute(bool present, std::size_t vertexTotal, const T& missing)
        : present_(present), missing_(missing) {
        if (present_)
            values_.reserve(vertexTotal);
    }

    template <class Convert>
    void Append(const std::vector<T>& from, int vertexCount, Convert&& convert) {
        if (!present_)
            return;
        // A mesh without this attribute must still fill its share, or the values of later entries
        // would slide onto the wrong vertices. If a mesh of 4 vertices has no colours and the next
        // one has, four missing values go in first and the second mesh's colours start at index 4,
        // as its positions do.
        if (from.empty()) {
            values_.insert(values_.end(), static_cast<std::size_t>(vertexCount), missing_);
            return;
        }
        for (const T& value : from)
            values_.push_back(convert(value));
    }
    void Append(const std::vector<T>& from, int vertexCount) {
        Append(from, vertexCount, [](const T& value) { return value; });
    }

    // Moves the list out, so it belongs after the last Append and is called once.
    std::vector<T> Take() { return std::move(values_); }

private:
    bool present_;
    T missing_;
    std::vector<T> values_;
};

// The vertex lists of a combine, filled entry by entry.
class MeshCombineBuffers {
public:
    // Which attributes are present is settled from the whole list of entries before the first
    // Append, since an early mesh without normals has to pad for a later one that has them.
    MeshCombineBuffers(const std::vector<CombineInstance>& entries, std::size_t vertexTotal)
        : normals(SomeCombinedMeshHas(entries, [](const Mesh& mesh) { return !mesh.normals().empty(); }),
                  vertexTotal, Vector3::zero()),
          tangents(SomeCombinedMeshHas(entries, [](const Mesh& mesh) { return !mesh.tangents().empty(); }),
                   vertexTotal, Vector4::zero()),
          colors(SomeCombinedMeshHas(entries, [](const Mesh& mesh) { return !mesh.colors().empty(); }),
                 vertexTotal, Color::white()) {
        positions.reserve(vertexTotal);
        for (int channel = 0; channel < Mesh::kUvChannelCount; ++channel)
            uvs.emplace_back(
                SomeCombinedMeshHas(entries,
                                    [channel](const Mesh& mesh) { return !mesh.GetUVs(channel).empty(); }),
                vertexTotal, Vector2::zero());
    }

    void Append(const CombineInstance& entry, bool useMatrices) {
        const Mesh& mesh = *entry.mesh;
        const int count = mesh.vertexCount();
        if (useMatrices) {
            const Matrix4x4& matrix = entry.transform;
            // Normals need the inverse transpose to stay perpendicular under uneven scale. Scaling
            // x by 2 turns the surface direction (1, -1, 0) into (2, -1, 0); the normal (1, 1, 0)
            // becomes (0.5, 1, 0), whose dot product with it is 0, while the plain matrix would
            // give (2, 1, 0) and a dot product of 3. The result is normalized because its length
            // changes.
            const Matrix4x4 normalMatrix = matrix.inverse().transpose();
            for (const Vector3& position : mesh.vertices())
                positions.push_back(matrix.MultiplyPoint3x4(position));
            normals.Append(mesh.normals(), count, [&normalMatrix](const Vector3& normal) {
                return normalMatrix.MultiplyVector(normal).normalized();
            });
            // Tangents lie along the surface, so they take the matrix itself, not the normal
            // matrix; w is no part of the direction and is carried over.
            tangents.Append(mesh.tangents(), count, [&matrix](const Vector4& tangent) {
                return Vector4(matrix.MultiplyVector(tangent.xyz()), tangent.w);
            });
        } else {
            // Here the entry's transform is ignored and the vertices keep their own mesh's space.
            positions.insert(positions.end(), mesh.vertices().begin(), mesh.vertices().end());
            normals.Append(mesh.normals(), count);
            tangents.Append(mesh.tangents(), count);
        }
        colors.Append(mesh.colors(), count);
        for (int channel = 0; channel < Mesh::kUvChannelCount; ++channel)
            uvs[static_cast<std::size_t>(channel)].Append(mesh.GetUVs(channel), count);
    }

    std::vector<Vector3> positions;
    CombinedMeshAttribute<Vector3> normals;
    CombinedMeshAttribute<Vector4> tangents;
    CombinedMeshAttribute<Color> colors;
    std::vector<CombinedMeshAttribute<Vector2>> uvs;
};

// The entries' triangles, their indices moved past the vertices of the entries before, in one sub-mesh
// or one per entry.
std::vector<std::vector<int>> CombinedMeshTriangles(const std::vector<CombineInstance>& entries,
                                                    bool mergeSubMeshes) {
    // With no entries, merging still gives one empty sub-mesh, while not merging gives none.
    std::vector<std::vector<int>> submeshes(mergeSubMeshes ? 1 : entries.size());
    if (mergeSubMeshes) {
        // The lengths are summed first so the merged list is allocated once.
        std::size_t indexTotal = 0;
        for (const CombineInstance& entry : entries)
            indexTotal += entry.mesh->GetTriangles(entry.subMeshIndex).size();
        submeshes.front().reserve(indexTotal);
    }
    int offset = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<int>& triangles = submeshes[mergeSubMeshes ? 0 : i];
        for (int index : entries[i].mesh->GetTriangles(entries[i].subMeshIndex))
            triangles.push_back(index + offset);
        // The offset grows by the mesh's whole vertex count, not just the vertices its sub-mesh
        // uses, because MeshCombineBuffers copies them all. After a mesh of 4 vertices, the next
        // entry's triangle 0, 1, 2 becomes 4, 5, 6. The total checked in CheckCombineEntries keeps
        // the sum within an int.
        offset += entries[i].mesh->vertexCount();
    }
    return submeshes;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const std::filesystem::path& file) {
    const nlohmann::json document = JsonFile::Read(file, InputFileLimit::kData);
    if (!document.is_object())
        RefuseMeshFile(file, "expected an object with vertices and submeshes");
    auto mesh = std::make_shared<Mesh>();
    // Taking the stem twice strips two extensions, so rock.mesh.json gives the name rock. A name
    // that is not a string is passed over in the same way as a missing one.
    mesh->name = document.contains("name") && document["name"].is_string()
                     ? document["name"].get<std::string>()
                     : file.stem().stem().string();
    std::vector<Vector3> vertices;
    for (const auto& row : MeshNumberRows<3>(file, document, "vertices"))
        vertices.emplace_back(row[0], row[1], row[2]);
    // The format has to be widened before the triangles are set, since SetTriangles refuses
    // indices the 16-bit format cannot reach. A mesh exactly at the limit keeps its default
    // format.
    if (static_cast<std::int64_t>(vertices.size()) > kMaxUInt16Vertices)
        mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    std::vector<Vector3> normals;
    for (const auto& row : MeshNumberRows<3>(file, document, "normals"))
        normals.emplace_back(row[0], row[1], row[2]);
    if (!mesh->SetNormals(std::move(normals)))
        RefuseMeshFile(file, "the normals do not match the vertices one to one");
    std::vector<Vector2> uv;
    for (const auto& row : MeshNumberRows<2>(file, document, "uv"))
        uv.emplace_back(row[0], row[1]);
    if (!mesh->SetUv(std::move(uv)))
        RefuseMeshFile(file, "the uv do not match the vertices one to one");
    // A file without submeshes is valid and gives a mesh with vertices but no triangles.
    if (!document.contains("submeshes"))
        return mesh;
    if (!document["submeshes"].is_array())
        RefuseMeshFile(file, "'submeshes' is not a list");
    int submesh = 0;
    for (const nlohmann::json& list : document["submeshes"]) {
        // The counter has already moved on when the message is built, so submesh - 1 names the
        // list that failed. An empty list is accepted and keeps its number.
        if (!mesh->SetTriangles(MeshIndexList(file, list), submesh++))
            RefuseMeshFile(file, "submesh " + std::to_string(submesh - 1) +
                                     " is not whole triangles of the mesh's vertices");
    }
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // A sub-mesh with an index past the new vertices loses its triangles as a whole but keeps its
    // place, so the numbers of the others do not shift.
    for (std::vector<int>& triangles : submeshes_) {
        if (!IndexesVertices(triangles))
            triangles.clear();
    }
    DropMismatchedMeshAttribute(normals_, vertices_.size());
    DropMismatchedMeshAttribute(tangents_, vertices_.size());
    DropMismatchedMeshAttribute(colors_, vertices_.size());
    for (std::vector<Vector2>& channel : uvs_)
        DropMismatchedMeshAttribute(channel, vertices_.size());
    RecalculateBounds();
    Changed();
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    // Changed returns true, so the && stamps a new version only after an accepted list and passes
    // the result on; the other attribute setters work the same way.
    return AssignMeshAttribute(normals_, std::move(normals), vertices_.size()) && Changed();
}

bool Mesh::SetTangents(std::vector<Vector4> tangents) {
    return AssignMeshAttribute(tangents_, std::move(tangents), vertices_.size()) && Changed();
}

bool Mesh::SetColors(std::vector<Color> colors) {
    return AssignMeshAttribute(colors_, std::move(colors), vertices_.size()) && Changed();
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    // The result is a reference, so a channel out of range needs a list that outlives the call.
    static const std::vector<Vector2> none;
    return channel >= 0 && channel < kUvChannelCount ? uvs_[static_cast<std::size_t>(channel)] : none;
}

bool Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    // The range test must stay first, because it guards the indexing in the next operand.
    return channel >= 0 && channel < kUvChannelCount &&
           AssignMeshAttribute(uvs_[static_cast<std::size_t>(channel)], std::move(uvs), vertices_.size()) &&
           Changed();
}

bool Mesh::SetIndexFormat(IndexFormat format) {
    // Widening to 32 bits is always accepted. Narrowing looks only at the indices in use, so a
    // mesh with more vertices than 16 bits reach can still narrow if its triangles stay below the
    // limit.
    if (format == IndexFormat::UInt16 &&
        !std::all_of(submeshes_.begin(), submeshes_.end(), [](const std::vector<int>& triangles) {
            return MeshIndicesBelow(triangles, kMaxUInt16Vertices);
        }))
        return false;
    indexFormat_ = format;
    return Changed();
}

std::int64_t Mesh::maxIndexedVertices() const {
    // Indices are held as int, so the 32-bit format stops at the largest int.
    return indexFormat_ == IndexFormat::UInt16 ? kMaxUInt16Vertices : std::numeric_limits<int>::max();
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    static const std::vector<int> none;
    return submesh >= 0 && submesh < subMeshCount() ? submeshes_[static_cast<std::size_t>(submesh)] : none;
}

bool Mesh::IndexesVertices(const std::vector<int>& triangles) const {
    // The smaller limit decides: the vertex count for a mesh of 4 vertices, the format for a
    // 16-bit mesh of 70000.
    return MeshIndicesBelow(triangles,
                            std::min(static_cast<std::int64_t>(vertices_.size()), maxIndexedVertices()));
}

bool Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    // Everything is checked before the resize below, so a refused call adds no sub-meshes.
    if (submesh < 0 || triangles.size() % 3 != 0 || !IndexesVertices(triangles))
        return false;
    // Setting a sub-mesh past the end fills the gap with empty ones: setting number 4 on a mesh
    // with 2 makes 5, with 2 and 3 empty.
    if (submesh >= subMeshCount())
        submeshes_.resize(static_cast<std::size_t>(submesh) + 1);
    submeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
    return Changed();
}

bool Mesh::CheckCombineEntries(const std::vector<CombineInstance>& entries, std::int64_t& vertexTotal) const {
    vertexTotal = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CombineInstance& entry = entries[i];
        if (entry.mesh == nullptr)
            return RefuseCombine("entry " + std::to_string(i) + " has no mesh");
        if (entry.subMeshIndex < 0 || entry.subMeshIndex >= entry.mesh->subMeshCount())
            return RefuseCombine("entry " + std::to_string(i) + " asks for sub-mesh " +
                                 std::to_string(entry.subMeshIndex) + " of '" + entry.mesh->name +
                                 "', which has " + std::to_string(entry.mesh->subMeshCount()));
        // The sum is 64-bit so that many large meshes cannot overflow it before the comparison
        // below. A mesh listed twice counts twice, as its vertices are copied for each entry.
        vertexTotal += entry.mesh->vertexCount();
    }
    if (vertexTotal > maxIndexedVertices())
        return RefuseCombine(std::to_string(vertexTotal) + " vertices are more than " +
                             (indexFormat_ == IndexFormat::UInt16 ? "16" : "32") + "-bit indices reach");
    return true;
}

// Returns false so that a check can log its problem and fail in one statement.
bool Mesh::RefuseCombine(const std::string& problem) const {
    Debug::LogError("Mesh '" + name + "': cannot combine: " + problem);
    return false;
}

bool Mesh::CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes, bool useMatrices) {
    std::int64_t vertexTotal = 0;
    if (!CheckCombineEntries(entries, vertexTotal))
        return false;
    MeshCombineBuffers buffers(entries, static_cast<std::size_t>(vertexTotal));
    for (const CombineInstance& entry : entries)
        buffers.Append(entry, useMatrices);
    // Vertices and triangles are both read from the entries before a list of this mesh is
    // replaced, so the mesh may itself be one of them. Moving the positions in before this line
    // would break that, as the offsets depend on the old vertex counts.
    submeshes_ = CombinedMeshTriangles(entries, mergeSubMeshes);
    vertices_ = std::move(buffers.positions);
    normals_ = buffers.normals.Take();
    tangents_ = buffers.tangents.Take();
    colors_ = buffers.colors.Take();
    for (int channel = 0; channel < kUvChannelCount; ++channel)
        uvs_[static_cast<std::size_t>(channel)] = buffers.uvs[static_cast<std::size_t>(channel)].Take();
    RecalculateBounds();
    return Changed();
}

// One counter serves all meshes, so two changes never get the same number, even on different
// meshes.
std::uint64_t Mesh::NextVersion() {
    static std::uint64_t next = 0;
    return ++next;
}

bool Mesh::Changed() {
    version_ = NextVersion();
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starting from the first vertex with no size keeps the origin out of the box: vertices at x 5
    // and x 7 give 5 to 7, not 0 to 7.
    bounds_ = Bounds(vertices_.front(), Vector3{});
    for (const Vector3& vertex : vertices_)
        bounds_.Encapsulate(vertex);
}

}  // namespace engine
