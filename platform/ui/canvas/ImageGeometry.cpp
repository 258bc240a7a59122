/*
 * Turns a rect, a sprite's border and its texture coordinates into quads and triangles appended to
 * a VertexHelper. Sliced and tiled images share one path: BorderIn scales the border to rect
 * units, ForEachCell cuts the rect into cells, and a callback either stretches a cell or passes it
 * to AddTiles to be repeated. A straight fill shortens a single quad, while a radial one builds a
 * Wedge, traces its outline and emits a triangle fan. Nothing here clears the mesh, so shapes are
 * added to whatever it already holds.
 */
#include "platform/ui/canvas/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/math/Mathf.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/VertexHelper.h"

namespace engine {
namespace {

// A method outside these four values falls through to the defaults in RadialWedge, a sweep of the
// full 360 degrees.
constexpr int kHorizontalFill = 0;
constexpr int kVerticalFill = 1;
constexpr int kRadial90Fill = 2;
constexpr int kRadial180Fill = 3;
// Rays closer than this to an axis do not reach its edges, and a corner this close to a ray lies on it.
constexpr float kRayEpsilon = 1e-6f;
// How much larger the tiles of an image past the vertex bound get at each step of the last fitting.
constexpr float kTileGrowth = 1.02f;

Vector2 BetweenPerAxis(const Vector2& from, const Vector2& to, const Vector2& t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}

// The first edge of [0, size] that a ray from `start` along `direction` leaves through.
Vector2 RayExit(const Vector2& start, const Vector2& direction, const Vector2& size) {
    // Stays infinite when the start already lies on every edge the ray points at; the start itself
    // is then the exit.
    float reach = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(direction[axis]) < kRayEpsilon)
            continue;
        const float edge = direction[axis] > 0.0f ? size[axis] : 0.0f;
        const float distance = (edge - start[axis]) / direction[axis];
        // An edge the start lies on gives a distance of about zero and must not count, or a ray
        // along a side of the square would end where it began.
        if (distance > kRayEpsilon)
            reach = std::min(reach, distance);
    }
    return std::isinf(reach) ? start : start + direction * reach;
}

// Counterclockwise from the positive x axis. At a right angle one component may come out tiny
// instead of zero, which is why RayExit compares with kRayEpsilon.
Vector2 DirectionAt(float degrees) {
    return {Mathf::Cos(degrees * Mathf::Deg2Rad), Mathf::Sin(degrees * Mathf::Deg2Rad)};
}

// A radial fill as a wedge around a centre, in a space where each quarter of its sweep covers a unit
// square: so a quarter's cut goes through that square's far corner halfway, whatever the rect's shape.
struct Wedge {
    // Width and height of the space, 1 or 2 along each axis; AddFilled divides by it to get back
    // to fractions of the rect.
    Vector2 space;
    Vector2 centre;
    // Both angles run counterclockwise, the lower one first, whichever way the fill turns.
    float fromDegrees;
    float toDegrees;
};

Wedge RadialWedge(const ImageGeometry::Fill& fill) {
    // The remainder of a negative number is negative in C++, so it is shifted up before the second
    // one: -1 becomes 3, a valid index into the tables below.
    const int origin = ((fill.origin % 4) + 4) % 4;
    float range = 360.0f;
    Vector2 space{2.0f, 2.0f};
    Vector2 centre{1.0f, 1.0f};
    // The angle the sweep starts from, clockwise.
    float start = -90.0f + 90.0f * static_cast<float>(origin);
    if (fill.method == kRadial90Fill) {
        // Bottom left, top left, top right, bottom right. Each centre's quarter lies inside the
        // square, so the start angle drops by 90 degrees from one corner to the next.
        static constexpr Vector2 kCorners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        range = 90.0f;
        space = {1.0f, 1.0f};
        centre = kCorners[origin];
        start = 90.0f - 90.0f * static_cast<float>(origin);
    } else if (fill.method == kRadial180Fill) {
        // Bottom, left, top, right: the middle of that edge.
        static constexpr Vector2 kSpaces[4] = {{2.0f, 1.0f}, {1.0f, 2.0f}, {2.0f, 1.0f}, {1.0f, 2.0f}};
        static constexpr Vector2 kCentres[4] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}};
        range = 180.0f;
        space = kSpaces[origin];
        centre = kCentres[origin];
        start = 180.0f - 90.0f * static_cast<float>(origin);
    }
    // A clockwise fill grows down from the start angle, the other kind grows up from the far end
    // of the range. With a range of 180, a start of 180 and an amount of 0.25, that is 135 to 180
    // or 0 to 45 degrees.
    const float swept = range * fill.amount;
    if (fill.clockwise)
        return {space, centre, start - swept, start};
    return {space, centre, start - range, start - range + swept};
}

