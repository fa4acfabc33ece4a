// The enemy side's waves: table troops, the death temple's rotating stage and the opponents' decks.
#include "client/base/NConfigManager.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NSkillData.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/practice/NPracticeManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/client/battle/NEnemyManagerFixture.h"

#include <functional>
#include <set>

namespace {

using enemytest::EnemyManagerTest;
using enemytest::Wave;

// Reads the slot a unit holds in the first base troop. Table troops are expected to be seated
// there, so this gives back the place the troop row listed a hero in.
std::uint8_t BaseSlot(const NPlayer* unit) {
    return unit->CardInst()->GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
}

// Troop 900 lists five places and leaves the second and fourth at 0, so three units must come out.
// A unit's slot is its place in the list counted from 1, not its spawn order: 201, 202 and 203
// take slots 1, 3 and 5.
TEST_F(EnemyManagerTest, TableTroopSpawnsItsFilledSlotsApartWithBattleOnlyNumbers) {
    AddTroop(900, {201, 0, 202, 0, 203});
    // The 12 is the stage level, which each spawned unit must carry as its own level.
    AddStage(1, {{NWavePurpose::Eliminate, 0, 900}}, 12);
    Try(1);
    std::vector<double> times;
    // The task is started by hand instead of through RunSpawn, because the spawn times have to be
    // sampled while it is still running.
    eng::TaskHandle handle = m_Enemy->StartTask(m_Enemy->SpawnWaveCo(0.0f, false, false));
    std::size_t seen = 0;
    ASSERT_TRUE(eng::testing::RunUntil([&] {
        // One time is noted per poll in which the list has grown. Two units appearing in the same
        // poll would leave only two times and fail the count check below.
        if (m_Enemy->m_PlayerList.size() > seen) {
            seen = m_Enemy->m_PlayerList.size();
            times.push_back(eng::Time::TimeSinceStart());
        }
        return !handle.IsRunning();
    }));
    ASSERT_EQ(m_Enemy->m_PlayerList.size(), 3u);
    // A set drops duplicates, so three entries at the end prove that no two units share a card
    // number.
    std::set<std::uint64_t> seqs;
    const std::uint8_t slots[] = {1, 3, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        const NPlayer* unit = m_Enemy->m_PlayerList[i]->m_Player.Get();
        EXPECT_EQ(BaseSlot(unit), slots[i]);
        EXPECT_EQ(unit->CardInst()->Level(), 12);
        EXPECT_TRUE(NCardManager::IsBattleSeq(unit->CardInst()->Card_Seq()));
        seqs.insert(unit->CardInst()->Card_Seq());
    }
    EXPECT_EQ(seqs.size(), 3u);
    ASSERT_EQ(times.size(), 3u);
    // The gap is measured between polls, not inside the spawn itself, hence the tolerance of a
    // tenth of the 0.2 seconds.
    EXPECT_NEAR(times[1] - times[0], 0.2, 0.02);
    EXPECT_NEAR(times[2] - times[1], 0.2, 0.02);
    EXPECT_FALSE(m_Enemy->m_SpawnPending);
}

// Card 204 gets one Base skill and one Use skill, so a single unit shows both sides of the rule:
// the stage's skill level reaches the active skill and passes over the base one.
TEST_F(EnemyManagerTest, StageSkillLevelRaisesEverySkillButTheBaseOnes) {
    std::vector<NSkillData> skills(2);
    skills[0].m_SkillIndex = 7001;
    skills[0].m_SkillType = NSkillType::Base;
    skills[1].m_SkillIndex = 7002;
    skills[1].m_SkillType = NSkillType::Use;
    testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, skills,
                              &NSkillData::m_SkillIndex);
    // A copy of card 201, so 204 differs from it only in its index and its two skills. It is taken
    // by value before the card table is set again below.
    NCardData row = *m_Data->FindCardData(201);
    row.m_CardIndex = 204;
    row.m_BaseSkillDataId0 = 7001;
    row.m_ActiveSkillDataId0 = 7002;
    std::vector<NCardData> cards;
    // The cards already in the table are carried over, because the table is set from this list as
    // a whole and 204 has to join them.
    for (const auto& [index, card] : m_Data->m_CardDataMap) {
        cards.push_back(*card);
    }
    cards.push_back(row);
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards, &NCardData::m_CardIndex);
    AddTroop(960, {204, 0, 0, 0, 0});
    struct Case {
        int stageSkillLevel;
        int baseLevel;
        int activeLevel;
    };
    // Stage skill level 3 gives the active skill level 3 and leaves the base skill at 1. Stage
    // skill level 0 must not pull the active skill down to 0: it stays at 1.
    const Case cases[] = {{3, 1, 3}, {0, 1, 1}};
    int stage = 20;
    for (const Case& c : cases) {
        NStageData stageRow = *AddStage(stage, {{NWavePurpose::Eliminate, 0, 960}});
        stageRow.m_SkillLevel = c.stageSkillLevel;
        // The edited copy is made the tried stage directly. Going through Try would not pass on
        // the skill level, which is changed on the copy alone.
        m_Stage->TryGameData().SetTryStageData(std::make_shared<NStageData>(stageRow));
        RunSpawn(m_Enemy->SpawnWaveCo(0.0f, false, false));
        ASSERT_EQ(m_Enemy->m_PlayerList.size(), 1u);
        const NCardInstance* hero = m_Enemy->m_PlayerList[0]->m_Player->CardInst();
        // Both skills must exist before their levels are read, since the checks below go straight
        // through the pointers.
        ASSERT_TRUE(hero->GetSkillInst(NSKillInstType::Skill_Base1));
        ASSERT_TRUE(hero->GetSkillInst(NSKillInstType::Skill_Active1));
        EXPECT_EQ(hero->GetSkillInst(NSKillInstType::Skill_Base1)->m_SkillLevel, c.baseLevel)
            << c.stageSkillLevel;
        EXPECT_EQ(hero->GetSkillInst(NSKillInstType::Skill_Active1)->m_SkillLevel, c.activeLevel)
            << c.stageSkillLevel;
        // The next case expects exactly one unit again, so this case's hero has to leave the list
        // first.
        m_Enemy->ClearPlayerList();
        ++stage;
    }
}

