#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds of post.
ENG_ENUM(NPostType, std::int32_t,
         (None)(Event)(Attendance)(PvpSeason)(PvpTier)(Dual)(Invade)(RaidJoin)(RaidClear)(Guildwar)(Castlewar)(Tutorial)(Market)(Maintenance1)(Maintenance2)(Maintenance3)(Maintenance4)(Achievement)(Shop)(UserLevelup)(CardMaxLevelFirst)(CardMaxLevel)(Survey)(Friend)(GuildAttendence)(GuildGold)(DeathTemple)(Tax)(Contributiveness)(RoadTrial)(Collection)(CashShop)(Attendance7Package)(AttendanceDailyrRubyPackage)(AttendanceDailyGoldPackage)(GuildSecede)(GuildDeportation)(Attendance7PackageEvent)(Attendance7Event)(Push)(Apology)(GuildInven)(AttendanceExpGoldPackage)(AttendanceAdApPackage)(Birthday)(Gift)(HeroPost))
