/*
 * Keeps a vertex array with its vertex and index buffers for each mesh, keyed by the mesh's
 * address. Get fills them on first use or when the mesh's version has changed, and stamps the
 * entry with the frame; DropUnusedSince later frees entries by that stamp. Every vertex array also
 * refers to the one shared instance buffer, which therefore has to exist before the first upload.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlMeshCache.h"

#include <GL/gl.h>

#include "platform/render/gl/GlKept.h"
#include "platform/render/mesh/Mesh.h"

namespace engine {
namespace {

// Position 3, normal 3, colour 4 and uv 2. AppendVertex writes them in this order, and the offsets
// 0, 3, 6 and 10 in Upload must agree with it.
constexpr int kVertexFloats = 12;

// With a buffer bound, GL reads the pointer argument as a byte offset: 6 floats become 24.
const void* FloatOffset(int floats) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(floats) * sizeof(float));
}

void AppendVertex(std::vector<float>& out, const Mesh& mesh, std::size_t i) {
    const Vector3& position = mesh.vertices()[i];
    // Attribute lists may be shorter than the vertex list; the vertices beyond their end get
    // default values, white for the colour.
    const Vector3 normal = i < mesh.normals().size() ? mesh.normals()[i] : Vector3();
    const Color color = i < mesh.colors().size() ? mesh.colors()[i] : Color::white();
    const Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2();
    out.insert(out.end(), {position.x, position.y, position.z, normal.x, normal.y, normal.z, color.r, color.g,
                           color.b, color.a, uv.x, uv.y});
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : entries_)
        Release(entry);
}

void GlMeshCache::Release(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertices);
    glDeleteBuffers(1, &entry.indices);
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh, std::uint64_t frame) {
    Entry& entry = entries_[&mesh];
    // The lookup creates an empty entry for a new mesh, whose vertex array of 0 leads to an
    // upload.
    if (entry.vertexArray == 0 || entry.version != mesh.version())
        Upload(mesh, entry);
    entry.lastUsedFrame = frame;
    return entry;
}

void GlMeshCache::DropUnusedSince(std::uint64_t oldestKeptFrame) {
    GlKept::DropUnusedSince(entries_, oldestKeptFrame, Release);
}

void GlMeshCache::BindInstanceAttributes() const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // A matrix attribute takes four consecutive locations, one per column: column 2 starts at
    // float 8 and the colour follows at 16. A divisor of 1 advances them once an instance instead
    // of once a vertex.
    for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kInstanceModel + column);
        glVertexAttribPointer(kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              FloatOffset(static_cast<int>(column) * 4));
        glVertexAttribDivisor(kInstanceModel + column, 1);
    }
    glEnableVertexAttribArray(kInstanceColor);
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride, FloatOffset(16));
    glVertexAttribDivisor(kInstanceColor, 1);
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    // The vertex array remembers the layout and the buffer names, so this is done once; later
    // uploads replace only the contents of the same buffers.
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertices);
        glGenBuffers(1, &entry.indices);
        glBindVertexArray(entry.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
        const GLsizei stride = kVertexFloats * sizeof(float);
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, FloatOffset(0));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, FloatOffset(3));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, FloatOffset(6));
        glEnableVertexAttribArray(kUv);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, FloatOffset(10));
        BindInstanceAttributes();
        // The element buffer binding is stored in the vertex array, so it has to be made while
        // that array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    }
    vertexStaging_.clear();
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i)
        AppendVertex(vertexStaging_, mesh, i);
    indexStaging_.clear();
    entry.submeshes.clear();
    for (int submesh = 0; submesh < mesh.subMeshCount(); ++submesh) {
        const std::vector<int>& triangles = mesh.GetTriangles(submesh);
        // Ranges count indices, not bytes: submeshes of 6 and 3 indices become {0, 6} and {6, 3}.
        entry.submeshes.push_back(
            {static_cast<std::uint32_t>(indexStaging_.size()), static_cast<std::uint32_t>(triangles.size())});
        indexStaging_.insert(indexStaging_.end(), triangles.begin(), triangles.end());
    }
    // This must come before the index upload, which would otherwise go to the element buffer of
    // whichever vertex array was bound.
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexStaging_.size() * sizeof(float)),
                 vertexStaging_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexStaging_.size() * sizeof(std::uint32_t)), indexStaging_.data(),
                 GL_STATIC_DRAW);
    // Unbinding keeps later element buffer bindings from changing this mesh's array.
    glBindVertexArray(0);
    entry.version = mesh.version();
}

}  // namespace engine
