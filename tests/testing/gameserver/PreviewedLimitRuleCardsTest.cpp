// The rule cards of the limits the client's screens preview (docs/design/testing-gameserver-heroes.md,
// "Limits the screens preview"): the room extension, the title hero change, the formation change, the ruby
// exchange and the post read. Each table sends what a screen never sends; the code is asserted and the saved
// account is byte for byte the same. Beside each table the road the screen does take.
#include "client/data/NConstantsCS.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/LobbyHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/PostHandlers.h"
#include "testing/gameserver/RewardGrants.h"
#include "tests/support/RuleCardCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace previewed_limit_cards {

using testing_gameserver::AccountStore;
using testing_gameserver::GrowthHandlers;
using testing_gameserver::LobbyHandlers;
using testing_gameserver::PostHandlers;
using C = WebResultCode;

// Heroes 1 and 2, hero 1 the title hero; rooms of 100; 500 rubies; posts 10 and 11.
class PreviewedLimitRuleCardsTest : public ::testing::Test,
                                    public test_support::RuleCardSteps<PreviewedLimitRuleCardsTest> {
public:
    // Both tests and rule cards lean on these numbers: seq 99 is a hero or post not held, 501
    // rubies is one too many, and a room of 100 leaves space to extend. Changing one here can turn
    // a refusal into a success elsewhere.
    void SetUp() override {
        m_Account = {};
        for (std::uint64_t seq : {1, 2}) {
            // Both heroes come from the same row, so card_seq alone tells them apart, and a family
            // or skill check treats them alike.
            NetCardInfo hero(7001);
            hero.card_seq = seq;
            m_Account.heroes.push_back(hero);
        }
        m_Account.masterCardSeq = 1;
        m_Account.userInfo.item_inven_max_count = 100;
        m_Account.userInfo.card_inven_max_count = 100;
        m_Account.userInfo.ruby = 500;
        for (std::uint64_t seq : {10, 11}) {
            NetPostInfo post;
            post.postSeq = seq;
            m_Account.social.posts.push_back(post);
        }
    }
    // Routes a packet by name the way the cards need it: the three growth tables first, then the
    // lobby table, then the post table. The first table that knows the name answers, so a name
    // present in two of them would reach the earlier one.
    std::string Send(const std::string& packet, const std::string& body) {
        for (const GrowthHandlers::HandlerTable* table :
             {&GrowthHandlers::ItemTable(), &GrowthHandlers::HeroTable(), &GrowthHandlers::TroopTable()}) {
            if (const auto handler = table->find(packet); handler != table->end()) {
                return handler->second(m_Store, m_Account, body);
            }
        }
        // Lobby handlers take the account and body without the store, which is why this table
        // can't join the loop above.
        if (const auto handler = LobbyHandlers::Table().find(packet);
            handler != LobbyHandlers::Table().end()) {
            return handler->second(m_Account, body);
        }
        if (const auto handler = PostHandlers::Table().find(packet); handler != PostHandlers::Table().end()) {
            return handler->second(m_Store, m_Account, body);
        }
        // ADD_FAILURE marks the test failed but doesn't stop it, so the caller still gets an empty
        // reply and carries on. A misspelt packet name therefore shows up here by name.
        ADD_FAILURE() << "no handler for " << packet;
        return {};
    }

    // The store and account are public because the arrange steps are lambdas that take the fixture
    // as T& and write to it. From inside a TEST_F body, protected members could not be reached
    // through such a base reference.
    AccountStore m_Store;
    AccountStore::Account m_Account;
};

using T = PreviewedLimitRuleCardsTest;

