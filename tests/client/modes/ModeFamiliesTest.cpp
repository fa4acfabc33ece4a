// One table over the game-mode request families against the stand-in: the packet each sends, the keys of
// its body (defaults left out, empty lists kept) and what its answer changes.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/adventure/WebPacketAdventureRewards.h"
#include "engine/core/World.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <stdexcept>

#include <functional>
#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;

// Fixture for the table of cases and for the two tests after it. A case gets the fixture as a
// reference argument, so what its lambdas touch must be reachable through that reference. The
// using declaration makes m_Server public here for that reason, whatever access the base class
// gives it.
class ModeFamiliesTest : public ModeServerTest {
public:
    // Set in the constructor because GoogleTest calls SetUp after construction, so a SetUp that
    // reads the flag already finds it true.
    ModeFamiliesTest() { m_PastTheUnlocks = true; }
    // A balance read when a case starts, for the cases whose answer spends from it.
    std::uint32_t m_Before = 0;
    // A case's own answer, for the families whose stand-in answer the fixture's account cannot reach.
    void Answer(const std::string& packet, std::string json) { m_Server->SetReply(packet, std::move(json)); }
    using testsupport::StandInServerTest::m_Server;
};

// One row of the table. The fragments in sent and absent start at a key's name without its opening
// quote. Where the value matters, the fragment runs on through the closing quote, the colon and
// the value, as in stage_index":2, while a bare name such as type stands for the key alone.
struct Case {
    // Goes into the trace of the row's run, so a failure inside a shared lambda or helper still
    // names its row.
    const char* name;
    // Prepares the state the request reads and returns the task without running it. Whatever the
    // request needs while it runs must therefore outlive this call: it belongs in the fixture or
    // is captured by value, not in a local of the lambda.
    std::function<eng::Task(ModeFamiliesTest&)> start;
    // The name the server counts posts under, which can differ from the session method's name:
    // Process_CrystalDungeonStart posts AdventureDungeonStart. It must match the posted spelling
    // letter for letter, as in DeathTemplelClearGame.
    const char* packet;
    std::vector<std::string> sent;
    // Mostly keys whose value is zero or false in this row, such as useRuby for a start that pays
    // no rubies. A key listed here fails the row if it turns up in the body.
    std::vector<std::string> absent;
    // What the answer left, read after the queue ran; none for families whose answer only a screen shows.
    std::function<void(ModeFamiliesTest&)> applied;
};

