/*
 * Turns the physics engine's contact manifolds into begin and end messages for collider pairs.
 * Each update gathers runs of contact points as candidates, orders them by pair, decides which
 * pairs touch, and compares that sorted list with the one from the previous update. The
 * differences become a queue of changes, with contact points copied out, and messages go out last
 * because handlers may alter colliders. The comparison relies on both touch lists staying sorted
 * by the same pair key.
 */
#include "platform/physics/messages/ContactTracker.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/CollisionGroups.h"
#include "platform/physics/world/PhysicsProxy.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

// Solid colliders begin touching this close; once touching, a pair lasts while Bullet keeps its contacts.
constexpr float kContactOffset = 0.01f;

// One side of a pair as the collision object's proxy describes it.
struct Side {
    // The id orders the two sides of a pair, and the body is null for a collider that belongs to
    // none.
    Collider* collider;
    int id;
    bool trigger;
    BodyKind kind;
    const Rigidbody* body;
};

// A proxy either names one collider directly or holds a list of children, in which case the
// contact's child index picks the collider. Children are reported as solid. A missing proxy or an
// index outside the list gives no side, and the contact is then skipped.
std::optional<Side> SideOf(const btCollisionObject& object, int childIndex) {
    const auto* proxy = static_cast<const PhysicsProxy*>(object.getUserPointer());
    if (proxy == nullptr)
        return std::nullopt;
    if (proxy->collider != nullptr)
        return Side{proxy->collider, proxy->id, proxy->trigger, proxy->kind, proxy->body};
    if (childIndex < 0 || childIndex >= static_cast<int>(proxy->children->size()))
        return std::nullopt;
    Collider* child = (*proxy->children)[static_cast<std::size_t>(childIndex)];
    return Side{child, child->GetInstanceID(), false, proxy->kind, proxy->body};
}

}  // namespace

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    FindCandidates(dispatcher);
    SortCandidates();
    FindTouches();
    CollectChanges();
    // Swapped before sending so that a Forget during a message edits the list the next update
    // compares against. Swapping afterwards would bring the forgotten pair back.
    std::swap(touching_, touchingNow_);
    for (const Change& change : changes_)
        Send(change);
    changes_.clear();
}

// Each manifold's runs of points naming one pair (the points of a manifold nearly always name the same two
// colliders, compound children aside).
void ContactTracker::FindCandidates(btCollisionDispatcher& dispatcher) {
    candidates_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold.getNumContacts();
        // Each pass handles the run from `first` up to but not including `last`. Points with child
        // indices (0,0), (0,0), (1,0) give the runs 0..2 and 2..3.
        for (int first = 0; first < count;) {
            const btManifoldPoint& start = manifold.getContactPoint(first);
            int last = first + 1;
            while (last < count && manifold.getContactPoint(last).m_index0 == start.m_index0 &&
                   manifold.getContactPoint(last).m_index1 == start.m_index1)
                ++last;
            if (const auto pair =
                    PairOf(*manifold.getBody0(), start.m_index0, *manifold.getBody1(), start.m_index1)) {
                // A trigger needs real contact or overlap to begin, while solids may begin with a
                // small gap: at a distance of 0.005 a solid pair is close and a trigger pair is
                // not.
                const float limit = pair->trigger ? 0.0f : kContactOffset;
                bool close = false;
                for (int j = first; j < last && !close; ++j)
                    close = manifold.getContactPoint(j).getDistance() <= limit;
                // Runs that are not close are kept too, because they let a pair that already
                // touches go on touching.
                candidates_.push_back({*pair, &manifold, first, last, close});
            }
            first = last;
        }
    }
}