// The wedge's outline inside its space after the centre, in the order of its angle: where its first ray
// leaves, the corners it takes in, where its last ray leaves. Returns how many points it wrote.
int WedgeOutline(const Wedge& wedge, std::array<Vector2, 6>& points) {
    // Two ray ends and at most four corners make six points, the size of the array. A quarter fill
    // at 0.5 from the bottom left clockwise runs from 45 to 90 degrees and gives just (1, 1) and
    // (0, 1).
    int count = 0;
    points[count++] = RayExit(wedge.centre, DirectionAt(wedge.fromDegrees), wedge.space);
    std::array<float, 4> angles{};
    std::array<Vector2, 4> corners{};
    int taken = 0;
    for (const Vector2 corner :
         {Vector2{0.0f, 0.0f}, Vector2{0.0f, wedge.space.y}, wedge.space, Vector2{wedge.space.x, 0.0f}}) {
        const Vector2 offset = corner - wedge.centre;
        // The centre can be a corner itself. It has no angle then, and AddFilled places the centre
        // separately.
        if (offset.sqrMagnitude() < kRayEpsilon)
            continue;
        float angle = std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
        // Brings the angle into the full turn that begins at fromDegrees, so that it can be
        // compared with both rays; atan2 alone stays within -180 to 180.
        while (angle < wedge.fromDegrees)
            angle += 360.0f;
        while (angle >= wedge.fromDegrees + 360.0f)
            angle -= 360.0f;
        // A corner lying on one of the rays is left out because RayExit already yields that point,
        // and a second copy would add a triangle without area.
        if (angle - wedge.fromDegrees > kRayEpsilon && wedge.toDegrees - angle > kRayEpsilon) {
            angles[static_cast<std::size_t>(taken)] = angle;
            corners[static_cast<std::size_t>(taken++)] = corner;
        }
    }
    // Insertion sort by angle, moving each corner along with its angle. Out of order, the fan's
    // triangles would overlap.
    for (int i = 1; i < taken; ++i) {
        for (int j = i;
             j > 0 && angles[static_cast<std::size_t>(j)] < angles[static_cast<std::size_t>(j - 1)]; --j) {
            std::swap(angles[static_cast<std::size_t>(j)], angles[static_cast<std::size_t>(j - 1)]);
            std::swap(corners[static_cast<std::size_t>(j)], corners[static_cast<std::size_t>(j - 1)]);
        }
    }
    for (int i = 0; i < taken; ++i)
        points[static_cast<std::size_t>(count++)] = corners[static_cast<std::size_t>(i)];
    points[static_cast<std::size_t>(count++)] =
        RayExit(wedge.centre, DirectionAt(wedge.toDegrees), wedge.space);
    return count;
}

}  // namespace

// Keeps a reference to the mesh and a pointer to the sprite, so both must outlive this object. A
// scale that is not positive becomes 1, since BorderIn and AddTiled divide by it.
ImageGeometry::ImageGeometry(VertexHelper& mesh, const Sprite* sprite, const Color& color,
                             float pixelsPerUnit)
    : mesh_(mesh),
      sprite_(sprite),
      color_(color),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f),
      outer_(sprite != nullptr ? sprite->outerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f)),
      inner_(sprite != nullptr ? sprite->innerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f)) {}

bool ImageGeometry::hasBorder() const {
    if (sprite_ == nullptr)
        return false;
    const Vector4& border = sprite_->border();
    return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
}

