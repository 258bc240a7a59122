#include "src/gameplay/demos/GrowingTargetDemo.h"

#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

namespace {

// The bounce repeats every this much of the growth; it rises and falls back within each period and
// peaks in its middle at half the period.
constexpr float kGrowingTargetBouncePeriod = 0.2f;

}  // namespace

void GrowingTargetDemo::Reflect(engine::TypeBuilder<GrowingTargetDemo>& type) {
    type.Field("growthFactor", &GrowingTargetDemo::growthFactor)
        .Field("duration", &GrowingTargetDemo::duration);
}
ENGINE_REFLECTION(GrowingTargetDemo);

void GrowingTargetDemo::Start() {
    base_ = transform().localScale();
    // A target authored at its grown height starts from the height it grows from.
    if (base_.y != 1.0f)
        base_.y /= growthFactor;
}

void GrowingTargetDemo::Update() {
    elapsed_ += engine::Time::deltaTime();
    const float progress = duration > 0.0f ? elapsed_ / duration : 1.0f;
    const float grown = base_.y + (base_.y * growthFactor - base_.y) * engine::Mathf::Clamp01(progress);
    const float inPeriod =
        progress - std::floor(progress / kGrowingTargetBouncePeriod) * kGrowingTargetBouncePeriod;
    const float half = kGrowingTargetBouncePeriod * 0.5f;
    const float bounce =
        half - std::abs(engine::Mathf::Clamp(inPeriod, 0.0f, kGrowingTargetBouncePeriod) - half);
    transform().SetLocalScale({base_.x, grown + bounce, base_.z});
}

}  // namespace brenloch
