#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace engine {

class GlFrameRecord;
class GlProgram;

// Triangles made on the CPU each frame (lines, particles, canvas rectangles), gathered into one vertex
// buffer and drawn unlit with one call: each vertex has a position, a colour and texture coordinates.
// The kept buffers grow to the largest frame and are reused.
class GlTriangleStream {
public:
    explicit GlTriangleStream(GlFrameRecord& record);
    ~GlTriangleStream();
    GlTriangleStream(const GlTriangleStream&) = delete;
    GlTriangleStream& operator=(const GlTriangleStream&) = delete;

    // Four corners in order around the quad, with their colours; texture coordinates 0..1 over it.
    void AddQuad(const Vector3 (&corners)[4], const Color (&colors)[4]);
    // Four corners in order around the quad in one colour, with the texture coordinates of each.
    void AddQuad(const Vector3 (&corners)[4], const Color& color, const Vector2 (&uvs)[4]);
    // One corner of a triangle; every three make one.
    void AddVertex(const Vector3& position, const Color& color, const Vector2& uv);
    bool empty() const { return vertices_.empty(); }
    // Draws what was added with `program` (the unlit one, or one with its attributes) through
    // `viewProjection`, then starts empty.
    void Draw(const GlProgram& program, const Matrix4x4& viewProjection, unsigned texture);

private:
    GlFrameRecord& record_;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    std::size_t bufferBytes_ = 0;
    std::vector<float> vertices_;
};

}  // namespace engine
