/*
 * Builds one hero per side and checks which team buffs each unit carries after its stats are
 * built. SetUp fills the data tables, then creates the holders of each side's sources: account,
 * master and guild for the player, the league's enemy info for the opponent. Tests change the mode
 * or those sources first and call BuildBothSides afterwards, because the buffs are taken during
 * the build. Most tests compare the carried rows in order, so the sequence of sources is checked
 * too. Two tests use the battle's own unit template and the pooled dummy instead.
 */
#include "client/battle/NBattleContent.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NGuildSkillData.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

using team::Hero;
using team::Placed;

// A league battle (Challenge) with the player's own hero 1 in base troop 1, slot 1, and an opponent's hero
// 2 in its troop 1, slot 4. Buff rows: 7050 and 7055 are the self buffs of FormationType_32's front line
// and FormationType_41's back line; 7001 and 7002 the target buffs of the two masters' leader skills; 8101,
// 8102 and 8201 the first infos of account skills 1 and 2 and the second info of skill 1; 7101 and 7102
// guild skills 1 and 2; 7201 costume 50's buff; 1120-1123 the castle gate buffs.
class TeamBuffsTest : public team::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        team::SetBuffRows(
            *m_Data, {7050, 7055, 7001, 7002, 8101, 8102, 8201, 7101, 7102, 7201, 1120, 1121, 1122, 1123});
        // The formation skills name their buff in m_SelfBuffDataId, the leader skills in
        // m_TarBuffDataId; a row filled in the other field would not stand for the same kind of
        // buff.
        std::vector<NSkillData> skills(4);
        skills[0].m_SkillIndex = 989050;
        skills[0].m_SelfBuffDataId = 7050;
        skills[1].m_SkillIndex = 989055;
        skills[1].m_SelfBuffDataId = 7055;
        skills[2].m_SkillIndex = 9010;
        skills[2].m_TarBuffDataId = 7001;
        skills[3].m_SkillIndex = 9011;
        skills[3].m_TarBuffDataId = 7002;
        SetSkillRows(skills);
        // Both heroes use card 310, which has no leader skill, so 7001 and 7002 can only come from
        // the masters' cards 330 and 331.
        NCardData plain;
        plain.m_CardIndex = 310;
        NCardData ownMaster;
        ownMaster.m_CardIndex = 330;
        ownMaster.m_LeaderSkillDataId = 9010;
        NCardData enemyMaster;
        enemyMaster.m_CardIndex = 331;
        enemyMaster.m_LeaderSkillDataId = 9011;
        SetCardRows({plain, ownMaster, enemyMaster});
        // k = 0 gives skill 1 with buff 8101, k = 1 gives skill 2 with buff 8102.
        std::vector<NAccountSkillData> accountSkills(2);
        for (int k = 0; k < 2; ++k) {
            accountSkills[k].m_Index = k + 1;
            accountSkills[k].m_Info01.emplace().m_BuffIndex = 8101 + k;
        }
        // Only skill 1 has a second info, so 8201 is the one buff that can come from there.
        accountSkills[0].m_Info02.emplace().m_BuffIndex = 8201;
        testsupport::SetTableRows(m_Data->m_xmlAccountSkillDataLoad, m_Data->m_AccountSkillDataMap,
                                  std::move(accountSkills), &NAccountSkillData::m_Index);
        std::vector<NGuildSkillData> guildSkills(2);
        for (int k = 0; k < 2; ++k) {
            guildSkills[k].m_GuildSkillIndex = k + 1;
            guildSkills[k].m_Buff = 7101 + k;
        }
        testsupport::SetTableRows(m_Data->m_GuildSkillLoad, m_Data->m_GuildSkillMap, std::move(guildSkills),
                                  &NGuildSkillData::m_GuildSkillIndex);
        NCostumeData costume;
        costume.m_CostumeIndex = 50;
        costume.m_Buffs = {7201};
        testsupport::SetTableRows(m_Data->m_CostumeDataLoad, m_Data->m_CostumeDataMap, {costume},
                                  &NCostumeData::m_CostumeIndex);

        m_Game = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        // The mode decides where an opponent's buffs are looked up, so it has to be set before any
        // stats are built. Tests for other modes overwrite it.
        testsupport::SetTriedMode(NGameMode::Challenge);
        m_Account = eng::SceneObject::Create("Account")->AddComponent<NUserInstance>();
        m_Account->MasterCardInst = Hero(90, 330);
        // Both numbers are counts, not single picks: 2 takes the first infos of skills 1 and 2
        // (8101, 8102), and 1 takes the second info of skill 1 (8201).
        m_Account->SetSkillIndex(2);
        m_Account->SetSpecialSkillIndex(1);
        m_Guilds = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
        m_Guilds->m_GuildSeq = 77;
        m_Guilds->SetMyGuildInst(std::make_shared<NGuildInstance>());
        // Skill 1 at level 2 gives buff 7101 with value 2; skill 2 at level 0 gives nothing, so
        // 7102 must not appear on the player's unit.
        m_Guilds->SetGuildSkillInfo({Skill(1, 2), Skill(2, 0)});
        auto* league = eng::SceneObject::Create("League")->AddComponent<NChallengeInven>();
        // A reference into the league component, kept in m_Enemy below, so what a test writes
        // there is what the build reads.
        NPvpEnemyInfo& enemy = league->PvpEnemyInfo();
        enemy.m_MasterCardInst = Hero(91, 331);
        enemy.m_UserSkill = 1;
        enemy.m_FormationType = NFormationType::FormationType_41;
        enemy.m_FormationLevel = 3;
        enemy.m_GuildSkillInfoList = {NetGuildSkillSimpleInfo{2, 1}};
        m_Enemy = &enemy;

        m_OwnHero = Hero(1, 310, {Placed(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1)});
        // Only the player's hero wears the costume, so 7201 belongs to that side alone.
        m_OwnHero->SetCoustumeIndex(50);
        NCardTroopInven::TroopDic().TroopJoin(m_OwnHero);
        m_EnemyHero = Hero(2, 310, {Placed(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 4)});
    }

    static NetGuildSkillInfo Skill(std::uint32_t seq, std::uint16_t level) {
        NetGuildSkillInfo info;
        info.skillSeq = seq;
        info.skillLevel = level;
        return info;
    }
    // Both sides' units built at the start of the battle.
    std::pair<NPlayer*, NPlayer*> BuildBothSides() {
        // The build reads mode, account, guild and enemy info as they stand now; a change made
        // after this call does not reach these units.
        NPlayer* own = MakeUnit(m_OwnHero, NTeamFlag::User);
        NPlayer* enemy = MakeUnit(m_EnemyHero, NTeamFlag::Enemy);
        own->m_Ability->BuildAbility(m_OwnHero.get());
        enemy->m_Ability->BuildAbility(m_EnemyHero.get());
        return {own, enemy};
    }

    NGameManager* m_Game = nullptr;
    NUserInstance* m_Account = nullptr;
    NGuildInven* m_Guilds = nullptr;
    // Points into the league component's own data and is valid only while that component lives.
    NPvpEnemyInfo* m_Enemy = nullptr;
    std::shared_ptr<NCardInstance> m_OwnHero;
    std::shared_ptr<NCardInstance> m_EnemyHero;
};

