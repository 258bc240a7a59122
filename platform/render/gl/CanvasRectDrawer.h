#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl/CanvasTextDrawer.h"
#include "platform/render/gl/GlCanvasBatch.h"

namespace engine {

class Behaviour;
class GlProgram;
class GlTextureCache;
class GlTriangleStream;
class Texture;
class Transform;

// Draws the screen-space canvases over the scene as plain rectangles, until the canvas is drawn as laid
// out: every enabled graphic under an enabled canvas, as its rect transform's rectangle in its colour
// (times the alpha of the canvas groups above it), a raw image showing its texture; but texts and input
// fields as the text drawer draws them (the legacy Text not yet). Canvases draw in their sorting order,
// graphics within one in hierarchy order, later ones over earlier ones.
class CanvasRectDrawer {
public:
    CanvasRectDrawer(const GlProgram& unlit, GlTriangleStream& stream, GlTextureCache& textures)
        : stream_(stream), textures_(textures), batch_(unlit, stream) {}

    // Over the default framebuffer of width x height pixels.
    void Draw(int width, int height, std::uint64_t frame);
    // The draw calls of the last Draw.
    int drawCalls() const { return drawCalls_; }

private:
    struct Shown {
        int sortingOrder;
        int sequence;
        const Behaviour* shown;
        float alpha;
    };

    // The sorting order of the canvas the transform is under (none while `underCanvas` is false) and the
    // alpha of the canvas groups above it come down the walk, so no graphic looks up its canvas.
    void Visit(const Transform& transform, bool underCanvas, int sortingOrder, float alpha);

    // Whether the canvas draws the component: an enabled graphic, text or input field.
    static bool Shows(const Component& component);

    GlTriangleStream& stream_;
    GlTextureCache& textures_;
    GlCanvasBatch batch_;
    CanvasTextDrawer text_;
    std::vector<Shown> shown_;
    int drawCalls_ = 0;
};

}  // namespace engine
