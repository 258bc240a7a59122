/*
 * Gathers canvas quads into runs that share a texture and draws a run when the texture changes or
 * the caller flushes.
 */
#include "platform/render/gl/GlCanvasBatch.h"

#include <cmath>

#include "platform/render/gl/GlTriangleStream.h"

namespace engine {

void GlCanvasBatch::Begin(const Matrix4x4& viewProjection, bool pixelSnap) {
    viewProjection_ = viewProjection;
    pixelSnap_ = pixelSnap;
    texture_ = 0;
    drawCalls_ = 0;
}

void GlCanvasBatch::Use(unsigned texture) {
    if (texture != texture_)
        Flush();
    texture_ = texture;
}

void GlCanvasBatch::Flush() {
    if (stream_.empty())
        return;
    stream_.Draw(unlit_, viewProjection_, texture_);
    ++drawCalls_;
}

Vector3 GlCanvasBatch::SnapOffset(const Vector3& corner) const {
    if (!pixelSnap_)
        return {};
    // A corner at x 10.75 gets an x offset of 0.25, and z is left alone.
    return {std::round(corner.x) - corner.x, std::round(corner.y) - corner.y, 0.0f};
}

}  // namespace engine
