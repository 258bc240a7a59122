/*
 * Places copies of an item at randomly drawn anchors, animates them together and removes them
 * again. Arrival at the destination calls Summon, which fills summoned_ and starts Perform; that
 * coroutine sets the triggers, spins the spinner, dismisses the items and hands over. Summon is
 * also registered by name, so it can be invoked through reflection without the flight.
 */
#include "src/gameplay/creatures/sequences/SummonSequence.h"

#include "platform/animation/Animator.h"
#include "platform/core/async/EndOfFrame.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

namespace {

constexpr float kSummonPauseSeconds = 1.0f;

}  // namespace

void SummonSequence::Reflect(engine::TypeBuilder<SummonSequence>& type) {
    type.Inherits<ChainedSequence>()
        .Field("item", &SummonSequence::item)
        .Field("destination", &SummonSequence::destination)
        .Field("spinner", &SummonSequence::spinner)
        .Field("anchors", &SummonSequence::anchors)
        .Method("Summon", &SummonSequence::Summon)
        .Required({"item", "spinner"});
}
ENGINE_REFLECTION(SummonSequence);

void SummonSequence::OnEnter() {
    MoveToDestination(destination, kMoveSeconds).OnComplete({*this, [this] { Summon(); }});
}

void SummonSequence::Summon() {
    if (!HasRequiredReference(item, *this, "item"))
        return;
    // Works on a copy, so drawing anchors leaves the configured list whole for the next entry.
    std::vector<engine::Ref<engine::Transform>> pool = anchors;
    // Empty entries go first, because the loop dereferences whatever it draws.
    std::erase(pool, nullptr);
    // Each drawn anchor leaves the pool, so no entry is used twice. With four anchors the pool
    // runs out after four items, short of the six asked for.
    for (int i = 0; i < kSummonCount && !pool.empty(); ++i) {
        const auto picked = pool.begin() + static_cast<std::ptrdiff_t>(engine::Random::Index(pool.size()));
        const engine::Ref<engine::Transform> anchor = *picked;
        pool.erase(picked);
        SummonAt(*anchor);
    }
    StartCoroutine(Perform());
}

void SummonSequence::SummonAt(engine::Transform& anchor) {
    const engine::Ref<engine::Animator> made = Instantiate(*item, &anchor);
    // The item starts 10 units above its anchor in world space, and the tween then brings its
    // local height to 0, level with the anchor it is parented to.
    made->transform().SetPositionAndRotation(anchor.position() + engine::Vector3(0.0f, kRiseHeight, 0.0f),
                                             anchor.rotation());
    engine::TransformTweens::LocalMoveY(made->transform(), 0.0f, kRiseSeconds).SetEase(engine::Ease::Linear);
    summoned_.push_back(made);
}

engine::Coroutine SummonSequence::Perform() {
    co_await engine::WaitForSeconds{kSummonPauseSeconds};
    SetTriggerOnAll(kAppearTrigger);
    co_await engine::WaitForSeconds{kSummonPauseSeconds};
    // Adds up frame times until 3 seconds have passed, which at 100 degrees per second turns the
    // spinner by about 300 degrees. A missing spinner skips the rotation but not the time.
    for (float spun = 0.0f; spun < kSpinSeconds; spun += engine::Time::deltaTime()) {
        if (HasRequiredReference(spinner, *this, "spinner"))
            spinner->Rotate({0.0f, engine::Time::deltaTime() * kSpinDegreesPerSecond, 0.0f});
        co_await engine::EndOfFrame{};
    }
    for (const engine::Ref<engine::Animator>& summoned : summoned_) {
        if (summoned != nullptr)
            Dismiss(*summoned);
    }
    // Summon appends to this list, so it must be empty before another round. The hand-over does
    // not wait for the vanishing tweens just started.
    summoned_.clear();
    HandOver();
}

void SummonSequence::SetTriggerOnAll(const char* trigger) {
    for (const engine::Ref<engine::Animator>& summoned : summoned_) {
        if (summoned != nullptr)
            summoned->SetTrigger(trigger);
    }
}

void SummonSequence::Dismiss(engine::Animator& summoned) {
    summoned.SetTrigger(kVanishTrigger);
    // The callback holds its own reference, because summoned_ has been cleared by the time the
    // tween ends.
    const engine::Ref<engine::GameObject> object(&summoned.gameObject());
    engine::TransformTweens::LocalMoveY(summoned.transform(), kRiseHeight, kRiseSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [object] { Destroy(object); }});
}

}  // namespace brenloch