TEST_F(PreviewedLimitRuleCardsTest, ARoomIsExtendedOnlyBelowItsMaximum) {
    // Makes an arrange step for a given room. The inner lambda copies the number, since it runs
    // after this call has returned.
    const auto itemsAt = [](std::uint32_t room) {
        return [room](T& t) { t.m_Account.userInfo.item_inven_max_count = room; };
    };
    const auto heroesAt = [](std::uint32_t room) {
        return [room](T& t) { t.m_Account.userInfo.card_inven_max_count = room; };
    };
    // Both limits are brought to the counters' 32-bit unsigned type, so the subtraction and
    // comparisons below stay in one type.
    constexpr auto kItemMax = static_cast<std::uint32_t>(NConstantsCS::Restriction::MaxInvenItemCount);
    constexpr auto kHeroMax = static_cast<std::uint32_t>(NConstantsCS::Restriction::MaxInvenCardCount);
    // Each row holds a label, a step that arranges the account, the body to send and the expected
    // code. The room of 0xffffffff is there for the arithmetic: adding ten to it in 32 bits wraps
    // to 9, so a check made on the sum would let it through. The items and heroes have separate
    // maximum codes, picked by isiteminven.
    ExpectRefusals("InvenExtend", {
                                      {"the item room at its maximum", itemsAt(kItemMax),
                                       R"({"isiteminven": true})", C::ERROR_BOXEXTEND_MAX_ITEM},
                                      {"the item room past it", itemsAt(0xffffffffu),
                                       R"({"isiteminven": true})", C::ERROR_BOXEXTEND_MAX_ITEM},
                                      {"the hero room at its maximum", heroesAt(kHeroMax),
                                       R"({"isiteminven": false})", C::ERROR_BOXEXTEND_MAX_CARD},
                                      {"short of rubies", [](T& t) { t.m_Account.userInfo.ruby = 49; },
                                       R"({"isiteminven": true})", C::ERROR_NOT_ENOUGH_RUBY},
                                  });

    // The last extension below the maximum reaches it; the offer stops there.
    m_Account.userInfo.item_inven_max_count = kItemMax - 10;
    // One request adds ten places, so starting at the maximum less 10 lands exactly on it. A start
    // less than ten below the maximum would be a different case, which this test doesn't cover.
    ASSERT_EQ(Code("InvenExtend", R"({"isiteminven": true})"), C::OK);
    EXPECT_EQ(m_Account.userInfo.item_inven_max_count, kItemMax);
    // This asks the client's own rule at the same boundary the handler has just reached, so the
    // two can't drift apart unnoticed.
    EXPECT_FALSE(NConstantsCS::ItemInven::CanExtend(m_Account.userInfo.item_inven_max_count));
    // The same body that passed a moment ago is now refused, because the room it extended is the
    // one that is full.
    EXPECT_EQ(Code("InvenExtend", R"({"isiteminven": true})"), C::ERROR_BOXEXTEND_MAX_ITEM);
}

TEST_F(PreviewedLimitRuleCardsTest, TheTitleHeroChangeNamesTheTitleHeroOrNone) {
    // The title hero is 1. The first row names hero 2, who is held but isn't the title hero, and
    // gets the same code as hero 99, who isn't held at all. In the last row the old hero is right,
    // so the refusal comes from the new one and carries a different code.
    ExpectRefusals("CardMasterChange",
                   {
                       {"another hero named as the old title hero", nullptr,
                        R"({"old_card_seq": 2, "new_card_seq": 2})", C::ERROR_MASTER_CHANGE_FAIL},
                       {"a hero not held named as the old one", nullptr,
                        R"({"old_card_seq": 99, "new_card_seq": 2})", C::ERROR_MASTER_CHANGE_FAIL},
                       {"a new hero not held", nullptr, R"({"old_card_seq": 1, "new_card_seq": 99})",
                        C::ERROR_DB_RS_NULL},
                   });

    // The steps from here on build on each other: this one moves the title from hero 1 to hero 2,
    // and the next request starts from there.
    ASSERT_EQ(Code("CardMasterChange", R"({"old_card_seq": 1, "new_card_seq": 2})"), C::OK);
    EXPECT_EQ(m_Account.masterCardSeq, 2u);
    // The title dialog sends 0 when it shows no title hero.
    ASSERT_EQ(Code("CardMasterChange", R"({"old_card_seq": 0, "new_card_seq": 1})"), C::OK);
    // The account still had title hero 2 when the request said 0, so 0 is accepted as an old hero
    // even while a title hero is set.
    EXPECT_EQ(m_Account.masterCardSeq, 1u);
}

