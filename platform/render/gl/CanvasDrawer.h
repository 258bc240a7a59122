#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/render/gl/CanvasTextDrawer.h"
#include "platform/ui/canvas/VertexHelper.h"

namespace engine {

class Behaviour;
class Camera;
class Canvas;
class GlFrameRecord;
class Graphic;
class GlProgram;
class GlTextureCache;
class GlTriangleStream;
class Mask;
class RectMask2D;
class Transform;

// Draws the canvases as the engine does. Screen-space overlay canvases go over every camera; a
// screen-space-camera canvas is drawn by its camera at its plane distance, into that camera's rect and in
// depth with its scene; a world-space canvas is drawn by every camera whose culling mask shows its layer,
// in depth with the scene. Canvases draw in their sorting order, and within one every enabled graphic in
// hierarchy order, each as the mesh it fills (its texture, its colour times the alpha of the canvas groups
// above it), a text and a focused input field's caret or selection as the text drawer places their
// glyphs (a text whose overflow mode is Masking cut at its own rectangle), cut to the rect masks above it and
// to the shapes of the stencil masks above it. Runs of graphics with the same texture and cut are drawn
// together; the kept lists make a steady frame allocate nothing.
class CanvasDrawer {
public:
    CanvasDrawer(const GlProgram& program, GlTriangleStream& stream, GlTextureCache& textures,
                 GlFrameRecord& record)
        : program_(program), stream_(stream), textures_(textures), record_(record) {}

    // Finds what the canvases show this frame; before the cameras draw.
    void Gather();
    // In the camera's pass after its scene, with its target and rect bound.
    void DrawInCamera(const Camera& camera, const Matrix4x4& viewProjection, std::uint64_t frame);
    // Over the default framebuffer of width x height pixels, after the cameras.
    void DrawOverlays(int width, int height, std::uint64_t frame);
    // The draw calls since the last Gather.
    int drawCalls() const { return drawCalls_; }

private:
    // A stencil mask's graphic is drawn twice: into the stencil before what it cuts, out of it after.
    enum class MaskStep { None, Write, Erase };

    struct Shown {
        const Canvas* root;
        int sortingOrder;
        int sequence;
        // A graphic, or an input field whose caret or selection is drawn.
        const Behaviour* drawn;
        float alpha;
        // Into clips_; -1 for none.
        int clip;
        // How many stencil masks the graphic lies under.
        int stencil;
        MaskStep step;
        // For a mask's graphic: whether it shows besides cutting.
        bool showsColor;
    };
    class TextRun;
    struct Clip {
        Rect rect;
        Vector2 softness;
    };
    // What the walk down the hierarchy carries, so no graphic looks up its canvas or its masks.
    struct Walk {
        const Canvas* root;
        int sortingOrder;
        float alpha;
        int clip;
        int stencil;
    };
    // The GL state of a run of graphics drawn together.
    struct Batch {
        const Canvas* root = nullptr;
        unsigned texture = 0;
        int clip = -1;
        int stencil = 0;
        MaskStep step = MaskStep::None;
        bool showsColor = true;
        friend bool operator==(const Batch&, const Batch&) = default;
    };

    void Visit(const Transform& transform, Walk walk);
    // Walks the components of one game object: its canvas and canvas groups change the walk.
    // False when a disabled canvas hides the object and everything under it.
    bool Enter(const Transform& transform, Walk& walk);
    // The enabled stencil mask of the object, with an enabled graphic; nullptr when it has none.
    static const Mask* StencilMask(const Transform& transform);
    // The object's graphics, its stencil mask's going into the stencil.
    void AddGraphics(const Transform& transform, const Walk& walk, const Mask* stencilMask);
    // The cut to `rect` (in the root canvas's space) within the one of the walk so far.
    int AddClip(const Rect& rect, const Vector2& softness, const Walk& walk);
    // The walk of a graphic: a text that masks its overflow is cut at its rectangle too.
    Walk WalkOf(const Graphic& graphic, const Walk& walk);
    void Add(const Behaviour& drawn, const Walk& walk, MaskStep step, bool showsColor);

    // Draws the gathered graphics of the canvases `takes` picks, `toClip` taking a root canvas's space
    // to clip space.
    template <class Takes, class ToClip>
    void DrawCanvases(Takes takes, ToClip toClip, std::uint64_t frame);
    void DrawShown(const Shown& shown, const Matrix4x4& toCanvas, std::uint64_t frame);
    // A text's or an input field's quads, from the text drawer, join the runs with their glyph atlas's
    // texture and the cut of `shown`.
    void DrawText(const Shown& shown, const Matrix4x4& toCanvas);
    // Adds mesh_ (in a graphic's space) to the run of `batch`, in its canvas's space, its colours times
    // `tint`.
    void AddMesh(const Batch& batch, const Matrix4x4& toCanvas, const Color& tint);
    // What is added from now on is drawn in `batch`: the run before, of another, is drawn first.
    void Join(const Batch& batch);
    void Flush();
    void ApplyState() const;

    const GlProgram& program_;
    GlTriangleStream& stream_;
    GlTextureCache& textures_;
    GlFrameRecord& record_;
    std::vector<Shown> shown_;
    std::vector<Clip> clips_;
    CanvasTextDrawer text_;
    VertexHelper mesh_;
    Batch batch_;
    Matrix4x4 toClip_;
    // The screen pixels of a unit of the canvas being drawn, while it is an overlay (0 otherwise): texts
    // set their glyphs on whole pixels there.
    float overlayPixels_ = 0.0f;
    int drawCalls_ = 0;
};

}  // namespace engine
