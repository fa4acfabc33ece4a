#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The campaign worlds and the areas of the other modes; a world row's id is its value.
ENG_ENUM(
    NAdvStageDepth, std::int32_t,
    (None)(World1)(World2)(World3)(World4)(AdvMax)(WorldNameEpic)(WorldNameRaid)(WorldNameDaily)(WorldNameInfinity)(WorldNameDragon)(WorldNameEvent)(WorldNameBattleTest)(WorldStory1)(WorldStoryMax)(Max))
