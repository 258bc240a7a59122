/*
 * Lays out UI subtrees in four passes: horizontal inputs, horizontal placement, vertical inputs,
 * vertical placement. Marking climbs from a rectangle to the top of its unbroken chain of running
 * controllers and stores that root once in a list shared by the static methods. RebuildMarked
 * takes the list over and runs the four passes on each root that still exists. Components are
 * looked up afresh at every rectangle in every pass, so nothing is cached between them.
 */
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

// A component that is not a Behaviour has no enabled state to ask for, so it counts as running.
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

// Gives nullptr for a child without a rectangle; PushChildRects then skips that child and
// everything below it.
RectTransform* ChildRect(const RectTransform& rect, int index) {
    return dynamic_cast<RectTransform*>(&rect.GetChild(index));
}

// Pushes the rectangle children of `rect`, the first on top.
template <class Pending, class Make>
void PushChildRects(const RectTransform& rect, std::vector<Pending>& pending, Make make) {
    // Runs backwards because the list is popped from its end: children 0, 1, 2 are pushed as 2, 1,
    // 0 and come off as 0, 1, 2.
    for (int i = rect.childCount() - 1; i >= 0; --i) {
        if (RectTransform* child = ChildRect(rect, i))
            pending.push_back(make(*child));
    }
}

// Children before their parent. A subtree without elements or controllers at its top is laid out by
// roots of its own. The walk keeps its frames in a list, so a hierarchy of any depth is safe.
void CalculateInputs(const RectTransform& root, void (ILayoutElement::*step)()) {
    struct Pending {
        const RectTransform* rect;
        std::vector<ILayoutElement*> elements;
        bool childrenPushed = false;
    };
    std::vector<Pending> pending{{&root}};
    while (!pending.empty()) {
        // Each kept frame reaches the end of the list twice: first to push its children, then,
        // once they have all been popped, to run its own elements.
        if (pending.back().childrenPushed) {
            for (ILayoutElement* element : pending.back().elements)
                (element->*step)();
            pending.pop_back();
            continue;
        }
        const RectTransform& rect = *pending.back().rect;
        std::vector<ILayoutElement*> elements = RunningParts<ILayoutElement>(rect);
        if (elements.empty() && !HasRunningController(&rect)) {
            pending.pop_back();
            continue;
        }
        // Both writes must come before the push, after which back() is a child's frame. The
        // reference `rect` stays valid because it refers to the rectangle and not to the list's
        // storage.
        pending.back().elements = std::move(elements);
        pending.back().childrenPushed = true;
        PushChildRects(rect, pending, [](const RectTransform& child) { return Pending{&child}; });
    }
}

// Parents before their children; a subtree without controllers at its top is left alone.
void ControlLayout(const RectTransform& root, void (ILayoutController::*step)()) {
    std::vector<const RectTransform*> pending{&root};
    while (!pending.empty()) {
        const RectTransform& rect = *pending.back();
        pending.pop_back();
        const std::vector<ILayoutController*> controllers = RunningParts<ILayoutController>(rect);
        for (ILayoutController* controller : controllers)
            (controller->*step)();
        if (!controllers.empty())
            PushChildRects(rect, pending, [](const RectTransform& child) { return &child; });
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    CalculateInputs(root, &ILayoutElement::CalculateLayoutInputHorizontal);
    ControlLayout(root, &ILayoutController::SetLayoutHorizontal);
    // The vertical inputs wait for the horizontal placement because a height can depend on the
    // width just given, as with a wrapped text.
    CalculateInputs(root, &ILayoutElement::CalculateLayoutInputVertical);
    ControlLayout(root, &ILayoutController::SetLayoutVertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb ends at the first parent without a running controller, even if one sits higher up.
    // With A (controller) > B (none) > C (controller) > D, marking D selects C.
    for (auto* parent = dynamic_cast<RectTransform*>(rect.parent()); HasRunningController(parent);
         parent = dynamic_cast<RectTransform*>(parent->parent()))
        root = parent;
    if (root == &rect && !HasRunningController(root))
        return;
    auto& roots = MarkedLayoutRoots();
    // Siblings in one group lead to the same root, which is kept once and so rebuilt once.
    for (const Ref<RectTransform>& marked : roots) {
        if (marked.get() == root)
            return;
    }
    roots.emplace_back(root);
}

void LayoutRebuilder::RebuildMarked() {
    // A rebuild may mark further layouts; they wait for the next update.
    std::vector<Ref<RectTransform>> roots;
    // Swapping leaves the shared list empty, so a mark made during the loop cannot grow the vector
    // being iterated.
    roots.swap(MarkedLayoutRoots());
    for (const Ref<RectTransform>& root : roots) {
        if (root != nullptr)
            ForceRebuildLayoutImmediate(*root);
    }
}

}  // namespace engine
