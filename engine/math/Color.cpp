/*
 * Blends two colours, alpha included, holding t within 0..1.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace eng {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Mathf::Clamp01(t);
    return from + (to - from) * t;
}

}  // namespace eng