TEST_F(EnemyManagerTest, WaveLevelDividesTheStageLevelAmongSubWaves) {
    struct Case {
        NWavePurpose purpose;
        int value;
        int stageLevel;
        int level;
    };
    // The division drops the remainder and the result is at least 1: 30 / 4 gives 7, and 3 / 4
    // gives 0, raised to 1. A value of 0 must not be divided by and keeps the 30. SurvivalTime and
    // Eliminate are not split into sub-waves, so their value of 4 is ignored, though a stage level
    // of 0 still becomes 1.
    const Case cases[] = {
        {NWavePurpose::SurvivalWave, 4, 30, 7},        {NWavePurpose::SurvivalWave, 4, 3, 1},
        {NWavePurpose::SurvivalTimeWave5s, 3, 30, 10}, {NWavePurpose::SurvivalWave10s, 0, 30, 30},
        {NWavePurpose::SurvivalTime, 4, 30, 30},       {NWavePurpose::Eliminate, 4, 0, 1},
    };
    for (const Case& c : cases) {
        NSpawnTroopData wave;
        wave.m_WavePurpose = c.purpose;
        wave.m_PurposeValue = c.value;
        EXPECT_EQ(NEnemyManager::WaveLevel(c.stageLevel, wave), c.level)
            << eng::EnumName(c.purpose) << " " << c.value << " of " << c.stageLevel;
    }
}

