#pragma once

#include <span>
#include <vector>

#include "platform/ui/canvas/UIVertex.h"

namespace engine {

// The mesh a canvas graphic fills with its triangles, in its rect transform's space. It keeps its storage
// when cleared, so a graphic filled again every frame allocates nothing once it has grown.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const Vector3& position, const Color& color, const Vector2& uv0);
    void AddTriangle(int first, int second, int third);
    // Four vertices in order around a quad and its two triangles.
    void AddQuad(const UIVertex (&corners)[4]);
    // The quad of a rectangle (xMin, yMin) to (xMax, yMax) with the texture rectangle (uvMin, uvMax).
    void AddRect(const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
                 const Color& color);

    std::span<const UIVertex> vertices() const { return vertices_; }
    std::span<UIVertex> vertices() { return vertices_; }
    std::span<const int> indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