TEST_F(TeamBuffsTest, EachSideTakesItsOwnersBuffsAtBattleStart) {
    auto [own, enemy] = BuildBothSides();
    // Formation, leader, account skills (first infos, then second), guild skills (level 0 left out), costume.
    EXPECT_EQ(Stats(own).Carried(), (std::vector<int>{7050, 7001, 8101, 8102, 8201, 7101, 7201}));
    // The level set in SetUp is 2, and it arrives as the float 2.0 in the buff's first value.
    EXPECT_EQ(Stats(own).FindCarried(7101)->m_BuffValue1, 2.0f) << "a guild buff carries its skill level";
    // The opponent's formation (41, slot 4 stands in the back line), leader, account skill and guild skill.
    EXPECT_EQ(Stats(enemy).Carried(), (std::vector<int>{7055, 7002, 8101, 7102}));
}

// The battle's own unit template builds its stats the same way: both sides' units carry their team buffs.
TEST_F(TeamBuffsTest, BattleUnitsTakeTheirTeamBuffsWhenTheirStatsAreBuilt) {
    // The template must be registered before Find can return it by its path.
    NBattleContent::Register();
    auto rows = [](const NAbilityBase& ability) {
        std::vector<int> ids;
        for (const auto& buff : ability.BuffInstList()) {
            // A missing buff or one without data is listed as 0, which sorts to the front and
            // fails the comparison instead of crashing the test.
            ids.push_back(buff && buff->BuffData() ? buff->BuffData()->m_BuffIndex : 0);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    struct Case {
        std::shared_ptr<NCardInstance> hero;
        NTeamFlag team;
        std::vector<int> expected;
    };
    const Case cases[] = {{m_OwnHero, NTeamFlag::User, {7001, 7050, 7101, 7201, 8101, 8102, 8201}},
                          {m_EnemyHero, NTeamFlag::Enemy, {7002, 7055, 7102, 8101}}};
    for (const Case& c : cases) {
        NPlayer* unit =
            NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate()->GetComponent<NPlayer>();
        ASSERT_NE(unit, nullptr);
        // Hero and team are set before the build, since the team flag decides whose buffs are
        // taken and the build is when they are taken.
        unit->SetCardInst(c.hero);
        unit->SetTeamFlag(c.team);
        unit->m_Ability->BuildAbility(c.hero.get());
        EXPECT_EQ(rows(*unit->m_Ability), c.expected) << static_cast<int>(c.team);
    }
    // Battle power on the battle's template hands its dummy back empty.
    m_Constants->NPlayerPrefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
    EXPECT_GT(NCardManager::GetCardBattleAbility(m_OwnHero.get(), nullptr, {}, NTeamFlag::User, false), 0);
    // Borrows the dummy again after the battle power call, to see in what state that call left it.
    NPlayer* dummy = NCardData::GetDummyPlayer();
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(dummy->m_Ability->BuffInstList().empty());
    NCardData::ReturnDummyPlayer(dummy);
}

// The pooled dummy sleeps between callers and never flushes by itself: the buffs its hero took end when it
// is handed back, not during the next caller's build.
TEST_F(TeamBuffsTest, AReturnedDummyEndsItsHerosBuffsAtOnce) {
    NBattleContent::Register();
    m_Constants->NPlayerPrefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
    NPlayer* dummy = NCardData::GetDummyPlayer();
    ASSERT_NE(dummy, nullptr);
    dummy->SetCardInst(m_OwnHero);
    dummy->m_Ability->BuildAbility(m_OwnHero.get());
    // A copy, because handing the dummy back empties its own list; the copied entries are what can
    // still be asked whether they ended.
    const NAbilityBase::BuffList taken = dummy->m_Ability->BuffInstList();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(taken.empty());
    NCardData::ReturnDummyPlayer(dummy);
    for (const auto& buff : taken) {
        EXPECT_TRUE(buff->Ended()) << buff->BuffData()->m_BuffIndex;
    }
}

TEST_F(TeamBuffsTest, AnAccountSkillCountBeyondTheTableStopsAtItsLastRow) {
    // The value fits an unsigned 32-bit field but not a signed one. The table has two rows, so the
    // build must stop after 8101 and 8102 and log a warning.
    m_Enemy->m_UserSkill = 4'000'000'000u;
    auto [own, enemy] = BuildBothSides();
    EXPECT_EQ(Stats(enemy).Carried(), (std::vector<int>{7055, 7002, 8101, 8102, 7102}));
    EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Warning, "account skill count 4000000000 beyond"));
}

