/*
 * Keeps each transform's place in the hierarchy and derives its world values from the local ones.
 * Link, Unlink and the local setters raise a counter shared by all transforms; a world read
 * compares it with the stamp on its cached pose and has ComposeWorldPose rebuild what is stale.
 * World setters work backwards: they convert the value into the parent's frame and store it as a
 * local one. SetParent depends on its order: read the world pose, relink, write the pose back
 * against the new parent, then notify.
 */
#include "platform/core/object/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/HierarchyMessages.h"
#include "platform/core/object/World.h"

namespace engine {
namespace {

// Gives 0 for a zero divisor, so a parent flattened on an axis yields a local scale of 0 there,
// not infinity or NaN.
float SafeDivide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}

}  // namespace

const std::vector<Transform*>& Transform::children() const {
    static const std::vector<Transform*> none;
    return children_ != nullptr ? *children_ : none;
}

std::vector<Transform*>& Transform::mutableChildren() {
    if (children_ == nullptr)
        children_ = std::make_unique<std::vector<Transform*>>();
    return *children_;
}

// The list this transform belongs in, chosen by parent_. Unlink must therefore search before it
// clears parent_, and Link must set parent_ before it appends.
std::vector<Transform*>& Transform::siblings() {
    return parent_ != nullptr ? parent_->mutableChildren() : World::Current().mutableRoots();
}

void Transform::Unlink() {
    auto& list = siblings();
    // From the back: children are mostly detached last first, and a list holds each transform once.
    const auto found = std::find(list.rbegin(), list.rend(), this);
    if (found != list.rend())
        list.erase(std::next(found).base());
    parent_ = nullptr;
    ++changeCount_;
    ++hierarchyChangeCount_;
}

void Transform::Link(Transform* parent) {
    parent_ = parent;
    siblings().push_back(this);
    ++changeCount_;
    ++hierarchyChangeCount_;
}

void Transform::LinkLoaded(Transform* parent) {
    Link(parent);
    if (parent != nullptr)
        ParentChanged(false);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || !alive())
        return;
    // A cycle would leave root() and the other walks up the parents without an end.
    if (parent != nullptr && HasInSubtree(*parent)) {
        Debug::LogError("A transform cannot become a child of itself or of its own descendants.", this);
        return;
    }
    // Read only when kept: world values cost a walk up a chain whose poses are stale.
    const Vector3 worldPosition = worldPositionStays ? position() : Vector3::zero();
    const Quaternion keptRotation = worldPositionStays ? rotation() : Quaternion::identity();
    const Vector3 keptScale = worldPositionStays ? lossyScale() : Vector3::one();
    // A transform that becomes a root keeps the scene it is in (a walk up to its root).
    const int scene = parent == nullptr ? gameObject().sceneHandle() : 0;
    Transform* formerParent = parent_;
    Unlink();
    Link(parent);
    if (parent == nullptr)
        gameObject().SetSceneHandle(scene);
    // Comes after Link because the setters convert through parent_. A kept world scale of 2 under
    // a parent of scale 4 is stored as 0.5.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(keptRotation);
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        SetLocalScale({SafeDivide(keptScale.x, parentScale.x), SafeDivide(keptScale.y, parentScale.y),
                       SafeDivide(keptScale.z, parentScale.z)});
    }
    ParentChanged(worldPositionStays);
    gameObject().UpdateActiveInHierarchy();
    for (Transform* changed : {formerParent, parent}) {
        if (changed != nullptr)
            HierarchyMessages::SendToRunning(changed->gameObject(),
                                             &HierarchyMessages::OnTransformChildrenChanged);
    }
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_ != nullptr)
        top = top->parent_;
    return *top;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("Transform child index " + std::to_string(index) + " is out of range.");
    }
    return *children()[static_cast<std::size_t>(index)];
}

// Takes one name off the path per round: "Arm/Hand" looks for Arm among the children, then for
// Hand among Arm's. The first child with a matching name is followed, with no return to a later
// namesake. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current != nullptr && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view childName = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto& children = current->children();
        auto found = std::find_if(children.begin(), children.end(),
                                  [&](const Transform* child) { return child->name() == childName; });
        current = found != children.end() ? *found : nullptr;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    return other.HasInSubtree(*this);
}

bool Transform::HasInSubtree(const Transform& other) const {
    if (children().empty())
        return &other == this;
    const Transform* up = &other;
    std::vector<const Transform*> down{this};
    // Each round moves one parent up and visits one node of the subtree. Either walk running out
    // settles the answer: past the root, no ancestor was this transform; with an empty stack, the
    // whole subtree was searched.
    while (up != nullptr && !down.empty()) {
        if (up == this)
            return true;
        up = up->parent_;
        const Transform* at = down.back();
        down.pop_back();
        if (at == &other)
            return true;
        down.insert(down.end(), at->children().begin(), at->children().end());
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = siblings();
    auto current = std::find(list.begin(), list.end(), this);
    if (current == list.end())
        return;
    list.erase(current);
    // Clamped after the erase, so the end is the shortened size: in a list of four, 3 and anything
    // above it mean last.
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
    list.insert(list.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()));
}

// Children leave from the back, where Unlink looks first, and keep their world poses; A, B, C join
// the roots as C, B, A.
void Transform::DetachChildren() {
    while (!children().empty())
        children().back()->SetParent(nullptr);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

const Transform::WorldPose& Transform::worldPose() const {
    if (worldStamp_ != changeCount_)
        ComposeWorldPose();
    return world_;
}

void Transform::ComposeWorldPose() const {
    // The stale part of the chain, this transform first; composed from the top down.
    static std::vector<const Transform*> stale;
    stale.clear();
    // Stops at the first ancestor with a current stamp, since its pose already includes everything
    // above it. With root A current, a read of C below B collects C and B, then composes B before
    // C.
    for (const Transform* at = this; at != nullptr && at->worldStamp_ != changeCount_; at = at->parent_)
        stale.push_back(at);
    for (auto at = stale.rbegin(); at != stale.rend(); ++at) {
        const Transform& transform = **at;
        const Matrix4x4 local =
            Matrix4x4::TRS(transform.localPosition_, transform.localRotation_, transform.localScale_);
        if (const Transform* parent = transform.parent_) {
            transform.world_ = {parent->world_.matrix * local,
                                parent->world_.rotation * transform.localRotation_,
                                Vector3::Scale(parent->world_.scale, transform.localScale_)};
        } else {
            transform.world_ = {local, transform.localRotation_, transform.localScale_};
        }
        transform.worldStamp_ = changeCount_;
    }
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    ++changeCount_;
}

Quaternion Transform::rotation() const {
    return worldPose().rotation;
}

// World rotation is parent times local, so the parent's is undone on the left: 120 degrees wanted
// under a parent turned 90 about the same axis stores 30.
void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    return worldPose().scale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

void Transform::SetUp(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

// In Self space the step is turned by the rotation but not scaled, so its length stays in world
// units.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
    Turn(Quaternion::Euler(eulerAngles), relativeTo);
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Turn(Quaternion::AngleAxis(angle, axis), relativeTo);
}

// The right-hand factor acts first: multiplying on the right turns about the transform's own axes,
// on the left about the world's.
void Transform::Turn(const Quaternion& turn, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot: from (1, 0, 0), half a turn about the y axis through the
    // origin gives (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // Compares the squared length, so a target nearer than about 0.000001 units, which gives no
    // usable direction, leaves the rotation unchanged.
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
