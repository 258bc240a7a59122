/*
 * Collects the visible canvas components of the object tree and paints them back to front over the
 * default framebuffer. Draw walks the tree through Visit, which fills shown_; the list is then
 * sorted, and each entry goes to the text drawer or becomes one coloured quad, all through one
 * batch and stream. The list is cleared at the start of each Draw, so its component pointers are
 * used only within that call. GL_GLEXT_PROTOTYPES has to stand before GL/gl.h so that
 * glBindFramebuffer is declared.
 */
#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/CanvasRectDrawer.h"

#include <GL/gl.h>

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlTriangleStream.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"

namespace engine {
namespace {

const Texture* ShownTexture(const Behaviour& shown) {
    const auto* raw = dynamic_cast<const RawImage*>(&shown);
    return raw != nullptr ? raw->texture().get() : nullptr;
}

}  // namespace

void CanvasRectDrawer::Draw(int width, int height, std::uint64_t frame) {
    drawCalls_ = 0;
    shown_.clear();
    for (const Transform* root : World::Current().roots()) {
        if (root->gameObject().sceneHandle() != World::kPrefabScene)
            Visit(*root, false, 0, 1.0f);
    }
    // Leaves before any GL state changes, with drawCalls_ at 0.
    if (shown_.empty())
        return;
    // A total order (every graphic has its own sequence): std::sort needs no buffer.
    std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) {
        // Entries of (order, sequence) (1, 0), (0, 1), (0, 2) draw as (0, 1), (0, 2), (1, 0).
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Screen-space canvases lay out in pixels from the bottom-left corner.
    batch_.Begin(Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height),
                                  -100000.0f, 100000.0f),
                 true);
    for (const Shown& entry : shown_) {
        if (CanvasTextDrawer::Draws(*entry.shown)) {
            text_.Draw(*entry.shown, entry.alpha, batch_);
            continue;
        }
        batch_.Use(textures_.Get(ShownTexture(*entry.shown), frame));
        // Both casts rest on the walk: Visit lists components of rect transforms only, and
        // whatever Shows admits that the text drawer does not draw is a Graphic.
        const auto corners = static_cast<const RectTransform&>(entry.shown->transform()).GetWorldCorners();
        Color color = static_cast<const Graphic&>(*entry.shown).color();
        color.a *= entry.alpha;
        stream_.AddQuad({corners[0], corners[1], corners[2], corners[3]}, {color, color, color, color});
    }
    // The last quads are still pending here, so the count is read after the flush.
    batch_.Flush();
    drawCalls_ = batch_.drawCalls();
    glEnable(GL_DEPTH_TEST);
}

// The parameters are copies: what a canvas or group changes reaches its own object and
// descendants, not its siblings. Two nested groups of alpha 0.5 leave 0.25 for a graphic below
// both.
void CanvasRectDrawer::Visit(const Transform& transform, bool underCanvas, int sortingOrder, float alpha) {
    const GameObject& owner = transform.gameObject();
    if (!owner.activeInHierarchy())
        return;
    for (const auto& component : owner.components()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            // Only a root canvas has a render mode of its own; a nested one sorts with the root unless
            // it overrides sorting.
            if (!canvas->enabled() || (!underCanvas && canvas->renderMode() == RenderMode::WorldSpace))
                return;
            if (!underCanvas || canvas->overrideSorting())
                sortingOrder = canvas->sortingOrder();
            underCanvas = true;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            alpha *= group->alpha();
        }
    }
    if (underCanvas && dynamic_cast<const RectTransform*>(&transform) != nullptr) {
        // A second pass over the components, so that a canvas or group listed after a graphic on
        // the same object still applies to it.
        for (const auto& component : owner.components()) {
            if (Shows(*component))
                shown_.push_back({sortingOrder, static_cast<int>(shown_.size()),
                                  static_cast<const Behaviour*>(component.get()), alpha});
        }
    }
    // Children come after their parent's own graphics and so get higher sequences, which puts them
    // on top within a sorting order.
    for (int child = 0; child < transform.childCount(); ++child)
        Visit(transform.GetChild(child), underCanvas, sortingOrder, alpha);
}

bool CanvasRectDrawer::Shows(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (behaviour == nullptr || !behaviour->enabled() || dynamic_cast<const Text*>(behaviour) != nullptr)
        return false;
    return dynamic_cast<const Graphic*>(behaviour) != nullptr || CanvasTextDrawer::Draws(*behaviour);
}

}  // namespace engine