// A spawn that ends before spawning leaves the sub-wave guard down, or the goal test would never run again.
TEST_F(EnemyManagerTest, SpawnEndingEarlyClearsTheSubWaveGuard) {
    // Each case pairs a setup with the spawn it should cut short. The spawn is a function of the
    // manager so that its task is created only after the setup has run.
    struct Case {
        const char* name;
        std::function<void(EnemyManagerTest&)> arrange;
        std::function<eng::Task(NEnemyManager&)> spawn;
    };
    // The cases share one fixture, so their order matters: "no stage row" has to come first,
    // before a later case calls Try.
    const Case cases[] = {
        {"no stage row", [](EnemyManagerTest&) {},
         [](NEnemyManager& e) { return e.SpawnWaveCo(0, true, true); }},
        {"wave beyond the rows",
         [](EnemyManagerTest& t) {
             t.AddStage(2, {{NWavePurpose::Eliminate, 0, 900}});
             t.Try(2);
             // The stage has a single row, at index 0, so index 1 is just past its end.
             t.m_Enemy->m_WaveIndex = 1;
         },
         [](NEnemyManager& e) { return e.SpawnWaveCo(0, true, true); }},
        {"no troop drawn",
         [](EnemyManagerTest& t) {
             // The stage row exists but names troop 0, so the spawn gets past the stage lookup and
             // stops at the troop.
             t.AddStage(3, {{NWavePurpose::Eliminate, 0, 0}});
             t.Try(3);
         },
         [](NEnemyManager& e) { return e.SpawnWaveCo(0, true, true); }},
        {"no death-temple stage", [](EnemyManagerTest&) {},
         [](NEnemyManager& e) { return e.SpawnSurvivalWaveCo(0, false, false); }},
        {"no opponent", [](EnemyManagerTest&) {}, [](NEnemyManager& e) { return e.SpawnChallengeWave(); }},
        {"no road-trial rival", [](EnemyManagerTest&) {},
         [](NEnemyManager& e) { return e.SpawnRoadTrialWave(); }},
        {"no invasion target", [](EnemyManagerTest&) {},
         [](NEnemyManager& e) { return e.SpawnInvadeWave(); }},
        {"no practice deck", [](EnemyManagerTest&) {},
         [](NEnemyManager& e) { return e.SpawnGameViewWave(); }},
    };
    for (const Case& c : cases) {
        c.arrange(*this);
        // The guard is raised by hand, so finding it down afterwards shows that the spawn lowered
        // it, not that it was down from the start.
        m_Enemy->m_SpawnPending = true;
        RunSpawn(c.spawn(*m_Enemy));
        EXPECT_FALSE(m_Enemy->m_SpawnPending) << c.name;
        EXPECT_TRUE(m_Enemy->m_PlayerList.empty()) << c.name;
        // The second case leaves the index at 1. Kept, it would end the "no troop drawn" case at
        // the row lookup instead of at the troop.
        m_Enemy->m_WaveIndex = 0;
    }
}

// Unlike troop 0 in the test above, 977 is a real reference to a row that was not added. The spawn
// must name it in the log and still lower the guard.
TEST_F(EnemyManagerTest, MissingTroopRowIsLoggedAndTheWaveStillCloses) {
    AddStage(1, {{NWavePurpose::Eliminate, 0, 977}});
    Try(1);
    // The capture has to exist before the spawn runs, or the message would be written before
    // anything listens.
    eng::testing::LogCapture log;
    m_Enemy->m_SpawnPending = true;
    RunSpawn(m_Enemy->SpawnWaveCo(0.0f, false, false));
    EXPECT_TRUE(log.Contains("SpawnWave::troopData found failed. TroopIndex: 977"));
    EXPECT_TRUE(m_Enemy->m_PlayerList.empty());
    EXPECT_FALSE(m_Enemy->m_SpawnPending);
}

// Both rows of the stage spawn in the same wave, one hero from each, where an ordinary wave takes
// the row of its index.
TEST_F(EnemyManagerTest, DeathTempleWaveSpawnsEveryRowOfItsStageAtTheRotatedSpot) {
    LaySpots({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    AddTroop(910, {201, 0, 0, 0, 0});
    AddTroop(911, {0, 202, 0, 0, 0});
    AddStage(70003, {{NWavePurpose::Eliminate, 0, 910}, {NWavePurpose::Eliminate, 0, 911}});
    // The wave index picks the stage here, not a row in it: index 3 leads to stage 70000 + 3. It
    // also takes part in choosing the spot.
    m_Enemy->m_WaveIndex = 3;
    m_Enemy->m_PurposeValue = 2;
    RunSpawn(m_Enemy->SpawnSurvivalWaveCo(0.0f, false, false));
    ASSERT_EQ(m_Enemy->m_PlayerList.size(), 2u);
    // The test makes no call to Try, so the spawn itself must have made 70003 the tried stage.
    EXPECT_EQ(m_Stage->TryGameData().TryStageData()->m_StageIndex, 70003);
    // (3 + 2) mod 4 spots: the troop stands around spot 1, at x = 10.
    for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
        // The tolerance of 3 leaves room for the places within a formation, yet accepts only 7 to
        // 13, which no neighbouring spot at 0 or 20 comes near.
        EXPECT_NEAR(record->m_Player->Owner().Position().x, 10.0f, 3.0f);
    }
}

// The temple draws each row's troop from its whole list: the last listed troop comes up too.
TEST_F(EnemyManagerTest, DeathTempleDrawsAnyListedTroop) {
    AddTroop(920, {201, 0, 0, 0, 0});
    AddTroop(921, {203, 0, 0, 0, 0});
    // The last argument lists the troops each row may draw from. The one row here can give troop
    // 920 or 921, told apart by their heroes 201 and 203.
    AddStage(70000, {{NWavePurpose::Eliminate, 0, 920}}, 10, {{920, 921}});
    std::set<int> drawn;
    // Fixed seeds make every run repeat the same draws, and 24 of them leave room for both troops
    // to come up.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        eng::Random::InitState(seed);
        RunSpawn(m_Enemy->SpawnSurvivalWaveCo(0.0f, false, false));
        // The list is not cleared between seeds, so a count of 1 also requires the previous wave's
        // unit to be gone.
        ASSERT_EQ(m_Enemy->m_PlayerList.size(), 1u);
        drawn.insert(m_Enemy->m_PlayerList[0]->m_Player->CardInst()->CardData()->m_CardIndex);
    }
    EXPECT_EQ(drawn, (std::set<int>{201, 203}));
}

