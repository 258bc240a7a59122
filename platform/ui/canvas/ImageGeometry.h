#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector4.h"

namespace engine {

class Sprite;
class VertexHelper;

// The triangles an Image of each type adds to its mesh, in its rect transform's space: simple (the sprite
// over the rect), sliced (the sprite's border kept, the middle stretched), tiled (the middle repeated at
// the sprite's size), filled (a part of the sprite cut by a fill method). Without a sprite the image is
// its rect in its colour.
class ImageGeometry {
public:
    struct Fill {
        int method;
        int origin;
        float amount;
        bool clockwise;
    };

    // `pixelsPerUnit` is the sprite's pixels per unit over the canvas's reference pixels per unit (times
    // the image's multiplier): how many sprite pixels make one unit of the rect.
    ImageGeometry(VertexHelper& mesh, const Sprite* sprite, const Color& color, float pixelsPerUnit);

    void AddSimple(const Rect& rect);
    void AddSliced(const Rect& rect, bool fillCenter);
    void AddTiled(const Rect& rect, bool fillCenter);
    void AddFilled(const Rect& rect, const Fill& fill);

    // The largest rect of the sprite's proportions inside `rect`, placed by the pivot; `rect` itself for
    // a sprite of no size.
    Rect FitSprite(const Rect& rect, const Vector2& pivot) const;

    // Past this many vertices a tiled image shows larger tiles rather than more of them.
    static constexpr int kMaxTiledVertices = 65000;

private:
    bool hasBorder() const;
    // The border in rect units, each axis's pair shrunk together when they would not fit into the rect.
    Vector4 BorderIn(const Rect& rect) const;
    // Calls `add` with each of the nine cells the border cuts the rect into (min, max, uvMin, uvMax,
    // whether it is in the middle column, in the middle row), but the middle one without fillCenter.
    template <class AddCell>
    void ForEachCell(const Rect& rect, bool fillCenter, AddCell add) const;
    // Tiles [from, to) with tiles of `size`, cutting the last one and its texture coordinates short.
    void AddTiles(const Vector2& from, const Vector2& to, const Vector2& size, const Vector2& uvMin,
                  const Vector2& uvMax);

    VertexHelper& mesh_;
    const Sprite* sprite_;
    Color color_;
    float pixelsPerUnit_;
    Vector4 outer_;
    Vector4 inner_;
};

}  // namespace engine
