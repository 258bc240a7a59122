#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/physics/queries/QueryTriggerInteraction.h"
#include "platform/physics/queries/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsMaterial;

// The physics settings and the queries of the scene's colliders. Every query takes a layer mask (tested
// against the collider's object's layer at query time) and a trigger interaction. A ray or a sweep never
// reports a collider it starts inside; overlaps list colliders in creation order.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The setting (settings.json) naming the physics material file of colliders without a material.
    static constexpr std::string_view kDefaultMaterialSetting = "default_physics_material";

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers; default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // The material of colliders without their own: the one set here for the session, else the physics
    // material file that the default_physics_material setting names (one that cannot be loaded is logged
    // once a session), else the built-in default (frictions 0.6, no bounce, both combined by Average).
    static std::shared_ptr<PhysicsMaterial> defaultMaterial();
    // None goes back to the setting's.
    static void SetDefaultMaterial(std::shared_ptr<PhysicsMaterial> material);
    // Lets the colliders of the two layers (0..31, the same one twice for a layer with itself) pass
    // through each other, or collide again, from the next step on; the layer table's matrix, for the rest
    // of the run. A layer outside 0..31 is logged and changes nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Brings the simulation up to every transform write at once (queries and steps do it themselves).
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ball of `radius` swept from `origin` along `direction`.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ball meets on its way, nearest first (colliders it overlaps at its start left out).
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The segment from `start` to `end`.
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Ref<Collider>> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills `results` from the front and returns how many it holds; colliders beyond its size are dropped.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                     int layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Ref<Collider>> results,
                                  const Quaternion& orientation = Quaternion::identity(),
                                  int layerMask = kAllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