TEST_F(EnemyManagerTest, OpponentDecksOfTheLeaguesAndTheGuildWar) {
    // Builds a master card record with its own number, 7202 for card 202, and an HP rate in
    // percent. The road-trial case below shows the effect: a rate of 50 leaves a hero 500 of 1000
    // HP.
    auto master = [](int index, std::uint8_t hpRate) {
        NetCardInfo record(index);
        record.card_seq = 7000 + index;
        record.road_trial_hp_rate = hpRate;
        record.road_trial_mp_rate = 100;
        return record;
    };
    struct Case {
        const char* name;
        std::function<void(EnemyManagerTest&)> arrange;
        std::function<eng::Task(NEnemyManager&)> spawn;
        // Expected cards and HP in the order of the player list, so a wrong spawn order fails as
        // well. Two empty lists mean that nobody may spawn.
        std::vector<int> cards;
        std::vector<std::int64_t> hp;
    };
    const Case cases[] = {
        {"PvP opponent without a troop fights with the master alone",
         [&](EnemyManagerTest&) {
             auto* league = eng::SceneObject::Create("League")->AddComponent<NChallengeInven>();
             league->m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
             league->m_PvpEnemyInfo->m_MasterCardInst =
                 std::make_shared<NCardInstance>(NCardInfo(master(202, 100)));
         },
         [](NEnemyManager& e) { return e.SpawnChallengeWave(); },
         {202},
         {1000}},
        // The fallback fights with the rival's own master hero, not hero 1.
        {"road-trial rival without a troop fights with its master hero",
         [&](EnemyManagerTest&) {
             auto* trial = eng::SceneObject::Create("Trial")->AddComponent<NRoadTrialInven>();
             trial->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
             trial->RoadTrialMatchInfo->m_Master_card = NCardInfo(master(203, 50));
         },
         [](NEnemyManager& e) { return e.SpawnRoadTrialWave(); },
         {203},
         {500}},
        {"road-trial hero with an HP rate of 0 stays out",
         [&](EnemyManagerTest&) {
             auto* trial = eng::SceneObject::Create("Trial")->AddComponent<NRoadTrialInven>();
             trial->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
             // The same rival as before, but with no HP left. The fallback to the master must
             // respect the rate too, so the wave stays empty.
             trial->RoadTrialMatchInfo->m_Master_card = NCardInfo(master(203, 0));
         },
         [](NEnemyManager& e) { return e.SpawnRoadTrialWave(); },
         {},
         {}},
        {"undefended gate is held by five default guards",
         [&](EnemyManagerTest&) {
             auto* guilds = eng::SceneObject::Create("Guilds")->AddComponent<NGuildInven>();
             guilds->SetGuildWarInfo(NetGuildWarInfo{});
             // The enemy guild is found by number: the 44 given here must match the one the rival
             // is added under, and the tried gate must be the one whose formation is set.
             guilds->SetEnemyGuildSeq(44);
             guilds->GuildWarInst()->SetTryGuildGate(NGuildGate::GateDoor);
             auto rival = std::make_shared<NGuildInstance>();
             rival->GuildCastleInst = std::make_shared<NGuildCastleInstance>();
             // The castle answer's door formation: two in front, three behind.
             rival->GuildCastleInst->SetDeckCampType(NGuildGate::GateDoor, NFormationType::FormationType_32);
             guilds->AddGuildInst(44, rival);
         },
         [](NEnemyManager& e) { return e.SpawnGuildWar(); },
         {83, 83, 103, 103, 103},
         {1000, 1000, 1000, 1000, 1000}},
    };
    for (const Case& c : cases) {
        c.arrange(*this);
        RunSpawn(c.spawn(*m_Enemy));
        std::vector<int> cards;
        std::vector<std::int64_t> hp;
        for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
            cards.push_back(record->m_Player->CardInst()->CardData()->m_CardIndex);
            hp.push_back(record->m_Player->m_Ability->Hp());
        }
        EXPECT_EQ(cards, c.cards) << c.name;
        EXPECT_EQ(hp, c.hp) << c.name;
        m_Enemy->ClearPlayerList();
        // A frame passes after the clearing, so the next case does not start in the same frame in
        // which these units were removed.
        eng::testing::RunFrames(1);
    }
}

