#pragma once

#include <cstdint>

struct NetCardInfo;

// What keeps a hero off a duty screen's list: the title hero, a hero lent to the guild's troops, one in guild
// training, a hero of a rental period, one at its level cap.
enum class NHeroDuty : std::uint8_t { None, Master, GuildTroop, Training, Period, MaxLevel };

// The duties a hero list hides heroes for. A screen that sends heroes to a duty names its filter once; the
// hero list applies it and the server keeps to the same one, so a hero never holds two duties.
struct NHeroDutyFilter {
    bool masterCard = false;
    bool sendGuild = false;
    bool sendTraining = false;
    bool period = false;
    bool maxLevel = false;

    // The first duty that hides the hero, or None when the list offers it.
    NHeroDuty Hides(const NetCardInfo& hero, bool isMaster, bool atMaxLevel) const;
};