// A road-trial opponent brings its leader, guild skills and formation (its slot read from its league troop),
// but no account skills.
TEST_F(TeamBuffsTest, RoadTrialOpponentsTakeLeaderGuildAndFormationButNoAccountSkills) {
    testsupport::SetTriedMode(NGameMode::RoadTrial);
    auto* trial = eng::SceneObject::Create("RoadTrial")->AddComponent<NRoadTrialInven>();
    trial->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
    NRoadTrialMatchInfo& match = *trial->RoadTrialMatchInfo;
    match.m_Master_card = NCardInfo(331u);
    // Two account skills are offered on purpose: if they counted here, 8101 and 8102 would show up
    // in the opponent's list.
    match.m_UserSkill = 2;
    match.m_GuildSkillInfoList = {NetGuildSkillSimpleInfo{2, 1}};
    match.m_Fmt = NFormationType::FormationType_41;
    match.m_Fmt_lv = 2;
    // The two placements disagree so that the result tells which was read. In formation 41, slot 1
    // is the front and slot 4 the back line, and only the back line gives 7055.
    m_EnemyHero = Hero(2, 310,
                       {Placed(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1),
                        Placed(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 4)});
    auto [own, enemy] = BuildBothSides();
    EXPECT_EQ(Stats(enemy).Carried(), (std::vector<int>{7055, 7002, 7102}));
}

