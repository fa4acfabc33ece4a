// Endless repeat play: the store's stop conditions and gathered rewards, and what the mode answers report
// to it (rounds, defeats, hero experience, tiers, the invasion series' place) or end of it.
#include "client/base/NUtil.h"
#include "client/battle/NBattleContent.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPvpRankPointData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/RewardRecords.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

using Repeat = NRepeatGameInven;
using Opt = Repeat::StopOption;
using modestest::ModeServerTest;

// Builds one stop condition: what it counts, the target that ends the repeat, a count starting at
// 0, and a text that narrows it, such as the sequence number of a hero. An update has to bring the
// same text to be counted.
Repeat::RepeatStopOption Stop(Opt kind, int target, std::string seq = {}) {
    return {kind, target, 0, std::move(seq)};
}

using testsupport::Reward;

// Puts a repeat store beside the mode server, so that each test can either drive the store
// directly or let the session's answers feed it.
class RepeatGameTest : public ModeServerTest {
public:
    // The base set-up runs first, since it builds the world and server the rest needs. The store's
    // object is kept over scene loads: the adventure test runs on into the lobby and still reads
    // the store there.
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Repeat");
        object->DontDestroyOnLoad();
        m_Repeat = object->AddComponent<Repeat>();
    }
    // Borrowed pointer: the scene object owns the component.
    Repeat* m_Repeat = nullptr;
};

// An update has to match a running mode, a kind and a text before it moves a count. The same three
// conditions are set up for each case, so a wrong match would show as a count in the wrong place.
TEST_F(RepeatGameTest, StopConditionsCountOnlyTheirKindAndTextWhileAModeRepeats) {
    struct Case {
        const char* name;
        NGameMode mode;
        Opt kind;
        int add;
        std::string seq;
        int count;
    };
    const Case cases[] = {
        {"one more round", NGameMode::Adventure, Opt::RepeatCount, 1, "", 1},
        {"a count never falls below 0", NGameMode::Adventure, Opt::Defeat, -3, "", 0},
        {"the hero's own stop", NGameMode::Adventure, Opt::HeroMaxLevel, 40, "77", 40},
        {"another hero's stop is not counted", NGameMode::Adventure, Opt::HeroMaxLevel, 40, "78", 0},
        {"no mode repeats", NGameMode::None, Opt::RepeatCount, 1, "", 0},
    };
    // Each case stops and starts again, so counts begin at 0 and the case with no mode cannot live
    // on the repeat of the case before it.
    for (const Case& c : cases) {
        m_Repeat->StopRepeatGame();
        m_Repeat->StartRepeatGame(
            c.mode, {Stop(Opt::RepeatCount, 5), Stop(Opt::Defeat, 3), Stop(Opt::HeroMaxLevel, 100, "77")});
        m_Repeat->Update_RepeatGame(c.kind, c.add, c.seq);
        // Gives the position of the kind in the list set up above: rounds 0, defeats 1, hero 2.
        // Reading by position matters for the update with text "78": it looks at the condition of
        // hero "77", which must still be 0.
        const int kind = c.kind == Opt::HeroMaxLevel ? 2 : (c.kind == Opt::Defeat ? 1 : 0);
        EXPECT_EQ(m_Repeat->StopOptions()[kind].m_Current, c.count) << c.name;
    }
    // The last case started with no mode, yet its conditions are held and their targets can be
    // read. A kind that was not set up answers 0 instead of failing.
    EXPECT_EQ(m_Repeat->GetStopOptionTarget(Opt::Defeat), 3);
    EXPECT_EQ(m_Repeat->GetStopOptionTarget(Opt::GoldOreMax), 0) << "no condition of that kind";
}