// The rows run in table order on one account and one server, and later rows build on what earlier
// ones left. The road trial match needs the run fetched before it, the raid attack's end needs the
// raid list, and the balance checks count on what was spent so far. Moving, removing or inserting
// a row can therefore break rows further down.
TEST_F(ModeFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    // The rows capture this helper by reference, which holds because the loop runs them before the
    // test body returns. It takes the session from the fixture it is handed.
    auto session = [](ModeFamiliesTest& t) { return t.m_Session; };
    // Fields at zero stay off the wire: on a Sunday (0) the daily start writes no day; the server reads 0.
    const int today = eng::DateTime::Now().DayOfWeek();
    // Built from the real weekday, so the expected body follows the day the test runs on: on a
    // Wednesday (3) the fragment is dayOfWeek":3. It is left out of the expectations on a Sunday.
    const std::string sentDay = "dayOfWeek\":" + std::to_string(today);
    // Building the array runs none of the start or applied lambdas, but the fragment lists are
    // evaluated here, including the daily dungeon's choice on today.
    const Case cases[] = {
        {"troop death on Easy",
         [&](ModeFamiliesTest& t) {
             // Easy is the zero of the difficulties, hence diff among the absent keys. The other
             // rows show the rest of the scale on the wire: Normal 1, Epic 2 and Hell 3.
             t.m_User->SetLastLevelOfDifficulty(NLevelOfDifficulty::Easy);
             return session(t)->Process_TroopDeathAchievement();
         },
         "AchievementUpdate",
         {"type"},
         {"diff"},
         nullptr},
        {"troop death on Hell",
         [&](ModeFamiliesTest& t) {
             t.m_User->SetLastLevelOfDifficulty(NLevelOfDifficulty::Hell);
             return session(t)->Process_TroopDeathAchievement();
         },
         "AchievementUpdate",
         {"type", "diff\":3"},
         {},
         nullptr},
        {"adventure start",
         [&](ModeFamiliesTest& t) {
             // Process_AdventureStart takes no stage, so the index in the body comes from the
             // attempt prepared here.
             t.TryStage(2);
             return session(t)->Process_AdventureStart();
         },
         "AdventureStart",
         {"stage_index\":2", "select_troops_no"},
         {"consecutivelyPlay"},
         [](ModeFamiliesTest& t) {
             EXPECT_FALSE(t.m_Stage->TryGameData().m_GameKey.empty());
             // The start costs 6 crystals. Comparing with the fixture's full kCrystal works
             // because no earlier row spends any; the next row has to read its own starting
             // balance.
             EXPECT_EQ(t.m_User->Crystal(), kCrystal - 6);
             EXPECT_TRUE(t.m_Stage->TryGameData().m_DropInfo->m_DropGold);
             EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Adventure);
         }},
        {"crystal dungeon start",
         [&](ModeFamiliesTest& t) {
             t.TryStage(3);
             // Read after the adventure start has already taken its 6: from kCrystal - 6 this
             // start's 10 lead to kCrystal - 16, so a check against kCrystal itself would have to
             // know the rows above.
             t.m_Before = t.m_User->Crystal();
             return session(t)->Process_CrystalDungeonStart();
         },
         "AdventureDungeonStart",
         {"stage_index\":3"},
         {"consecutivelyPlay"},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Crystal(), t.m_Before - 10);
             EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::CrystalDungeon);
         }},
        {"a lost adventure keeps its empty lists",
         [&](ModeFamiliesTest& t) {
             t.TryStage(1);
             // FAIL goes out as result 2; further down CLEAR appears as 1 and LOSE as 5. A lost
             // run has no stars, so star is dropped as a zero, while the two deck lists are
             // written even though they are empty.
             return session(t)->Process_AdventureClear(1.0f, NGameResult::FAIL);
         },
         "AdventureClear",
         {"lives_deck\":[]", "death_deck\":[]", "result\":{\"result\":2"},
         {"star"},
         nullptr},
        {"wave clear",
         [&](ModeFamiliesTest& t) { return session(t)->Process_AdventureWaveClear(0); },
         "AdventureWaveClear",
         {"lives_deck\":[]"},
         {"wave_num"},
         nullptr},
        {"crystal info on Easy",
         [&](ModeFamiliesTest& t) {
             // The chapter is written as 1, but Easy is zero and leaves no difficulty key, so the
             // server has to take a missing difficulty as Easy.
             return session(t)->Process_AdventureCrystalInfo(1, NLevelOfDifficulty::Easy);
         },
         "AdventureCrystalInfo",
         {"chapter_index\":1"},
         {"difficulty"},
         nullptr},
        {"occupation info sends no chapter",
         [&](ModeFamiliesTest& t) { return session(t)->Process_AdventureOccupationInfo(1, 4); },
         "AdventureCrystalInfo",
         {},
         {"chapter_index", "difficulty"},
         nullptr},
        {"adventure rewards",
         [&](ModeFamiliesTest& t) { return session(t)->Process_AdventureRewards(); },
         "AdventureRewards",
         {"session_key"},
         {},
         nullptr},
        {"star reward",
         [&](ModeFamiliesTest& t) {
             // Described as not taken, so only the reply can mark it; the server's chapter needs no stars.
             NAdventureInven::sm_Instance->SetStarRewardState(1, NLevelOfDifficulty::Normal, 2, false);
             testing_gameserver::ChapterRule chapter;
             chapter.starNeeds[1] = {0, 0};
             t.SetServerChapter(1, chapter);
             return session(t)->Process_AdventureStarReward(1, NLevelOfDifficulty::Normal, 2, nullptr);
         },
         "AdventureStarReward",
         {"chapter_index\":1", "difficulty\":1", "star_reward_num\":2"},
         {},
         [](ModeFamiliesTest&) {
             EXPECT_TRUE(NAdventureInven::sm_Instance->IsAlreadyStarReward(1, NLevelOfDifficulty::Normal, 2));
         }},
        {"clear ticket",
         [&](ModeFamiliesTest& t) {
             t.TryStage(1);
             // The pair {77, 2} becomes one use_item entry with 77 as ItemSeq and 2 as UseCount,
             // and the second list goes out as monster_kill in the order given.
             return session(t)->Process_AdventureClearTicket({{77, 2}}, {3, 4}, {1, 0});
         },
         "AdventureClearTicket",
         {"use_item\":[{\"ItemSeq\":77,\"UseCount\":2}]", "monster_kill\":[3,4]"},
         {},
         nullptr},
        {"continue in diamonds pays only diamonds",
         [&](ModeFamiliesTest& t) {
             // The mode is an argument and goes out as given, 1 for Adventure, although the last
             // start in the table was the crystal dungeon's.
             return session(t)->Process_AdventureContinue(NGameMode::Adventure, WealthType::Diamond);
         },
         "GameContinue",
         {"gameMode\":1", "wealthType\":6", "game_key"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Diamond(), kDiamond - 50);
             // Rubies are compared with the full starting balance, which holds because no row
             // above this one pays in rubies. It shows that the 50 came out of the diamonds alone.
             EXPECT_EQ(t.m_User->Ruby(), kRuby);
         }},
        {"crystal dungeon clear records the cleared waves",
         [&](ModeFamiliesTest& t) {
             // The count of waves is not an argument of the clear: it is read from the running
             // battle and reaches the body as clear_wave 2. The battle has to stay up after this
             // lambda returns, because the task runs later.
             t.StartBattle(NGameMode::CrystalDungeon)->m_ClearWaveCount = 2;
             return session(t)->Process_AdventureDungeonClear(0.0f, NGameResult::CLEAR);
         },
         "AdventureDungeonClear",
         {"clear_wave\":2", "lives_deck\":[]"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_Stage->ResultGameData().m_ClearWaveCount, 2);
             EXPECT_TRUE(t.m_Stage->ResultGameData().baseInfo());
             // Ended here and not in the start lambda, since the request reads the battle while
             // its task runs.
             t.EndBattle();
         }},
        {"league record without the cover",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpInfo(false); },
         "PvpInfo",
         {"session_key"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_League->m_PvpInfo.m_PvpOverallRank, 1u);
             // Fetching the record costs no dagger. The league start further down relies on this,
             // as it expects exactly kDagger - 1.
             EXPECT_EQ(t.m_User->Dagger(), kDagger);
         }},
        {"season join",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpRegister(); },
         "PvpRegister",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_League->m_PvpInfo.m_SeasonJoin); }},
        {"league start",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpStartGame(false, 0); },
         "PvpStartGame",
         {"isBot\":1"},
         {"useRuby", "rivalseq"},
         [](ModeFamiliesTest& t) {
             // A single dagger pays for the start. The false and the 0 passed to it are useRuby
             // and rivalseq at their defaults, so neither key is in the body.
             EXPECT_EQ(t.m_User->Dagger(), kDagger - 1);
             EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Challenge);
         }},
        {"league loss",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpClearGame(NGameResult::LOSE, 0.0f); },
         "PvpClearGame",
         {"deck_lives\":[]", "rival_deck_lives\":[]", "result\":{\"result\":5"},
         {"stageIndex"},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_League->m_PvpInfo.m_LoseCount, 1u); }},
        {"deck in without a selection",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpDeckIn(3); },
         "PvpDeckIn",
         {"troop_pos\":3"},
         {"card_seq"},
         nullptr},
        {"season reward",
         [&](ModeFamiliesTest& t) {
             // Any value but zero will do. Without it the field could already be 0 and the check
             // after the answer would pass even if the reward cleared nothing.
             t.m_League->m_PvpInfo.m_SeasonRewardDataId2 = 9;
             return session(t)->Process_PvpSeasonReward();
         },
         "PvpSeasonReward",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_League->m_PvpInfo.m_SeasonRewardDataId2, 0u); }},
        {"deck out without a selection",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpDeckOut(); },
         "PvpDeckOut",
         {},
         {"card_seq"},
         nullptr},
        {"weekly ranking",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpThisWeeklyRank(); },
         "PvpThisWeeklyRank",
         {},
         {},
         [](ModeFamiliesTest& t) {
             // The player and the stand-in's league rival.
             ASSERT_EQ(t.m_League->m_RankingDic[static_cast<std::size_t>(RankingsType::High)].size(), 2u);
             // The size is asserted first because this index would be out of range on an empty
             // list.
             EXPECT_EQ(t.m_League->m_RankingDic[static_cast<std::size_t>(RankingsType::High)][0]->rank(), 1u);
         }},
        {"friend ranking",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpFriendRank(); },
         "PvpFriendRank",
         {},
         {},
         nullptr},
        {"own ranking",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpMyRank(); },
         "PvpMyRank",
         {},
         {},
         nullptr},
        {"tier ranking of None asks for bronze",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpTierRank(TierGroup::None); },
         "PvpTierRank",
         {"tierGroup\":1"},
         {},
         nullptr},
        {"tier ranking of gold",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpTierRank(TierGroup::Gold); },
         "PvpTierRank",
         {"tierGroup\":3"},
         {},
         nullptr},
        {"hall of fame",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpHallOfFameRank(); },
         "PvpHallOfFameRank",
         {},
         {},
         nullptr},
        {"hall of fame season",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpHallOfFameRankSeasonInfo(4); },
         "PvpHallOfFameRankSeasonInfo",
         {"SeasonNumber\":4"},
         {},
         nullptr},
        {"hall-of-fame player keeps a rank beyond 16 bits",
         [&](ModeFamiliesTest& t) {
             NetHallOfFameInfo row;
             row.season_number = 2;
             // 70000 does not fit in 16 bits, whose largest value is 65535. A rank cut to that
             // width anywhere on the way would be sent as 70000 - 65536 = 4464 and miss the
             // expected fragment.
             row.rank = 70000;
             return session(t)->Process_PvpHallOfFameRankUserInfo(std::make_shared<NPvpHofRankInfo>(row));
         },
         "PvpHallOfFameRankUserInfo",
         {"SeasonNumber\":2", "Rank\":70000"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_Session->SessionAction(), NSessionAction::SessionAction_Visit);
         }},
        {"paid match selection",
         [&](ModeFamiliesTest& t) {
             // Read here so that the check measures just this match's price and stays right if a
             // row above starts spending rubies.
             t.m_Before = t.m_User->Ruby();
             return session(t)->Process_PvpSelectMatch(1);
         },
         "PvpSelectMatch",
         {"is_ruby\":1"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Ruby(), t.m_Before - NConstantsCS::Pvp::PVP_SELECTMATCH_DECREASERUBY);
             // The answer brings a real opponent, so IsBot drops from the 1 the league start sent
             // to 0. That is why the opponent detail row, which comes next, lists isBot among the
             // absent keys.
             EXPECT_EQ(t.m_League->IsBot, 0);
             // The list is optional and is dereferenced below, so its presence and then its size
             // are asserted before front() is read. An ASSERT inside a lambda leaves just that
             // lambda; the table goes on with the next row.
             ASSERT_TRUE(t.m_League->m_SelectMatchList);
             ASSERT_EQ(t.m_League->m_SelectMatchList->size(), 1u);
             EXPECT_EQ(t.m_League->m_SelectMatchList->front().net->nick_name, "Rival");
         }},
        {"opponent detail",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpRivalInfo(42); },
         "PvpRivalInfo",
         {"rival_seq\":42"},
         {"isBot"},
         nullptr},
        {"history",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpHistoryInfo(); },
         "PvpHistoryInfo",
         {},
         {},
         nullptr},
        {"friendly match asks for the league troop",
         [&](ModeFamiliesTest& t) {
             NetFriendInfo friendInfo;
             // The friend's user_seq is text and must be sent in quotes, as "9", unlike rival_seq
             // in the opponent detail row, which is a bare number.
             friendInfo.user_seq = "9";
             friendInfo.nick_name = "Pal";
             return session(t)->Process_FriendlyMatch(friendInfo);
         },
         "FriendlyMatch",
         {"user_seq\":\"9\"", "nickname\":\"Pal\"", "troop_type\":2"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::PvPFriend); }},
        {"quest start",
         [&](ModeFamiliesTest& t) { return session(t)->Process_QuestStageStart(); },
         "QuestStageStart",
         {"select_troops_no\":1"},
         {"quest_index", "quest_page"},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Quest); }},
        {"quest clear without a wait",
         [&](ModeFamiliesTest& t) {
             // The -1 for the reward index is not the zero default, so it does go on the wire; the
             // server can tell it from a missing key, which reads as 0.
             return session(t)->Process_QuestStageClear(0.0f, NGameResult::CLEAR, -1);
         },
         "QuestStageClear",
         {"success\":1", "sel_reward_index\":-1", "lives_deck\":[]"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_Stage->ResultGameData().Success()); }},
        {"road trial run",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RoadTrialInfo(); },
         "RoadTrialInfo",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_RoadTrial->RoadTrialInfo); }},
        {"road trial match",
         [&](ModeFamiliesTest& t) {
             // The difficulty dialog's choice (1 to 10), which the server holds the match to.
             t.m_RoadTrial->SetLevelOfDifficulty(1);
             // The match needs the run that the row above fetched: its answer is checked through
             // RoadTrialInfo, which is dereferenced without a test of its own.
             return session(t)->Process_RoadTrialMatchInfo();
         },
         "RoadTrialMatchInfo",
         {"stageIndex\":1", "difficulty\":1"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_RoadTrial->RoadTrialInfo->roadTrialState, 1);
             ASSERT_TRUE(t.m_RoadTrial->RoadTrialMatchInfo);
             // The match opens at gate 1. The next row asks for gate 4 and expects this same field
             // to follow, so the match information must already be there by then.
             EXPECT_EQ(t.m_RoadTrial->RoadTrialMatchInfo->m_Gate, 1);
         }},
        {"road trial gate",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RoadTrialStageInfo(4); },
         "RoadTrialStageInfo",
         {"stageIndex\":4"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_RoadTrial->RoadTrialMatchInfo->m_Gate, 4); }},
        {"road trial start",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RoadTrialStart(false); },
         "RoadTrialStartGame",
         {"stageIndex\":1"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::RoadTrial); }},
        {"road trial clear",
         [&](ModeFamiliesTest& t) {
             // The gate row left the match information at gate 4, yet the start and this clear
             // both send stageIndex 1, so the stage they name is not taken from m_Gate.
             return session(t)->Process_RoadTrialClearGame(0.0f, NGameResult::CLEAR);
         },
         "RoadTrialClearGame",
         {"gameResult\":{\"result\":1", "stageIndex\":1", "cardStateList\":[]"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_RoadTrial->RoadTrialInfo->stageClearIndex, 1); }},
        {"road trial skip",
         [&](ModeFamiliesTest& t) {
             // The prepared answer carries this balance back as userRuby, so it must be read
             // before the answer is built. With 450 rubies the answer says 450 and the check
             // expects 450; an answer that left the field out could not show that the skip costs
             // nothing.
             t.m_Before = t.m_User->Ruby();
             // A run never reset has no gate to skip to: the answer of a skip after a reset is given here,
             // as the server sends it.
             t.Answer("RoadTrialSkip", R"({"ret_code":0,"userRuby":)" + std::to_string(t.m_Before) +
                                           R"(,"roadTrialInfo":{"stageClearIndex":3}})");
             return session(t)->Process_RoadTrialSkip(3);
         },
         "RoadTrialSkip",
         {"skipStageIndex\":3"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Ruby(), t.m_Before) << "a skip is free";
             // The clear above left the index at 1, so 3 can only have come from the skip's
             // answer.
             EXPECT_EQ(t.m_RoadTrial->RoadTrialInfo->stageClearIndex, 3);
         }},
        {"road trial reward",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RoadTrialReward(); },
         "RoadTrialReward",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_RoadTrial->RoadTrialInfo->isReward); }},
        {"road trial reset",
         [&](ModeFamiliesTest& t) {
             // The account's rubies fall short of a reset's 500 after the cases above: the answer of a
             // reset that went through is given here, as the server sends it.
             m_Server->SetReply("RoadTrialInit",
                                R"({"ret_code":0,"userRuby":123,"roadTrialInfo":{"initCount":1}})");
             // The answer names initCount and leaves out the other fields of the run, which is
             // what the checks below rely on.
             return session(t)->Process_RoadTrialInit();
         },
         "RoadTrialInit",
         {},
         {},
         [](ModeFamiliesTest& t) {
             // The rows above left the index at 3 and isReward true. The answer mentions neither,
             // so finding 0 and false shows that the held run is replaced by the answer and not
             // merged with it.
             EXPECT_EQ(t.m_RoadTrial->RoadTrialInfo->stageClearIndex, 0);
             EXPECT_FALSE(t.m_RoadTrial->RoadTrialInfo->isReward);
             EXPECT_TRUE(t.m_RoadTrial->RoadTrialInit);
             EXPECT_EQ(t.m_RoadTrial->RoadTrialInfo->initCount, 1);
             // The balance is set to the 123 the answer gives; no price is subtracted on the
             // client.
             EXPECT_EQ(t.m_User->Ruby(), 123u);
         }},
        {"invasion search",
         [&](ModeFamiliesTest& t) { return session(t)->Process_InvadeFindMatch(false); },
         "InvadeFindMatch",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_Invade->InvadeTargetInfo); }},
        {"invasion revenge",
         [&](ModeFamiliesTest& t) {
             // The account has suffered no invasion: the answer of a revenge on one it suffered is given
             // here.
             t.Answer("InvadeRevenge", R"({"ret_code":0,"nick_name":"Raider"})");
             return session(t)->Process_InvadeRevenge(12);
         },
         "InvadeRevenge",
         {"history_seq\":12"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_Invade->IsRevengeState); }},
        {"invasion start",
         [&](ModeFamiliesTest& t) {
             // The revenge row above left the flag set, and it is cleared by hand so that this
             // start is an ordinary invasion. Normal is the zero of the invade types, hence no
             // invadeType in the body.
             t.m_Invade->IsRevengeState = false;
             return session(t)->Process_InvadeStart(NInvadeType::Normal);
         },
         "InvadeStart",
         {},
         {"invadeType", "continuity_count"},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Invade); }},
        {"invasion clear",
         [&](ModeFamiliesTest& t) { return session(t)->Process_InvadeClear(0.0f, 40, NGameResult::CLEAR); },
         "InvadeClear",
         {"clear_step\":40"},
         {"play_time"},
         [](ModeFamiliesTest& t) {
             // The stand-in's rival holds no ore to take.
             EXPECT_EQ(t.m_Stage->ResultGameData().InvadeLastPoint, 0);
             // The 40 is the step passed to the clear, kept for the result screen. The play time
             // of 0.0 is a default and stays out of the body.
             EXPECT_EQ(t.m_Stage->ResultGameData().InvadeClearStep, 40);
             EXPECT_EQ(t.m_Invade->m_Gold_Ore, 0u);
         }},
        {"invasion base",
         [&](ModeFamiliesTest& t) { return session(t)->Process_InvadeInfo(); },
         "InvadeInfo",
         {},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_Invade->m_Invade_cnt, 1u);
             // Level 1 is the starting point for the mine enhance row below, which expects 3.
             EXPECT_EQ(t.m_Invade->m_MineEnhance, 1);
         }},
        {"invasion history",
         [&](ModeFamiliesTest& t) { return session(t)->Process_InvadeHistoryList(); },
         "InvadeHistoryList",
         {},
         {},
         nullptr},
        {"gold ore extraction",
         [&](ModeFamiliesTest& t) {
             t.Answer("InvadeResourceExtraction", R"({"ret_code":0,"po_gold_ore":190,"po_mining_cnt":2})");
             return session(t)->Process_InvadeResourceExtraction(1, 50, 0, 0, 0);
         },
         "InvadeResourceExtraction",
         {"consume_to_gold\":10", "use_cnt\":1"},
         {"consume_to_goldbar"},
         [](ModeFamiliesTest& t) {
             // The ore held is the balance from the answer. It was checked at 0 after the invasion
             // clear, so 190 cannot come from subtracting the 10 consumed.
             EXPECT_EQ(t.m_Invade->m_Gold_Ore, 190u);
             // The gathered total grows by the ore sent as consume_to_gold, 10, and the prepared
             // answer has no such number, so this part is counted on the client.
             EXPECT_EQ(t.m_Invade->m_TotalGatherGoldOreCount, 10u);
         }},
        {"mine enhance",
         [&](ModeFamiliesTest& t) {
             // The fixture's purse is below the study's 30,000 gold.
             t.Answer("InvadeMineEnhance", R"({"ret_code":0,"po_gold":1000,"po_mine_enhance":3})");
             // The request asks with 2 and the prepared answer says 3. The two differ, so the
             // check can tell that the level kept is the server's and not the one sent.
             return session(t)->Process_InvadeMineEnhance(2);
         },
         "InvadeMineEnhance",
         {"enhance_num\":2"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Invade->m_MineEnhance, 3); }},
        {"defence tool enhance",
         [&](ModeFamiliesTest& t) {
             t.Answer("InvadeWeaponEnhance", R"({"ret_code":0,"po_gold":1000,"po_lv":2})");
             // Of the arguments, 7 goes out as weapon_index and 1 as enhance_num. The two zeros
             // leave no enhance_type or is_ruby key, while the empty material list is still
             // written as matList.
             return session(t)->Process_InvadeWeaponEnhance(7, 0, 1, 0, {});
         },
         "InvadeWeaponEnhance",
         {"weapon_index\":7", "matList\":[]", "enhance_num\":1"},
         {"enhance_type", "is_ruby"},
         nullptr},
        {"defence tool placement",
         [&](ModeFamiliesTest& t) {
             t.Answer("InvadeWeaponTroopChange", R"({"ret_code":0})");
             return session(t)->Process_InvadeWeaponTroopChange(7, NTroopsNo::TroopsNo_2, 3);
         },
         "InvadeWeaponTroopChange",
         {"weapon_index\":7", "troop_num\":2", "troop_slot\":3"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Invade->WeaponTroopList.size(), 1u); }},
        {"story chapter",
         [&](ModeFamiliesTest& t) {
             // Epic is sent as difficulty 2. The chapter key is chapterIdx here, unlike the
             // chapter_index of the crystal information request.
             return session(t)->Process_AdventureStoryInfo(2, NLevelOfDifficulty::Epic);
         },
         "AdventureStoryInfo",
         {"chapterIdx\":2", "difficulty\":2"},
         {},
         nullptr},
        {"story start",
         [&](ModeFamiliesTest& t) {
             t.TryStage(2);
             return session(t)->Process_StoryStart();
         },
         "AdventureStoryStart",
         {"stage_index\":2"},
         {"consecutivelyPlay"},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Story); }},
        {"story clear",
         [&](ModeFamiliesTest& t) {
             // The grade is the battle's: an easy first-chapter stage gives full marks.
             t.StartBattle(NGameMode::Story);
             // No grade is passed in: the star 3 in the body comes from the battle started just
             // above, so without that battle this row would have no grade to send.
             return session(t)->Process_StoryClear(0.0f, NGameResult::CLEAR);
         },
         "AdventureStoryClear",
         {"star\":3", "result\":{\"result\":1"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_TRUE(t.m_Stage->ResultGameData().m_IsFistClear);
             EXPECT_EQ(t.m_User->GetStageDepth(NStageDepth::Story), 2);
         }},
        {"death temple record",
         [&](ModeFamiliesTest& t) { return session(t)->Process_SurvivalInfo(true); },
         "DeathTempleInfo",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Survival->m_DeathTempleInfo.m_Skull, 3); }},
        {"death temple start",
         [&](ModeFamiliesTest& t) { return session(t)->Process_SurvivalStart(70000); },
         "DeathTempleStartGame",
         {"stage_index\":70000"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Survival->m_DeathTempleInfo.m_Skull, 2); }},
        {"death temple interval",
         [&](ModeFamiliesTest& t) { return session(t)->Process_DeathTempleWaveClear(20, 5); },
         "DeathTempleWaveClear",
         {"clear_wave\":5", "point\":20"},
         {},
         nullptr},
        {"death temple end",
         [&](ModeFamiliesTest& t) {
             // The client reports 45 points for wave 7, but the record checked below is 39. The
             // gap is deliberate: the best score has to come from the server's own count, 0.8 x 49
             // = 39.2 rounded, and not from the number sent.
             return session(t)->Process_SurvivalClear(45, 3.0f, 7, eng::TimeSpan(), NGameResult::FAIL);
         },
         "DeathTemplelClearGame",
         {"point\":45", "wave\":7"},
         {"stageIndex"},
         [](ModeFamiliesTest& t) {
             // The stand-in counts the points of wave 7 itself: round(0.8 x 49).
             EXPECT_EQ(t.m_Survival->m_DeathTempleInfo.m_BestSurvivalPoint, 39u);
             EXPECT_EQ(t.m_Survival->m_DeathTempleInfo.SurvivalLeaguePoint(), 7u);
             EXPECT_EQ(t.m_Survival->LAST_WAVE, 7u);
         }},
        {"death temple ranking of None asks for bronze",
         [&](ModeFamiliesTest& t) { return session(t)->Process_SurvivalRank(1, TierGroup::None); },
         "DeathTempleRank",
         {"type\":1", "tier\":1"},
         {},
         // The player and the stand-in's league rival.
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Survival->RankingList(RankingsType::High).size(), 2u); }},
        {"death temple season reward",
         [&](ModeFamiliesTest& t) { return session(t)->Process_SurvivalSeasonReward(); },
         "DeathTempleSeasonReward",
         {},
         {},
         nullptr},
        {"death temple kept run",
         [&](ModeFamiliesTest& t) { return session(t)->Process_DeathTempleReward(); },
         "DeathTempleReward",
         {},
         {},
         nullptr},
        {"raid list",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RaidInfoList(0); },
         "RaidInfo",
         {},
         {},
         [](ModeFamiliesTest& t) {
             // Asserted before begin() is dereferenced, which on an empty map would be undefined
             // behaviour.
             ASSERT_EQ(t.m_Raids->m_RaidDataMap.size(), 1u);
             EXPECT_EQ(t.m_Raids->m_RaidDataMap.begin()->second.RaidData()->CurHP, 6'000'000'000LL);
         }},
        {"raid detail",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RaidDetailinfo(1); },
         "RaidDetailInfo",
         {"RaidSeq\":1"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Raids->m_Details.count(1), 1u); }},
        {"raid ranking",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RaidRank(1); },
         "RaidRank",
         {"RaidSeq\":1"},
         {},
         nullptr},
        {"raid reward",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RaidReward(1); },
         "RaidReward",
         {"RaidSeq\":1"},
         {},
         nullptr},
        {"raid attack",
         [&](ModeFamiliesTest& t) { return session(t)->Process_RaidStartGame(1, 0, std::nullopt); },
         "RaidGameStart",
         {"RaidSeq\":1", "select_troops_no\":1"},
         {"freeTicket", "isRuby"},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Raid); }},
        {"raid attack's end beyond 32 bits",
         [&](ModeFamiliesTest& t) {
             // 5,000,000,000 is above the unsigned 32-bit limit of 4,294,967,295. Cut to 32 bits
             // it would become 705,032,704, and both the body and the results below would show it.
             return session(t)->Process_RaidGameClear(0.0f, 5'000'000'000ULL, NGameResult::CLEAR);
         },
         "RaidGameClear",
         {"damage\":5000000000"},
         {"stageIndex"},
         [](ModeFamiliesTest& t) {
             const NResultGameData& result = t.m_Stage->ResultGameData();
             // The raid list gave the boss 6,000,000,000 hit points, and this attack takes
             // 5,000,000,000 of them, which leaves 1,000,000,000.
             EXPECT_EQ(result.Raid_BossHp, 1'000'000'000u);
             EXPECT_EQ(result.Raid_Damage, 5'000'000'000LL);
             EXPECT_EQ(result.Raid_CurPoint, 5'000'000'000LL);
             EXPECT_EQ(result.Raid_LastPoint, 5'000'000'000LL);
             // The held raid must drop along with the result, or the raid list would go on showing
             // the old hit points. The entry is there because the raid list row filled the map.
             EXPECT_EQ(t.m_Raids->m_RaidDataMap.begin()->second.RaidData()->CurHP, 1'000'000'000LL);
         }},
        {"tower state",
         [&](ModeFamiliesTest& t) { return session(t)->Process_InfinityTowerInfo(); },
         "InfinityTowerInfo",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Towers->m_MonsterPattern, 1); }},
        // Floor 0 of each tower under the stand-in's first pattern: only the progress floor may start.
        {"infinity floor",
         [&](ModeFamiliesTest& t) {
             // The tower clear row follows directly and clears the floor started here. The gold
             // floor comes after it, since its start changes the started mode to Dragon.
             t.TryTowerFloor(5100);
             return session(t)->Process_InfinityTowerStartGame();
         },
         "InfinityTowerStartGame",
         {"stage_index\":5100"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Infinity); }},
        {"tower clear",
         [&](ModeFamiliesTest& t) { return session(t)->Process_InfinityClear(0.0f, NGameResult::CLEAR); },
         "InfinityTowerClearGame",
         {"lives_deck\":[]"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Towers->m_InfinityClearStage, 1); }},
        {"gold floor",
         [&](ModeFamiliesTest& t) {
             t.TryTowerFloor(5200);
             return session(t)->Process_InfinityGoldStartGame();
         },
         "InfinityGoldStartGame",
         {"stage_index\":5200"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Dragon); }},
        {"event stage",
         [&](ModeFamiliesTest& t) {
             t.TryStage(3);
             return session(t)->Process_EventStart();
         },
         "EventStageStart",
         {"stage_index\":3"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Event); }},
        {"event stage clear",
         [&](ModeFamiliesTest& t) { return session(t)->Process_EventClear(0.0f, NGameResult::CLEAR); },
         "EventStageClear",
         {"lives_deck\":[]"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_Stage->ResultGameData().baseInfo()); }},
        {"event reward step",
         [&](ModeFamiliesTest& t) {
             // The server runs a login-time event whose first step is due after a minute of play.
             testing_gameserver::EventRules rules;
             testing_gameserver::EventRules::Row row;
             row.info.eventType = NEventType::LoginTimeReward;
             row.info.eventNum = 4;
             row.info.endHour = 24;
             // The step falls due after one minute of play, which the clock set below has to pass
             // before the claim is made.
             row.info.Data1 = 1;
             // Names the reward entry: the same 6001 is the key in SetRewards below, and the two
             // must agree for the step to have a reward.
             row.info.Data2 = 6001;
             rules.Add(row);
             testing_gameserver::StageReward gold;
             gold.reposit = NRewardReposit::GoldInven;
             gold.count = 10;
             gold.chance = 100.0f;
             rules.SetRewards({{6001, {gold}}});
             m_Server->SetEventRules(std::move(rules));
             // The reply lands in the held record of its kind and number.
             NetEventInfo held;
             held.eventType = NEventType::LoginTimeReward;
             held.eventNum = 4;
             // A value the answer does not give, so that the 1 expected afterwards proves the
             // reply was written into this record.
             held.UserData1 = 9;
             t.m_Events->SetEventInfoList({held});
             // The day's display starts today's play on the server's clock; the claim comes two minutes on.
             const eng::DateTime now = eng::DateTime::UtcNow();
             // The clock is held still at now. The lambda copies now because the clock is read
             // again after this start lambda has returned, when a reference to the local would
             // dangle.
             eng::DateTime::SetClock([now] { return now.Ticks(); });
             // The display has to finish before the claim is made, and the loop runs just the task
             // returned below, so this one is started and run to its end here.
             session(t)->StartTask(session(t)->Process_NotifyDisplay());
             // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has
             // to return a task.
             EXPECT_TRUE(RunQueue());
             // Put back after the display has run, so the claim starts from the record with
             // UserData1 at 9 whatever the display did to the list.
             t.m_Events->SetEventInfoList({held});
             // Two minutes after the start of play lies past the one-minute step. The clock stays
             // there while the claim runs and is restored when the answer has been checked.
             eng::DateTime::SetClock([now] { return now.AddMinutes(2).Ticks(); });
             return session(t)->Process_GameEventClear(NEventType::LoginTimeReward, 4, 1, {});
         },
         "EventClear",
         {"eventType\":1007", "eventNum\":4", "clearStep\":1", "material_item_list\":[]"},
         {},
         [](ModeFamiliesTest& t) {
             // Restored before the ASSERT, which could leave the lambda early and let the daily
             // dungeon rows run on the shifted clock.
             eng::DateTime::SetClock({});
             ASSERT_EQ(t.m_Events->m_EventInfoList.size(), 1u);
             EXPECT_EQ(t.m_Events->m_EventInfoList[0].UserData1, 1);
         }},
        {"daily dungeon entries",
         [&](ModeFamiliesTest& t) { return session(t)->Process_DailyDungeonInfo(); },
         "DailyDungeonInfo",
         {},
         {},
         nullptr},
        {"daily dungeon start",
         // Today's dungeon: the day's free run.
         [&](ModeFamiliesTest& t) {
             // The attempt's stage (3) stands on the server as today's dungeon's Easy stage, for this start
             // and its clear.
             testing_gameserver::StageRule daily;
             daily.adventure = false;
             // Tied to the same today as the request and its expected body, so the dungeon is open
             // whatever weekday the test runs on.
             daily.dailyDayOfWeek = today;
             t.m_Server->SetStageRules({{3, daily}});
             // The stage is not an argument: the 3 in the body is the attempt the event stage row
             // prepared with TryStage(3), so a row placed between them must not try another stage.
             return session(t)->Process_DailyDungeonStart(today, 0, std::nullopt);
         },
         "DailyDungeonStart",
         today != 0 ? std::vector<std::string>{"StageIndex\":3", sentDay}
                    : std::vector<std::string>{"StageIndex\":3"},
         today != 0 ? std::vector<std::string>{"freeTicket", "isRuby"}
                    : std::vector<std::string>{"freeTicket", "isRuby", "dayOfWeek"},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::DailyDungeon); }},
        {"daily dungeon clear",
         [&](ModeFamiliesTest& t) { return session(t)->Process_DailyDungeonClear(0.0f, NGameResult::CLEAR); },
         "DailyDungeonClear",
         {"result\":{\"result\":1"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_TRUE(t.m_Stage->ResultGameData().Success());
             // The rule had to outlast the start row so that this clear still found the stage; it
             // is dropped once the clear has been checked.
             t.m_Server->SetStageRules({});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows post the same packet, such as the two troop deaths and the two tier
        // rankings, so the count is taken per row and compared as a difference.
        const std::size_t before = m_Server->PostCount(c.packet);
        ASSERT_TRUE(Run(c.start(*this)));
        // Exactly one more post: none means the request was not sent, two that it was sent twice.
        // A failure here ends the whole table, because the rows below depend on what this one
        // should have changed.
        ASSERT_EQ(m_Server->PostCount(c.packet), before + 1);
        ExpectBody(c.packet, c.sent, c.absent);
        if (c.applied) {
            // Runs after the queue has drained, when the answer's handlers have done their work,
            // and before the next row's start can change the same state.
            c.applied(*this);
        }
    }
}

}  // namespace

