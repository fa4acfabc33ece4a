#include "testing/gameserver/StartGuild.h"

#include "engine/text/EnumTable.h"
#include "testing/gameserver/GuildHandlers.h"

#include <algorithm>

namespace testing_gameserver {

void FoundStartGuild(AccountStore& store, std::uint64_t userNo, const StartAccount::Guild& start) {
    // The guild world first: making it may make the stand-in's own accounts.
    GuildWorld& world = GuildHandlers::WorldOf(store);
    const AccountStore::Account* account = store.FindByUserNo(userNo);
    if (!account || GuildHandlers::GuildOfUser(world, userNo)) {
        return;
    }
    const eng::DateTime now = store.ServerNow();
    GuildRecord guild;
    guild.info.guild_seq = ++world.lastGuildSeq;
    guild.info.guild_name = start.name;
    // Empty before the nickname is registered; the registration names the master (NickRegistered).
    guild.info.guild_master_nickname = account->nickName;
    guild.info.guild_gold = start.gold;
    guild.info.guild_membercnt = 1;
    guild.info.reg_time = now;
    // The master's row as a founding in play makes it: his level shows on the member screens.
    guild.members.push_back(GuildHandlers::MemberRow(*account, NGuildGrade::Master, now));
    guild.memberRegTime = now;
    for (const auto& [name, level] : start.labs) {
        NetGuildLabInfo lab;
        lab.labType = eng::EnumParse<NGuildLaboratory>(name).value_or(NGuildLaboratory::Castle);
        lab.labLevel = level;
        guild.labs.push_back(lab);
    }
    guild.researchSeconds = start.researchSeconds;
    world.guilds.push_back(std::move(guild));
    // The trainees as a training start leaves them (flagged on the hero, on the account's training list),
    // entered that many minutes ago; no flags are taken, as nothing was sent.
    AccountStore::Account* founder = store.FindByUserNo(userNo);
    for (const StartAccount::Guild::Trainee& trainee : start.trainees) {
        auto hero = std::ranges::find_if(founder->heroes, [&](const NetCardInfo& card) {
            return card.card_index == trainee.hero && card.card_guild_training == 0;
        });
        if (hero == founder->heroes.end()) {
            continue;
        }
        hero->card_guild_training = 1;
        world.trainings[userNo].push_back(
            {hero->card_seq, now - eng::TimeSpan::FromMinutes(static_cast<double>(trainee.minutes))});
    }
}

}  // namespace testing_gameserver
