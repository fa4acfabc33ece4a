// What the mode requests read from the battle's units: the road trial's remaining hit points and mana of
// both sides, and the paid continue's revival of the player's troop.
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/gui/NOkMessageBox.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;
// These tests place units straight into the unit lists of the player's and the enemy's managers,
// join heroes to the troops where a request needs them, and then run a session request. What the
// request read from the field is checked in the posted body and, for the road trial, in the rates
// written back to the hero cards. Units have a maximum of 8 hit points and 8 mana, so the expected
// percentages are eighths. The last test goes the other way and checks what a paid continue
// changes in a unit and in the battle.
constexpr TroopType Road = TroopType::Troop_RoadTrial;

class BattleUnitReportsTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Hero 1001 with a mana maximum of 8; its hit points' maximum is forced per unit.
        testsupport::SetUnitRows(*m_Data);
        // The row is copied and changed in its mana alone, so the other stats stay those of
        // SetUnitRows. With a maximum of 8, a mana of 3 is 37.5 percent.
        NAbilityData stats = *m_Data->FindAbilityData(11);
        stats.m_InitMana = 8;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, {stats},
                                  &NAbilityData::m_AbilityIndex);
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    }
    // A unit of the hero on that side, standing at hp of 8 hit points and mana of 8.
    static NPlayer* Unit(NCardManager& side, const std::shared_ptr<NCardInstance>& hero, std::int64_t hp,
                         int mana, NPlayer* owner = nullptr) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        object->AddComponent<NAbilityBase>();
        NPlayer* unit = object->AddComponent<NPlayer>();
        unit->BuildPlayer(hero, false, nullptr, false);
        // A non-null owner marks the unit as summoned by that other unit; the default null makes
        // it the hero's own.
        unit->m_OwnerPlayer = eng::Ref<NPlayer>(owner);
        // The maximum is forced before the hit points are set, so hp is a share of 8 from the
        // start: 1 stands for 12.5 percent.
        unit->m_Ability->SetForceHpMax(8);
        unit->m_Ability->SetHp(hp);
        unit->m_Ability->SetMana(mana);
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        // The unit joins its side through this record: the list passed in as side, the deck's or
        // the enemy's, decides whose unit it is.
        side.m_PlayerList.push_back(record);
        return unit;
    }

    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemy = nullptr;
};

// Halves are rounded to the even neighbour, so 1 of 8 gives 12 and not 13, while 3 of 8 gives 38.
// Heroes without a unit of their own report 0 for both rates, whatever hp and mana their row in
// the table holds.
TEST_F(BattleUnitReportsTest, TheRoadTrialClearSendsEachHerosShareOfItsOwnUnitsHitPointsAndMana) {
    struct Hero {
        std::uint64_t seq;
        std::int64_t hp;
        int mana;
        bool unit;
        bool onlySummoned;
        int hpRate, mpRate;
    };
    const Hero own[] = {
        {11, 1, 8, true, false, 12, 100},  // 12.5 goes to the even 12
        {12, 3, 3, true, false, 38, 38},   // 37.5 goes to the even 38
        {13, 8, 0, false, false, 0, 0},    // no unit on the field
        {14, 8, 8, false, true, 0, 0},     // a summoned unit of that hero is not the hero's own
    };
    std::vector<std::shared_ptr<NCardInstance>> heroes;
    for (const Hero& h : own) {
        auto hero =
            heroes::Card(h.seq, 1001, {Entry{Road, T1, static_cast<std::uint8_t>(heroes.size() + 1)}});
        // The starting 77 matches no expected rate, so a 0 for heroes 13 and 14 proves that the
        // request wrote it.
        hero->BaseInfo().road_trial_hp_rate = 77;
        NCardTroopInven::TroopDic().TroopJoin(hero);
        heroes.push_back(hero);
        if (h.unit) {
            Unit(*m_Deck, hero, h.hp, h.mana);
        } else if (h.onlySummoned) {
            // The summoner belongs to hero 99, who is not joined to the troop, and the summoned
            // unit carries hero 14's card. Finding a unit by card alone would therefore wrongly
            // give hero 14 a rate of 100.
            NPlayer* summoner = Unit(*m_Deck, heroes::Card(99, 1001), 8, 8);
            Unit(*m_Deck, hero, h.hp, h.mana, summoner);
        }
    }
    // The opponent's hero at 1 of 8 on the enemy side.
    m_RoadTrial->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
    auto rival = heroes::Card(21, 1001, {Entry{Pvp, T1, 1}});
    // The rival joins the match's own troop list, not the player's, and so is reported under
    // matchCardStateList.
    m_RoadTrial->RoadTrialMatchInfo->m_TroopDic.TroopJoin(rival);
    Unit(*m_Enemy, rival, 1, 0);

    ASSERT_TRUE(Run(m_Session->Process_RoadTrialClearGame(0.0f, NGameResult::CLEAR)));
    const std::string body = LastPosted("RoadTrialClearGame");
    for (std::size_t i = 0; i < std::size(own); ++i) {
        const Hero& h = own[i];
        EXPECT_EQ(heroes[i]->BaseInfo().road_trial_hp_rate, h.hpRate) << h.seq;
        EXPECT_EQ(heroes[i]->BaseInfo().road_trial_mp_rate, h.mpRate) << h.seq;
        // The body is matched for heroes with hit points left; for 13 and 14 the rates on the card
        // are checked instead.
        if (h.hpRate != 0) {
            EXPECT_NE(body.find("\"cardSeq\":" + std::to_string(h.seq) + ",\"cardHpRate\":" +
                                std::to_string(h.hpRate) + ",\"cardMpRate\":" + std::to_string(h.mpRate)),
                      std::string::npos)
                << body;
        }
    }
    EXPECT_NE(body.find(R"("matchCardStateList":[{"cardSeq":21,"cardHpRate":12})"), std::string::npos)
        << body;
    EXPECT_EQ(rival->BaseInfo().road_trial_hp_rate, 12);

    // Leaving names the heroes only and writes no record.
    heroes[0]->BaseInfo().road_trial_hp_rate = 77;
    ASSERT_TRUE(Run(m_Session->Process_RoadTrialClearGame(0.0f, NGameResult::EXIT)));
    EXPECT_NE(LastPosted("RoadTrialClearGame").find(R"("cardStateList":[{"cardSeq":11},)"), std::string::npos)
        << LastPosted("RoadTrialClearGame");
    EXPECT_EQ(heroes[0]->BaseInfo().road_trial_hp_rate, 77);
}