TEST_F(PreviewedLimitRuleCardsTest, AFormationChangeNamesATroopTheTroopChangesKnow) {
    // Each row spoils one field and leaves the other two valid, so the shared code can be traced
    // to that field. Formation 5 is the first value past the 4 that is accepted below.
    ExpectRefusals("TroopsFormationChange",
                   {
                       {"troop 99", nullptr, R"({"troop_type": 1, "troops_no": 99, "troops_fmt": 2})",
                        C::ERROR_TROOP_FORMATION_CHANGE_FAIL},
                       {"troop kind 77", nullptr, R"({"troop_type": 77, "troops_no": 1, "troops_fmt": 2})",
                        C::ERROR_TROOP_FORMATION_CHANGE_FAIL},
                       {"no troop kind", nullptr, R"({"troop_type": 0, "troops_no": 1, "troops_fmt": 2})",
                        C::ERROR_TROOP_FORMATION_CHANGE_FAIL},
                       {"formation 5", nullptr, R"({"troop_type": 1, "troops_no": 1, "troops_fmt": 5})",
                        C::ERROR_TROOP_FORMATION_CHANGE_FAIL},
                   });

    // Troop 2 with formation 3 keeps the number and the formation different, so a mix-up of the
    // two fields would show.
    ASSERT_EQ(Code("TroopsFormationChange", R"({"troop_type": 1, "troops_no": 2, "troops_fmt": 3})"), C::OK);
    // Formations are kept by kind and number together. The extra parentheses are needed because
    // the preprocessor would otherwise split the macro's arguments at the comma inside the braces.
    EXPECT_EQ((m_Account.modes.troopFormations[{1, 2}]), 3);
    // A troop kind without numbers is sent with none: it is troop 1.
    ASSERT_EQ(Code("TroopsFormationChange", R"({"troop_type": 2, "troops_no": 0, "troops_fmt": 4})"), C::OK);
    // The request said troop 0, yet the formation is found under troop 1: the number is normalised
    // before it becomes part of the key. Storing it under 0 would leave this lookup without the
    // saved 4.
    EXPECT_EQ((m_Account.modes.troopFormations[{2, 1}]), 4);
}

// The troop requests beside the formation change name a troop as it does (a kind, troop 1 to 4 or none), and
// a troop's list names a hero once; the battle point itself is the client's figure, kept as sent.
TEST_F(PreviewedLimitRuleCardsTest, TheTroopRequestsNameATroopAndAHeroOnce) {
    // Each names its troop in its own words and refuses a troop the troop changes do not know with its own
    // code.
    struct TroopRequest {
        const char* packet;
        // The two packets spell their keys differently, troop_type against troopType, so the key
        // names are data here. A body with the wrong spelling would test a missing field and not a
        // wrong troop.
        const char* troopType;
        const char* troopsNo;
        // The remaining member as ready-made JSON text. It is spliced in just before the closing
        // brace, so it must not bring its own comma or brace.
        const char* rest;
        // The refusal code of this packet, expected for all three wrong troops.
        C code;
    };
    for (const TroopRequest& request : {
             TroopRequest{"TroopBattlePointUpdate", "troop_type", "troops_no", R"("battle_point": 999999999)",
                          C::ERROR_TROOP_CARD_CHANGE_SEL_DB},
             TroopRequest{"SkillMacroSave", "troopType", "troopsNo", R"("skillmacro_info_list": [])",
                          C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE},
         }) {
        SCOPED_TRACE(request.packet);
        // For the first packet, body(1, 9) gives {"troop_type": 1, "troops_no": 9, "battle_point":
        // 999999999}. The std::string around the first key makes the whole chain string
        // concatenation. The lambda holds the request by reference and is used within the same
        // pass of the loop.
        const auto body = [&request](int type, int no) {
            return "{\"" + std::string(request.troopType) + "\": " + std::to_string(type) + ", \"" +
                   request.troopsNo + "\": " + std::to_string(no) + ", " + request.rest + "}";
        };
        // The rest of each body is acceptable by itself, so the troop is what gets refused: a
        // number too high, an unknown kind, and the kind 0.
        ExpectRefusals(request.packet, {
                                           {"troop 9", nullptr, body(1, 9), request.code},
                                           {"troop kind 77", nullptr, body(77, 1), request.code},
                                           {"no troop kind", nullptr, body(0, 1), request.code},
                                       });
    }
    // A macro's steps stand at positions from 1, each position once.
    ExpectRefusals(
        "SkillMacroSave",
        {
            {"a step at position 0", nullptr,
             R"({"troopType": 1, "troopsNo": 1, "skillmacro_info_list": [)"
             R"({"macro_order": 0, "card_group": 40, "skill_index": 7001, "macro_wait_sec": 0}]})",
             C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE},
            {"two steps at one position", nullptr,
             R"({"troopType": 1, "troopsNo": 1, "skillmacro_info_list": [)"
             R"({"macro_order": 1, "card_group": 40, "skill_index": 7001, "macro_wait_sec": 0}, )"
             R"({"macro_order": 1, "card_group": 41, "skill_index": 7002, "macro_wait_sec": 2}]})",
             C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE},
        });
    // Hero 1 is held and places 1 and 2 are both usable, so naming the hero twice is the one thing
    // wrong. The accepted request further down is this body cut to a single entry.
    ExpectRefusals(
        "TroopsCardChangeAll",
        {
            {"one hero at two places", nullptr,
             R"({"troop_type": 1, "troops_no": 1, "netTroopCardChangeList": [)"
             R"({"src_card_seq": 1, "dest_troop_pos": 1}, {"src_card_seq": 1, "dest_troop_pos": 2}]})",
             C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX},
        });

    ASSERT_EQ(Code("TroopBattlePointUpdate", R"({"troop_type": 1, "troops_no": 1, "battle_point": 1234})"),
              C::OK);
    EXPECT_EQ(m_Account.modes.battlePoints[1], 1234u);
    // Covers two edges at once: a kind sent with troop number 0, and a macro without steps. An
    // empty list is a valid save, which matters because the refusals above also use one and must
    // fail on the troop instead.
    ASSERT_EQ(Code("SkillMacroSave", R"({"troopType": 2, "troopsNo": 0, "skillmacro_info_list": []})"),
              C::OK);
    ASSERT_EQ(Code("TroopsCardChangeAll", R"({"troop_type": 1, "troops_no": 1, "netTroopCardChangeList": [)"
                                          R"({"src_card_seq": 1, "dest_troop_pos": 2}]})"),
              C::OK);
    // Reads the place back through the hero, as kind and troop number 1 were sent with place 2.
    // Place and troop number differ, so swapped arguments would be noticed.
    EXPECT_EQ(m_Account.heroes[0].GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), 2);
}

