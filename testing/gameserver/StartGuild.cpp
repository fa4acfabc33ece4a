#include "testing/gameserver/StartGuild.h"

#include "engine/text/EnumTable.h"
#include "testing/gameserver/GuildHandlers.h"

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
    guild.info.guild_master_nickname = account->nickName;
    guild.info.guild_gold = start.gold;
    guild.info.guild_membercnt = 1;
    guild.info.reg_time = now;
    NetGuildMemberInfo master;
    master.user_seq = userNo;
    master.user_nickname = account->nickName;
    master.guild_member_grade = NGuildGrade::Master;
    master.last_login_time = now;
    guild.members.push_back(master);
    guild.memberRegTime = now;
    for (const auto& [name, level] : start.labs) {
        NetGuildLabInfo lab;
        lab.labType = eng::EnumParse<NGuildLaboratory>(name).value_or(NGuildLaboratory::Castle);
        lab.labLevel = level;
        guild.labs.push_back(lab);
    }
    guild.researchSeconds = start.researchSeconds;
    world.guilds.push_back(std::move(guild));
}

}  // namespace testing_gameserver