TEST_F(TeamBuffsTest, OtherModesGiveOpponentsNoOwnersBuffs) {
    // The league info from SetUp is still filled in, so an empty list shows that the mode keeps it
    // from being used.
    testsupport::SetTriedMode(NGameMode::Adventure);
    m_EnemyHero = Hero(2, 310);
    auto [own, enemy] = BuildBothSides();
    EXPECT_TRUE(Stats(enemy).Carried().empty());
    // The player's own seven buffs are the same number as in the league; the mode changes the
    // opponent's side only.
    EXPECT_EQ(Stats(own).Carried().size(), 7u);
}

TEST_F(TeamBuffsTest, CastleHeroesTakeTheGateBuffsAtTheGatesLevel) {
    auto castle = std::make_shared<NGuildCastleInstance>();
    // Level 4 differs from the 1 expected outside a war, so the two cases cannot be mistaken for
    // each other.
    castle->BaseInfo()->castle_gate_2_level = 4;
    castle->TroopDic.TroopJoin(m_OwnHero);
    // A guild without researched skills.
    m_Guilds->Clear();
    // The guild is set up again after Clear, this time without SetGuildSkillInfo, so no 7101 mixes
    // with the castle buffs.
    m_Guilds->m_GuildSeq = 77;
    m_Guilds->SetMyGuildInst(std::make_shared<NGuildInstance>());
    m_Guilds->MyGuildInst()->GuildCastleInst = castle;
    struct Case {
        const char* name;
        bool war;
        float level;
    };
    // The order matters: the war info set for the second case stays in place, so the case outside
    // a war has to run first.
    const Case cases[] = {{"outside a war", false, 1.0f}, {"at war on the wall", true, 4.0f}};
    for (const Case& c : cases) {
        if (c.war) {
            m_Guilds->SetGuildWarInfo(NetGuildWarInfo{});
            m_Guilds->GuildWarInst()->SetTryGuildGate(NGuildGate::GateWall);
        }
        // A fresh unit for each case, so no buffs are left over from the one before.
        NPlayer* own = MakeUnit(m_OwnHero, NTeamFlag::User);
        // Called directly instead of through BuildAbility, so the list holds only what this step
        // adds, without formation, leader or costume buffs.
        NCardManager::SetGuildSkill(own);
        EXPECT_EQ(Stats(own).Carried(), (std::vector<int>{1120, 1121, 1122, 1123})) << c.name;
        // All four rows carry the same level: 1 outside a war, and at the wall the 4 from
        // castle_gate_2_level.
        for (int gate = 1120; gate <= 1123; ++gate) {
            EXPECT_EQ(Stats(own).FindCarried(gate)->m_BuffValue1, c.level) << c.name;
        }
    }
}

}  // namespace
