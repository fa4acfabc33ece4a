// One guild's record on its own (its castle, a gate troop rebuilt from the server's troop, the war-ranking
// figures) and the store's level and lookups over the records it holds.
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Heroes made here share owner, nickname and card index, so only the card number, troop and slot
// tell them apart.
NetGuildCardInfo Card(std::uint64_t seq, NTroopsNo troop, std::uint8_t slot) {
    NetGuildCardInfo card;
    card.user_seq = 40;
    card.card_seq = seq;
    card.card_index = 101;
    card.nick_name = "Dora";
    card.troop_type = TroopType::Troop_GuildGate;
    card.troop_num = troop;
    card.troop_slot_pos = slot;
    return card;
}

// Reads back which heroes stand in one gate troop of the guild's castle, by card number.
std::vector<std::uint64_t> GateSeqs(const NGuildInstance& guild, NTroopsNo troop) {
    std::vector<std::uint64_t> seqs;
    for (const auto& hero :
         guild.GuildCastleInst->TroopDic.GetDeckCardList(TroopType::Troop_GuildGate, troop)) {
        seqs.push_back(hero->Card_Seq());
    }
    // Sorted so that the checks compare the set of heroes and do not depend on the order in which
    // the deck returns them.
    std::ranges::sort(seqs);
    return seqs;
}