// A macro's step names a family the account holds a hero of, and a skill that hero holds by its row.
TEST_F(PreviewedLimitRuleCardsTest, AMacroNamesHeldHeroesAndTheirOwnSkills) {
    // Row 7001 belongs to family 70 and has the active skills 7101 and 7102 and the ultimate 7105.
    // As both heroes of the account are of row 7001, family 70 is the one family held, and those
    // three are its valid skills.
    testing_gameserver::CardGroups groups;
    groups.Add(7001, 70);
    testing_gameserver::CardGroups::Traits traits;
    traits.activeSkills = {7101, 7102};
    traits.ultimateSkill = 7105;
    groups.SetTraits(7001, traits);
    // The table is filled in completely before the store receives it, so the rows and traits are
    // in place for the requests below.
    m_Store.SetCardGroups(groups);
    // Builds a macro body from pairs of family and skill and numbers the steps itself, so a row
    // can't fail by accident over its positions.
    const auto steps = [](std::initializer_list<std::pair<int, int>> named) {
        std::string body = R"({"troopType": 1, "troopsNo": 1, "skillmacro_info_list": [)";
        int order = 0;
        for (const auto& [group, skill] : named) {
            // Reads the counter before it is raised: it is 0 for the first step, which gets no
            // comma, and 1 or more for the later ones.
            body += order > 0 ? ", " : "";
            // The increment comes before the number is written, so positions run 1, 2 and so on.
            // Writing first would start at 0, a position the handler refuses.
            body += R"({"macro_order": )" + std::to_string(++order) +
                    R"(, "card_group": )" + std::to_string(group) + R"(, "skill_index": )" +
                    std::to_string(skill) + R"(, "macro_wait_sec": 0})";
        }
        return body + "]}";
    };
    // The first row uses a real skill under a family not held, the second a held family with a
    // foreign skill, so each half of the rule fails alone. The third puts a good step before a bad
    // one: the whole macro is refused, and the good step isn't saved by itself. Skill 0 doesn't
    // pass as an empty step.
    ExpectRefusals("SkillMacroSave",
                   {
                       {"a family the account holds no hero of", nullptr, steps({{40, 7101}}),
                        C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE},
                       {"a skill its hero does not hold", nullptr, steps({{70, 7199}}),
                        C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE},
                       {"a held step beside one of no held hero", nullptr, steps({{70, 7101}, {41, 7102}}),
                        C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE},
                       {"no skill named", nullptr, steps({{70, 0}}), C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE},
                   });
    // The ultimate goes first and an active skill second, which shows both kinds are accepted and
    // gives an order that sorting by skill would disturb.
    ASSERT_EQ(Code("SkillMacroSave", steps({{70, 7105}, {70, 7101}})), C::OK);
    // Guards the index below: without a saved macro, reading element 0 would be undefined.
    ASSERT_EQ(m_Account.modes.skillMacros.size(), 1u);
    // A reference into the account, good as long as no later request changes the list of macros.
    const std::vector<NetSkillMacroInfo>& saved = m_Account.modes.skillMacros[0].skillmacro_info_list;
    ASSERT_EQ(saved.size(), 2u);
    // The steps come back in the order sent, 7105 before 7101.
    EXPECT_EQ(saved[0].skill_index, 7105);
    EXPECT_EQ(saved[1].skill_index, 7101);
}

