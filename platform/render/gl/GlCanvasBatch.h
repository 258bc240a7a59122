#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

class GlTriangleStream;

// Where the text drawer puts a text's quads: the canvas drawer's current run of quads, in the space of
// the text's canvas, drawn with one call per run that samples the same texture under the same cut.
class GlCanvasBatch {
public:
    // The quads added from now on sample `texture`: those before, of another texture, are drawn first.
    virtual void Use(unsigned texture) = 0;
    // Draws the quads added since the last draw.
    virtual void Flush() = 0;
    virtual GlTriangleStream& stream() = 0;
    // The offset that puts `corner` on a whole screen pixel, when the canvas is drawn in the screen's
    // pixels (none otherwise).
    virtual Vector3 SnapOffset(const Vector3& corner) const = 0;

protected:
    ~GlCanvasBatch() = default;
};

}  // namespace engine
