#pragma once

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace eng {

// Whether the GUI covers a screen point for whatever lies behind it (the 3D world). A widget whose object
// carries one of the pass-through tags lets the point through; any other widget hit blocks it.
bool GuiBlocksPoint(const Vector2& screenPosition, const std::vector<std::string>& throughTags);

}  // namespace eng

namespace eng {

// The release of the pointer's current press will not count as a click (the press went to the 3D world).
void GuiCancelPendingClick(int fingerId);

}  // namespace eng
