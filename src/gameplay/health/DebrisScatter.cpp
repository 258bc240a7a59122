/*
 * Extends a health so that its death breaks the object into pieces that fly, bounce and settle by
 * simple motion code instead of rigid bodies. Damage records its source, and Die uses it to choose
 * the direction, hides the intact renderer and gives every piece a PieceState. The component is
 * disabled from Start until Die enables it; Update then moves the pieces and disables it again
 * once all are done. Surviving a hit can instead book a refill to full health.
 */
#include "src/gameplay/health/DebrisScatter.h"

#include <algorithm>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/audio/SoundPlayback.h"

namespace brenloch {
namespace {

// Compared with a squared length, so it stands for a horizontal distance of 0.01.
constexpr float kDebrisMinSqrHorizontalDistance = 1e-4f;
constexpr float kDebrisMinUpFactor = 0.5f;

engine::Vector3 Horizontal(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

void DebrisScatter::Start() {
    Health::Start();
    collider_ = GetComponent<engine::Collider>();
    if (pieces.empty())
        CollectPieces();
    // Switches off Update, which has nothing to move before the object breaks.
    SetEnabled(false);
}

void DebrisScatter::CollectPieces() {
    const auto own = GetComponent<engine::Renderer>();
    for (const auto& renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        // The search also covers this object itself, so its own renderer and the intact one are
        // left out; they would otherwise fly off as debris.
        if (renderer != own && renderer != intactRenderer)
            pieces.push_back(renderer);
    }
}

void DebrisScatter::TakeDamage(int amount, engine::Ref<engine::Transform> source) {
    // Stored before the base class handles the hit, so that a death caused by it launches the
    // pieces away from this source and not an earlier one.
    lastDamageSource_ = source;
    Health::TakeDamage(amount, std::move(source));
    if (refill && !isDead())
        ScheduleRefill();
}

void DebrisScatter::ScheduleRefill() {
    // Each surviving hit restarts the wait, so health refills only after kRefillSeconds without
    // another one.
    pendingRefill_.Kill();
    pendingRefill_ = engine::Tweens::DelayedCall(kRefillSeconds,
                                                 {*this,
                                                  [self = engine::Ref<DebrisScatter>(this)] {
                                                      if (self != nullptr && !self->isDead())
                                                          self->SetCurrent(self->maximum);
                                                  }},
                                                 true);
    pendingRefill_.SetLink(gameObject());
}

void DebrisScatter::Shatter(engine::Ref<engine::Transform> source) {
    // Goes through TakeDamage rather than straight to Die so that the source is recorded for the
    // launch direction.
    TakeDamage(maximum, std::move(source));
}

void DebrisScatter::Die() {
    // A second call would launch the pieces again and repeat the sound and effects.
    if (isDead())
        return;
    Health::Die();
    pendingRefill_.Kill();
    // Switched off before Launch casts its rays, so the broken object's own collider is not taken
    // for the ground.
    if (collider_ != nullptr)
        collider_->SetEnabled(false);
    PlaySoundAt(breakSound, transform().position());
    // Must come before any destruction below: the effects are detached from the object here and so
    // outlive it.
    ReleaseEffects();
    if (pieces.empty()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (intactRenderer != nullptr)
        intactRenderer->SetEnabled(false);
    const engine::Vector3 direction = LaunchDirection();
    pieceStates_.clear();
    for (const auto& piece : pieces) {
        if (piece != nullptr)
            piece->SetEnabled(true);
        pieceStates_.push_back(Launch(piece, direction));
    }
    SetEnabled(true);
    engine::Object::Destroy(gameObject(), cleanupDelay);
}

void DebrisScatter::ReleaseEffects() {
    for (const auto& effect : particleEffects) {
        if (effect == nullptr)
            continue;
        effect->transform().SetParent(nullptr);
        effect->Play();
        engine::Object::Destroy(effect->gameObject(), kEffectLifeSeconds);
    }
}

engine::Vector3 DebrisScatter::LaunchDirection() const {
    if (lastDamageSource_ != nullptr) {
        const engine::Vector3 away = Horizontal(transform().position() - lastDamageSource_->position());
        // A source directly above or below gives no usable horizontal direction, and normalizing a
        // near-zero vector would be meaningless, so the object's forward is used, as it is without
        // a source.
        if (away.sqrMagnitude() > kDebrisMinSqrHorizontalDistance)
            return away.normalized();
    }
    return transform().forward();
}

DebrisScatter::PieceState DebrisScatter::Launch(const engine::Ref<engine::Renderer>& piece,
                                                const engine::Vector3& direction) const {
    PieceState state;
    if (piece == nullptr) {
        // An empty slot counts as finished from the start, so it cannot hold up the all-done test
        // in Update.
        state.done = true;
        return state;
    }
    state.piece = engine::Ref<engine::Transform>(piece->transform());
    // One draw per statement, so a seed launches the same way in every build.
    const float speed = engine::Random::Range(minSpeed, maxSpeed);
    const float upwardShare = engine::Random::Range(kDebrisMinUpFactor, 1.0f);
    // All pieces share one direction and differ in speed, rise and spin. With an upSpeed of 4, the
    // upward part lies between 2 and 4.
    state.flight.velocity = direction * speed + engine::Vector3::up() * (upwardShare * upSpeed);
    state.flight.angularVelocity = engine::Random::insideUnitSphere() * spin;
    const engine::Vector3 position = piece->transform().position();
    state.groundHeight = GroundHeightUnder(position);
    const engine::Bounds bounds = piece->bounds();
    // The distance from the pivot down to the lowest point of the bounds, plus the ground offset.
    // A pivot at 1.0 with bounds centred at 1.1 and reaching 0.3 down has its bottom at 0.8; with
    // an offset of 0.05 the pivot rests 0.25 above the ground.
    state.restOffset = position.y - (bounds.center.y - bounds.extents.y) + groundOffset;
    return state;
}

float DebrisScatter::GroundHeightUnder(const engine::Vector3& position) const {
    engine::RaycastHit hit;
    // Starts above the piece so that one touching or slightly sunk into the ground still finds the
    // surface.
    const engine::Vector3 origin = position + engine::Vector3::up() * kGroundProbeLift;
    if (engine::Physics::Raycast(origin, engine::Vector3::down(), hit, kGroundProbeLength, groundMask,
                                 engine::QueryTriggerInteraction::Ignore))
        return hit.point.y;
    // With no ground in reach, the piece's own height stands in for it.
    return position.y;
}

void DebrisScatter::Update() {
    const float deltaTime = engine::Time::deltaTime();
    for (PieceState& state : pieceStates_) {
        if (!state.done)
            Move(state, deltaTime);
    }
    // Also true for an empty list, so the component does not keep running without pieces. The
    // delayed destruction booked in Die is separate from this.
    if (std::all_of(pieceStates_.begin(), pieceStates_.end(), [](const PieceState& s) { return s.done; }))
        SetEnabled(false);
}

void DebrisScatter::Move(PieceState& state, float deltaTime) {
    // A piece can be destroyed by other code in mid-flight; it then counts as done.
    if (state.piece == nullptr) {
        state.done = true;
        return;
    }
    engine::Transform& piece = *state.piece;
    PieceFlight& flight = state.flight;
    engine::Vector3 position = flight.Advance(piece.position(), deltaTime);
    const float restHeight = state.groundHeight + state.restOffset;
    if (restHeight >= position.y) {
        // Applies only to a falling piece, so one already on its way up keeps its vertical speed.
        if (flight.velocity.y < 0.0f)
            flight.velocity.y *= kBounce;
        flight.velocity.x *= kLandedFriction;
        flight.velocity.z *= kLandedFriction;
        flight.angularVelocity = flight.angularVelocity * kLandedSpinDamping;
        position.y = restHeight;
        // Tested after bounce and friction have slowed the piece, and against the squared speed.
        // Once done, the piece keeps its present rotation, and Update skips it from then on.
        if (flight.velocity.sqrMagnitude() < kRestSqrSpeed) {
            state.done = true;
            piece.SetPosition(position);
            return;
        }
    }
    piece.SetPositionAndRotation(position, flight.Spun(piece.rotation(), deltaTime));
}

void DebrisScatter::Reflect(engine::TypeBuilder<DebrisScatter>& type) {
    type.Inherits<Health>()
        .Field("refill", &DebrisScatter::refill)
        .Field("breakSound", &DebrisScatter::breakSound)
        .Field("particleEffects", &DebrisScatter::particleEffects)
        .Field("pieces", &DebrisScatter::pieces)
        .Field("intactRenderer", &DebrisScatter::intactRenderer)
        .Field("minSpeed", &DebrisScatter::minSpeed)
        .Field("maxSpeed", &DebrisScatter::maxSpeed)
        .Field("upSpeed", &DebrisScatter::upSpeed)
        .Field("spin", &DebrisScatter::spin)
        .Field("groundOffset", &DebrisScatter::groundOffset)
        .Field("groundMask", &DebrisScatter::groundMask)
        .Field("cleanupDelay", &DebrisScatter::cleanupDelay)
        .Method("Shatter", &DebrisScatter::Shatter);
}
ENGINE_REFLECTION(DebrisScatter);

}  // namespace brenloch
