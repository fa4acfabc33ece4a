#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The contents the content policy table can switch off per platform.
ENG_ENUM(
    NPolicyLockContent, std::int32_t,
    (None)(ShowCase)(BirthDay)(Coupon)(LobbyPlug)(StoryMode)(DeathTemple)(Arena)(W2)(W3)(W1EpicDun)(W2EpicDun)(W3EpicDun)(W4EpicDun)(AdvClearTicket)(Mercenary)(Successor)(Skill_Macro)(Forum_Hero)(Forum_Item)(HeroRelation)(Potential)(PotentialSale)(Charm)(CharmSale)(ItemLegend)(ItemMyth)(CoreMake)(Guild_War)(Guild_Catle)(Guild_Research_War)(CollectBook)(DragonTower_Over_6)(Invade_Exchange)(Promote_Core))