// The order depends on nothing but the sequence of keys, so an unchanged sequence lets order_ be
// reused even though distances and manifolds are new.
void ContactTracker::SortCandidates() {
    const bool sameKeys =
        std::equal(candidates_.begin(), candidates_.end(), orderedKeys_.begin(), orderedKeys_.end(),
                   [](const Candidate& candidate, const PairKey& key) { return candidate.pair.key == key; });
    if (sameKeys)
        return;
    // These keys stay in candidate order, despite the name; order_ holds the indices that sort
    // them.
    orderedKeys_.clear();
    for (const Candidate& candidate : candidates_)
        orderedKeys_.push_back(candidate.pair.key);
    // As much room as the candidates' list: a resize alone grows by less, so it would allocate for counts the
    // list already has room for.
    order_.reserve(candidates_.capacity());
    order_.resize(candidates_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // The index breaks ties, as std::sort does not keep equal elements in order. Keys (7,9),
    // (3,8), (7,9) give the order 1, 0, 2.
    std::sort(order_.begin(), order_.end(), [this](std::size_t x, std::size_t y) {
        return std::pair(orderedKeys_[x], x) < std::pair(orderedKeys_[y], y);
    });
}

// A pair touches when one of its runs comes close, or when it touched before and Bullet kept its points.
void ContactTracker::FindTouches() {
    // Walks the ordered candidates and the previous touches side by side. Both are sorted by key,
    // so `before` just moves forward and the result comes out sorted with one entry per pair,
    // however many runs it has.
    touchingNow_.clear();
    auto before = touching_.begin();
    for (std::size_t i = 0; i < order_.size();) {
        const Pair& pair = candidates_[order_[i]].pair;
        bool close = false;
        for (; i < order_.size() && candidates_[order_[i]].pair.key == pair.key; ++i)
            close = close || candidates_[order_[i]].close;
        while (before != touching_.end() && before->key < pair.key)
            ++before;
        // The looser test for old pairs stops flicker at the threshold: a solid pair that began at
        // 0.008 still touches at 0.015, but a new pair at 0.015 does not begin.
        if (close || (before != touching_.end() && before->key == pair.key))
            touchingNow_.push_back(pair);
    }
}

// The exits of triggers, then the enters, from the touches before and after the step. The contacts of a
// collision are taken now, while the manifolds are as the step left them.
void ContactTracker::CollectChanges() {
    left_.clear();
    entered_.clear();
    std::set_difference(touching_.begin(), touching_.end(), touchingNow_.begin(), touchingNow_.end(),
                        std::back_inserter(left_));
    std::set_difference(touchingNow_.begin(), touchingNow_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(entered_));
    changes_.clear();
    contacts_.clear();
    for (const Pair& pair : left_) {
        // A solid pair that parts is dropped here, since there is no message for the end of a
        // collision.
        if (pair.trigger)
            changes_.push_back({pair.first, pair.second, pair, false});
    }
    for (const Pair& pair : entered_) {
        // The range is kept as offsets because contacts_ may reallocate while later pairs append
        // to it. For a trigger both offsets are equal.
        Change change{pair.first, pair.second, pair, true, contacts_.size()};
        if (!pair.trigger)
            CollectContacts(pair);
        change.contactsEnd = contacts_.size();
        changes_.push_back(std::move(change));
    }
}

// Binary searches order_ for the block of runs with this key, which may come from several
// manifolds. This needs order_ and orderedKeys_ to still match the current candidates, so it has
// to run after SortCandidates and before the next gathering.
void ContactTracker::CollectContacts(const Pair& touch) {
    const auto from =
        std::lower_bound(order_.begin(), order_.end(), touch.key,
                         [this](std::size_t i, const PairKey& key) { return orderedKeys_[i] < key; });
    const auto to =
        std::upper_bound(from, order_.end(), touch.key,
                         [this](const PairKey& key, std::size_t i) { return key < orderedKeys_[i]; });
    for (auto at = from; at != to; ++at) {
        const Candidate& run = candidates_[*at];
        const btPersistentManifold& manifold = *run.manifold;
        // Bullet's normal points from the second object of the manifold toward the first.
        const bool swapped =
            touch.first !=
            PhysicsWorld::ColliderAt(*manifold.getBody0(), manifold.getContactPoint(run.first).m_index0);
        for (int j = run.first; j < run.last; ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // One close point is enough to begin a collision, so its run may hold farther ones.
            // With distances 0.004 and 0.03, the first alone is reported.
            if (point.getDistance() > kContactOffset)
                continue;
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
            // The reported point lies midway between the two surfaces' points, so it is the same
            // for both receivers.
            contacts_.push_back(
                {(FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
                 normal});
        }
    }
}

void ContactTracker::Send(const Change& change) {
    const Ref<Collider>& first = change.first;
    const Ref<Collider>& second = change.second;
    // Checked again for each change, because the handler of an earlier one may have destroyed or
    // disabled either collider.
    if (!first || !second || !first->isActiveAndEnabled() || !second->isActiveAndEnabled())
        return;
    if (change.pair.trigger) {
        messenger_.SendTrigger(first, second, change.enter);
        messenger_.SendTrigger(second, first, change.enter);
        return;
    }
    const std::span<const ContactPoint> contacts(contacts_.data() + change.contactsBegin,
                                                 contacts_.data() + change.contactsEnd);
    // The stored normals point toward the first collider, so the second one's message flips them.
    messenger_.SendCollisionEnter(first, second, contacts, false);
    messenger_.SendCollisionEnter(second, first, contacts, true);
}

std::optional<ContactTracker::Pair> ContactTracker::PairOf(const btCollisionObject& object0, int index0,
                                                           const btCollisionObject& object1, int index1) {
    const std::optional<Side> a = SideOf(object0, index0);
    const std::optional<Side> b = a ? SideOf(object1, index1) : std::nullopt;
    // Two colliders of one body do not report to each other. A null body is not a shared one, so
    // two colliders without a body go on to PairAllowed.
    if (!b || a->collider == b->collider || (a->body != nullptr && a->body == b->body) ||
        !PairAllowed(a->kind, a->trigger, b->kind, b->trigger))
        return std::nullopt;
    // The lower id goes first, whichever way round the manifold lists the objects. Ids 12 and 7
    // give the key (7,12) in both cases, so the pair is recognised from one step to the next.
    const bool swapped = a->id > b->id;
    const Side& first = swapped ? *b : *a;
    const Side& second = swapped ? *a : *b;
    return Pair{{first.id, second.id}, first.collider, second.collider, a->trigger || b->trigger};
}

// Erasing keeps the remaining pairs in sorted order, which the next comparison needs.
void ContactTracker::Forget(const Collider& collider) {
    const int id = collider.GetInstanceID();
    std::erase_if(touching_,
                  [id](const Pair& pair) { return pair.key.first == id || pair.key.second == id; });
}

// With no earlier touches left, pairs still in close contact at the next update count as new and
// raise enters again.
void ContactTracker::Clear() {
    touching_.clear();
    messenger_.Clear();
}

}  // namespace engine
