#define GL_GLEXT_PROTOTYPES
#include "platform/render/gl/CanvasRectDrawer.h"

#include <GL/gl.h>

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlTriangleStream.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"

namespace engine {
namespace {

// Texts are not drawn as rectangles: a label's rectangle would hide the button it stands on.
bool IsTextGraphic(const Graphic& graphic) {
    return dynamic_cast<const Text*>(&graphic) != nullptr ||
           dynamic_cast<const TMP_Text*>(&graphic) != nullptr;
}

const Texture* ShownTexture(const Graphic& graphic) {
    const auto* raw = dynamic_cast<const RawImage*>(&graphic);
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
    if (shown_.empty())
        return;
    // A total order (every graphic has its own sequence): std::sort needs no buffer.
    std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) {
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
    const Matrix4x4 screen = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f,
                                              static_cast<float>(height), -100000.0f, 100000.0f);
    const Texture* texture = ShownTexture(*shown_.front().graphic);
    for (const Shown& entry : shown_) {
        const Texture* next = ShownTexture(*entry.graphic);
        if (next != texture) {
            stream_.Draw(unlit_, screen, textures_.Get(texture, frame));
            ++drawCalls_;
            texture = next;
        }
        const auto corners = static_cast<const RectTransform&>(entry.graphic->transform()).GetWorldCorners();
        Color color = entry.graphic->color();
        color.a *= entry.alpha;
        stream_.AddQuad({corners[0], corners[1], corners[2], corners[3]}, {color, color, color, color});
    }
    stream_.Draw(unlit_, screen, textures_.Get(texture, frame));
    ++drawCalls_;
    glEnable(GL_DEPTH_TEST);
}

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
    if (underCanvas) {
        for (const auto& component : owner.components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic != nullptr && graphic->enabled() && !IsTextGraphic(*graphic) &&
                dynamic_cast<const RectTransform*>(&transform) != nullptr)
                shown_.push_back({sortingOrder, static_cast<int>(shown_.size()), graphic, alpha});
        }
    }
    for (int child = 0; child < transform.childCount(); ++child)
        Visit(transform.GetChild(child), underCanvas, sortingOrder, alpha);
}

}  // namespace engine