// Follows one repeat from before its start to after its stop. The done message, the merging of
// rewards and what a stop clears all depend on that order.
TEST_F(RepeatGameTest, TheRepeatEndsAtTheLowestReachedConditionAndStopKeepsTheGatheredRewards) {
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    std::string message;
    EXPECT_FALSE(m_Repeat->IsRepeatDoneMessage(NGameMode::Adventure, message)) << "nothing set up";

    m_Repeat->StartRepeatGame(NGameMode::Adventure,
                              {Stop(Opt::RepeatCount, 2, "rounds"), Stop(Opt::Defeat, 1, "defeats")});
    EXPECT_TRUE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Challenge));
    // The answer is true while the repeat may go on. It turns false when nothing is set up or a
    // condition is reached, and then the message is filled.
    EXPECT_TRUE(m_Repeat->IsRepeatDoneMessage(NGameMode::Adventure, message));
    EXPECT_FALSE(m_Repeat->IsStopOptionSatisfaction());
    // Both conditions are brought to their targets, rounds 2 of 2 and defeats 1 of 1, so that the
    // message has to choose between them. The texts repeat those given at the start; without them
    // nothing would be counted.
    m_Repeat->Update_RepeatGame(Opt::RepeatCount, 2, "rounds");
    m_Repeat->Update_RepeatGame(Opt::Defeat, 1, "defeats");
    EXPECT_TRUE(m_Repeat->IsStopOptionSatisfaction());
    EXPECT_FALSE(m_Repeat->IsRepeatDoneMessage(NGameMode::Adventure, message));
    EXPECT_EQ(message, "Battle 2\nStopped after 1 defeats.")
        << "the lowest kind reached speaks, after the rounds line";

    // Rewards of the same repository and index are merged into the entry already held, and new
    // ones go to the end. Gold becomes 100 + 50 = 150, hero 7 becomes 1 + 1 = 2, and item 3 opens
    // a third entry with 2.
    m_Repeat->AddRepeatRewards(
        {Reward(NRewardReposit::GoldInven, 0, 100), Reward(NRewardReposit::CardInven, 7, 1)});
    m_Repeat->AddRepeatRewards({Reward(NRewardReposit::GoldInven, 0, 50),
                                Reward(NRewardReposit::CardInven, 7, 1),
                                Reward(NRewardReposit::ItemInven, 3, 2)});
    ASSERT_EQ(m_Repeat->RepeatRewards().size(), 3u);
    EXPECT_EQ(m_Repeat->RepeatRewards()[0].RewardCount, 150u);
    EXPECT_EQ(m_Repeat->RepeatRewards()[1].RewardCount, 2u) << "a hero again counts one more";
    EXPECT_EQ(m_Repeat->RepeatRewards()[2].RewardCount, 2u);

    // The vibration setting and a league result are filled in just before the stop, so that the
    // checks after it see them being cleared and not merely still empty.
    m_Repeat->Vibration = true;
    m_Repeat->Add_RepeatPvpResults(10001, "Vega", NGameResult::WIN);
    m_Repeat->StopRepeatGame();
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_FALSE(m_Repeat->Vibration);
    EXPECT_TRUE(m_Repeat->PvpResults().empty());
    EXPECT_EQ(m_Repeat->RepeatRewards().size(), 3u) << "the summary still shows them";
    // The same gold entry would grow to 200 if the store still gathered.
    m_Repeat->AddRepeatRewards({Reward(NRewardReposit::GoldInven, 0, 50)});
    EXPECT_EQ(m_Repeat->RepeatRewards()[0].RewardCount, 150u) << "nothing is gathered outside a repeat";
}

// Wealth stops are not counted up by answers: the store compares what the player holds with the
// caps. One case stands one below both caps, the other exactly on them.
TEST_F(RepeatGameTest, WealthStopsAreReachedAtTheWealthCapAndTheFullOreStorage) {
    // The honour cap comes from the item table, so a single row of the honour type sets it to
    // 10000: 9999 is still below, 10000 is reached.
    NItemData honour;
    honour.m_ItemIndex = 35;
    honour.m_ItemType = NItemType::Honor;
    honour.m_ItemCountMax = 10000;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::vector<NItemData>{honour},
                              &NItemData::m_ItemIndex);
    // The ore limit depends on how far the mine is enhanced, so it is computed from the store's
    // current level; a fixed number would break with a change of the level.
    const auto storage =
        static_cast<std::uint32_t>(NConstantsCS::InvadeDefine::GoldOreStorageMax(m_Invade->m_MineEnhance));
    struct Case {
        std::uint32_t honour, ore;
        bool honourReached, oreReached;
    };
    for (const Case& c : {Case{9999, storage - 1, false, false}, Case{10000, storage, true, true}}) {
        // For a wealth stop the target holds the kind of wealth as a number, not an amount, and
        // reaching it sets the count to that same number. The ore stop uses a plain 1 as its
        // target.
        m_Repeat->StartRepeatGame(
            NGameMode::Invade,
            {Stop(Opt::WealthMax, static_cast<int>(WealthType::Honor)),
             Stop(Opt::WealthMax, static_cast<int>(WealthType::Gold)), Stop(Opt::GoldOreMax, 1)});
        m_User->SetHonor(c.honour);
        m_Invade->m_Gold_Ore = c.ore;
        // The update reads honour and ore as they stand at this moment, so both have to be set
        // before it.
        m_Repeat->Update_WealthRepeatGame();
        const auto& stops = m_Repeat->StopOptions();
        EXPECT_EQ(stops[0].m_Current == stops[0].m_Target, c.honourReached) << c.honour;
        EXPECT_EQ(stops[1].m_Current, 0) << "gold is not a wealth stop";
        EXPECT_EQ(stops[2].m_Current == 1, c.oreReached) << c.ore;
    }
}

