/*
 * Keeps root screen-space canvases fitted to the screen or to their camera's part of it, and
 * resolves what a nested canvas takes from its root. Enabling a canvas puts it in the active list
 * and makes sure the UI's frame hook exists; from then on ForceUpdateCanvases refits it through
 * CoverScreen. Setting the render mode or scale factor refits at once, while a new screen size or
 * camera is picked up by the next update. Parent and root are looked up in the transform hierarchy
 * on each call, so moving a canvas needs no extra bookkeeping.
 */
#include "platform/ui/canvas/Canvas.h"

#include <algorithm>
#include <span>

#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/UiUpdate.h"
#include "platform/ui/canvas/FirstComponent.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/events/ActiveList.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace engine {

inline constexpr EnumName<RenderMode> kRenderModeNames[] = {
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
    {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {RenderMode::WorldSpace, "WorldSpace"}};
// The argument only selects this overload by its type; its value is not used.
constexpr std::span<const EnumName<RenderMode>> EnumNames(RenderMode) {
    return kRenderModeNames;
}

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("sortingLayerName", &Canvas::sortingLayerName, &Canvas::SetSortingLayerName)
        .Property("sortingLayerID", &Canvas::sortingLayerID, &Canvas::SetSortingLayerID)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit,
                  &Canvas::SetReferencePixelsPerUnit)
        .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Property(
            "additionalShaderChannels",
            [](const Canvas& canvas) { return static_cast<int>(canvas.additionalShaderChannels()); },
            [](Canvas& canvas, int flags) {
                // The flags travel as one int: TexCoord1 with Normal is 1 | 8 = 9.
                canvas.SetAdditionalShaderChannels(static_cast<AdditionalCanvasShaderChannels>(flags));
            });
}
ENGINE_REFLECTION(Canvas);
namespace {

// Below this a scale factor would divide the screen into nothing.
constexpr float kSmallestScaleFactor = 1e-4f;

// Exact comparison is enough here: with unchanged inputs CoverScreen computes the same floats
// again.
bool SameVector(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : ActiveList<Canvas>::Snapshot())
        canvas->CoverScreen();
    // Comes after the canvases are sized, so that marked layouts are rebuilt within the new
    // rectangles.
    LayoutRebuilder::RebuildMarked();
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Require(gameObject());
}

RenderMode Canvas::renderMode() const {
    return isRootCanvas() ? renderMode_ : rootCanvas().renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    // Stored on a nested canvas too, although renderMode() reports the root's mode until no canvas
    // is above this one.
    renderMode_ = mode;
    CoverScreen();
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Ends at the top because parentCanvas starts looking one level up and so never returns the
    // canvas it is called on.
    while (Canvas* above = root->parentCanvas())
        root = above;
    return *root;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

int Canvas::effectiveSortingOrder() const {
    // With 5 here and 2 on the root, a nested canvas gives 2, or 5 once it overrides sorting.
    return isRootCanvas() || overrideSorting_ ? sortingOrder_ : rootCanvas().sortingOrder_;
}

float Canvas::scaleFactor() const {
    return isRootCanvas() ? scaleFactor_ : rootCanvas().scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!isRootCanvas())
        return;
    scaleFactor_ = factor;
    CoverScreen();
}

void Canvas::EngineAwake() {
    RectTransform::Require(gameObject());
}

void Canvas::EngineEnabled() {
    ActiveList<Canvas>::Add(*this);
    UiUpdate::EnsureRunning();
    // Fits the canvas now, so its rectangle does not have to wait for the next frame's update.
    CoverScreen();
}

void Canvas::EngineDisabled() {
    ActiveList<Canvas>::Remove(*this);
}

Canvas* Canvas::parentCanvas() const {
    for (const Transform* at = transform().parent(); at != nullptr; at = at->parent()) {
        if (auto* canvas = FirstComponent<Canvas>(at->gameObject()))
            return canvas;
    }
    return nullptr;
}

void Canvas::CoverScreen() {
    if (!alive() || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace)
        return;
    auto* area = dynamic_cast<RectTransform*>(&transform());
    if (area == nullptr)
        return;
    // A factor of zero or less becomes 0.0001, which keeps the divisions below finite.
    const float scale = std::max(scaleFactor_, kSmallestScaleFactor);
    const Rect covered = CoveredPixels();
    // With both anchors at one point, sizeDelta is the full size, and the centred pivot makes the
    // position the middle of the area. A 1920 x 1080 screen at scale 2 gets size 960 x 540, local
    // scale 2 and position (960, 540).
    const Vector2 screen = covered.size();
    // Each setter lays the whole canvas out again, so only changed values are written.
    if (!SameVector(area->anchorMin(), Vector2::zero()))
        area->SetAnchorMin(Vector2::zero());
    if (!SameVector(area->anchorMax(), Vector2::zero()))
        area->SetAnchorMax(Vector2::zero());
    if (!SameVector(area->pivot(), Vector2(0.5f, 0.5f)))
        area->SetPivot({0.5f, 0.5f});
    if (!SameVector(area->sizeDelta(), screen / scale))
        area->SetSizeDelta(screen / scale);
    area->SetRotation(Quaternion::identity());
    area->SetLocalScale({scale, scale, scale});
    area->SetPosition({covered.center().x, covered.center().y, 0.0f});
}

Rect Canvas::CoveredPixels() const {
    const Camera* camera = worldCamera_.get();
    if (renderMode_ != RenderMode::ScreenSpaceCamera || camera == nullptr)
        return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Rect& view = camera->rect();
    const float width = static_cast<float>(camera->pixelWidth());
    const float height = static_cast<float>(camera->pixelHeight());
    // The edges are clamped to 0..1 before they are scaled: with a pixel width of 1000, a view
    // from 0.5 to 1.2 covers 500 to 1000.
    return Rect::MinMaxRect(
        std::clamp(view.xMin(), 0.0f, 1.0f) * width, std::clamp(view.yMin(), 0.0f, 1.0f) * height,
        std::clamp(view.xMax(), 0.0f, 1.0f) * width, std::clamp(view.yMax(), 0.0f, 1.0f) * height);
}

}  // namespace engine
