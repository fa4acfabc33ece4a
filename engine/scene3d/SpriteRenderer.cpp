/*
 * Reports this renderer as "sprite" instead of the inherited "mesh".
 */
#include "engine/scene3d/SpriteRenderer.h"

namespace eng {

const char* SpriteRenderer::Kind() const {
    return "sprite";
}

}  // namespace eng
