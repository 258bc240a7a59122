/*
 * Keeps a rectangle's local position in step with its anchors, pivot and size, and carries changes
 * down to the rectangles below. Setters that can alter the rectangle go through ChangeRect, which
 * records sizes, takes in outside moves, applies the change, places the subtree again and reports
 * new sizes, in that order. Sizes are computed on demand from the chain of parents, while
 * positions are stored twice: as anchoredPosition_ and as placed_, the local position last
 * written. A difference between placed_ and the actual local position reveals a move made
 * elsewhere.
 */
#include "platform/ui/canvas/RectTransform.h"

#include <utility>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/HierarchyMessages.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    type.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}
ENGINE_REFLECTION(RectTransform);
namespace {

Vector2 LerpPerAxis(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

using RectSizes = std::vector<std::pair<Ref<RectTransform>, Vector2>>;

// Calls visit on `top` and the rectangle transforms below it, parents first, without recursion so a
// hierarchy of any depth is safe.
template <class F>
void VisitRectSubtree(RectTransform& top, F&& visit) {
    std::vector<RectTransform*> pending{&top};
    while (!pending.empty()) {
        RectTransform& at = *pending.back();
        pending.pop_back();
        visit(at);
        // Pushed last to first so that the stack yields siblings in their own order. A child with
        // a plain transform is not entered, so rectangles beneath it are not visited.
        for (int i = at.childCount() - 1; i >= 0; --i) {
            if (auto* child = dynamic_cast<RectTransform*>(&at.GetChild(i)))
                pending.push_back(child);
        }
    }
}

void CollectRectSizes(RectTransform& top, RectSizes& sizes) {
    VisitRectSubtree(top, [&sizes](RectTransform& at) { sizes.emplace_back(at, at.rect().size()); });
}

// Tells the objects whose rectangle no longer has the size it had.
void TellResized(const RectSizes& before) {
    for (const auto& [rect, size] : before) {
        // Receivers of an earlier message can run code that destroys objects, so an entry may be
        // empty by the time it is reached.
        if (rect == nullptr)
            continue;
        const Vector2 now = rect->rect().size();
        if (now.x != size.x || now.y != size.y)
            HierarchyMessages::SendToRunning(rect->gameObject(),
                                             &HierarchyMessages::OnRectTransformDimensionsChange);
    }
}

}  // namespace

RectTransform& RectTransform::Require(GameObject& gameObject) {
    if (auto* existing = dynamic_cast<RectTransform*>(&gameObject.transform()))
        return *existing;
    gameObject.AddComponent<RectTransform>();
    // Fetched again because adding the component replaces the object's transform. The cast to a
    // reference throws if that did not happen.
    return dynamic_cast<RectTransform&>(gameObject.transform());
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    ChangeRect([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    ChangeRect([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(const Vector2& pivot) {
    ChangeRect([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    ChangeRect([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector2 local = localXY();
    // Exact comparison is intended: placed_ holds the very values PlaceAt passed on, so any
    // difference counts as a move.
    const bool movedFromOutside = local.x != placed_.x || local.y != placed_.y;
    return movedFromOutside ? local - AnchorReference() : anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    // Moving the pivot changes no size, and children are placed relative to it, so neither the
    // subtree nor the listeners need ChangeRect.
    PlaceAt(position);
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 position = anchoredPosition();
    return {position.x, position.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    // The depth goes first because PlaceAt reads the current z and writes it back.
    SetLocalPosition({localPosition().x, localPosition().y, position.z});
    PlaceAt({position.x, position.y});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
    // The opposite corner stays put. With sizeDelta 100, pivot 0.5 and position 0, moving the
    // offset from -50 to -70 is a change of -20: sizeDelta becomes 120 and the position -10, so
    // offsetMax is still 50.
    const Vector2 change = offset - offsetMin();
    ChangeRect([&] {
        sizeDelta_ -= change;
        anchoredPosition_ += change * (Vector2::one() - pivot_);
    });
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - offsetMax();
    ChangeRect([&] {
        sizeDelta_ += change;
        // Weighted by the pivot, where SetOffsetMin uses its complement, so that here offsetMin
        // stays where it was.
        anchoredPosition_ += change * pivot_;
    });
}

Rect RectTransform::rect() const {
    const Vector2 size = Size();
    return Rect(-(pivot_ * size), size);
}

Vector2 RectTransform::Size() const {
    // Each size is its sizeDelta plus its anchors' share of the parent's: summed up the chain of parents,
    // each parent's sizeDelta scaled by the anchor spans below it, without recursion or a list (the
    // renderer asks for every graphic's rectangle every frame).
    Vector2 size = Vector2::zero();
    // A child with sizeDelta -20 and anchors 0 to 1 under a parent with sizeDelta 300 gets -20 + 1
    // * 300 = 280. If the parent's anchors coincide, the share drops to 0 and higher ancestors add
    // nothing. The walk ends at the first parent that is not a rectangle.
    Vector2 share = Vector2::one();
    for (const RectTransform* at = this; at != nullptr;
         at = dynamic_cast<const RectTransform*>(at->parent())) {
        size += share * at->sizeDelta_;
        share = share * (at->anchorMax_ - at->anchorMin_);
    }
    return size;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect area = rect();
    return {Vector3(area.xMin(), area.yMin(), 0.0f), Vector3(area.xMin(), area.yMax(), 0.0f),
            Vector3(area.xMax(), area.yMax(), 0.0f), Vector3(area.xMax(), area.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const float parentSize = parentRect().size()[i];
    // Takes off what the anchors already supply: in a parent of 400 with anchors 0.25 and 0.75, a
    // size of 300 needs sizeDelta 300 - 200 = 100.
    ChangeRect([&] { sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    ChangeRect([&] {
        anchorMin_[i] = anchorMax_[i] = fromEnd ? 1.0f : 0.0f;
        sizeDelta_[i] = size;
        // Converts the inset of an edge into the pivot's position. Right edge, inset 10, size 100
        // and pivot 0.5 give -10 - 50 = -60, which puts the right side 10 inside the parent's.
        anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    });
}

void RectTransform::ParentChanged(bool worldPositionStays) {
    // Keeping the world position gives a new anchoredPosition in the new parent; otherwise
    // anchoredPosition stays and the rectangle is placed in the new parent.
    if (worldPositionStays)
        anchoredPosition_ = localXY() - AnchorReference();
    // Marks the current local position as the layout's own; otherwise anchoredPosition() would
    // take the difference for an outside move and override the value chosen above.
    placed_ = localXY();
    PlaceSubtree();
}

Rect RectTransform::parentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect != nullptr ? parentRect->rect() : Rect::zero();
}

Vector2 RectTransform::AnchorReference() const {
    const Rect area = parentRect();
    // Measured from the parent's pivot. In a parent 200 wide with pivot 0.5, anchors 0 to 1 and an
    // own pivot of 0.25 give -100 + 0.25 * 200 = -50. Without a rectangle as parent it is zero.
    return area.min() + LerpPerAxis(anchorMin_, anchorMax_, pivot_) * area.size();
}

void RectTransform::SyncSubtree() {
    VisitRectSubtree(*this, [](RectTransform& at) {
        at.anchoredPosition_ = at.anchoredPosition();
        at.placed_ = at.localXY();
    });
}

void RectTransform::PlaceSubtree() {
    VisitRectSubtree(*this, [](RectTransform& at) { at.PlaceAt(at.anchoredPosition()); });
}

void RectTransform::PlaceAt(const Vector2& anchoredPosition) {
    anchoredPosition_ = anchoredPosition;
    placed_ = AnchorReference() + anchoredPosition;
    SetLocalPosition({placed_.x, placed_.y, localPosition().z});
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
    RectSizes before;
    CollectRectSizes(*this, before);
    // Has to come before the change: outside moves are converted with the anchors and parent sizes
    // they were made under, which the change may replace.
    SyncSubtree();
    change();
    PlaceSubtree();
    // Sent last, so receivers find the whole subtree placed.
    TellResized(before);
}

}  // namespace engine
