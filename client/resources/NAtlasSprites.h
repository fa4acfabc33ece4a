#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiAtlas.h"

#include <optional>

// The sprite list an atlas template's object holds (its eng::GuiAtlas); none when the object keeps no list.
// The object is made to be read and removed at once.
std::optional<eng::SpriteNameList> AtlasSprites(const NObjectTemplate& atlas);
