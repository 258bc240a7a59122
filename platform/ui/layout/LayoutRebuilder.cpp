#include "platform/ui/layout/LayoutRebuilder.h"

#include <vector>

#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace engine {
namespace {

std::vector<Ref<RectTransform>>& MarkedLayoutRoots() {
    static std::vector<Ref<RectTransform>> roots;
    return roots;
}

bool IsRunning(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

template <class T>
std::vector<T*> RunningParts(const RectTransform& rect) {
    std::vector<T*> parts;
    for (const auto& component : rect.gameObject().components()) {
        if (auto* part = dynamic_cast<T*>(component.get()); part != nullptr && IsRunning(*component))
            parts.push_back(part);
    }
    return parts;
}

bool HasRunningController(const RectTransform* rect) {
    return rect != nullptr && !RunningParts<ILayoutController>(*rect).empty();
}

RectTransform* ChildRect(const RectTransform& rect, int index) {
    return dynamic_cast<RectTransform*>(&rect.GetChild(index));
}

// A subtree without elements or controllers at its top is laid out by roots of its own.
void CalculateInputs(const RectTransform& rect, void (ILayoutElement::*step)()) {
    const std::vector<ILayoutElement*> elements = RunningParts<ILayoutElement>(rect);
    if (elements.empty() && !HasRunningController(&rect))
        return;
    for (int i = 0; i < rect.childCount(); ++i) {
        if (RectTransform* child = ChildRect(rect, i))
            CalculateInputs(*child, step);
    }
    for (ILayoutElement* element : elements)
        (element->*step)();
}

void ControlLayout(const RectTransform& rect, void (ILayoutController::*step)()) {
    const std::vector<ILayoutController*> controllers = RunningParts<ILayoutController>(rect);
    if (controllers.empty())
        return;
    for (ILayoutController* controller : controllers)
        (controller->*step)();
    for (int i = 0; i < rect.childCount(); ++i) {
        if (RectTransform* child = ChildRect(rect, i))
            ControlLayout(*child, step);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    CalculateInputs(root, &ILayoutElement::CalculateLayoutInputHorizontal);
    ControlLayout(root, &ILayoutController::SetLayoutHorizontal);
    CalculateInputs(root, &ILayoutElement::CalculateLayoutInputVertical);
    ControlLayout(root, &ILayoutController::SetLayoutVertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (auto* parent = dynamic_cast<RectTransform*>(rect.parent()); HasRunningController(parent);
         parent = dynamic_cast<RectTransform*>(parent->parent()))
        root = parent;
    if (root == &rect && !HasRunningController(root))
        return;
    auto& roots = MarkedLayoutRoots();
    for (const Ref<RectTransform>& marked : roots) {
        if (marked.get() == root)
            return;
    }
    roots.emplace_back(root);
}

void LayoutRebuilder::RebuildMarked() {
    // A rebuild may mark further layouts; they wait for the next update.
    std::vector<Ref<RectTransform>> roots;
    roots.swap(MarkedLayoutRoots());
    for (const Ref<RectTransform>& root : roots) {
        if (root != nullptr)
            ForceRebuildLayoutImmediate(*root);
    }
}

}  // namespace engine
