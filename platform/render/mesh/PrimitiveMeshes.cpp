/*
 * Builds the six primitive meshes in code and keeps them in one table. Each maker fills a
 * MeshParts with flat grids, discs or profiles turned around the y axis; these helpers index their
 * vertices from the count already there, so several pieces fit into one submesh. Build then hands
 * the lists to a Mesh. The first Get makes all six, later calls return the same objects, and Find
 * reaches them by name through Get.
 */
#include "platform/render/mesh/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/math/Mathf.h"

namespace engine {
namespace {

// Steps of 15 degrees; a ring holds 25 vertices, because its first position is repeated where the
// texture wraps.
constexpr int kAroundSegments = 24;
constexpr int kHemisphereRings = 8;
constexpr int kPlaneDivisions = 10;

// A mesh under construction: one submesh of triangles.
struct MeshParts {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Grows the three vertex lists together, since Mesh wants one entry per vertex, and returns
    // the new vertex's index for use in triangles.
    int Add(const Vector3& position, const Vector3& normal, const Vector2& texture) {
        positions.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<int>(positions.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    // A quad of four corners in clockwise order seen from its front.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Moves the lists out, so a MeshParts serves for one mesh.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        // Positions go first: the setters below check their lists against the vertex count, and
        // SetTriangles its indices, so they would be refused on a mesh still without vertices.
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uv));
        mesh->SetTriangles(std::move(triangles), 0);
        return mesh;
    }
};

// A square grid facing `normal`, centred `offset` along it, `half` from its centre to an edge.
void AddGridFace(MeshParts& parts, const Vector3& normal, const Vector3& up, float offset, float half,
                 int divisions) {
    // Seen from the front the right-hand side is up x forward, forward being into the face.
    const Vector3 right = Vector3::Cross(up, normal * -1.0f);
    // Indices of this face start after the vertices of the pieces added before it.
    const int first = static_cast<int>(parts.positions.size());
    for (int row = 0; row <= divisions; ++row) {
        for (int column = 0; column <= divisions; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(divisions);
            const float v = static_cast<float>(row) / static_cast<float>(divisions);
            // Maps u and v from 0..1 to -half..half: with half 5 and 10 divisions, column 3 has u
            // = 0.3 and lies (0.6 - 1) * 5 = -2 along `right`.
            parts.Add(normal * offset + right * ((u * 2.0f - 1.0f) * half) + up * ((v * 2.0f - 1.0f) * half),
                      normal, {u, v});
        }
    }
    // A row has one vertex more than it has cells: 10 divisions give 11 x 11 = 121 vertices and
    // 200 triangles.
    const int stride = divisions + 1;
    for (int row = 0; row < divisions; ++row) {
        for (int column = 0; column < divisions; ++column) {
            const int lowerLeft = first + row * stride + column;
            parts.Quad(lowerLeft, lowerLeft + stride, lowerLeft + stride + 1, lowerLeft + 1);
        }
    }
}

// A point of a profile turned around the y axis: its distance from the axis, its height, and its
// normal's parts away from the axis and along y.
struct ProfilePoint {
    float radius;
    float y;
    float normalOut;
    float normalUp;
};

// Turns the profile (from the bottom up) around the y axis.
void AddRevolved(MeshParts& parts, const std::vector<ProfilePoint>& profile) {
    const int first = static_cast<int>(parts.positions.size());
    // The last column stands where the first does but has u = 1 instead of 0; with a shared vertex
    // the whole texture would run backwards across the last segment.
    const int columns = kAroundSegments + 1;
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        const ProfilePoint& point = profile[ring];
        // Needs a profile of at least two points, as it divides by the size less one. v steps
        // evenly by ring, not by height.
        const float v = static_cast<float>(ring) / static_cast<float>(profile.size() - 1);
        for (int column = 0; column < columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(kAroundSegments);
            const float angle = u * 2.0f * Mathf::PI;
            const Vector3 out(std::cos(angle), 0.0f, std::sin(angle));
            parts.Add(out * point.radius + Vector3(0.0f, point.y, 0.0f),
                      (out * point.normalOut + Vector3(0.0f, point.normalUp, 0.0f)).normalized(), {u, v});
        }
    }
    // Joins each ring to the one above it. At a pole the ring's radius is about 0, so one triangle
    // of each quad there shrinks to almost nothing.
    for (int ring = 0; ring + 1 < static_cast<int>(profile.size()); ++ring) {
        for (int column = 0; column < kAroundSegments; ++column) {
            const int lower = first + ring * columns + column;
            parts.Quad(lower, lower + columns, lower + columns + 1, lower + 1);
        }
    }
}