TEST_F(PreviewedLimitRuleCardsTest, AnExchangeSpendsAtLeastOneRubyAndAReadNamesHeldPosts) {
    // With 500 rubies held, 0 and 501 are the first values outside the range on either side. Zero
    // gets the same code as too many.
    ExpectRefusals(
        "ExchangeGold",
        {
            {"no rubies", nullptr, R"({"spendRubyNum": 0})", C::ERROR_NOT_ENOUGH_RUBY},
            {"more rubies than held", nullptr, R"({"spendRubyNum": 501})", C::ERROR_NOT_ENOUGH_RUBY},
        });
    // The second list starts with a held post. It is refused as a whole, so post 10 must not be
    // marked before 99 is found missing.
    ExpectRefusals("PostRead",
                   {
                       {"a post not held", nullptr, R"({"readPostList": [99]})", C::ERROR_POST_IS_NOT_EXIST},
                       {"a held post and one not held", nullptr, R"({"readPostList": [10, 99]})",
                        C::ERROR_POST_IS_NOT_EXIST},
                   });

    ASSERT_EQ(Code("ExchangeGold", R"({"spendRubyNum": 1})"), C::OK);
    // 500 less the one ruby spent. One is the smallest exchange that is accepted.
    EXPECT_EQ(m_Account.userInfo.ruby, 499u);
    ASSERT_EQ(Code("PostRead", R"({"readPostList": [11]})"), C::OK);
    // Index 0 is post 10 and index 1 is post 11, in the order SetUp added them. The request named
    // 11, so its neighbour has to stay unread.
    EXPECT_FALSE(m_Account.social.posts[0].isRead);
    EXPECT_TRUE(m_Account.social.posts[1].isRead);
}

