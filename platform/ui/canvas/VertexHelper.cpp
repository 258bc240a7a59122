/*
 * Collects a mesh as vertices plus triangle indices into them, with AddRect building on AddQuad
 * and AddQuad on AddTriangle.
 */
#include "platform/ui/canvas/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
    vertices_.push_back({position, color, uv0});
}

void VertexHelper::AddTriangle(int first, int second, int third) {
    indices_.insert(indices_.end(), {first, second, third});
}

void VertexHelper::AddQuad(const UIVertex (&corners)[4]) {
    // Read before the corners are added: with 4 vertices present, the triangles are 4, 5, 6 and 6,
    // 7, 4.
    const int first = currentVertCount();
    for (const UIVertex& corner : corners)
        vertices_.push_back(corner);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRect(const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
                           const Color& color) {
    // Corners run from (min, min) up the left side, then across and down.
    AddQuad({{{min.x, min.y, 0.0f}, color, uvMin},
             {{min.x, max.y, 0.0f}, color, {uvMin.x, uvMax.y}},
             {{max.x, max.y, 0.0f}, color, uvMax},
             {{max.x, min.y, 0.0f}, color, {uvMax.x, uvMin.y}}});
}

}  // namespace engine
