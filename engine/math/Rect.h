/*
 * Derives edges, corners and centre on each call from one stored corner and a size: x 2 with width
 * 4 gives a maximum edge of 6 and a centre of 4. Nothing corrects a negative size, and with a size
 * of zero or less Contains is false for every point.
 */
#pragma once

#include "engine/math/Vector.h"

namespace eng {

// An axis-aligned rectangle by its minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // Inclusive of the minimum edges, exclusive of the maximum ones.
    constexpr bool Contains(const Vector2& p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    // The strict comparisons keep rectangles that merely share an edge apart: spans 0 to 2 and 2
    // to 4 fail at 2 < 2.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
