// The stand-in answers each adventure chapter's information from the account, grants a star reward only
// once and only when the chapter's stars reach its need, and a won battle raises its chapter's charge.
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/adventure/WebPacketAdventureCrystalInfo.h"
#include "client/net/packets/adventure/WebPacketAdventureStarReward.h"
#include "client/net/packets/adventure/WebPacketAdventureStart.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"
#include "tests/support/RuleCardCases.h"
#include "tests/support/SavedState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ChapterRule;
using testing_gameserver::ModeHandlers;
using L = NLevelOfDifficulty;

// A star reward claimed: the chapter, its difficulty, the reward's number and the answer's code.
struct StarClaimCase {
    int chapter;
    L lod;
    // Rewards are numbered from 1, so number 1 goes with the first entry of the difficulty's
    // starNeeds. The cases also send 0 and 6 to try both ends.
    int number;
    WebResultCode code;
};

// Chapter 1 has stages 11, 12, 13 at Easy (needs 3 and 9) and 21 at Normal; chapter 2 has stage 31 at Easy.
class AdventureChapterTest : public ::testing::Test {
public:
    // Gives one account some stars in both chapters. At Easy, chapter 1 holds 3 for stage 11 and 1
    // for stage 13, so 4 in all: enough for the need of 3, short of the need of 9.
    void SetUp() override {
        ChapterRule first;
        // The array index is the difficulty, 0 for Easy and 1 for Normal. The same number is the
        // second half of the {chapter, difficulty} keys the tests write into the account.
        first.stages[0] = {11, 12, 13};
        first.starNeeds[0] = {3, 9};
        first.stages[1] = {21};
        ChapterRule second;
        second.stages[0] = {31};
        m_Store.SetChapterRules({{1, first}, {2, second}});
        m_Account.userInfo.crystal = 100;
        m_Account.heroes = {test_support::EveryTroopHero(1)};
        // Stages 12 and 21 are left out on purpose of the count: a stage without an entry has to
        // read as 0 stars.
        m_Account.modes.adventureStars = {{11, 3}, {13, 1}, {31, 2}};
    }
    // Looks the packet up in the adventure table first and falls back to the general one, so a
    // test need not know which table holds a handler. A name in neither makes at() throw, which
    // fails the test.
    std::string Answer(const std::string& packet, const std::string& json) {
        const auto& table = ModeHandlers::AdventureTable().contains(packet) ? ModeHandlers::AdventureTable()
                                                                            : ModeHandlers::Table();
        return table.at(packet)(m_Store, m_Account, json);
    }
    // Sends a crystal info request through the handler and decodes the whole reply. A reply that
    // does not decode is reported, but the test goes on with what was read.
    WebPacket::AdventureCrystalInfoRecords::Response Info(int chapter, L lod) {
        WebPacket::AdventureCrystalInfoRecords::Request request;
        request.chapter_index = chapter;
        request.difficulty = lod;
        WebPacket::AdventureCrystalInfoRecords::Response reply;
        EXPECT_TRUE(
            eng::JsonCodec::Decode(Answer("AdventureCrystalInfo", eng::JsonCodec::Encode(request)), reply));
        return reply;
    }
    // Returns just the answer's code. Decoding into the bare header is enough for that, whether
    // the claim was granted or refused.
    WebResultCode Claim(int chapter, L lod, int number) {
        WebPacket::AdventureStarRewardRecords::Request request;
        request.chapter_index = static_cast<std::uint32_t>(chapter);
        request.difficulty = lod;
        request.star_reward_num = static_cast<std::uint16_t>(number);
        ResponsePacketHeader header;
        eng::JsonCodec::Decode(Answer("AdventureStarReward", eng::JsonCodec::Encode(request)), header);
        return header.ret_code;
    }

    AccountStore m_Store;
    // Passed straight to the handlers instead of being found by a session key. What a handler
    // changes stays here, so later calls in the same test build on it.
    AccountStore::Account m_Account;
};

// Flags and charge are filed for one chapter each, so a value that leaked into another chapter's
// or difficulty's answer would fail one of the cases.
TEST_F(AdventureChapterTest, EachChapterAnswersItsOwnStarsRewardsAndCharge) {
    // The depth belongs to the account and not to a chapter: all four cases expect 13 as the last
    // stage, even chapter 7, which has no rule.
    m_Account.modes.adventureDepth = 13;
    m_Account.modes.adventureStarRewards[{1, 0}] = {true, false, false, false, false};
    m_Account.modes.adventureEpicCharge[{2, 0}] = 35;
    struct Case {
        int chapter;
        L lod;
        std::string stars;
        bool first;
        int charge;
    };
    // The star text follows the order of the chapter's stage list: stages 11, 12 and 13 with 3, no
    // entry and 1 star give "3,0,1".
    for (const Case& c : {Case{1, L::Easy, "3,0,1", true, 0}, Case{1, L::Normal, "0", false, 0},
                          Case{2, L::Easy, "2", false, 35}, Case{7, L::Easy, "", false, 0}}) {
        SCOPED_TRACE(c.chapter);
        const auto reply = Info(c.chapter, c.lod);
        EXPECT_EQ(reply.last_stage_index, 13);
        EXPECT_EQ(reply.clear_star, c.stars);
        EXPECT_EQ(reply.star_reward1, c.first);
        EXPECT_FALSE(reply.star_reward2);
        EXPECT_EQ(reply.epic_monster_charge, c.charge);
    }
}