// A half sphere of radius 0.5 around height `centre`, the lower one or the upper one.
void AddHemisphereProfile(std::vector<ProfilePoint>& profile, float centre, bool upper) {
    // The lower half runs from -90 to 0 degrees and the upper from 0 to 90, both bottom up as
    // AddRevolved expects, with 9 points each. Ring 4 of the upper half is at 45 degrees: radius
    // 0.354, height centre + 0.354.
    for (int ring = 0; ring <= kHemisphereRings; ++ring) {
        const float along = static_cast<float>(ring) / static_cast<float>(kHemisphereRings);
        const float angle = (upper ? along : along - 1.0f) * Mathf::PI * 0.5f;
        profile.push_back(
            {0.5f * std::cos(angle), centre + 0.5f * std::sin(angle), std::cos(angle), std::sin(angle)});
    }
}

// A flat disc of radius 0.5 at height y, facing up or down.
void AddDisc(MeshParts& parts, float y, bool facingUp) {
    const Vector3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    const int centre = parts.Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int column = 0; column <= kAroundSegments; ++column) {
        const float angle =
            static_cast<float>(column) / static_cast<float>(kAroundSegments) * 2.0f * Mathf::PI;
        parts.Add({0.5f * std::cos(angle), y, 0.5f * std::sin(angle)}, normal,
                  {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    // Seen from above, growing angles run counterclockwise, so the disc facing up takes rim + 1
    // before rim to wind clockwise; seen from below it is the other way round.
    for (int column = 0; column < kAroundSegments; ++column) {
        const int rim = centre + 1 + column;
        if (facingUp)
            parts.Triangle(centre, rim + 1, rim);
        else
            parts.Triangle(centre, rim, rim + 1);
    }
}

std::shared_ptr<Mesh> MakeCube() {
    MeshParts parts;
    const Vector3 up = Vector3::up();
    // Each face has four vertices of its own, 24 in all, so normals are not shared across the
    // cube's edges.
    for (const Vector3& normal : {Vector3::forward(), Vector3::back(), Vector3::right(), Vector3::left()})
        AddGridFace(parts, normal, up, 0.5f, 0.5f, 1);
    // Top and bottom need another up direction: y is parallel to their normals, and the cross
    // product in AddGridFace would be zero.
    AddGridFace(parts, Vector3::up(), Vector3::forward(), 0.5f, 0.5f, 1);
    AddGridFace(parts, Vector3::down(), Vector3::back(), 0.5f, 0.5f, 1);
    return parts.Build("Cube");
}

std::shared_ptr<Mesh> MakeSphere() {
    std::vector<ProfilePoint> profile;
    AddHemisphereProfile(profile, 0.0f, false);
    // The lower half ends on the equator ring that the upper half starts with. Dropping one leaves
    // 17 rings and avoids a strip of quads without height.
    profile.pop_back();
    AddHemisphereProfile(profile, 0.0f, true);
    MeshParts parts;
    AddRevolved(parts, profile);
    return parts.Build("Sphere");
}

std::shared_ptr<Mesh> MakeCapsule() {
    std::vector<ProfilePoint> profile;
    // Both equator rings stay, at heights -0.5 and 0.5: the quads between them form the straight
    // side, and the poles reach -1 and 1.
    AddHemisphereProfile(profile, -0.5f, false);
    AddHemisphereProfile(profile, 0.5f, true);
    MeshParts parts;
    AddRevolved(parts, profile);
    return parts.Build("Capsule");
}

std::shared_ptr<Mesh> MakeCylinder() {
    MeshParts parts;
    // Two rings with horizontal normals make the side; the discs bring their own rim vertices, so
    // the edges shade sharply.
    AddRevolved(parts, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}});
    AddDisc(parts, 1.0f, true);
    AddDisc(parts, -1.0f, false);
    return parts.Build("Cylinder");
}

std::shared_ptr<Mesh> MakePlane() {
    MeshParts parts;
    AddGridFace(parts, Vector3::up(), Vector3::forward(), 0.0f, 5.0f, kPlaneDivisions);
    return parts.Build("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
    MeshParts parts;
    AddGridFace(parts, Vector3::back(), Vector3::up(), 0.0f, 0.5f, 1);
    return parts.Build("Quad");
}

}  // namespace

const std::shared_ptr<Mesh>& PrimitiveMeshes::Get(PrimitiveType type) {
    // The order must follow the numeric values of PrimitiveType, which index the array. Callers
    // share these objects, so a change made through one pointer shows everywhere.
    static const std::array<std::shared_ptr<Mesh>, 6> meshes = {MakeSphere(), MakeCapsule(), MakeCylinder(),
                                                                MakeCube(),   MakePlane(),   MakeQuad()};
    return meshes[static_cast<std::size_t>(type)];
}

std::shared_ptr<Mesh> PrimitiveMeshes::Find(std::string_view name) {
    // The comparison is exact, case included: "cube" finds nothing.
    for (const auto& entry : EnumNames(PrimitiveType{})) {
        if (name == entry.name)
            return Get(entry.value);
    }
    return {};
}

}  // namespace engine
