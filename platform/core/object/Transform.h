#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/Space.h"

namespace engine {

// Position, rotation and scale of a game object, relative to its parent, and its place in the
// hierarchy (ordered children). World values are derived from the parent chain on demand and kept until
// any transform changes, so reading them for every object of a deep chain costs one pass down it. No
// operation recurses along the hierarchy, so chains of any depth are safe. A derived transform (the UI's
// rectangle transform) replaces the plain one when it is added to a game object.
class Transform : public Component {
public:
    Transform() = default;

    // Hierarchy
    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world position, rotation and scale are kept, otherwise
    // the local ones. A parent inside this transform's own subtree is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsRoot() const { return parent_ == nullptr; }
    int childCount() const { return static_cast<int>(children().size()); }
    // The child at `index`; throws std::out_of_range for a bad index.
    Transform& GetChild(int index) const;
    // A descendant by path of child names ("Arm/Hand"), inactive ones included; nullptr if none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Local values
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        ++changeCount_;
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation.normalized();
        ++changeCount_;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        ++changeCount_;
    }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World values
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    // The world scale, as far as a scale can describe it under rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void SetRight(const Vector3& direction);
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetUp(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const { return worldPose().matrix; }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Conversions between local and world space
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Movement
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns the forward axis toward `target` (the up axis toward worldUp as far as it can).
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    // Grow with every change of any transform's local values or place in the hierarchy, so that what
    // caches world poses (physics) knows when to look again without comparing every transform.
    static std::uint64_t changeCount() { return changeCount_; }
    static std::uint64_t hierarchyChangeCount() { return hierarchyChangeCount_; }

protected:
    // Sent after the transform moved to another parent.
    virtual void ParentChanged(bool worldPositionStays) { (void)worldPositionStays; }

private:
    friend class GameObject;
    friend class SceneFileReader;

    // The world values, derived together from the parent's.
    struct WorldPose {
        Matrix4x4 matrix;
        Quaternion rotation;
        Vector3 scale;
    };

    // The ordered children; most transforms have none, so their list is made with the first child.
    const std::vector<Transform*>& children() const;
    std::vector<Transform*>& mutableChildren();
    std::vector<Transform*>& siblings();
    void Unlink();
    void Link(Transform* parent);
    // Places a loaded transform, which is in no list yet, under `parent` (or among the roots).
    void LinkLoaded(Transform* parent);
    // Whether `other` is this transform or below it: walks up from `other` and through this subtree
    // in step, so the cost is that of the shorter of the two walks.
    bool HasInSubtree(const Transform& other) const;
    void Turn(const Quaternion& turn, Space relativeTo);
    const WorldPose& worldPose() const;
    void ComposeWorldPose() const;

    Transform* parent_ = nullptr;
    std::unique_ptr<std::vector<Transform*>> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // The world values as of the change count worldStamp_; stale once any transform changed.
    mutable WorldPose world_;
    mutable std::uint64_t worldStamp_ = kNoStamp;

    static constexpr std::uint64_t kNoStamp = ~std::uint64_t{0};
    static inline std::uint64_t changeCount_ = 0;
    static inline std::uint64_t hierarchyChangeCount_ = 0;
};

}  // namespace engine