// No counter wraps: every grant fills its store up to the store's cap (GOLD_CNT_MAX and the others) and the
// rest is lost, as the skip-wealth box the sale screens show tells; a counter already past its cap keeps
// what it holds.
TEST_F(PreviewedLimitRuleCardsTest, AGrantFillsItsStoreUpToTheStoresCap) {
    using Wealth = NConstantsCS::WealthDefine;
    using testing_gameserver::RewardGrants;
    // The exchange is paid for, so its gold must fit whole: past the cap it is refused, taking no ruby (it
    // took every ruby and added 999 gold, and ten rubies gave 999 as well).
    const auto rich = [](T& t) {
        // Plenty of rubies and gold just short of the cap, so a refusal can't be blamed on missing
        // rubies. One ruby buys 400 gold: two bring the gold to 999,999,800, while ten would add
        // 4,000 and pass the cap.
        t.m_Account.userInfo.ruby = 10'000'000;
        t.m_Account.userInfo.gold = 999'999'000;
    };
    // Ten million rubies are worth 4,000,000,000 gold, which still fits 32 bits, but adding the
    // gold held does not. In the last row the product itself is too large: 99,999,950 x 400 is
    // 39,999,980,000, against a 32-bit maximum of 4,294,967,295. Both need wider arithmetic before
    // the comparison with the cap.
    ExpectRefusals("ExchangeGold",
                   {
                       {"ten million rubies", rich, R"({"spendRubyNum": 10000000})",
                        C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
                       {"ten rubies", rich, R"({"spendRubyNum": 10})", C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
                       {"99,999,950 rubies, whose gold passes a 32-bit count",
                        [&rich](T& t) {
                            // The common state has to come first, because it sets the rubies to
                            // ten million. Called second, it would overwrite the larger figure and
                            // the exchange would be short of rubies.
                            rich(t);
                            t.m_Account.userInfo.ruby = 99'999'950;
                        },
                        R"({"spendRubyNum": 99999950})", C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
                   });
    // Sets the same state directly on this test, so the accepted exchanges start from the very
    // account that refused ten rubies.
    rich(*this);
    ASSERT_EQ(Code("ExchangeGold", R"({"spendRubyNum": 2})"), C::OK) << "800 gold fits";
    EXPECT_EQ(m_Account.userInfo.gold, 999'999'800u);
    EXPECT_EQ(m_Account.userInfo.ruby, 10'000'000u - 2);
    // Leaves room for exactly one ruby's 400 gold. Landing on the cap is allowed, so the bound is
    // inclusive.
    m_Account.userInfo.gold = Wealth::GOLD_CNT_MAX - 400;
    ASSERT_EQ(Code("ExchangeGold", R"({"spendRubyNum": 1})"), C::OK) << "to the cap exactly";
    EXPECT_EQ(m_Account.userInfo.gold, Wealth::GOLD_CNT_MAX);

    struct Case {
        const char* name;
        NRewardReposit reposit;
        // The counter before the grant, which may already lie past the cap.
        std::uint32_t held;
        // Wider than the counter on purpose. With the gold near its cap, adding 4,000,000,000
        // gives a sum near five billion, more than 32 bits can hold.
        std::uint64_t amount;
        std::uint32_t after;
        // What the call reports as really added, which can be less than the amount asked for: 5 of
        // 4,000,000,000, or 0 at the cap.
        std::uint32_t added;
    };
    for (const Case& c : {
             Case{"gold short of its cap", NRewardReposit::GoldInven, 10, 90, 100, 90},
             Case{"gold over its cap", NRewardReposit::GoldInven, Wealth::GOLD_CNT_MAX - 5, 4'000'000'000ull,
                  Wealth::GOLD_CNT_MAX, 5},
             Case{"rubies at their cap", NRewardReposit::RubyInven, Wealth::RUBY_CNT_MAX, 1,
                  Wealth::RUBY_CNT_MAX, 0},
             Case{"skulls already past their cap", NRewardReposit::SkullInven, Wealth::SKULL_CNT_MAX + 3, 1,
                  Wealth::SKULL_CNT_MAX + 3, 0},
             Case{"trophies", NRewardReposit::TrophyInven, Wealth::TROPHY_CNT_MAX - 1, 7,
                  Wealth::TROPHY_CNT_MAX, 1},
         }) {
        SCOPED_TRACE(c.name);
        // A copy, because AddWealth changes the counter it is given. The return value and the
        // counter are then checked separately, so a grant that reports one figure and stores
        // another fails.
        std::uint32_t counter = c.held;
        EXPECT_EQ(RewardGrants::AddWealth(counter, c.reposit, c.amount), c.added);
        EXPECT_EQ(counter, c.after);
    }

    // A clear's gold and a reward row's gold go the same way, and the lines name what was added.
    m_Account.userInfo.gold = Wealth::GOLD_CNT_MAX - 10;
    // Ten gold fit below the cap and the clear brings 400, so the reply has to say 10.
    const NetGameResultInfo cleared = testing_gameserver::mode_support::GrantClear(m_Account, 400, 12, false);
    EXPECT_EQ(m_Account.userInfo.gold, Wealth::GOLD_CNT_MAX);
    EXPECT_EQ(cleared.reward_clear_gold, 10u);
    testing_gameserver::StageReward gold;
    gold.reposit = NRewardReposit::GoldInven;
    // The clear above has filled the store, so none of these 500 can be added.
    gold.count = 500;
    std::vector<NetRewardData> granted;
    RewardGrants::File(m_Store, m_Account, gold, NRewardWay::Clear, granted);
    // A line is filed even though nothing fitted. It carries a count of 0 and the final amount, so
    // the lost gold is not reported as won.
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].RewardCount, 0u);
    EXPECT_EQ(granted[0].FinalCount, Wealth::GOLD_CNT_MAX);
}

}  // namespace previewed_limit_cards