// No formation is set for the door this time, and the five guards must still appear.
TEST_F(EnemyManagerTest, DefaultGuardsStandAtTheTopLevel) {
    auto* guilds = eng::SceneObject::Create("Guilds")->AddComponent<NGuildInven>();
    guilds->SetGuildWarInfo(NetGuildWarInfo{});
    guilds->SetEnemyGuildSeq(44);
    guilds->GuildWarInst()->SetTryGuildGate(NGuildGate::GateDoor);
    auto rival = std::make_shared<NGuildInstance>();
    rival->GuildCastleInst = std::make_shared<NGuildCastleInstance>();
    guilds->AddGuildInst(44, rival);
    RunSpawn(m_Enemy->SpawnGuildWar());
    ASSERT_EQ(m_Enemy->m_PlayerList.size(), 5u);
    for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
        EXPECT_EQ(record->m_Player->CardInst()->Level(), 30);
        EXPECT_TRUE(NCardManager::IsBattleSeq(record->m_Player->CardInst()->Card_Seq()));
    }
}

// Wave index 1 stands for the target's second troop: waves count from 0 and troops from 1.
TEST_F(EnemyManagerTest, InvasionWaveFightsTheTargetsTroopOfTheWave) {
    NInvadeDefenceToolData tool;
    tool.m_Index = 31;
    tool.m_CardIndex = 203;
    struct Case {
        const char* name;
        bool heroes;
        bool tool;
        std::vector<int> cards;
    };
    // The master hero steps in only when the troop has neither heroes nor tools. With a tool
    // alone, card 202 must not appear.
    const Case cases[] = {
        {"its heroes and its tool behind them", true, true, {201, 202, 203}},
        {"a troop without heroes or tools: the master hero", false, false, {202}},
        {"a tool alone", false, true, {203}},
    };
    for (const Case& c : cases) {
        // Each case sets the fixture up anew, so heroes and tools given to one target do not reach
        // the next case.
        SetUp();
        testsupport::SetTableRows(m_Data->m_xmlInvadeDefenceToolDataLoad, m_Data->m_InvadeDefenceToolDataMap,
                                  {tool}, &NInvadeDefenceToolData::m_Index);
        auto* invade = eng::SceneObject::Create("Invade")->AddComponent<NInvadeInven>();
        // This is a reference into the invade model, so what is set on it below is what the spawn
        // will read.
        NInvadeInfoInstance& target = invade->TargetOf(false);
        target.m_MasterInst = std::make_shared<NCardInstance>(m_Data->FindCardData(202));
        m_Enemy->m_WaveIndex = 1;
        if (c.heroes) {
            for (int i = 0; i < 2; ++i) {
                auto hero = std::make_shared<NCardInstance>(m_Data->FindCardData(201 + i));
                hero->SetCard_Seq(100 + i);
                hero->SetDeckSlotPos(TroopType::Troop_Invade, NTroopsNo::TroopsNo_2,
                                     static_cast<std::uint8_t>(i + 1));
                target.m_TroopDic.TroopJoin(hero);
            }
        }
        // An empty list is assigned first, because the push below goes through the arrow and needs
        // a list to be there.
        target.WeaponTroopList = std::vector<NetInvadeWeaponTroop>{};
        if (c.tool) {
            // The 31 is the index of the tool row set above, whose card 203 is what the unit must
            // show.
            target.WeaponTroopList->push_back({31, 2, 1});
        }
        RunSpawn(m_Enemy->SpawnInvadeWave());
        std::vector<int> cards;
        for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
            const NPlayer* unit = record->m_Player.Get();
            cards.push_back(unit->CardInst()->CardData()->m_CardIndex);
            // The tool stands behind the heroes and goes when it falls; it takes a battle-only number.
            EXPECT_EQ(unit->m_DestroyOnDeath, record->m_DeckSlot > 3) << c.name;
            // Slots above 3 mark a tool. The heroes sit in slots 1 and 2, so this splits the two
            // kinds without looking at the card.
            if (record->m_DeckSlot > 3) {
                EXPECT_TRUE(NCardManager::IsBattleSeq(unit->CardInst()->Card_Seq())) << c.name;
            }
        }
        EXPECT_EQ(cards, c.cards) << c.name;
        TearDown();
    }
}

