/*
 * Turns the canvas hierarchy into batched OpenGL draws. Gather walks the scene roots, carrying the
 * root canvas, alpha, clip and stencil depth downwards, and leaves a sorted list that DrawInCamera
 * and DrawOverlays filter through DrawCanvases. Listed items become triangles in their root
 * canvas's space, collected in stream_ until the batch or the root changes, when Flush sets the GL
 * state and draws them. The list holds raw pointers and indices into clips_, so the objects
 * gathered must stay alive until the drawing is done.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/CanvasDrawer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/math/Vector4.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/gl/GlCanvasBatch.h"
#include "platform/render/gl/GlFrameRecord.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlTriangleStream.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/masks/Mask.h"
#include "platform/ui/masks/RectMask2D.h"

namespace engine {
namespace {

constexpr int kCanvasCullingLayers = 32;

// The range test comes first because shifting by a negative count or by 32 and more is undefined.
// A mask of 32 (bit 5) shows layer 5 alone.
bool CameraShowsLayer(const Camera& camera, int layer) {
    return layer >= 0 && layer < kCanvasCullingLayers &&
           (static_cast<unsigned>(camera.cullingMask()) & (1u << layer)) != 0;
}

// A screen-space-camera canvas without a camera falls back to the overlay pass. DrawInCamera
// cannot take it as well, since a null camera never equals the one drawing.
bool DrawnOverTheCameras(const Canvas& root) {
    return root.renderMode() == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode() == RenderMode::ScreenSpaceCamera && root.worldCamera() == nullptr);
}

// Screen pixels inside the camera's rect to its clip space, flat at the depth of `distance` in front of it.
Matrix4x4 CameraPlane(const Camera& camera, float distance) {
    const Rect& view = camera.rect();
    const float width = static_cast<float>(camera.pixelWidth());
    const float height = static_cast<float>(camera.pixelHeight());
    // View space looks down -z, hence the negated distance. The projected z / w is the depth the
    // whole canvas gets.
    const Vector4 plane = camera.projectionMatrix() * Vector4(0.0f, 0.0f, -distance, 1.0f);
    const float depth = plane.w != 0.0f ? plane.z / plane.w : 0.0f;
    // Read from right to left: Ortho maps the visible pixels to -1..1, Scale flattens z, and
    // Translate sets the plane's depth. With a rect from 0.5 to 1 on a target 800 pixels wide,
    // 400..800 maps to -1..1 and pixel 600 lands at 0.
    return Matrix4x4::Translate({0.0f, 0.0f, depth}) * Matrix4x4::Scale({1.0f, 1.0f, 0.0f}) *
           Matrix4x4::Ortho(std::clamp(view.xMin(), 0.0f, 1.0f) * width,
                            std::clamp(view.xMax(), 0.0f, 1.0f) * width,
                            std::clamp(view.yMin(), 0.0f, 1.0f) * height,
                            std::clamp(view.yMax(), 0.0f, 1.0f) * height, -1.0f, 1.0f);
}

Rect Overlap(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // The outer max keeps rects that do not meet from turning inside out: 0..10 with 20..30 gives
    // 20..20, an empty cut.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.xMax(), b.xMax())),
                            std::max(yMin, std::min(a.yMax(), b.yMax())));
}

}  // namespace

// Lets the text drawer feed its quads into this drawer's batches under the clip, stencil and mask
// step of one Shown. It keeps references only, so it must not outlive the DrawText call that makes
// it.
class CanvasDrawer::TextRun final : public GlCanvasBatch {
public:
    TextRun(CanvasDrawer& drawer, const Shown& shown) : drawer_(drawer), shown_(shown) {}

    void Use(unsigned texture) override {
        drawer_.Join({shown_.root, texture, shown_.clip, shown_.stencil, shown_.step, shown_.showsColor});
    }
    void Flush() override { drawer_.Flush(); }
    GlTriangleStream& stream() override { return drawer_.stream_; }
    Vector3 SnapOffset(const Vector3& corner) const override {
        const float pixels = drawer_.overlayPixels_;
        if (!(pixels > 0.0f))
            return {};
        // The offset is worked out in pixels and returned in canvas units. At 2 pixels a unit, a
        // corner at 1.3 lies on pixel 2.6, rounds to 3 and moves by 0.2 to 1.5.
        return {(std::round(corner.x * pixels) - corner.x * pixels) / pixels,
                (std::round(corner.y * pixels) - corner.y * pixels) / pixels, 0.0f};
    }

private:
    CanvasDrawer& drawer_;
    const Shown& shown_;
};

void CanvasDrawer::Gather() {
    drawCalls_ = 0;
    // Both lists are emptied together because shown_ refers to clips_ by index.
    shown_.clear();
    clips_.clear();
    for (const Transform* root : World::Current().roots()) {
        if (root->gameObject().sceneHandle() != World::kPrefabScene)
            Visit(*root, {nullptr, 0, 1.0f, -1, 0});
    }
    // A total order (every graphic has its own sequence): std::sort needs no buffer.
    std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) {
        // Equal sorting orders fall back to the order of the walk, which keeps a mask's write, its
        // content and its erase in sequence.
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
}

// The walk is taken by value, so what Enter changes reaches this object and its children but not
// its siblings.
void CanvasDrawer::Visit(const Transform& transform, Walk walk) {
    if (!transform.gameObject().activeInHierarchy() || !Enter(transform, walk))
        return;
    const bool laidOut = walk.root != nullptr && dynamic_cast<const RectTransform*>(&transform) != nullptr;
    const Mask* stencilMask = laidOut ? StencilMask(transform) : nullptr;
    if (laidOut)
        AddGraphics(transform, walk, stencilMask);
    // A rect mask cuts what is under it, not its own object's graphic.
    Walk below = walk;
    // Children need one more stencil level than the mask's own graphic, which is still tested
    // against the level outside.
    if (stencilMask != nullptr)
        ++below.stencil;
    if (walk.root != nullptr) {
        for (const auto& component : transform.gameObject().components()) {
            const auto* mask = dynamic_cast<const RectMask2D*>(component.get());
            if (mask != nullptr && mask->enabled())
                below.clip = AddClip(mask->CanvasRect(walk.root->transform()), mask->softness(), walk);
        }
    }
    for (int child = 0; child < transform.childCount(); ++child)
        Visit(transform.GetChild(child), below);
    // Queued after the children, so they draw while the mask is in the stencil, and with the same
    // walk as the write, so it undoes the same pixels before later siblings draw.
    if (stencilMask != nullptr)
        Add(*stencilMask->graphic(), walk, MaskStep::Erase, false);
}

// The first match in component order wins, so an object adds at most one stencil level.
const Mask* CanvasDrawer::StencilMask(const Transform& transform) {
    for (const auto& component : transform.gameObject().components()) {
        const auto* mask = dynamic_cast<const Mask*>(component.get());
        if (mask != nullptr && mask->MaskEnabled() && mask->graphic()->enabled())
            return mask;
    }
    return nullptr;
}

void CanvasDrawer::AddGraphics(const Transform& transform, const Walk& walk, const Mask* stencilMask) {
    for (const auto& component : transform.gameObject().components()) {
        const auto* field = dynamic_cast<const InputFieldBase*>(component.get());
        if (field != nullptr && field->enabled() && CanvasTextDrawer::Draws(*field)) {
            Add(*field, walk, MaskStep::None, true);
            continue;
        }
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->enabled())
            continue;
        // The mask's graphic bypasses WalkOf: its write must have the same clip as the erase that
        // Visit adds later.
        if (stencilMask != nullptr && graphic == stencilMask->graphic())
            Add(*graphic, walk, MaskStep::Write, stencilMask->showMaskGraphic());
        else
            Add(*graphic, WalkOf(*graphic, walk), MaskStep::None, true);
    }
}

bool CanvasDrawer::Enter(const Transform& transform, Walk& walk) {
    for (const auto& component : transform.gameObject().components()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            if (!canvas->enabled())
                return false;
            // A nested canvas sorts with its root unless it overrides sorting; masks above one that does
            // end there.
            if (walk.root == nullptr) {
                // A new root starts without clip or stencil but keeps the alpha of the groups met
                // so far.
                walk = {canvas, canvas->sortingOrder(), walk.alpha, -1, 0};
            } else if (canvas->overrideSorting()) {
                walk.sortingOrder = canvas->sortingOrder();
                walk.clip = -1;
                walk.stencil = 0;
            }
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Groups multiply: 0.5 under 0.5 gives 0.25, while one that ignores its parents gives
            // its own 0.5.
            if (group->enabled())
                walk.alpha = group->ignoreParentGroups() ? group->alpha() : walk.alpha * group->alpha();
        }
    }
    return true;
}

int CanvasDrawer::AddClip(const Rect& rect, const Vector2& softness, const Walk& walk) {
    // The walk's clip already includes the cuts it was nested in, so one overlap is enough. The
    // softness is that of the new cut alone.
    const Rect cut = walk.clip >= 0 ? Overlap(rect, clips_[static_cast<std::size_t>(walk.clip)].rect) : rect;
    clips_.push_back({cut, softness});
    return static_cast<int>(clips_.size()) - 1;
}

CanvasDrawer::Walk CanvasDrawer::WalkOf(const Graphic& graphic, const Walk& walk) {
    const auto* text = dynamic_cast<const TMP_Text*>(&graphic);
    if (text == nullptr || text->overflowMode() != TextOverflowModes::Masking ||
        text->rectTransform() == nullptr)
        return walk;
    // A copy, so the text's own cut does not reach its siblings or children.
    Walk masked = walk;
    masked.clip = AddClip(
        RectMask2D::CanvasRect(text->transform(), text->rectTransform()->rect(), walk.root->transform()),
        Vector2::zero(), walk);
    return masked;
}

void CanvasDrawer::Add(const Behaviour& drawn, const Walk& walk, MaskStep step, bool showsColor) {
    // The list size before the push serves as the sequence, which makes it unique within a gather.
    shown_.push_back({walk.root, walk.sortingOrder, static_cast<int>(shown_.size()), &drawn, walk.alpha,
                      walk.clip, walk.stencil, step, showsColor});
}

void CanvasDrawer::DrawInCamera(const Camera& camera, const Matrix4x4& viewProjection, std::uint64_t frame) {
    const auto takes = [&camera](const Canvas& root) {
        if (!CameraShowsLayer(camera, root.gameObject().layer()))
            return false;
        return root.renderMode() == RenderMode::WorldSpace ||
               (root.renderMode() == RenderMode::ScreenSpaceCamera && root.worldCamera().get() == &camera);
    };
    const auto toClip = [&](const Canvas& root) {
        const Matrix4x4 toWorld = root.transform().localToWorldMatrix();
        if (root.renderMode() == RenderMode::WorldSpace)
            return viewProjection * toWorld;
        // No view matrix here: the canvas's world coordinates are taken as screen pixels and
        // placed straight on the camera's plane.
        return CameraPlane(camera, root.planeDistance()) * toWorld;
    };
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clears the scale a previous overlay pass left behind, so SnapOffset returns zero for
    // canvases drawn by cameras.
    overlayPixels_ = 0.0f;
    DrawCanvases(takes, toClip, frame);
}

void CanvasDrawer::DrawOverlays(int width, int height, std::uint64_t frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // The scissor also limits glClear, so it must be off for DrawCanvases to clear the stencil of
    // the whole screen.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    // Overlay canvases lay out in screen pixels from the bottom-left corner.
    const Matrix4x4 screen = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f,
                                              static_cast<float>(height), -100000.0f, 100000.0f);
    const auto toClip = [this, &screen](const Canvas& root) {
        // DrawCanvases calls this on each change of root, after flushing, so the pixel scale is
        // set before that canvas's texts are drawn.
        overlayPixels_ = std::abs(root.transform().lossyScale().x);
        return screen * root.transform().localToWorldMatrix();
    };
    DrawCanvases(DrawnOverTheCameras, toClip, frame);
    glEnable(GL_DEPTH_TEST);
}

template <class Takes, class ToClip>
void CanvasDrawer::DrawCanvases(Takes takes, ToClip toClip, std::uint64_t frame) {
    const Canvas* root = nullptr;
    Matrix4x4 toRoot;
    for (const Shown& shown : shown_) {
        if (!takes(*shown.root))
            continue;
        // The state is set at the first canvas taken; a pass that takes none leaves GL untouched.
        if (root == nullptr) {
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            // glClear obeys the stencil write mask, so all eight bits are opened first.
            glStencilMask(0xFF);
            glClear(GL_STENCIL_BUFFER_BIT);
            record_.AddClear(GL_STENCIL_BUFFER_BIT);
        }
        if (shown.root != root) {
            // The collected triangles are in the old root's space and must be drawn before toClip_
            // is replaced.
            Flush();
            root = shown.root;
            toRoot = root->transform().worldToLocalMatrix();
            toClip_ = toClip(*root);
        }
        // Moving vertices into the root's space lets graphics with different transforms share one
        // draw.
        DrawShown(shown, toRoot * shown.drawn->transform().localToWorldMatrix(), frame);
    }
    if (root == nullptr)
        return;
    // Draws the last run, which no change of batch or root has pushed out.
    Flush();
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void CanvasDrawer::DrawShown(const Shown& shown, const Matrix4x4& toCanvas, std::uint64_t frame) {
    if (CanvasTextDrawer::Draws(*shown.drawn)) {
        DrawText(shown, toCanvas);
        return;
    }
    // The cast relies on Draws having caught the input fields, which AddGraphics lists only when
    // Draws accepts them.
    const auto& graphic = static_cast<const Graphic&>(*shown.drawn);
    graphic.OnPopulateMesh(mesh_);
    const Batch batch{shown.root, textures_.Get(graphic.mainTexture(), frame),
                      shown.clip, shown.stencil,
                      shown.step, shown.showsColor};
    Color tint = graphic.crossFadeTint();
    // Group alpha scales opacity alone: a tint alpha of 0.8 under 0.5 becomes 0.4.
    tint.a *= shown.alpha;
    AddMesh(batch, toCanvas, tint);
}

void CanvasDrawer::DrawText(const Shown& shown, const Matrix4x4& toCanvas) {
    TextRun run(*this, shown);
    text_.Draw(*shown.drawn, shown.alpha, toCanvas, run);
}

void CanvasDrawer::AddMesh(const Batch& batch, const Matrix4x4& toCanvas, const Color& tint) {
    Join(batch);
    const auto vertices = mesh_.vertices();
    // Indices are expanded into plain vertices, so a quad of 4 vertices and 6 indices adds 6.
    for (const int index : mesh_.indices()) {
        const UIVertex& vertex = vertices[static_cast<std::size_t>(index)];
        stream_.AddVertex(toCanvas.MultiplyPoint3x4(vertex.position), vertex.color * tint, vertex.uv0);
    }
}

void CanvasDrawer::Join(const Batch& batch) {
    // Only neighbours merge: textures A, A, B, A take three draws, which preserves the painting
    // order. The flush comes before the assignment because ApplyState reads batch_.
    if (!(batch == batch_)) {
        Flush();
        batch_ = batch;
    }
}

void CanvasDrawer::Flush() {
    if (stream_.empty())
        return;
    ApplyState();
    stream_.Draw(program_, toClip_, batch_.texture);
    ++drawCalls_;
}

void CanvasDrawer::ApplyState() const {
    // glUniform calls act on the program in use, so this comes first.
    program_.Use();
    const bool clipped = batch_.clip >= 0;
    glUniform1i(program_.Uniform("uClip"), clipped ? 1 : 0);
    if (clipped) {
        const Clip& clip = clips_[static_cast<std::size_t>(batch_.clip)];
        glUniform4f(program_.Uniform("uClipRect"), clip.rect.xMin(), clip.rect.yMin(), clip.rect.xMax(),
                    clip.rect.yMax());
        glUniform2f(program_.Uniform("uSoftness"), clip.softness.x, clip.softness.y);
    }
    // On for both write and erase, so the two are shaded alike and cover the same pixels.
    glUniform1i(program_.Uniform("uAlphaClip"), batch_.step == MaskStep::None ? 0 : 1);
    const GLboolean colors = batch_.showsColor ? GL_TRUE : GL_FALSE;
    // With colours masked off a mask's graphic still changes the stencil.
    glColorMask(colors, colors, colors, colors);
    if (batch_.step == MaskStep::None && batch_.stencil == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    switch (batch_.step) {
        case MaskStep::None:
            // Content passes only where all the masks above it have counted: under two masks,
            // where the stencil is 2.
            glStencilFunc(GL_EQUAL, batch_.stencil, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case MaskStep::Write:
            glStencilFunc(GL_EQUAL, batch_.stencil, 0xFF);
            // A pixel raised from 0 to 1 no longer equals 0, so overlapping triangles of the mask
            // count once.
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case MaskStep::Erase:
            // Matches the level the write left, 1 for an outermost mask, and lowers it to 0, again
            // once per pixel.
            glStencilFunc(GL_EQUAL, batch_.stencil + 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
    }
}

}  // namespace engine
