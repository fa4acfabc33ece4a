// One table over the game-mode request families against the stand-in: the packet each sends, the keys of
// its body (defaults left out, empty lists kept) and what its answer changes.
#include "tests/client/modes/ModeServerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;

class ModeFamiliesTest : public ModeServerTest {
public:
    // A balance read when a case starts, for the cases whose answer spends from it.
    std::uint32_t m_Before = 0;
};

bool Has(const std::string& json, const std::string& key) {
    return json.find("\"" + key + "\":") != std::string::npos;
}

struct Case {
    const char* name;
    std::function<eng::Task(ModeFamiliesTest&)> start;
    const char* packet;
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    // What the answer left, read after the queue ran; none for families whose answer only a screen shows.
    std::function<void(ModeFamiliesTest&)> applied;
};

TEST_F(ModeFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    auto session = [](ModeFamiliesTest& t) { return t.m_Session; };
    const Case cases[] = {
        {"troop death on Easy",
         [&](ModeFamiliesTest& t) {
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
             t.TryStage(2);
             return session(t)->Process_AdventureStart();
         },
         "AdventureStart",
         {"stage_index\":2", "select_troops_no"},
         {"consecutivelyPlay"},
         [](ModeFamiliesTest& t) {
             EXPECT_FALSE(t.m_Stage->TryGameData().m_GameKey.empty());
             EXPECT_EQ(t.m_User->Crystal(), kCrystal - 6);
             EXPECT_TRUE(t.m_Stage->TryGameData().m_DropInfo->m_DropGold);
             EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::Adventure);
         }},
        {"crystal dungeon start",
         [&](ModeFamiliesTest& t) {
             t.TryStage(3);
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
             return session(t)->Process_AdventureStarReward(1, NLevelOfDifficulty::Normal, 2, nullptr);
         },
         "AdventureStarReward",
         {"chapter_index\":1", "difficulty\":1", "star_reward_num\":2"},
         {},
         [](ModeFamiliesTest&) {
             EXPECT_TRUE(NAdventureInven::sm_Instance->GetStarRewardState(1, NLevelOfDifficulty::Normal, 2));
         }},
        {"clear ticket",
         [&](ModeFamiliesTest& t) {
             t.TryStage(1);
             return session(t)->Process_AdventureClearTicket({{77, 2}}, {3, 4}, {1, 0});
         },
         "AdventureClearTicket",
         {"use_item\":[{\"ItemSeq\":77,\"UseCount\":2}]", "monster_kill\":[3,4]"},
         {},
         nullptr},
        {"continue in diamonds pays only diamonds",
         [&](ModeFamiliesTest& t) {
             return session(t)->Process_AdventureContinue(NGameMode::Adventure, WealthType::Diamond);
         },
         "GameContinue",
         {"gameMode\":1", "wealthType\":6", "game_key"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_User->Diamond(), kDiamond - 30);
             EXPECT_EQ(t.m_User->Ruby(), kRuby);
         }},
        {"league record without the cover",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpInfo(false); },
         "PvpInfo",
         {"session_key"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_League->m_PvpInfo.m_PvpOverallRank, 1u);
             EXPECT_EQ(t.m_User->Dagger(), kDagger);
         }},
        {"season join",
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpRegister(); },
         "PvpRegister",
         {},
         {},
         [](ModeFamiliesTest& t) { EXPECT_TRUE(t.m_League->m_PvpInfo.m_SeasonJoin); }},
        {"season reward",
         [&](ModeFamiliesTest& t) {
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
             ASSERT_EQ(t.m_League->m_RankingLists[0].size(), 1u);
             EXPECT_EQ(t.m_League->m_RankingLists[0][0]->rank(), 1u);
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
         [&](ModeFamiliesTest& t) { return session(t)->Process_PvpSelectMatch(1); },
         "PvpSelectMatch",
         {"is_ruby\":1"},
         {},
         [](ModeFamiliesTest& t) {
             EXPECT_EQ(t.m_League->IsBot, 0);
             ASSERT_TRUE(t.m_League->m_SelectMatchList);
             EXPECT_TRUE(t.m_League->m_SelectMatchList->empty());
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
             friendInfo.user_seq = "9";
             friendInfo.nick_name = "Pal";
             return session(t)->Process_FriendlyMatch(friendInfo);
         },
         "FriendlyMatch",
         {"user_seq\":\"9\"", "nickname\":\"Pal\"", "troop_type\":2"},
         {},
         [](ModeFamiliesTest& t) { EXPECT_EQ(t.m_Stage->StartedMode(), NGameMode::PvPFriend); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = m_Server->PostCount(c.packet);
        ASSERT_TRUE(Run(c.start(*this)));
        ASSERT_EQ(m_Server->PostCount(c.packet), before + 1);
        const std::string body = LastPosted(c.packet);
        for (const std::string& key : c.sent) {
            EXPECT_NE(body.find(key.find('"') == std::string::npos ? "\"" + key + "\":" : "\"" + key),
                      std::string::npos)
                << key << " in " << body;
        }
        for (const std::string& key : c.absent) {
            EXPECT_FALSE(Has(body, key)) << key << " in " << body;
        }
        if (c.applied) {
            c.applied(*this);
        }
    }
}

}  // namespace
