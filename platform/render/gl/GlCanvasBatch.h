#pragma once

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector3.h"

namespace engine {

class GlProgram;
class GlTriangleStream;

// The quads of a canvas in drawing order, drawn with one call per run of quads that sample the same
// texture.
class GlCanvasBatch {
public:
    GlCanvasBatch(const GlProgram& unlit, GlTriangleStream& stream) : unlit_(unlit), stream_(stream) {}

    // Starts the quads of a canvas drawn through `viewProjection`; with `pixelSnap`, its world units are
    // the screen's pixels.
    void Begin(const Matrix4x4& viewProjection, bool pixelSnap);
    // The quads added from now on sample `texture`: those before, of another texture, are drawn first.
    void Use(unsigned texture);
    // Draws the quads added since the last draw.
    void Flush();

    GlTriangleStream& stream() { return stream_; }
    // The offset that puts `corner` on a whole pixel, when the canvas is in pixels (none otherwise).
    Vector3 SnapOffset(const Vector3& corner) const;
    // The draw calls since Begin.
    int drawCalls() const { return drawCalls_; }

private:
    const GlProgram& unlit_;
    GlTriangleStream& stream_;
    Matrix4x4 viewProjection_;
    bool pixelSnap_ = false;
    unsigned texture_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