// Lets the session process real adventure answers, then a refused start, then a start that ends in
// the lobby. The later parts build on the counts and rewards left by the earlier ones.
TEST_F(RepeatGameTest, AdventureAnswersCountRoundsDefeatsAndGatherTheRewards) {
    m_Repeat->StartRepeatGame(NGameMode::Adventure, {Stop(Opt::RepeatCount, 10), Stop(Opt::Defeat, 3)});
    TryStage(1);
    struct Step {
        NGameResult result;
        int rounds, defeats;
    };
    // Rounds go up with every result here, 1, 2, 3. Defeats count losses in a row: 1, 2, then back
    // to 0 with the clear, so the target of 3 is not reached.
    const Step steps[] = {{NGameResult::FAIL, 1, 1}, {NGameResult::FAIL, 2, 2}, {NGameResult::CLEAR, 3, 0}};
    // Scripted answers: the stand-in's own would refuse clears without a started battle.
    m_Server->SetReply("AdventureClear",
                       R"({"ret_code":0,"adv_progress":1,"game_result":{"reward_data_list":)"
                       R"([{"RewardReposit":3,"RewardCount":40}],"event_reward_data_list":)"
                       R"([{"RewardReposit":2,"RewardIndex":9,"RewardCount":2}]}})");
    for (const Step& step : steps) {
        // A started battle is there to take over the clear's answer; EndBattle then frees the
        // place for the next round.
        StartBattle(NGameMode::Adventure);
        ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, step.result)));
        EndBattle();
        EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::RepeatCount), step.rounds);
        EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::Defeat), step.defeats) << "a clear resets the defeats";
    }
    // All three steps got the same scripted answer, so gathering from the losses too would make
    // the gold 120 instead of 40.
    ASSERT_EQ(m_Repeat->RepeatRewards().size(), 2u) << "the event rewards are gathered too";
    EXPECT_EQ(m_Repeat->RepeatRewards()[0].RewardCount, 40u) << "a lost battle's answer gathers nothing";
    EXPECT_EQ(m_Repeat->RepeatRewards()[1].RewardIndex, 9u);

    // An exit is no round.
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::EXIT)));
    // The count stays at 3 from the steps above.
    EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::RepeatCount), 3);

    // A refused start ends the series.
    m_Server->SetReply("AdventureStart", R"({"ret_code":210001})");
    ASSERT_TRUE(Run(m_Session->Process_AdventureStart()));
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));

    // The series' start says it is a repeat round; the lobby, which the battle loading falls back to
    // without a battle scene (the row's is taken away), ends the series and forgets its rewards.
    m_Server->ClearReply("AdventureStart");
    // Works on a copy: the shared stage table keeps its scene path, and the changed row is handed
    // in as the stage to try.
    NStageData sceneless = *m_Data->FindStageData(1);
    sceneless.m_StageScenePath0 = 0;
    m_Stage->TryGameData().SetTryStageData(std::make_shared<const NStageData>(sceneless));
    NBattleContent::Register();  // the fixture takes the loading scene away; this step needs it
    // Remembers the present lobby instance, if there is one, so that the wait below can tell when
    // it has been replaced.
    const NRtLobbyManager* before = NRtLobbyManager::sm_RtInstance.Get();
    m_Repeat->StartRepeatGame(NGameMode::Adventure, {Stop(Opt::RepeatCount, 10)});
    ASSERT_TRUE(Run(m_Session->Process_AdventureStart()));
    ExpectBody("AdventureStart", {"consecutivelyPlay\":1"}, {});
    // The wait ends on any change of the instance, including one that leaves none, so the next
    // line checks that a lobby is really there.
    ASSERT_TRUE(RunPaced([&] { return NRtLobbyManager::sm_RtInstance.Get() != before; }));
    ASSERT_NE(NRtLobbyManager::sm_RtInstance.Get(), nullptr);
    // Lets the requests still queued be answered before the store is looked at.
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_TRUE(m_Repeat->RepeatRewards().empty());
}

