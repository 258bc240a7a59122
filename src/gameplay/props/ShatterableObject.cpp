/*
 * A touch by the player leads to Break, which calls Burst at once or after a delay. Burst gives
 * each piece a velocity and spin, Update flies the pieces by hand until the flight time is over,
 * and Land then hides or destroys them. With respawn on, Reassemble later grows them back in their
 * rest poses and makes the object breakable again. The pieces, their flights and their rest poses
 * are parallel lists that share one index, set up in Awake.
 */
#include "src/gameplay/props/ShatterableObject.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/messages/Collision.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/tags/GameTags.h"

namespace brenloch {
namespace {

constexpr float kShatterScatter = 0.3f;

// Points away from the burst centre with some randomness. A piece within 0.01 of the centre has no
// usable direction and gets a random one. The scatter, at most 0.3 long against a unit vector,
// turns the result by up to about 17 degrees and can never cancel it to zero.
engine::Vector3 ShatterDirection(const engine::Vector3& away) {
    const engine::Vector3 straight =
        away.sqrMagnitude() > 0.0001f ? away.normalized() : engine::Random::onUnitSphere();
    return (straight + engine::Random::insideUnitSphere() * kShatterScatter).normalized();
}

}  // namespace

// Break passes "Burst" and Burst passes "Reassemble" to Invoke as strings, so a method renamed
// here must be renamed there too.
void ShatterableObject::Reflect(engine::TypeBuilder<ShatterableObject>& type) {
    type.Field("animator", &ShatterableObject::animator)
        .Field("breakMode", &ShatterableObject::breakMode)
        .Field("breakDelay", &ShatterableObject::breakDelay)
        .Field("warn", &ShatterableObject::warn)
        .Field("respawn", &ShatterableObject::respawn)
        .Field("respawnDelay", &ShatterableObject::respawnDelay)
        .Field("burstCentre", &ShatterableObject::burstCentre)
        .Field("pieces", &ShatterableObject::pieces)
        .Field("minimumSpeed", &ShatterableObject::minimumSpeed)
        .Field("maximumSpeed", &ShatterableObject::maximumSpeed)
        .Field("upwardBoost", &ShatterableObject::upwardBoost)
        .Field("spin", &ShatterableObject::spin)
        .Field("gravityScale", &ShatterableObject::gravityScale)
        .Field("flightTime", &ShatterableObject::flightTime)
        .Field("shrinkFraction", &ShatterableObject::shrinkFraction)
        .Method("Break", &ShatterableObject::Break)
        .Method("Burst", &ShatterableObject::Burst)
        .Method("CollectPieces", &ShatterableObject::CollectPieces)
        .Method("HidePieces", &ShatterableObject::HidePieces)
        .Method("Reassemble", &ShatterableObject::Reassemble);
}
ENGINE_REFLECTION(ShatterableObject);

void ShatterableObject::Awake() {
    collider_ = gameObject().GetComponent<engine::Collider>();
    if (pieces.empty())
        CollectPieces();
    // Both lists get an entry for every piece, even a null one, so that indexes match. Rest poses
    // are local, so the pieces return to the right place even if the object has moved.
    flight_.assign(pieces.size(), Piece{});
    rest_.assign(pieces.size(), Rest{});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == nullptr)
            continue;
        const engine::Transform& piece = pieces[i]->transform();
        rest_[i] = {piece.localPosition(), piece.localRotation(), piece.localScale()};
    }
}

void ShatterableObject::CollectPieces() {
    pieces.clear();
    for (const engine::Ref<engine::Renderer>& renderer :
         gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        if (&renderer->transform() != &transform())
            pieces.push_back(renderer);
    }
}

void ShatterableObject::OnCollisionEnter(const engine::Collision& collision) {
    // Mode 1 breaks on a solid collision and mode 0 on entering a trigger; any other value leaves
    // breaking to direct calls.
    if (breakMode == 1 && collision.gameObject != nullptr &&
        collision.gameObject->CompareTag(GameTags::kPlayer))
        Break();
}

void ShatterableObject::OnTriggerEnter(engine::Collider& other) {
    if (breakMode == 0 && other.CompareTag(GameTags::kPlayer))
        Break();
}

void ShatterableObject::Break() {
    // The flag stays set through the delay, the flight and the rebuild, so further touches in that
    // time do nothing. Without respawn it is never cleared.
    if (broken_)
        return;
    broken_ = true;
    if (breakDelay > 0.0f)
        Invoke("Burst", breakDelay);
    else
        Burst();
    if (warn)
        SetWarning(true);
}

void ShatterableObject::SetWarning(bool on) {
    if (animator != nullptr)
        animator->SetBool(kWarningParameter, on);
}

