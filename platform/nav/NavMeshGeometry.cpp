/*
 * Turns a scene's static colliders into a triangle list. FromScene filters the colliders, reduces
 * each to eight corners and an area number, and passes them to AddBox, which splits the six faces
 * into twelve triangles. Corner numbering is the contract between these steps: bits 0, 1 and 2 of
 * an index choose the high side in x, y and z. Vertices are not shared, so a box adds 36 of them,
 * and areas_ grows by one entry per triangle.
 */
#include "platform/nav/NavMeshGeometry.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavAreaTable.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/Collider.h"

namespace engine {
namespace {

// A collider with a rigidbody may move, so it is left out of the fixed mesh. The layer number
// selects one bit: layer 3 tests mask bit 8.
bool MakesGround(const Collider& collider, int layers) {
    return collider.isActiveAndEnabled() && !collider.isTrigger() &&
           collider.attachedRigidbody() == nullptr && (layers & (1 << collider.gameObject().layer())) != 0;
}

int AreaOfCollider(const Collider& collider) {
    const Ref<NavMeshArea> tag = collider.gameObject().GetComponent<NavMeshArea>();
    if (tag == nullptr)
        return NavAreaTable::kWalkable;
    const int area = NavAreaTable::current().AreaOf(tag->area);
    if (area >= 0)
        return area;
    // A misspelt name still yields ground, with a warning, rather than a hole in the mesh.
    Debug::LogWarning("NavMeshArea: unknown area '" + tag->area + "' on " + collider.gameObject().name() +
                      ", built as Walkable");
    return NavAreaTable::kWalkable;
}

std::array<Vector3, 8> CornersOf(const Collider& collider) {
    std::array<Vector3, 8> corners;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // Corners are built in local space and then transformed, which keeps the box's rotation;
        // world bounds would swell around a turned box. Index 5 (binary 101) gives +x, -y, +z.
        const Vector3 half = box->size() * 0.5f;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
            corners[i] = box->transform().TransformPoint(
                box->center() + Vector3(half.x * sign.x, half.y * sign.y, half.z * sign.z));
        }
        return corners;
    }
    const Bounds bounds = collider.bounds();
    const Vector3 low = bounds.min();
    const Vector3 high = bounds.max();
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = Vector3((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
    return corners;
}

}  // namespace

NavMeshGeometry NavMeshGeometry::FromScene(int layers) {
    NavMeshGeometry geometry;
    for (const Ref<Collider>& collider : Object::FindObjectsOfType<Collider>()) {
        if (MakesGround(*collider, layers))
            geometry.AddBox(CornersOf(*collider), AreaOfCollider(*collider));
    }
    return geometry;
}

void NavMeshGeometry::AddBox(const std::array<Vector3, 8>& corners, int area) {
    // The mean of the corners lies inside the box and serves as the reference point for telling
    // outward from inward.
    Vector3 centre;
    for (const Vector3& corner : corners)
        centre += corner;
    centre = centre * (1.0f / 8.0f);
    // Each face holds the corners whose bit `axis` is `side`; the other two bits walk around it.
    for (int axis = 0; axis < 3; ++axis) {
        // For axis 0, first is 2 and second is 4; side 1 starts at corner 1 and walks 1, 3, 7, 5.
        // Going around the edge in this order lets the diagonal q0 to q2 split the face into two
        // triangles that do not overlap.
        const int first = 1 << ((axis + 1) % 3);
        const int second = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int base = side << axis;
            const Vector3& q0 = corners[static_cast<std::size_t>(base)];
            const Vector3& q1 = corners[static_cast<std::size_t>(base | first)];
            const Vector3& q2 = corners[static_cast<std::size_t>(base | first | second)];
            const Vector3& q3 = corners[static_cast<std::size_t>(base | second)];
            AddOutwardTriangle(q0, q1, q2, centre, area);
            AddOutwardTriangle(q0, q2, q3, centre, area);
        }
    }
}

void NavMeshGeometry::AddOutwardTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                                         const Vector3& inside, int area) {
    // The normal is compared with the direction from the box centre to the triangle's centroid.
    // The walk in AddBox winds opposite faces alike, and a mirroring scale flips them, so the
    // winding has to be tested; swapping b and c reverses it.
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    const bool facesOut = Vector3::Dot(normal, (a + b + c) * (1.0f / 3.0f) - inside) >= 0.0f;
    const int ia = AddVertex(a);
    const int ib = AddVertex(facesOut ? b : c);
    const int ic = AddVertex(facesOut ? c : b);
    triangles_.insert(triangles_.end(), {ia, ib, ic});
    areas_.push_back(area);
}

// Returns the index of the vertex just added, counted in vertices and not in floats.
int NavMeshGeometry::AddVertex(const Vector3& vertex) {
    vertices_.insert(vertices_.end(), {vertex.x, vertex.y, vertex.z});
    return vertexCount() - 1;
}

}  // namespace engine