// An answer carries a hero's new total of experience, while the stop counts the gain. The session
// therefore has to compare the total with what the held hero had before.
TEST_F(RepeatGameTest, AHerosExperienceGainCountsTowardsItsOwnLevelCapStop) {
    auto hero = heroes::Card(77, 1001);
    // Starting at 10 keeps gain and total apart: the answer's 50 must count as 50 - 10 = 40.
    hero->SetCardExp(10);
    NCardTroopInven::TroopDic().TroopJoin(hero);
    // Both heroes get a stop, but hero 78 is not in the player's troops, so its condition must
    // stay at 0 although the answer names it.
    m_Repeat->StartRepeatGame(NGameMode::Adventure,
                              {Stop(Opt::HeroMaxLevel, 100, "77"), Stop(Opt::HeroMaxLevel, 100, "78")});
    // A hero the player does not hold gains nothing.
    m_Server->SetReply(
        "AdventureWaveClear",
        R"({"ret_code":0,"cardInfoList":[{"card_seq":77,"card_exp":50},{"card_seq":78,"card_exp":9}]})");
    ASSERT_TRUE(Run(m_Session->Process_AdventureWaveClear(1)));
    EXPECT_EQ(hero->m_CardExp(), 50);
    EXPECT_EQ(m_Repeat->StopOptions()[0].m_Current, 40);
    EXPECT_EQ(m_Repeat->StopOptions()[1].m_Current, 0);
}

// Covers the invasion from the report of a battle to the next search and start. The place sent
// with a start comes from the round count, so reported battles move it on.
TEST_F(RepeatGameTest, AnInvasionSeriesSendsItsPlaceAndAFailedSearchEndsIt) {
    // Each reported invasion is one more battle of the series.
    m_Repeat->StartRepeatGame(NGameMode::Invade, {Stop(Opt::RepeatCount, 100)});
    m_Server->SetReply("InvadeClear", R"({"ret_code":0,"po_gold_ore":7})");
    StartBattle(NGameMode::Invade);
    // The reported battle is a defeat and counts as a round all the same.
    ASSERT_TRUE(Run(m_Session->Process_InvadeClear(0.0f, 30, NGameResult::FAIL)));
    EndBattle();
    EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::RepeatCount), 1);

    m_Server->SetReply("InvadeFindMatch", R"({"ret_code":210016})");
    // The refusal code alone ends the repeat; nobody presses a stop.
    ASSERT_TRUE(Run(m_Session->Process_InvadeFindMatch(true)));
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Invade));

    // The second member is the number of battles already reported. A null text means that the
    // request must not hold the field at all.
    struct Case {
        bool repeating;
        int reported;
        const char* sent;
    };
    // The place sent is the reported battles plus one, held at 15: 0 gives 1, 4 gives 5, and 30
    // would give 31 but is sent as 15.
    const Case cases[] = {
        {false, 0, nullptr},
        {true, 0, "continuity_count\":1"},
        {true, 4, "continuity_count\":5"},
        {true, 30, "continuity_count\":15"},
    };
    for (const Case& c : cases) {
        m_Repeat->StopRepeatGame();
        if (c.repeating) {
            m_Repeat->StartRepeatGame(NGameMode::Invade, {Stop(Opt::RepeatCount, 100)});
            // One update adds all the earlier battles at once, which leaves the same count as
            // reporting them one by one.
            m_Repeat->Update_RepeatGame(Opt::RepeatCount, c.reported);
        }
        ASSERT_TRUE(Run(m_Session->Process_InvadeStart(NInvadeType::Normal)));
        if (c.sent) {
            ExpectBody("InvadeStart", {c.sent}, {});
        } else {
            ExpectBody("InvadeStart", {}, {"continuity_count"});
        }
    }
    // A refused start ends the series too.
    m_Repeat->StartRepeatGame(NGameMode::Invade, {Stop(Opt::RepeatCount, 100)});
    m_Server->SetReply("InvadeStart", R"({"ret_code":210016})");
    ASSERT_TRUE(Run(m_Session->Process_InvadeStart(NInvadeType::Normal)));
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Invade));
}