// A practice deck spawns one hero a frame; a selected troop beyond the three base troops keeps the placement
// prepared before.
TEST_F(EnemyManagerTest, PracticeDeckSpawnsAHeroAFrame) {
    struct Case {
        int lastDeck;
        float x;
    };
    // Deck 1 is a base troop and is placed afresh around x = 0. Deck 4 lies beyond them and stays
    // with the placement prepared for wave 2, around x = 20.
    const Case cases[] = {{1, 0.0f}, {4, 20.0f}};
    for (const Case& c : cases) {
        SetUp();
        NConfigManager::SetLastDeck(c.lastDeck);
        auto* practice = eng::SceneObject::Create("Practice")->AddComponent<NPracticeManager>();
        for (int index : {201, 202, 203}) {
            auto hero = std::make_shared<NCardInstance>(m_Data->FindCardData(index));
            // The heroes must sit in the troop that the last deck names. Cards 201 to 203 take
            // slots 1 to 3.
            hero->SetDeckSlotPos(TroopType::Troop_Base, static_cast<NTroopsNo>(c.lastDeck),
                                 static_cast<std::uint8_t>(index - 200));
            practice->EnemyDeckList().push_back(hero);
        }
        m_Enemy->PrepareSpawnList(2, true, TroopType::Troop_Base, NFormationType::FormationType_32);
        eng::TaskHandle handle = m_Enemy->StartTask(m_Enemy->SpawnGameViewWave());
        std::vector<std::size_t> counts;
        ASSERT_TRUE(eng::testing::RunUntil([&] {
            counts.push_back(m_Enemy->m_PlayerList.size());
            return !handle.IsRunning();
        }));
        // The first hero must already stand at the first poll, and each of the next two polls must
        // find exactly one more.
        EXPECT_EQ(std::vector<std::size_t>(counts.begin(), counts.begin() + 3),
                  (std::vector<std::size_t>{1, 2, 3}))
            << c.lastDeck;
        ASSERT_EQ(m_Enemy->m_PlayerList.size(), 3u);
        for (const NCardManager::RecordPtr& record : m_Enemy->m_PlayerList) {
            EXPECT_NEAR(record->m_Player->Owner().Position().x, c.x, 3.0f) << c.lastDeck;
            // A unit must not hold the deck's own first card object, or the battle and the
            // practice deck would work on one and the same hero.
            EXPECT_NE(record->m_Player->CardInst(), practice->EnemyDeckList()[0].get());
        }
        // The last deck is set through a static call and not on the fixture, so it is put back by
        // hand.
        NConfigManager::SetLastDeck(1);
        TearDown();
    }
}

TEST_F(EnemyManagerTest, EnemiesStandMirroredAroundTheirWavesSpot) {
    m_Enemy->PrepareSpawnList(0, true, TroopType::Troop_Base, NFormationType::FormationType_32);
    struct Case {
        // Spots lie 10 apart in x. Wave 1, slot 5 stands at 10 + 2 = 12 with z = -0.75 + 0.6 =
        // -0.15, and slot 1 at 10 - 1 = 9 with z = 0.75. Waves 7 and -1 have no spot of their own
        // and fall back to the first, giving x = 0 + 2.
        int wave;
        std::uint8_t slot;
        eng::Vector3 expected;
    };
    // X 2, Z 1.5, O -0.3 flipped: slot 5 of the 3-2 formation stands at (X, -Z/2 - 2O).
    const Case cases[] = {
        {1, 5, {12.0f, 0.0f, -0.15f}},
        {1, 1, {9.0f, 0.0f, 0.75f}},
        {7, 5, {2.0f, 0.0f, -0.15f}},
        {-1, 5, {2.0f, 0.0f, -0.15f}},
    };
    for (const Case& c : cases) {
        const eng::Vector3 pos = m_Enemy->GetBattlePosition(c.wave, c.slot);
        EXPECT_NEAR(pos.x, c.expected.x, 1e-4f) << c.wave << " " << int(c.slot);
        EXPECT_NEAR(pos.z, c.expected.z, 1e-4f) << c.wave << " " << int(c.slot);
    }
}

}  // namespace