// The requests count the living in two ways. The adventure and wave clears go by the troop: 13
// counts as living without a unit, and guest 31 is left out. The dungeon, quest and PvP clears go
// by the units on the field, which gives 11 and 31 but not 13.
TEST_F(BattleUnitReportsTest, TheClearsNameTheHeroesStillStandingAndTheFallenOfBothSides) {
    // Troop heroes 11 (standing), 12 (fallen) and 13 (no unit on the field); a guest unit 31 outside the
    // troop stands too; the opponent's 21 stands at 1 hit point and 22 lies at 0.
    std::vector<std::shared_ptr<NCardInstance>> troop;
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
        troop.push_back(heroes::Card(10u + slot, 1001, {Entry{Base, T1, slot}}));
        NCardTroopInven::TroopDic().TroopJoin(troop.back());
    }
    Unit(*m_Deck, troop[0], 8, 0);
    // Hero 12 is both at 0 hit points and in the Disable state. Rival 22 is at 0 without that
    // state and must still be missing from rival_deck_lives.
    Unit(*m_Deck, troop[1], 0, 0)->SetPlayerState(NPlayer::NPlayerState::Disable);
    Unit(*m_Deck, heroes::Card(31, 1001), 5, 0);
    Unit(*m_Enemy, heroes::Card(21, 1001), 1, 0);
    Unit(*m_Enemy, heroes::Card(22, 1001), 0, 0);
    TryStage(1);

    struct Case {
        const char* packet;
        // The call is wrapped so that the request starts inside the loop, after the reply for its
        // packet has been set.
        std::function<eng::Task()> send;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"AdventureClear",
         [&] { return m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR); },
         {R"(lives_deck":[11,13])", R"(death_deck":[12])"}},
        {"AdventureWaveClear",
         [&] { return m_Session->Process_AdventureWaveClear(0); },
         {R"(lives_deck":[11,13])", R"(death_deck":[12])"}},
        {"AdventureDungeonClear",
         [&] { return m_Session->Process_AdventureDungeonClear(0.0f, NGameResult::CLEAR); },
         {R"(lives_deck":[11,31])", R"(death_deck":[12])"}},
        {"QuestStageClear",
         [&] { return m_Session->Process_QuestStageClear(0.0f, NGameResult::CLEAR, -1); },
         {R"(lives_deck":[11,31])"}},
        {"PvpClearGame",
         [&] { return m_Session->Process_PvpClearGame(NGameResult::WIN, 0.0f); },
         {R"(deck_lives":[11,31])", R"(rival_deck_lives":[21])"}},
    };
    for (const Case& c : cases) {
        // The same reply serves all five packets because the test looks at what was sent, not at
        // what the answer does. The message box is closed and a frame run afterwards, so one case
        // leaves no box open for the next.
        m_Server->SetReply(c.packet, R"({"ret_code":210002})");
        ASSERT_TRUE(Run(c.send())) << c.packet;
        ExpectBody(c.packet, c.sent, {});
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
    }
}

TEST_F(BattleUnitReportsTest, APaidContinueRevivesTheTroopAndResumesTheBattle) {
    NBuffData revival;
    revival.m_BuffIndex = 31050;
    testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, {revival},
                              &NBuffData::m_BuffIndex);
    NPlayer* fallen = Unit(*m_Deck, heroes::Card(11, 1001), 0, 0);
    // The count starts at 2 so that the 0 at the end shows a change made by the revival.
    fallen->m_ReviveCount = 2;
    TryStage(1);
    NGameManager* battle = StartBattle(NGameMode::Adventure);
    // The battle is put into the failed state by hand, so reaching BattleBegin later must come
    // from the continue.
    battle->m_GameState = NGameState::NGameState_GameFail;
    // The answer carries both balances, but the payment is in diamonds: the diamonds become 7, and
    // the 400 rubies must not replace kRuby.
    m_Server->SetReply("GameContinue", R"({"ret_code":0,"ruby":400,"diamond":7})");
    ASSERT_TRUE(Run(m_Session->Process_AdventureContinue(NGameMode::Adventure, WealthType::Diamond)));
    EXPECT_EQ(m_User->Diamond(), 7u);
    EXPECT_EQ(m_User->Ruby(), kRuby) << "only the wealth paid is written back";
    // The battle resumes some time after the request has finished, so the state is waited for, up
    // to the limit of 200. The revive count is read after this wait.
    ASSERT_TRUE(RunPaced([&] { return battle->GetGameState() == NGameState::NGameState_BattleBegin; }, 200));
    EXPECT_EQ(fallen->m_ReviveCount, 0);
    EndBattle();
}

}  // namespace
