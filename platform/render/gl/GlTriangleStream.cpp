/*
 * Gathers vertices as one flat run of floats and draws them all in a single call. The AddQuad
 * forms split a quad into AddVertex calls; Draw uploads the run, draws it, reports it to the frame
 * record and empties it. One program, matrix and texture serve the whole batch, so Draw must be
 * called before adding triangles that need others. Blending, depth and culling stay as the caller
 * set them.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/GlTriangleStream.h"

#include <GL/gl.h>

#include <cstdint>

#include "platform/render/gl/GlFrameRecord.h"
#include "platform/render/gl/GlKept.h"
#include "platform/render/gl/GlMatrix.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {
namespace {

// Three for position, four for colour, two for texture coordinates. AddVertex's order and the
// offsets 0, 3 and 7 in the constructor must agree with it.
constexpr int kStreamVertexFloats = 9;

// GL takes the offset into the bound buffer as a pointer: 3 floats of 4 bytes become 12.
const void* StreamOffset(int floats) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(floats) * sizeof(float));
}

}  // namespace

GlTriangleStream::GlTriangleStream(GlFrameRecord& record) : record_(record) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    // The vertex array remembers each attribute's layout and the buffer bound when it was set, so
    // both are bound first and Draw needs to bind only the array.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = kStreamVertexFloats * sizeof(float);
    glEnableVertexAttribArray(GlMeshCache::kPosition);
    glVertexAttribPointer(GlMeshCache::kPosition, 3, GL_FLOAT, GL_FALSE, stride, StreamOffset(0));
    glEnableVertexAttribArray(GlMeshCache::kColor);
    glVertexAttribPointer(GlMeshCache::kColor, 4, GL_FLOAT, GL_FALSE, stride, StreamOffset(3));
    glEnableVertexAttribArray(GlMeshCache::kUv);
    glVertexAttribPointer(GlMeshCache::kUv, 2, GL_FLOAT, GL_FALSE, stride, StreamOffset(7));
    glBindVertexArray(0);
}

GlTriangleStream::~GlTriangleStream() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlTriangleStream::AddVertex(const Vector3& position, const Color& color, const Vector2& uv) {
    vertices_.insert(vertices_.end(),
                     {position.x, position.y, position.z, color.r, color.g, color.b, color.a, uv.x, uv.y});
}

void GlTriangleStream::AddQuad(const Vector3 (&corners)[4], const Color (&colors)[4]) {
    static constexpr Vector2 kUvs[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    // Triangles 0-1-2 and 0-2-3 share the diagonal and wind the same way; one quad adds 6
    // vertices, or 54 floats.
    for (int corner : {0, 1, 2, 0, 2, 3})
        AddVertex(corners[corner], colors[corner], kUvs[corner]);
}

void GlTriangleStream::AddQuad(const Vector3 (&corners)[4], const Color& color, const Vector2 (&uvs)[4]) {
    for (int corner : {0, 1, 2, 0, 2, 3})
        AddVertex(corners[corner], color, uvs[corner]);
}

void GlTriangleStream::Draw(const GlProgram& program, const Matrix4x4& viewProjection, unsigned texture) {
    if (vertices_.empty())
        return;
    // Uniforms are set on the program in use, so this comes before the matrix.
    program.Use();
    GlMatrix::SetUniform(program.Uniform("uViewProjection"), viewProjection);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray_);
    const std::size_t bytes = vertices_.size() * sizeof(float);
    GlKept::FillStreamBuffer(buffer_, bufferBytes_, vertices_.data(), bytes);
    const auto count = static_cast<int>(vertices_.size() / kStreamVertexFloats);
    glDrawArrays(GL_TRIANGLES, 0, count);
    // The record is given the vertices themselves, so they are cleared only after it.
    record_.AddDraw(GlFrameRecord::Call::Arrays, count, 0, 1, buffer_, vertices_.data(), bytes);
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace engine
