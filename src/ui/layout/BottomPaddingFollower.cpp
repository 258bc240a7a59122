/*
 * Start records the group's own bottom padding; Update adds the watched height less the overlap to
 * that record and writes the sum when it changes. Start has to run first, since Update does
 * nothing until the rectangle and the group are found.
 */
#include "src/ui/layout/BottomPaddingFollower.h"

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace brenloch {
namespace {

// The watched height beyond this much becomes padding.
constexpr int kFollowerOverlap = 10;

}  // namespace

void BottomPaddingFollower::Reflect(engine::TypeBuilder<BottomPaddingFollower>& type) {
    type.Field("watched", &BottomPaddingFollower::watched);
}
ENGINE_REFLECTION(BottomPaddingFollower);

void BottomPaddingFollower::Start() {
    rect_ = engine::RectTransform::Require(gameObject());
    group_ = GetComponent<engine::LayoutGroup>();
    if (group_ == nullptr) {
        engine::Debug::LogWarning("The bottom padding follower's object has no layout group to pad.", this);
        return;
    }
    basePadding_ = group_->padding().bottom;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect_);
}

void BottomPaddingFollower::Update() {
    if (rect_ == nullptr || group_ == nullptr || watched == nullptr)
        return;
    // The cast drops the fraction: a base of 8 and a height of 64.9 give 8 + 64 - 10 = 62.
    // sizeDelta equals the height only while the watched anchors do not stretch vertically.
    const int value = basePadding_ + static_cast<int>(watched->sizeDelta().y) - kFollowerOverlap;
    if (value == applied_)
        return;
    applied_ = value;
    engine::RectOffset padding = group_->padding();
    padding.bottom = value;
    group_->SetPadding(padding);
}

}  // namespace brenloch