namespace {

// A handler that throws must cost no more than its own request. If the exception left the request
// pending, the one queued behind it would not be sent.
TEST_F(ModeFamiliesTest, AThrowingHandlerStillEndsItsRequestAndTheQueueGoesOn) {
    auto packet = std::make_shared<WebPacket::AdventureRewards>();
    // Sent straight from the packet, without a session method around it, so that the throw comes
    // from the handler given here.
    packet->Send([] { throw std::runtime_error("handler fault"); });
    // Started without being run, so that it is already waiting when the first request's handler
    // throws during RunQueue.
    m_Session->StartTask(m_Session->Process_PvpHistoryInfo());
    ASSERT_TRUE(RunQueue());
    // Zero shows that the request with the throwing handler was counted as ended as well, and not
    // just the one after it.
    EXPECT_EQ(NSession::PendingCount(), 0u);
    EXPECT_EQ(m_Server->PostCount("PvpHistoryInfo"), 1u);
}

// Covers two requests the server refuses with a ret_code other than 0. The state is first set as
// if each had gone well, so the undoing can be seen.
TEST_F(ModeFamiliesTest, TheFailHandlersUndoWhatTheirRequestsStarted) {
    m_Server->SetReply("PvpRegister", R"({"ret_code":210002})");
    // Set true by hand, as a successful join would leave it. Starting from false, the check below
    // would pass without any undoing.
    m_League->m_PvpInfo.m_SeasonJoin = true;
    m_League->SetDirtyFlag(NChallengeInven::NChallengeFlag::PvpRegist);
    // A refusal is an answer too: the task still has to run to its end and leave the queue empty.
    ASSERT_TRUE(Run(m_Session->Process_PvpRegister()));
    EXPECT_FALSE(m_League->m_PvpInfo.m_SeasonJoin);
    // The flag must stand after the refusal, so that the registration still counts as out of date
    // and not as settled by the failed request.
    EXPECT_TRUE(m_League->GetDirtyFlag(NChallengeInven::NChallengeFlag::PvpRegist));

    m_Server->SetReply("PvpSelectMatch", R"({"ret_code":210002})");
    // Two blank rivals stand for an earlier selection, so an empty list afterwards must be the
    // fail handler's work.
    m_League->m_SelectMatchList = std::vector<NChallengeInven::RivalInstance>(2);
    ASSERT_TRUE(Run(m_Session->Process_PvpSelectMatch(1)));
    // The handler empties the list but leaves the optional filled; resetting it instead would make
    // this dereference invalid.
    EXPECT_TRUE(m_League->m_SelectMatchList->empty());
}

}  // namespace