// One guild receives four answers in a row, and each step starts from the troops the previous one
// left, so the order of the blocks matters. The wall's heroes are filed under TroopsNo_2 and the
// tower's under TroopsNo_3.
TEST(GuildRecordTest, AGateTroopIsRebuiltFromTheServersTroop) {
    NGuildInstance guild;
    NetCastleGateTroop wall;
    wall.troop_card_list = std::vector{Card(1, NTroopsNo::TroopsNo_2, 1), Card(2, NTroopsNo::TroopsNo_2, 2)};
    NetItemInfo sword;
    // The item names hero 2 as its wearer, which is what lets the check below expect no equipment
    // on hero 1.
    sword.card_seq = 2;
    sword.item_seq = 70;
    sword.item_index = 5001;
    sword.item_count = 1;
    wall.item_list = std::vector{sword};
    wall.fmt = NFormationType::FormationType_41;
    wall.fmt_lv = 3;
    guild.OnGuildWarCastleTroop(NGuildGate::GateWall, wall);
    EXPECT_EQ(GateSeqs(guild, NTroopsNo::TroopsNo_2), (std::vector<std::uint64_t>{1, 2}));
    // The reference is used after later answers too, so it relies on OnGuildWarCastleTroop
    // updating the castle in place and not swapping in a new instance.
    const NGuildCastleInstance& castle = *guild.GuildCastleInst;
    EXPECT_EQ(castle.TroopDic.FindCardInst(std::uint64_t{1})->Owner_NickName, "Dora");
    EXPECT_TRUE(castle.TroopDic.FindCardInst(std::uint64_t{1})->EquipList().empty())
        << "items attach only to the hero of their card number";
    // The formation is stored per gate but its level per formation, so one answer writes to two
    // places.
    EXPECT_EQ(castle.GetDeckCampType(NGuildGate::GateWall), NFormationType::FormationType_41);
    EXPECT_EQ(castle.GetDeckCampLevel(NFormationType::FormationType_41), 3);

    // Hero 2 moves to the tower: it stands there once, and the wall keeps only hero 1.
    NetCastleGateTroop tower;
    // The same card number 2 as in the wall's answer, now under the tower's troop and in slot 4.
    tower.troop_card_list = std::vector{Card(2, NTroopsNo::TroopsNo_3, 4)};
    guild.OnGuildWarCastleTroop(NGuildGate::GateTower, tower);
    EXPECT_EQ(GateSeqs(guild, NTroopsNo::TroopsNo_3), (std::vector<std::uint64_t>{2}));
    // The tower's answer says nothing about the wall, so the hero's old place has to be given up
    // as part of the move.
    EXPECT_EQ(GateSeqs(guild, NTroopsNo::TroopsNo_2), (std::vector<std::uint64_t>{1}));
    // The whole deck holds two heroes, which rules out a second copy of hero 2 left behind under
    // some other troop.
    EXPECT_EQ(castle.TroopDic.GetDeckCardList().size(), 2u);

    // An answer without a card list keeps the gate's defenders and sets its formation only.
    NetCastleGateTroop formationOnly;
    // The card list is left unset here. An unset list means no news about the defenders, which is
    // different from a list that is present and empty.
    formationOnly.fmt = NFormationType::FormationType_14;
    formationOnly.fmt_lv = 5;
    guild.OnGuildWarCastleTroop(NGuildGate::GateWall, formationOnly);
    EXPECT_EQ(GateSeqs(guild, NTroopsNo::TroopsNo_2), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(castle.GetDeckCampType(NGuildGate::GateWall), NFormationType::FormationType_14);
    EXPECT_EQ(castle.GetDeckCampLevel(NFormationType::FormationType_14), 5);

    // An empty troop empties the gate and still sets its formation.
    NetCastleGateTroop empty;
    // Creates a list that is present but has no cards, and that is the signal to clear the gate.
    // Treating it like the unset list above would leave hero 1 on the wall.
    empty.troop_card_list.emplace();
    empty.fmt = NFormationType::FormationType_23;
    empty.fmt_lv = 2;
    guild.OnGuildWarCastleTroop(NGuildGate::GateWall, empty);
    EXPECT_TRUE(GateSeqs(guild, NTroopsNo::TroopsNo_2).empty());
    EXPECT_EQ(castle.GetDeckCampType(NGuildGate::GateWall), NFormationType::FormationType_23);
    EXPECT_EQ(castle.GetDeckCampLevel(NFormationType::FormationType_23), 2);
}

// UpdateWarRank copies the guild_war fields of a ranking entry into a record already held and
// leaves number, name and ordinary rank alone.
TEST(GuildRecordTest, TheWarRankingTakesOnlyTheWarFigures) {
    NetGuildInfo base;
    base.guild_seq = 3;
    base.guild_name = "Alpha";
    base.rank = 7;
    NGuildInstance guild(base);
    NetGuildInfo war;
    // Number, name and rank differ from the base record on purpose: a plain copy of the whole
    // entry would turn guild 3 into 99 and its rank 7 into 1.
    war.guild_seq = 99;
    war.guild_name = "Other";
    war.rank = 1;
    war.guild_war_rank = 4;
    war.guild_war_mmr = 1500;
    war.guild_war_lp = 230;
    war.guild_war_win_count = 6;
    war.guild_war_lose_count = 2;
    war.guild_war_draw_count = 1;
    war.guild_war_successive_win_count = 3;
    war.guild_war_successive_lose_count = 0;
    guild.UpdateWarRank(war);
    EXPECT_EQ(guild.Seq(), 3u);
    EXPECT_EQ(guild.GuildName(), "Alpha");
    EXPECT_EQ(guild.Rank(), 7u);
    EXPECT_EQ(guild.BaseInfo().guild_war_mmr, 1500u);
    EXPECT_EQ(guild.BaseInfo().guild_war_lp, 230u);
    EXPECT_EQ(guild.BaseInfo().guild_war_successive_win_count, 3);
    // After a ranking update the castle troops of each gate are marked dirty.
    EXPECT_TRUE(std::ranges::all_of(guild.m_Dirty_GuildWarCastleTroop, [](bool dirty) { return dirty; }));
}

// Puts a user store and a guild store on one scene object, with the user number set before the
// guild store is added. The base SetUp runs first because the object is created in the environment
// it prepares.
class GuildStoreLookupTest : public testsupport::ClientTest {
public:
    void SetUp() override {
        testsupport::ClientTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Stores");
        object->AddComponent<NUserInstance>()->SetUserSeq(77);
        m_Guilds = object->AddComponent<NGuildInven>();
    }
    // A plain pointer to a component of the scene object; the fixture does not delete it.
    NGuildInven* m_Guilds = nullptr;
};

// The level comes from the player's own guild record when one is held and otherwise from the last
// level known. It reads 0 until a level is set, and set values are brought into the range 1 to 50,
// so 0 becomes 1 and 80 becomes 50.
TEST_F(GuildStoreLookupTest, TheLevelIsZeroBeforeLoginAndThenWithinOneAndTheCap) {
    EXPECT_EQ(m_Guilds->GuildLevel(), 0);
    m_Guilds->SetGuildLevel(0);
    EXPECT_EQ(m_Guilds->GuildLevel(), 1) << "a login answer of 0 reads 1";
    m_Guilds->SetGuildLevel(80);
    EXPECT_EQ(m_Guilds->GuildLevel(), 50);
    // The number has to match the pushed record, since that is how the store knows which guild is
    // the player's own.
    m_Guilds->SetGuildSeq(9);
    NetGuildInfo own;
    own.guild_seq = 9;
    m_Guilds->Push_GuildInfo(own);
    EXPECT_EQ(m_Guilds->GuildLevel(), 1) << "the held record's level (no experience) wins over the login's";
    m_Guilds->Clear();
    // The login's 50 does not come back after the record is gone: the record's level 1 has taken
    // its place.
    EXPECT_EQ(m_Guilds->GuildLevel(), 1) << "the last level known stays";
}

TEST_F(GuildStoreLookupTest, MembersByNicknameAndSentRequestsAndTheRankingCount) {
    m_Guilds->SetGuildSeq(9);
    NetGuildInfo own;
    own.guild_seq = 9;
    m_Guilds->Push_GuildInfo(own);
    NetGuildMemberInfo ann;
    ann.user_seq = 5;
    ann.user_nickname = "Ann";
    // Members are filed under a guild number, and the nickname lookup searches that one guild
    // only, so the same name under guild 8 finds nothing.
    m_Guilds->Push_GuildMembers(9, {ann});
    ASSERT_NE(m_Guilds->Find_GuildMemberByNickName(9, "Ann"), nullptr);
    EXPECT_EQ(m_Guilds->Find_GuildMemberByNickName(9, "ann"), nullptr) << "case counts";
    EXPECT_EQ(m_Guilds->Find_GuildMemberByNickName(8, "Ann"), nullptr);
    EXPECT_EQ(m_Guilds->MyGuildInst()->Memebers().size(), 1u);

    // Starts the second half without a guild, so IsJoinRequest is first seen false and then true
    // through the one request pushed below.
    m_Guilds->Clear();
    EXPECT_FALSE(m_Guilds->IsJoinRequest());
    NetGuildJoinReqInfo asked;
    asked.guild_seq = 12;
    m_Guilds->Push_JoinReq(asked);
    EXPECT_TRUE(m_Guilds->IsJoinRequest());
    // The answer depends on the guild number: a request to guild 12 is held, one to 13 is not.
    EXPECT_TRUE(m_Guilds->Exit_RequestGuild(12));
    EXPECT_FALSE(m_Guilds->Exit_RequestGuild(13));
    // Sent requests are kept apart from the ranking, so its count is still 0.
    EXPECT_EQ(m_Guilds->GetRankListCount(), 0);
}

}  // namespace