TEST_F(AdventureChapterTest, AStarRewardIsGrantedOnceAndOnlyWhenReached) {
    using C = WebResultCode;
    using Case = StarClaimCase;
    // Chapter 1 at Easy holds 4 stars: reward 1 (3) is reachable once, reward 2 (9) is not.
    const Case cases[] = {
        {1, L::Easy, 1, C::OK},
        {1, L::Easy, 1, C::ERROR_ALREADY_STAR_REWARD},
        {1, L::Easy, 2, C::ERRPR_STAR_REWARD},
        {1, L::Easy, 3, C::ERRPR_STAR_REWARD},
        {1, L::Easy, 0, C::ERRPR_STAR_REWARD},
        {1, L::Easy, 6, C::ERRPR_STAR_REWARD},
        {9, L::Easy, 1, C::ERRPR_STAR_REWARD},
    };
    // The order of the cases matters, since they share one account with no reset between them. The
    // second claim is refused as already taken just because the first was granted. Number 3 has no
    // need listed for it, and chapter 9 has no rule.
    for (const Case& c : cases) {
        EXPECT_EQ(Claim(c.chapter, c.lod, c.number), c.code) << c.chapter << " " << c.number;
    }
    // The grant must also show in the chapter's information, so both handlers have to work on the
    // same flags.
    EXPECT_TRUE(Info(1, L::Easy).star_reward1);
}

// A claim short of its stars, or of a reward the chapter does not have, files no record of the chapter's
// flags: the saved account stays byte for byte as it was.
TEST_F(AdventureChapterTest, ARefusedStarRewardLeavesNoRecordBehind) {
    using C = WebResultCode;
    using Case = StarClaimCase;
    // The three refusals differ in cause: 4 stars against a need of 9, a difficulty with stages
    // but no needs, and a chapter with no needs at all.
    for (const Case& c :
         {Case{1, L::Easy, 2, C::ERRPR_STAR_REWARD}, Case{1, L::Normal, 1, C::ERRPR_STAR_REWARD},
          Case{2, L::Easy, 1, C::ERRPR_STAR_REWARD}}) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << static_cast<int>(c.lod) << " " << c.number);
        const std::string before = test_support::SavedState(m_Store, m_Account);
        EXPECT_EQ(Claim(c.chapter, c.lod, c.number), c.code);
        EXPECT_EQ(test_support::SavedState(m_Store, m_Account), before);
        // Checked apart from the saved text, so that a record whose flags are all false counts as
        // a failure too.
        EXPECT_TRUE(m_Account.modes.adventureStarRewards.empty());
    }
}

// The cases run on one account and the charge adds up: the second win on stage 12 expects 5 + 5 =
// 10. Stage 21 then expects 2 and not 12, as Normal keeps its own charge.
TEST_F(AdventureChapterTest, AWonBattleRaisesItsChaptersChargeAndStars) {
    struct Case {
        std::uint32_t stage;
        int chapter;
        L lod;
        int charge;
    };
    // Easy adds 5, Normal 2; a stage in no chapter raises nothing.
    for (const Case& c : {Case{12, 1, L::Easy, 5}, Case{12, 1, L::Easy, 10}, Case{21, 1, L::Normal, 2},
                          Case{99, 0, L::Easy, 0}}) {
        SCOPED_TRACE(c.stage);
        WebPacket::AdventureStartRecords::Request start;
        start.stage_index = c.stage;
        WebPacket::AdventureStartRecords::Response started;
        // Each clear needs the key of its own start, hence a new start for every case. The
        // assertion stops the test before a key is taken from a reply that did not decode.
        ASSERT_TRUE(eng::JsonCodec::Decode(Answer("AdventureStart", eng::JsonCodec::Encode(start)), started));
        WebPacket::AdventureClearRecords::Request clear;
        clear.result.gameKey = started.game_key;
        clear.result.stageIndex = static_cast<std::int32_t>(c.stage);
        clear.result.result = NGameResult::CLEAR;
        clear.star = 2;
        WebPacket::AdventureClearRecords::Response cleared;
        ASSERT_TRUE(eng::JsonCodec::Decode(Answer("AdventureClear", eng::JsonCodec::Encode(clear)), cleared));
        EXPECT_EQ(cleared.epic_monster_charge, c.charge);
        // Chapter 0 marks the stage that lies in no chapter, for which there is no chapter
        // information to compare.
        if (c.chapter) {
            EXPECT_EQ(Info(c.chapter, c.lod).epic_monster_charge, c.charge);
        }
    }
    // Stage 12 was won twice with 2 stars and shows 2, not 4: stars are kept per stage and not
    // summed over wins. Stages 11 and 13 keep what SetUp gave them.
    EXPECT_EQ(Info(1, L::Easy).clear_star, "3,2,1");
}

}  // namespace