// Components are left, bottom, right and top. A pair too large for its axis keeps its proportions:
// left 30 and right 10 in a width of 20 shrink by 0.5 to 15 and 5, so the middle column vanishes
// instead of turning inside out.
Vector4 ImageGeometry::BorderIn(const Rect& rect) const {
    Vector4 border = sprite_ != nullptr ? sprite_->border() : Vector4::zero();
    border = {border.x / pixelsPerUnit_, border.y / pixelsPerUnit_, border.z / pixelsPerUnit_,
              border.w / pixelsPerUnit_};
    const float across = border.x + border.z;
    if (across > std::abs(rect.width) && across > 0.0f) {
        const float shrink = std::abs(rect.width) / across;
        border.x *= shrink;
        border.z *= shrink;
    }
    const float up = border.y + border.w;
    if (up > std::abs(rect.height) && up > 0.0f) {
        const float shrink = std::abs(rect.height) / up;
        border.y *= shrink;
        border.w *= shrink;
    }
    return border;
}

Rect ImageGeometry::FitSprite(const Rect& rect, const Vector2& pivot) const {
    if (sprite_ == nullptr || sprite_->rect().width <= 0.0f || sprite_->rect().height <= 0.0f ||
        rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
    Rect fitted = rect;
    // The tighter axis keeps its full length and the pivot shares out the slack on the other. A
    // 200 by 100 sprite in a 100 by 100 rect becomes 50 high, and a pivot of 0.5 moves it up by
    // 25.
    if (spriteRatio > rect.width / rect.height) {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void ImageGeometry::AddSimple(const Rect& rect) {
    mesh_.AddRect(rect.min(), rect.max(), {outer_.x, outer_.y}, {outer_.z, outer_.w}, color_);
}

template <class AddCell>
void ImageGeometry::ForEachCell(const Rect& rect, bool fillCenter, AddCell add) const {
    const Vector4 border = BorderIn(rect);
    // Four cuts along each axis bound three columns or rows, and the same index in us and vs gives
    // the matching texture coordinate. Borders of 10 in a rect from 0 to 100 cut at 0, 10, 90 and
    // 100.
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    const float us[4] = {outer_.x, inner_.x, inner_.z, outer_.z};
    const float vs[4] = {outer_.y, inner_.y, inner_.w, outer_.w};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // A side without border leaves two equal cuts, so its cells have no area and are
            // skipped.
            if ((!fillCenter && x == 1 && y == 1) || xs[x] == xs[x + 1] || ys[y] == ys[y + 1])
                continue;
            add(Vector2{xs[x], ys[y]}, Vector2{xs[x + 1], ys[y + 1]}, Vector2{us[x], vs[y]},
                Vector2{us[x + 1], vs[y + 1]}, x == 1, y == 1);
        }
    }
}

void ImageGeometry::AddSliced(const Rect& rect, bool fillCenter) {
    // Without a border the whole rect is drawn as one quad, even when fillCenter is false.
    if (!hasBorder()) {
        AddSimple(rect);
        return;
    }
    ForEachCell(rect, fillCenter,
                [this](const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
                       bool, bool) { mesh_.AddRect(min, max, uvMin, uvMax, color_); });
}

void ImageGeometry::AddTiles(const Vector2& from, const Vector2& to, const Vector2& size,
                             const Vector2& uvMin, const Vector2& uvMax) {
    const Vector2 span = to - from;
    // Written as a negated condition so that NaN is rejected too. An infinite span would keep the
    // vertex count above the bound however large the tiles grew.
    if (!(span.x > 0.0f && span.y > 0.0f && std::isfinite(span.x) && std::isfinite(span.y)))
        return;
    // A tile without length on an axis is replaced by the whole span, which gives one stretched
    // tile there.
    Vector2 tile{size.x > 0.0f ? size.x : span.x, size.y > 0.0f ? size.y : span.y};
    const auto vertices = [&] { return std::ceil(span.x / tile.x) * std::ceil(span.y / tile.y) * 4.0; };
    // The count falls with the square of the tile size, hence the root. A 1000 by 1000 span with
    // tiles of 5 needs 160000 vertices; tiles of about 7.84 still need 128 * 128 * 4 = 65536, and
    // one growth step brings that to 125 * 125 * 4 = 62500.
    if (vertices() > kMaxTiledVertices)
        tile *= static_cast<float>(std::sqrt(vertices() / kMaxTiledVertices));
    // The cut tiles at the ends may still pass the bound by a row or a column.
    while (vertices() > kMaxTiledVertices)
        tile *= kTileGrowth;
    // Each tile's corner is counted from the start, not added up: far from the origin a tile can be
    // smaller than the coordinates' precision, and a sum would never reach the end.
    const auto columns = static_cast<int>(std::ceil(span.x / tile.x));
    const auto rows = static_cast<int>(std::ceil(span.y / tile.y));
    for (int row = 0; row < rows; ++row) {
        const float y = from.y + static_cast<float>(row) * tile.y;
        const float top = std::min(y + tile.y, to.y);
        for (int column = 0; column < columns; ++column) {
            const float x = from.x + static_cast<float>(column) * tile.x;
            const float right = std::min(x + tile.x, to.x);
            // The part of the tile that fits, 1 for a whole one. Tiles of 10 over a span of 25
            // leave 5 for the third, so its texture stops halfway.
            const Vector2 cut{(right - x) / tile.x, (top - y) / tile.y};
            mesh_.AddRect({x, y}, {right, top}, uvMin, BetweenPerAxis(uvMin, uvMax, cut), color_);
        }
    }
}

void ImageGeometry::AddTiled(const Rect& rect, bool fillCenter) {
    const Vector2 spriteSize = sprite_ != nullptr ? sprite_->rect().size() : Vector2::zero();
    const Vector4 pixels = sprite_ != nullptr ? sprite_->border() : Vector4::zero();
    // Only the part between the borders repeats: 64 pixels with borders of 8 at 2 pixels per unit
    // give (64 - 16) / 2 = 24 units. Without a sprite this is zero and AddTiles stretches one
    // tile.
    const Vector2 tile{(spriteSize.x - pixels.x - pixels.z) / pixelsPerUnit_,
                       (spriteSize.y - pixels.y - pixels.w) / pixelsPerUnit_};
    // Along an edge the border keeps its width and repeats at the tile's length; a corner is drawn once.
    ForEachCell(
        rect, fillCenter,
        [&](const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
            bool middleColumn, bool middleRow) {
            const Vector2 size{middleColumn ? tile.x : max.x - min.x, middleRow ? tile.y : max.y - min.y};
            AddTiles(min, max, size, uvMin, uvMax);
        });
}

void ImageGeometry::AddFilled(const Rect& rect, const Fill& fill) {
    if (fill.amount <= 0.0f)
        return;
    Vector2 min = rect.min();
    Vector2 max = rect.max();
    Vector2 uvMin{outer_.x, outer_.y};
    Vector2 uvMax{outer_.z, outer_.w};
    if (fill.method == kHorizontalFill || fill.method == kVerticalFill) {
        const int axis = fill.method == kHorizontalFill ? 0 : 1;
        // Position and texture are cut by the same share, so the picture is uncovered, not
        // squeezed. From 0 to 200 with amount 0.25, origin 1 keeps 150 to 200 and the last quarter
        // of the texture; other origins keep the start.
        const float kept = (max[axis] - min[axis]) * fill.amount;
        const float keptUv = (uvMax[axis] - uvMin[axis]) * fill.amount;
        if (fill.origin == 1) {
            min[axis] = max[axis] - kept;
            uvMin[axis] = uvMax[axis] - keptUv;
        } else {
            max[axis] = min[axis] + kept;
            uvMax[axis] = uvMin[axis] + keptUv;
        }
        mesh_.AddRect(min, max, uvMin, uvMax, color_);
        return;
    }
    const Wedge wedge = RadialWedge(fill);
    std::array<Vector2, 6> outline{};
    const int count = WedgeOutline(wedge, outline);
    // One fraction drives both position and texture coordinate, so each point of the wedge shows
    // what the full image would show there.
    const auto place = [&](const Vector2& inSpace) {
        const Vector2 t = inSpace / wedge.space;
        const Vector2 position = BetweenPerAxis(min, max, t);
        mesh_.AddVert({position.x, position.y, 0.0f}, color_, BetweenPerAxis(uvMin, uvMax, t));
    };
    // Indices count from here because the mesh may already hold vertices.
    const int centre = mesh_.currentVertCount();
    place(wedge.centre);
    for (int i = 0; i < count; ++i)
        place(outline[static_cast<std::size_t>(i)]);
    // Outline point i has index centre + i, counted from 1, so n points give n - 1 triangles
    // around the centre.
    for (int i = 1; i < count; ++i)
        mesh_.AddTriangle(centre, centre + i, centre + i + 1);
}

}  // namespace engine