void ShatterableObject::Burst() {
    if (collider_ != nullptr)
        collider_->SetEnabled(false);
    SetWarning(false);
    // The burst centre is given in the object's own space, while the piece bounds are in world
    // space, so it is converted before the two are subtracted.
    const engine::Vector3 centre = transform().TransformPoint(burstCentre);
    for (std::size_t i = 0; i < pieces.size() && i < flight_.size(); ++i) {
        if (pieces[i] == nullptr)
            continue;
        engine::Transform& piece = pieces[i]->transform();
        // One draw per statement, so a seed scatters the pieces the same way in every build.
        const engine::Vector3 direction = ShatterDirection(pieces[i]->bounds().center - centre);
        const float speed = engine::Random::Range(minimumSpeed, maximumSpeed);
        const float upwardShare = engine::Random::Range(0.5f, 1.0f);
        const engine::Vector3 spinShare = engine::Random::insideUnitSphere();
        // The flight starts from the current world pose. The upward share lies between half and
        // all of the boost: a boost of 4 adds 2 to 4 of upward speed.
        flight_[i] = {
            &piece,
            piece.position(),
            piece.rotation(),
            {direction * speed + engine::Vector3::up() * (upwardShare * upwardBoost), spinShare * spin}};
    }
    elapsed_ = 0.0f;
    flying_ = true;
    if (respawn)
        Invoke("Reassemble", std::max(respawnDelay, flightTime));
}

// Full size at first, then a linear shrink to zero over the last part of the flight. With a flight
// of 2 s and a fraction of 0.25, the factor is 1 until 1.5 s, 0.5 at 1.75 s and 0 at 2 s. A
// fraction of zero leaves no time to shrink, and the last check avoids dividing by it.
float ShatterableObject::ShrinkFactor(float elapsed) const {
    const float steady = (1.0f - shrinkFraction) * flightTime;
    if (elapsed <= steady)
        return 1.0f;
    const float shrinking = flightTime - steady;
    return shrinking > 0.0f ? std::max(0.0f, 1.0f - (elapsed - steady) / shrinking) : 0.0f;
}

void ShatterableObject::Update() {
    if (!flying_)
        return;
    const float deltaTime = engine::Time::deltaTime();
    elapsed_ += deltaTime;
    if (elapsed_ >= flightTime)
        Land();
    else
        Fly(deltaTime);
}

void ShatterableObject::Fly(float deltaTime) {
    const float factor = ShrinkFactor(elapsed_);
    for (std::size_t i = 0; i < flight_.size(); ++i) {
        Piece& piece = flight_[i];
        if (piece.transform == nullptr)
            continue;
        piece.position = piece.flight.Advance(piece.position, deltaTime, gravityScale);
        piece.rotation = piece.flight.Spun(piece.rotation, deltaTime);
        piece.transform->SetPositionAndRotation(piece.position, piece.rotation);
        // Scaled from the rest scale, not the current one, as the factors would otherwise multiply
        // up from frame to frame.
        piece.transform->SetLocalScale(rest_[i].scale * factor);
    }
}

void ShatterableObject::Land() {
    flying_ = false;
    HidePieces();
}

// Pieces that are to return are only switched off, because Reassemble needs the same objects;
// otherwise they are destroyed. Entries without a transform were never launched and are passed
// over.
void ShatterableObject::HidePieces() {
    for (const Piece& piece : flight_) {
        if (piece.transform == nullptr)
            continue;
        if (respawn)
            piece.transform->gameObject().SetActive(false);
        else
            Destroy(piece.transform->gameObject());
    }
}

void ShatterableObject::Reassemble() {
    for (std::size_t i = 0; i < pieces.size() && i < rest_.size(); ++i) {
        if (pieces[i] == nullptr)
            continue;
        engine::Transform& piece = pieces[i]->transform();
        piece.SetLocalPosition(rest_[i].position);
        piece.SetLocalRotation(rest_[i].rotation);
        // Starts from zero size before the piece is shown, so that it grows to its rest scale
        // instead of appearing at full size.
        piece.SetLocalScale({});
        piece.gameObject().SetActive(true);
        engine::TransformTweens::Scale(piece, rest_[i].scale, kRebuildSeconds);
    }
    const engine::Ref<ShatterableObject> self(this);
    // The collider and the broken flag come back only once the pieces have grown, so the object
    // cannot be broken again by touch halfway through the rebuild.
    engine::Tweens::DelayedCall(kRebuildSeconds,
                                {*this,
                                 [self] {
                                     if (self == nullptr)
                                         return;
                                     if (self->collider_ != nullptr)
                                         self->collider_->SetEnabled(true);
                                     self->broken_ = false;
                                 }},
                                true);
}

}  // namespace brenloch