// A search may answer with success and still have found nobody, which shows in the nickname:
// without one the player is told to search, with one the flow goes on to the start.
TEST_F(RepeatGameTest, AnAutomaticSearchGoesOnToTheStartOfAFoundTarget) {
    struct Case {
        const char* nick;
        const char* told;
    };
    // Without defence troops of its own the start asks for them: the start was tried.
    for (const Case& c : {Case{"", "Message_Invade_NeedFindMatch"}, Case{"Vega", "NeedToSetInvadeDeck"}}) {
        // Closes the box of the previous case, so that the text read below belongs to this one.
        NOkMessageBox::CloseMessageBox();
        m_Server->SetReply("InvadeFindMatch", std::string(R"({"ret_code":0,"nick_name":")") + c.nick + "\"}");
        // Set beforehand to show that an automatic search leaves the revenge state.
        m_Invade->IsRevengeState = true;
        m_Invade->AutoInvadeMatch();
        ASSERT_TRUE(RunQueue());
        EXPECT_FALSE(m_Invade->IsRevengeState);
        const eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
        ASSERT_NE(text, nullptr) << c.told;
        EXPECT_EQ(text->Text(), NUtil::Localize(c.told));
    }
}

// Tier moves are found by comparing the tier of the player's points before and after each answer,
// so the test scripts points on both sides of one cut line.
TEST_F(RepeatGameTest, LeagueMatchesCountTierMovesAndKeepTheOpponents) {
    m_Repeat->StartRepeatGame(NGameMode::Challenge, {Stop(Opt::RepeatCount, 10), Stop(Opt::Defeat, 2),
                                                     Stop(Opt::PromotionPvp, 1), Stop(Opt::DemotionPvp, 1)});
    // The store copies name and title hero from this opponent record into the result of each
    // match, so it is filled before the first one.
    NPvpEnemyInfo& rival = m_League->PvpEnemyInfo();
    rival.m_NickName = "Vega";
    NetCardInfo title;
    title.card_index = 10003;
    rival.m_MasterCardInst = std::make_shared<NCardInstance>(title);
    // Two tiers are enough: one from 0 points, the next from 100. An answer with 10 lies in the
    // lower, one with 150 in the upper.
    std::vector<NPvpRankPointData> tiers(2);
    for (int i : {0, 1}) {
        tiers[i].m_Index = i + 1;
        tiers[i].m_Tier = i == 0 ? Tier::Brons_5 : Tier::Brons_4;
        tiers[i].m_MMRP_CutLine = 100 * i;
    }
    testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap, tiers,
                              &NPvpRankPointData::m_Index);
    const std::uint32_t start = 10;
    struct Step {
        NGameResult result;
        std::uint32_t point;
        int defeats, promotions, demotions;
    };
    // From 10 to 150 crosses 100 upwards and makes the promotion; back to 10 makes the demotion.
    // The promotion count stays at 1 after the fall, since tier moves add up over the series,
    // while a win sets the defeats back to 0.
    const Step steps[] = {
        {NGameResult::LOSE, start, 1, 0, 0},
        {NGameResult::WIN, 150, 0, 1, 0},
        {NGameResult::LOSE, start, 1, 1, 1},
    };
    for (const Step& step : steps) {
        m_Server->SetReply("PvpClearGame",
                           R"({"ret_code":0,"pvp_point":)" + std::to_string(step.point) + "}");
        StartBattle(NGameMode::Challenge);
        ASSERT_TRUE(Run(m_Session->Process_PvpClearGame(step.result, 0.0f)));
        EndBattle();
        EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::Defeat), step.defeats);
        EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::PromotionPvp), step.promotions);
        EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::DemotionPvp), step.demotions);
    }
    // Wins and losses both count as rounds and both leave a result, in the order played, so entry
    // 1 is the win.
    EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::RepeatCount), 3);
    ASSERT_EQ(m_Repeat->PvpResults().size(), 3u);
    EXPECT_EQ(m_Repeat->PvpResults()[1].master_card, 10003);
    EXPECT_EQ(m_Repeat->PvpResults()[1].nick_name, "Vega");
    EXPECT_EQ(m_Repeat->PvpResults()[1].result, NGameResult::WIN);
}

}  // namespace
