/*
 * Tests the switched-on filters in a fixed order and returns the first match, so with masterCard
 * and maxLevel both set, a title hero at its level cap yields Master, not MaxLevel.
 */
#include "client/heroes/NHeroDutyFilter.h"

#include "client/model/NCardInstance.h"
#include "client/wire/NetCardInfo.h"

NHeroDuty NHeroDutyFilter::Hides(const NetCardInfo& hero, bool isMaster, bool atMaxLevel) const {
    if (masterCard && isMaster) {
        return NHeroDuty::Master;
    }
    if (sendGuild && hero.card_guild_troop != 0) {
        return NHeroDuty::GuildTroop;
    }
    if (sendTraining && hero.card_guild_training != 0) {
        return NHeroDuty::Training;
    }
    if (period && NCardInstance::IsPeriodType(hero.expire_type)) {
        return NHeroDuty::Period;
    }
    if (maxLevel && atMaxLevel) {
        return NHeroDuty::MaxLevel;
    }
    return NHeroDuty::None;
}
