// The stand-in's castles and wars: the war runs on the stand-in's clock from matching to rest and back, a
// matched enemy guild of stored accounts with four gates, lent heroes and gate troops per guild, gate
// damage bounded, results and rewards once, and every refusal a result code that changes nothing.
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildWarInstance.h"
#include "client/net/packets/guild/WebPacketGuildCastle.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/guild/WebPacketGuildWar.h"
#include "client/net/packets/guild/WebPacketGuildWarClearGame.h"
#include "client/net/packets/guild/WebPacketGuildWarStartGame.h"
#include "engine/codec/JsonCodec.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/GuildWarHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace guild_war_rules {

using testing_gameserver::AccountStore;
using testing_gameserver::GuildHandlers;
using testing_gameserver::GuildWarHandlers;
using C = WebResultCode;
using S = NGuildWarState;

constexpr std::uint32_t kFoundingPrice = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;
// The request bodies below spell these numbers out as the literals 71 and 72, so a change here has
// to be carried into every "card_seq" fragment that names ann's or bob's hero.
constexpr std::uint64_t kAnnHero = 71;
constexpr std::uint64_t kBobHero = 72;

// Each test runs against its own store, with ann as the founder of guild Alpha and bob as a plain
// member. Tests send JSON bodies through Ask and read the replies with Code or Read, but set up
// awkward situations by writing straight into the account and guild records. Time stands still
// unless Pass moves it, so a war changes state at a chosen second.
class GuildWarRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        const eng::DateTime start(2026, 3, 1, 12, 0, 0);
        m_Now = start;
        // The lambda reads m_Now at each call, so moving that one field moves the time for
        // everything that asks the engine's clock. It captures this fixture, which is why TearDown
        // has to remove it before the fixture is destroyed.
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
        for (const char* name : {"ann", "bob"}) {
            NetCardInfo hero(std::uint32_t{1001});
            hero.card_seq = name[0] == 'a' ? kAnnHero : kBobHero;
            // The heroes are stored before Of is called, because Of dereferences its lookup
            // without a check and needs the account to be there. The tests that add cid keep the
            // same order.
            m_Store.SetHeroes(name, {hero});
            AccountStore::Account& account = Of(name);
            // Ask builds its session key as "key-" plus the name, so this text has to match that
            // form or the requests would not be ann's or bob's.
            account.sessionKey = std::string("key-") + name;
            account.nickName = std::string("Nick ") + name;
            // Covers the founding price with 500 to spare. It must be in place before Found sends
            // GuildCreate at the end of the set-up.
            account.userInfo.gold = kFoundingPrice + 500;
        }
        m_Guild = Found("ann", "Alpha");
        // Bob joins as a plain member.
        testing_gameserver::GuildRecord* guild = GuildHandlers::FindGuild(m_Store.Shared().guilds, m_Guild);
        // Bob's row is written straight into the guild record instead of going through a join
        // request, so the fixture does not depend on the joining rules that one of the tests
        // checks.
        NetGuildMemberInfo bob;
        bob.user_seq = Of("bob").userNo;
        bob.user_nickname = "Nick bob";
        bob.guild_member_grade = NGuildGrade::Normal;
        guild->members.push_back(bob);
        // Enough for two matchings, so a test that is not about the price is not refused for want
        // of guild gold. Tests that are about gold overwrite this amount.
        guild->info.guild_gold = 2 * NConstantsCS::GuildWarDefine::GUILD_WAR_MATCHING_PRICE;
    }
    // An empty function takes the fixture's lambda out of the process-wide clock. Left in place,
    // it would point at a destroyed fixture as soon as the next reader asked for the time.
    void TearDown() override { eng::DateTime::SetClock({}); }

    // Goes from the social id to the user number and from there to the account itself. The
    // reference is into the store, so writing through it changes what the next request sees. The
    // name must already have an account, since neither lookup is checked for null.
    AccountStore::Account& Of(const char* name) {
        return *m_Store.FindByUserNo(m_Store.FindBySocialId(name)->userNo);
    }
    // The members text is a raw JSON fragment without a leading comma: "bob" with "gate":1 becomes
    // {"session_key":"key-bob","gate":1}. An empty fragment leaves the session key alone in the
    // body.
    std::string Ask(const char* who, const std::string& packet, const std::string& members = "") {
        const std::string json = "{\"session_key\":\"key-" + std::string(who) + "\"" +
                                 (members.empty() ? "" : "," + members) + "}";
        // The guild handlers are asked first, and an empty optional from them passes the packet on
        // to the modes' table. When that has no answer either, the caller gets an empty string.
        if (auto guild = GuildHandlers::Answer(m_Store, packet, json)) {
            return *guild;
        }
        // The gate attacks are battle families of the modes' table.
        return testing_gameserver::handler::AnswerSignedIn(testing_gameserver::ModeHandlers::Table(), m_Store,
                                                           packet, json)
            .value_or("");
    }
    // Decodes just the common header, so it fits a reply of any packet. The check is an EXPECT
    // because GoogleTest's ASSERT macros cannot be used in a function that returns a value; a body
    // that fails to decode is printed and the test goes on.
    static C Code(const std::string& body) {
        ResponsePacketHeader reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(body, reply)) << body;
        return reply.ret_code;
    }
    // The caller names the reply type, as it cannot be deduced from the body. A failed decode
    // marks the test as failed but still returns the record, so tests check ret_code or a pointer
    // before they rely on the contents.
    template <class Record>
    static Record Read(const std::string& body) {
        Record record;
        EXPECT_TRUE(eng::JsonCodec::Decode(body, record)) << body;
        return record;
    }
    std::uint64_t Found(const char* who, const std::string& name) {
        return Read<WebPacket::GuildCreateRecords::Response>(
                   Ask(who, "GuildCreate",
                       "\"guild_name\":\"" + name + R"(","guild_mark_layer1":4,"guild_mark_layer2":7)"))
            .guild_seq;
    }
    // Encodes all accounts and the shared data, guilds included, into one string. Comparing the
    // string before and after a refused request catches a change in any encoded field, not just in
    // the ones the test thought of.
    std::string State() {
        return testing_gameserver::AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared());
    }
    S WarState() { return GuildWarHandlers::WarStateOf(m_Store, m_Guild); }
    // Moves the clock and does nothing else. A war's new state shows when it is next asked for.
    void Pass(double seconds) { m_Now = m_Now.AddSeconds(seconds); }
    // Ann lends her hero and places it at the door's first slot.
    void LendAndPlace() {
        // Lending comes first, because a hero that is not lent cannot be placed. A failing ASSERT
        // here leaves this helper but not the test that called it.
        ASSERT_EQ(Code(Ask("ann", "GuildCardSend", "\"card_seq_list\":[71]")), C::OK);
        // The troop number is the gate, counted from 1 at the door, and the slot is the place
        // within that gate's troop.
        ASSERT_EQ(Code(Ask("ann", "GuildTroopIn", R"("card_seq":71,"troop_num":1,"troop_slot_pos":1)")),
                  C::OK);
    }
    // Leaves the guild at the first second of the war. Anything that lends or places heroes has to
    // run before this, as both are refused once the war is matched.
    void MatchAndGoToWar() {
        ASSERT_EQ(Code(Ask("ann", "GuildWarMatching", R"("ban_country":2)")), C::OK);
        const GuildWarHandlers::Schedule& schedule = GuildWarHandlers::WarSchedule();
        // Passing exactly the length of a state lands in the next one: the last second of matching
        // is matching - 1, and at matching the state is already Ready.
        Pass(schedule.matching);
        ASSERT_EQ(WarState(), S::Ready);
        Pass(schedule.ready);
        ASSERT_EQ(WarState(), S::War);
    }
    // Bob's one hero stands in his guild-war attack troop.
    void AttackTroop() {
        // Writes the troop number on the hero directly. An attack with nobody in this troop is
        // refused, so tests that attack call this first.
        Of("bob").heroes.front().SetTroopNo(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1);
    }
    // Dereferences the war info of the reply, so it is meant for a guild that has already been
    // matched.
    std::uint64_t Enemy() {
        return Read<WebPacket::GuildWarInfoRecords::Response>(Ask("ann", "GuildWarInfo"))
            .netGuildWarInfo->enemy_guild_seq;
    }

    eng::DateTime m_Now;
    AccountStore m_Store;
    std::uint64_t m_Guild = 0;
};

TEST_F(GuildWarRulesTest, TheWarRunsFromMatchingThroughRestBackToPeaceOnTheClock) {
    const GuildWarHandlers::Schedule& schedule = GuildWarHandlers::WarSchedule();
    EXPECT_EQ(WarState(), S::None);
    ASSERT_EQ(Code(Ask("ann", "GuildWarMatching", R"("ban_country":2)")), C::OK);
    struct Step {
        double seconds;
        S state;
    };
    // The seconds add up from step to step. Matching is seen at 0 and at matching - 1, one more
    // second makes it Ready, and each later step passes one whole state, ending at peace after the
    // rest.
    const Step steps[] = {{0, S::Matching},        {schedule.matching - 1, S::Matching},
                          {1, S::Ready},           {schedule.ready, S::War},
                          {schedule.war, S::Rest}, {schedule.rest, S::None}};
    for (const Step& step : steps) {
        Pass(step.seconds);
        EXPECT_EQ(WarState(), step.state) << "after " << step.seconds << " s more";
    }
    // The enemy is a stored guild: the seeded one, matched with the same war.
    const auto info = Read<WebPacket::GuildWarResultRecords::Response>(Ask("ann", "GuildWarResult"));
    // This is read after the state has gone back to None, so the finished war's result has to
    // outlive the war itself.
    EXPECT_EQ(info.result.guildWarInfo.enemy_guild_seq, GuildHandlers::kSeedGuildSeq);
    EXPECT_NE(info.result.guildWarInfo.guild_war_seq, 0u);
    EXPECT_EQ(info.result.guildWarInfo.ban_country, 2);

    // The test hook ends a state at once; at peace it enters the matching.
    GuildWarHandlers::AdvanceWar(m_Store, m_Guild);
    EXPECT_EQ(WarState(), S::Matching);
    GuildWarHandlers::AdvanceWar(m_Store, m_Guild);
    EXPECT_EQ(WarState(), S::Ready);
}

TEST_F(GuildWarRulesTest, LentHeroesStandAtTheGatesOfTheirGuildsCastle) {
    LendAndPlace();
    // Bob asks, not ann, so the list shows that a lent hero is visible to the other members of the
    // guild and not just to its owner.
    const auto cards = Read<WebPacket::GuildCardListRecords::Response>(Ask("bob", "GuildCardList"));
    ASSERT_TRUE(cards.card_list);
    ASSERT_EQ(cards.card_list->size(), 1u);
    EXPECT_EQ(cards.card_list->front().troop_slot_pos, 1);
    EXPECT_EQ(Of("ann").heroes.front().card_guild_troop, 1) << "the lent hero carries the sent mark";
    const auto castle = Read<WebPacket::GuildCastleInfoRecords::Response>(
        Ask("bob", "GuildCastleInfo", "\"guild_seq\":" + std::to_string(m_Guild)));
    ASSERT_EQ(castle.guild_castle.guild_troop_simple_list.size(), 1u);
    // No war has touched this castle, so the door has its full hit points.
    EXPECT_EQ(castle.guild_castle.castle_gate_1_current_hp, GuildWarHandlers::kGateHp);
    const auto mine = Read<WebPacket::GuildWarMyCastleTroopRecords::Response>(
        Ask("bob", "GuildWarMyCastleTroop", R"("gate":1)"));
    ASSERT_EQ(mine.cardList.size(), 1u);
    EXPECT_EQ(mine.cardList.front().card_seq, kAnnHero);
    const auto out =
        Read<WebPacket::GuildTroopOutRecords::Response>(Ask("ann", "GuildTroopOut", R"("card_seq":71)"));
    ASSERT_TRUE(out.guild_troop_list);
    // Ann's hero was the one hero placed, so taking it out has to leave the troop list empty.
    EXPECT_TRUE(out.guild_troop_list->empty());
}

TEST_F(GuildWarRulesTest, AGateFallsByBoundedDamageAndTheResultAndRewardComeOnce) {
    MatchAndGoToWar();
    AttackTroop();
    // One seal an attack: three attacks, then none left.
    Of("bob").userInfo.seal = 3;
    const std::uint64_t enemy = Enemy();
    // The fragment stops right after "gate": so that each attack can append its own number.
    const std::string start = "\"enemy_guild_seq\":" + std::to_string(enemy) + ",\"gate\":";
    // In a war the enemy's castle is read too, standing.
    const auto enemyCastle = Read<WebPacket::GuildCastleInfoRecords::Response>(
        Ask("bob", "GuildCastleInfo", "\"guild_seq\":" + std::to_string(enemy)));
    EXPECT_EQ(enemyCastle.ret_code, C::OK);
    EXPECT_EQ(enemyCastle.guild_castle.castle_gate_1_current_hp, GuildWarHandlers::kGateHp);
    // The most damage one battle may be credited with, whatever the client claims.
    const int most = NConstants::GUILD_WAR_GATE_DAMAGE_FACTOR + NConstants::GUILD_WAR_GATE_DAMAGE_BONUS;
    struct Case {
        const char* what;
        int gate;
        std::int64_t claimed;
        C startCode;
        std::int64_t doorAfter;
    };
    // The rows share one door and must stay in this order. The claim of 1,000,000 is cut to most,
    // -50 counts as nothing, and a further most brings the door to 0. The last row is refused at
    // the start, so its claim of 10 is never sent.
    const Case cases[] = {
        {"a claim above one battle's most", 1, 1'000'000, C::OK, GuildWarHandlers::kGateHp - most},
        {"a negative claim", 1, -50, C::OK, GuildWarHandlers::kGateHp - most},
        {"the rest of the door", 1, most, C::OK, 0},
        {"a fallen door", 1, 10, C::ERROR_GUILD_WAR_GAME_GATE_HP, 0},
    };
    for (const Case& c : cases) {
        const auto started = Read<WebPacket::GuildWarStartGameRecords::Response>(
            Ask("bob", "GuildWarStartGame", start + std::to_string(c.gate)));
        ASSERT_EQ(started.ret_code, c.startCode) << c.what;
        // A refused start has no battle to finish, so the clear and the spent key are skipped.
        if (started.ret_code != C::OK) {
            continue;
        }
        // The reply's seal count has to agree with the account after the attack has been paid for.
        EXPECT_EQ(started.po_seal, Of("bob").userInfo.seal) << c.what;
        const std::string clear = "\"game_key\":\"" + started.game_key +
                                  "\",\"damage\":" + std::to_string(c.claimed) + ",\"result\":{\"result\":1}";
        const auto cleared =
            Read<WebPacket::GuildWarClearGameRecords::Response>(Ask("bob", "GuildWarClearGame", clear));
        ASSERT_EQ(cleared.ret_code, C::OK) << c.what;
        EXPECT_EQ(cleared.gate1hp, c.doorAfter) << c.what;
        EXPECT_EQ(cleared.state, S::War) << c.what;
        // Sends the identical body again. The key was used up by the first clear, so a repeated
        // request can neither damage the gate twice nor pay twice.
        EXPECT_EQ(Code(Ask("bob", "GuildWarClearGame", clear)), C::ERROR_GUILD_WAR_CLEAR_GAME_KEY)
            << c.what << ": a spent key";
    }
    const auto history = Read<WebPacket::GuildWarHistoryRecords::Response>(
        Ask("ann", "GuildWarHistory",
            "\"guild_war_seq\":" +
                std::to_string(Read<WebPacket::GuildWarInfoRecords::Response>(Ask("ann", "GuildWarInfo"))
                                   .netGuildWarInfo->guild_war_seq) +
                ",\"guild_gate\":1"));
    // One row for each finished battle, the one with the negative claim included. The repeated
    // clears and the refused fourth start add none.
    EXPECT_EQ(history.history_list.size(), 3u);
    EXPECT_EQ(Of("bob").userInfo.seal, 0u);
    {
        const std::string before = State();
        // The door has fallen by now, so gate 2 is open to attack and the missing seal is the one
        // reason left for a refusal.
        EXPECT_EQ(Code(Ask("bob", "GuildWarStartGame", start + "2")), C::ERROR_NOT_ENOUGH_SEAL);
        EXPECT_EQ(State(), before) << "a refused attack changes nothing";
    }

    // Looks the guild up afresh at each call, so the same lambda serves for the amounts before and
    // after the war ends.
    const auto purse = [this](std::uint64_t guild) {
        return GuildHandlers::FindGuild(m_Store.Shared().guilds, guild)->info.guild_gold;
    };
    // Both purses are read before the clock passes the end of the war, because the winner's gold
    // is there once the state is Rest.
    const std::uint64_t ownPurse = purse(m_Guild);
    const std::uint64_t enemyPurse = purse(enemy);
    Pass(GuildWarHandlers::WarSchedule().war);
    ASSERT_EQ(WarState(), S::Rest);
    // Bob still has no seal, yet the answer names the state: the war's state is checked ahead of
    // the seal.
    EXPECT_EQ(Code(Ask("bob", "GuildWarStartGame", start + "2")), C::ERROR_GUILD_WAR_GAME_STATE)
        << "after the war";
    // The win's guild gold, as the result dialog shows it, is in the winner's purse; the loser gains none.
    EXPECT_EQ(purse(m_Guild), ownPurse + NConstantsCS::GuildWarDefine::GUILD_WAR_REWARD_GOLD);
    EXPECT_EQ(purse(enemy), enemyPurse);
    const auto result = Read<WebPacket::GuildWarResultRecords::Response>(Ask("bob", "GuildWarResult"));
    EXPECT_EQ(result.result.guildWarInfo.result, 1) << "the enemy kept less of its castle";
    const auto bob = std::ranges::find(result.rank_list, Of("bob").userNo, &NetGuildWarRankInfo::user_seq);
    ASSERT_NE(bob, result.rank_list.end());
    // The points are the credited damage, not the claimed: most, then 0, then what was left of the
    // door, which together make exactly the gate's full hit points.
    EXPECT_EQ(bob->guild_war_point, static_cast<std::uint32_t>(GuildWarHandlers::kGateHp));
    // The result's rows are ranked, most damage first: bob first, ann (no attack) after him.
    EXPECT_EQ(bob->rank, 1u);
    const auto ann = std::ranges::find(result.rank_list, Of("ann").userNo, &NetGuildWarRankInfo::user_seq);
    // Ann never attacked and is listed all the same, so the rank list holds members without damage
    // too.
    ASSERT_NE(ann, result.rank_list.end());
    EXPECT_EQ(ann->rank, 2u);

    const std::uint32_t gold = Of("bob").userInfo.gold;
    EXPECT_EQ(Code(Ask("bob", "GuildWarReward")), C::OK);
    EXPECT_EQ(Of("bob").userInfo.gold, gold + NConstantsCS::GuildWarDefine::GUILD_WAR_REWARD_GOLD);
    // Taken after the first reward has been paid, so the comparison below covers the second claim
    // alone.
    const std::string before = State();
    EXPECT_EQ(Code(Ask("bob", "GuildWarReward")), C::ERROR_GUILD_WAR_REWARD_ALREADY);
    EXPECT_EQ(State(), before);

    const auto ranks = Read<WebPacket::GuildWarRankListRecords::Response>(
        Ask("bob", "GuildWarRankList", R"("start_rank":1)"));
    ASSERT_TRUE(ranks.guild_list && !ranks.guild_list->empty());
    EXPECT_EQ(ranks.guild_list->front().guild_seq, m_Guild) << "the winner leads by league points";
    EXPECT_EQ(ranks.guild_list->front().guild_war_rank, 1u);
}

// The panel's price of the formation's level, from the guild's gold, while the level is below the top.
// The war's gold, an attack's and the reward's, fills the gold store up to its cap like every other grant;
// the clear names the gold it added.
TEST_F(GuildWarRulesTest, TheWarsGoldStopsAtTheGoldCap) {
    using Wealth = NConstantsCS::WealthDefine;
    MatchAndGoToWar();
    AttackTroop();
    Of("bob").userInfo.seal = 1;
    // With room for 5 more, the attack's gold is cut to 5. The reply has to name that 5 and not
    // the full grant, or the client's sum would differ from the account's.
    Of("bob").userInfo.gold = Wealth::GOLD_CNT_MAX - 5;
    const auto started = Read<WebPacket::GuildWarStartGameRecords::Response>(
        Ask("bob", "GuildWarStartGame", "\"enemy_guild_seq\":" + std::to_string(Enemy()) + ",\"gate\":1"));
    ASSERT_EQ(started.ret_code, C::OK);
    const auto cleared = Read<WebPacket::GuildWarClearGameRecords::Response>(
        Ask("bob", "GuildWarClearGame",
            "\"game_key\":\"" + started.game_key + "\",\"damage\":1000,\"result\":{\"result\":1}"));
    ASSERT_EQ(cleared.ret_code, C::OK);
    EXPECT_EQ(cleared.get_gold, 5u);
    EXPECT_EQ(cleared.po_gold, Wealth::GOLD_CNT_MAX);
    EXPECT_EQ(Of("bob").userInfo.gold, Wealth::GOLD_CNT_MAX);

    Pass(GuildWarHandlers::WarSchedule().war);
    ASSERT_EQ(WarState(), S::Rest);
    ASSERT_EQ(Code(Ask("bob", "GuildWarResult")), C::OK);
    // Makes room for a single coin, so the reward has to be cut as well. The claim still succeeds
    // with OK; a full purse is no reason to refuse it.
    Of("bob").userInfo.gold = Wealth::GOLD_CNT_MAX - 1;
    EXPECT_EQ(Code(Ask("bob", "GuildWarReward")), C::OK);
    EXPECT_EQ(Of("bob").userInfo.gold, Wealth::GOLD_CNT_MAX);
}

TEST_F(GuildWarRulesTest, AFormationLevelCostsTheGuildThePanelsPriceUpToTheTopLevel) {
    // The pointer is kept for the whole table. Each row sets the level and the gold through it, so
    // no row depends on the one before.
    testing_gameserver::GuildRecord* guild = GuildHandlers::FindGuild(m_Store.Shared().guilds, m_Guild);
    struct Case {
        const char* what;
        const char* who;
        std::uint8_t level;
        std::uint64_t gold;
        std::string members;
        C code;
        std::uint8_t after;
    };
    // The price is the current level times a rate that grows with the level: level 9 costs 9 x
    // 10,300 = 92,700. A stored level of 0 counts as level 1, so the first purchase costs 10,000
    // and ends at 2. The refused rows for rank and formation type hold the full price, so gold
    // cannot be what stops them.
    const Case cases[] = {
        {"a first level for 10,000", "ann", 0, 10000, R"("formationType":1)", C::OK, 2},
        {"level 9 for 92,700", "ann", 9, 92700, R"("formationType":1)", C::OK, 10},
        {"level 9 short by one", "ann", 9, 92699, R"("formationType":1)", C::ERROR_NOT_ENOUGH_GOLD, 9},
        {"level 50 for 50 x 11,500", "ann", 50, 50 * 11500, R"("formationType":1)", C::OK, 51},
        {"level 79 for 79 x 12,400", "ann", 79, 79 * 12400, R"("formationType":1)", C::OK, 80},
        {"the top level", "ann", 80, 10000000, R"("formationType":1)", C::ERROR_GUILD_FORMATION_ENHANCE_LEVEL,
         80},
        {"by a plain member", "bob", 9, 92700, R"("formationType":1)", C::ERROR_GUILD_PERMISSION, 9},
        {"no formation", "ann", 9, 92700, R"("formationType":0)", C::ERROR_GUILD_FORMATION_ENHANCE_TYPE, 9},
        {"a formation there is none of", "ann", 9, 92700, R"("formationType":5)",
         C::ERROR_GUILD_FORMATION_ENHANCE_TYPE, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guild->war.formation.fmt_32_level = c.level;
        guild->info.guild_gold = c.gold;
        const std::string before = State();
        const auto reply = Read<WebPacket::GuildTroopFormationEnhanceRecords::Response>(
            Ask(c.who, "GuildTroopFormationEnhance", c.members));
        EXPECT_EQ(reply.ret_code, c.code);
        EXPECT_EQ(guild->war.formation.fmt_32_level, c.after);
        // Each accepted row gives the guild exactly the price, so anything other than 0 left over
        // means a wrong price.
        if (c.code == C::OK) {
            EXPECT_EQ(reply.formationEnhanceLevel, c.after);
            EXPECT_EQ(reply.afterGold, 0u) << "the whole price, from the guild";
            EXPECT_EQ(guild->info.guild_gold, 0u);
        } else {
            EXPECT_EQ(State(), before);
        }
    }
    m_Store.SetHeroes("cid", {});
    Of("cid").sessionKey = "key-cid";
    // Taken once cid's account exists, so that creating it does not count as a change made by the
    // request.
    const std::string before = State();
    EXPECT_EQ(Code(Ask("cid", "GuildTroopFormationEnhance", R"("formationType":1)")), C::ERROR_GUILD_SEQ)
        << "no guild, no formation";
    EXPECT_EQ(State(), before);
}

TEST_F(GuildWarRulesTest, AnAttackTroopWithAHeroOfTheEnemysBannedNationIsRefused) {
    MatchAndGoToWar();
    Of("bob").userInfo.seal = 1;
    const std::uint64_t enemy = Enemy();
    // The ban is written on the enemy's record, since an attacker's heroes are measured against
    // the nation the enemy chose and not against the attacker's own choice.
    GuildHandlers::FindGuild(m_Store.Shared().guilds, enemy)->war.banCountry =
        static_cast<std::uint8_t>(NCountry::Tanatos);
    // Bob attacks with his one hero (row 1001).
    AccountStore::Account& bob = Of("bob");
    bob.heroes.front().SetTroopNo(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1);
    const std::string attack = "\"enemy_guild_seq\":" + std::to_string(enemy) + ",\"gate\":1";
    struct Case {
        NCountry country;
        C code;
    };
    // The refused nation goes first. Bob has one seal, which the accepted attack spends, so in the
    // other order the second attack would have no seal left.
    for (const Case& c :
         {Case{NCountry::Tanatos, C::ERROR_GUILD_WAR_GAME_BAN_COUNTRY}, Case{NCountry::Akain, C::OK}}) {
        SCOPED_TRACE(eng::EnumToString(c.country));
        testing_gameserver::CardGroups groups;
        testing_gameserver::CardGroups::Traits traits;
        traits.country = c.country;
        // A hero's nation is looked up by its card row, so changing the traits of row 1001 changes
        // bob's hero without touching the hero itself.
        groups.SetTraits(1001, traits);
        m_Store.SetCardGroups(std::move(groups));
        const std::string before = State();
        EXPECT_EQ(Code(Ask("bob", "GuildWarStartGame", attack)), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before) << "the seal kept";
        }
    }
    // Two attacks were asked for and one seal is gone, the accepted attack's.
    EXPECT_EQ(bob.userInfo.seal, 0u);
}

// The attack dialog's two checks, which the stand-in keeps by the same function
// (NGuildWarInstance::CheckAttack): a gate behind a standing one, and an empty guild-war troop, are refused
// with the seal kept; once the door falls the wall may be attacked.
TEST_F(GuildWarRulesTest, AnAttackNeedsTheEarlierGatesFallenAndATroop) {
    MatchAndGoToWar();
    // Seals are in stock throughout, so none of the refusals below can come from a lack of them.
    Of("bob").userInfo.seal = 2;
    const std::uint64_t enemy = Enemy();
    const auto attack = [enemy](int gate) {
        return "\"enemy_guild_seq\":" + std::to_string(enemy) + ",\"gate\":" + std::to_string(gate);
    };
    struct Case {
        const char* what;
        std::function<void(GuildWarRulesTest&)> prepare;
        int gate;
        C code;
    };
    // Gates count from the door inwards: 2 is the wall and 4 the room. The first two rows keep a
    // filled troop and the third aims at the door, so each row breaks one rule and no other.
    const Case cases[] = {
        {"the wall while the door stands", nullptr, 2, C::ERROR_GUILD_WAR_GAME_GATE_HP},
        {"the room while three gates stand", nullptr, 4, C::ERROR_GUILD_WAR_GAME_GATE_HP},
        {"the door with an empty troop",
         [](GuildWarRulesTest& t) {
             for (NetCardInfo& hero : t.Of("bob").heroes) {
                 hero.SetTroopNo(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_None);
             }
         },
         1, C::ERROR_PVP_START_TROOP_CARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The troop is filled before the row's own preparation runs, so a row that empties it has
        // the last word.
        AttackTroop();
        if (c.prepare) {
            c.prepare(*this);
        }
        const std::string before = State();
        EXPECT_EQ(Code(Ask("bob", "GuildWarStartGame", attack(c.gate))), c.code);
        EXPECT_EQ(State(), before) << "the seal kept";
    }
    // The last row left the troop empty, so it has to be filled again for the attack that should
    // succeed.
    AttackTroop();
    testing_gameserver::GuildRecord* castle = GuildHandlers::FindGuild(m_Store.Shared().guilds, enemy);
    // Fells the door directly in the enemy's record, without fighting the battles that would take
    // it down.
    castle->war.castle.castle_gate_1_current_hp = 0;
    EXPECT_EQ(Code(Ask("bob", "GuildWarStartGame", attack(2))), C::OK) << "the door fallen, the wall is next";

    // The dialog's side: without the enemy's castle in the store only the troop is checked.
    using Check = NGuildWarInstance;
    // Every gate standing (GateNone has no hit points).
    const auto standing = [](NGuildGate gate) { return std::int64_t{gate == NGuildGate::GateNone ? 0 : 1}; };
    // The last argument is the number of heroes in the troop: 1 passes that check, so the refusal
    // has to come from the gates.
    EXPECT_EQ(Check::CheckAttack(NGuildGate::GateWall, &standing, 1).refusal,
              Check::AttackRefusal::EarlierGateStands);
    // The gate returned is the standing one that blocks the way, not the one asked for.
    EXPECT_EQ(Check::CheckAttack(NGuildGate::GateWall, &standing, 1).gate, NGuildGate::GateDoor);
    // The cast gives the null pointer the lambda's type, which a bare nullptr would not carry.
    // With no hit points to read, the gate check is left out and a filled troop is enough.
    EXPECT_EQ(Check::CheckAttack(NGuildGate::GateWall, static_cast<decltype(standing)*>(nullptr), 1).refusal,
              Check::AttackRefusal::None);
    EXPECT_EQ(Check::CheckAttack(NGuildGate::GateWall, static_cast<decltype(standing)*>(nullptr), 0).refusal,
              Check::AttackRefusal::EmptyTroop);
}

TEST_F(GuildWarRulesTest, FromMatchingToTheEndOfRestTheMembersStayAsTheyAre) {
    // Cid, in no guild, asked to join; the guild takes anyone who comes.
    m_Store.SetHeroes("cid", {});
    AccountStore::Account& cid = Of("cid");
    cid.sessionKey = "key-cid";
    testing_gameserver::GuildRecord* guild = GuildHandlers::FindGuild(m_Store.Shared().guilds, m_Guild);
    // An open guild would take cid at once, so during the war the war is what keeps cid out.
    guild->info.guild_autoreg = 1;
    NetGuildJoinReqRecvInfo asked;
    asked.user_seq = cid.userNo;
    asked.nick_name = "Nick cid";
    // Gives ann's acceptance a real request to approve, so that it is not refused for having
    // nothing to accept.
    guild->requests.push_back(asked);
    const std::string alpha = "\"guild_seq\":" + std::to_string(m_Guild);
    const std::string bob = std::to_string(Of("bob").userNo);
    struct Case {
        const char* who;
        const char* packet;
        std::string members;
        C code;
    };
    // Each packet answers with its own war-state code, so a row also shows that the right handler
    // made the refusal.
    const Case cases[] = {
        {"bob", "GuildSecede", "", C::ERROR_GUILD_SECEDE_GUILD_WAR_STATE},
        {"cid", "GuildJoinPublic", alpha, C::ERROR_GUILD_JOIN_PUBLIC_GUILD_WAR_STATE},
        {"ann", "GuildJoinReqAccept", "\"approve_user_seq\":" + std::to_string(cid.userNo),
         C::ERROR_GUILD_JOIN_REQ_ACCEPT_GUILD_WAR_STATE},
        {"ann", "GuildMemberDeportation", "\"deportation_user_seq\":" + bob,
         C::ERROR_GUILD_MEMBER_DEPORTATION_GUILD_WAR_STATE},
        {"ann", "GuildClosure", "", C::ERROR_GUILD_CLOSURE_GUILD_WAR_STATE},
    };
    ASSERT_EQ(Code(Ask("ann", "GuildWarMatching", R"("ban_country":2)")), C::OK);
    const GuildWarHandlers::Schedule& schedule = GuildWarHandlers::WarSchedule();
    // Walks through the four states of a war. The requests are tried at the first second of each
    // state, then the clock passes that state's full length, so the loop ends at peace.
    for (const double stay : {schedule.matching, schedule.ready, schedule.war, schedule.rest}) {
        const S state = WarState();
        SCOPED_TRACE(eng::EnumToString(state));
        for (const Case& c : cases) {
            const std::string before = State();
            EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code) << c.packet;
            EXPECT_EQ(State(), before) << c.packet;
        }
        Pass(stay);
    }
    // The war over, the members come and go again.
    ASSERT_EQ(WarState(), S::None);
    // The same requests that were refused in all four states now pass, which shows that the war
    // alone was stopping them.
    EXPECT_EQ(Code(Ask("bob", "GuildSecede")), C::OK);
    EXPECT_EQ(Code(Ask("cid", "GuildJoinPublic", alpha)), C::OK);
}

TEST_F(GuildWarRulesTest, ARefusedRequestGetsItsCodeAndChangesNothing) {
    // Ann's hero 71 now stands at the door, which several rows below rely on, such as the one that
    // tries to take it back.
    LendAndPlace();
    struct Case {
        const char* what;
        std::function<void(GuildWarRulesTest&)> prepare;
        const char* who;
        const char* packet;
        std::string members;
        C code;
    };
    // The rows run in order on one store, and what a row prepares stays for the rows after it.
    // Rows at the end need no preparation of their own because an earlier one has already brought
    // the guild to Ready. Moving or inserting a row can therefore change the code that others get.
    const Case cases[] = {
        {"matching by a member",
         {},
         "bob",
         "GuildWarMatching",
         R"("ban_country":2)",
         C::ERROR_GUILD_PERMISSION},
        {"matching without a nation to ban",
         {},
         "ann",
         "GuildWarMatching",
         R"("ban_country":0)",
         C::ERROR_GUILD_WAR_GAME_BAN_COUNTRY},
        {"matching a nation there is none of",
         {},
         "ann",
         "GuildWarMatching",
         R"("ban_country":99)",
         C::ERROR_GUILD_WAR_GAME_BAN_COUNTRY},
        {"matching without the guild's gold",
         [](GuildWarRulesTest& t) {
             // The purse stays at 10 for the following rows, until the row that needs a matching
             // to succeed fills it again.
             GuildHandlers::FindGuild(t.m_Store.Shared().guilds, t.m_Guild)->info.guild_gold = 10;
         },
         "ann", "GuildWarMatching", R"("ban_country":2)", C::ERROR_GUILD_WAR_MATCHING_GOLD},
        {"cancelling no matching", {}, "ann", "GuildWarMatchingCancle", "", C::ERROR_GUILD_MATCHING_STATE},
        {"an attack outside the war",
         {},
         "ann",
         "GuildWarStartGame",
         R"("enemy_guild_seq":501,"gate":1)",
         C::ERROR_GUILD_WAR_GAME_STATE},
        {"a reward before any war", {}, "ann", "GuildWarReward", "", C::ERROR_GUILD_WAR_REWARD_ZERO},
        {"placing by a member",
         {},
         "bob",
         "GuildTroopIn",
         R"("card_seq":71,"troop_num":2,"troop_slot_pos":1)",
         C::ERROR_GUILD_PERMISSION},
        {"placing a hero not lent",
         {},
         "ann",
         "GuildTroopIn",
         R"("card_seq":72,"troop_num":2,"troop_slot_pos":1)",
         C::ERROR_CASTLE_TROOP_IN_CARD_INFO},
        {"placing at gate 5",
         {},
         "ann",
         "GuildTroopIn",
         R"("card_seq":71,"troop_num":5,"troop_slot_pos":1)",
         C::ERROR_CASTLE_TROOP_IN_CARD_INFO},
        {"taking back a hero that stands at a gate",
         {},
         "ann",
         "GuildCardSend",
         R"("card_seq_list":[])",
         C::ERROR_GUILD_CARD_SEND_EXIST_TROOP},
        {"lending a hero of another",
         {},
         "bob",
         "GuildCardSend",
         R"("card_seq_list":[71])",
         C::ERROR_CASTLE_TROOP_IN_CARD_INFO},
        // What the send dialog's list hides: the title hero, a hero in training, a rental-period hero.
        {"lending the title hero",
         [](GuildWarRulesTest& t) {
             // The list sent is the full set of heroes to be lent. It keeps 71, because leaving
             // out a hero that stands at a gate is refused with a code of its own; 73 is then the
             // one thing wrong. The next two rows do the same with 74 and 75.
             NetCardInfo hero(std::uint32_t{1001});
             hero.card_seq = 73;
             t.Of("ann").heroes.push_back(hero);
             t.Of("ann").masterCardSeq = 73;
         },
         "ann", "GuildCardSend", R"("card_seq_list":[71,73])", C::ERROR_MASTER_CHECK},
        {"lending a hero in training",
         [](GuildWarRulesTest& t) {
             NetCardInfo hero(std::uint32_t{1001});
             hero.card_seq = 74;
             hero.card_guild_training = 1;
             t.Of("ann").heroes.push_back(hero);
         },
         "ann", "GuildCardSend", R"("card_seq_list":[71,74])", C::ERROR_CARD_IS_TRAINING},
        {"lending a rental-period hero",
         [](GuildWarRulesTest& t) {
             NetCardInfo hero(std::uint32_t{1001});
             hero.card_seq = 75;
             hero.expire_type = NItemExpireType::PeriodEnable;
             t.Of("ann").heroes.push_back(hero);
         },
         "ann", "GuildCardSend", R"("card_seq_list":[71,75])", C::ERROR_CARD_IS_PERIOD},
        // A castle is read by its members (and its enemy in a war), and a read writes nothing.
        {"a castle read by a guild's non-member",
         [](GuildWarRulesTest& t) {
             t.m_Store.SetHeroes("cid", {});
             t.Of("cid").sessionKey = "key-cid";
         },
         "cid", "GuildCastleInfo", "\"guild_seq\":" + std::to_string(m_Guild), C::ERROR_GUILD_SEQ},
        {"another guild's castle read outside a war",
         {},
         "ann",
         "GuildCastleInfo",
         R"("guild_seq":501)",
         C::ERROR_GUILD_SEQ},
        {"an unknown formation",
         {},
         "ann",
         "GuildTroopsFormationChange",
         R"("gate":1,"troops_fmt":9)",
         C::ERROR_GUILD_FORMATION_ENHANCE_TYPE},
        {"engineers for gate 5",
         {},
         "bob",
         "GuildCastleEngineerSend",
         R"("castle_gate":5,"matCardSeqList":[72])",
         C::ERROR_CASTLE_TROOP_IN_CARD_INFO},
        {"engineers of no hero",
         {},
         "bob",
         "GuildCastleEngineerSend",
         R"("castle_gate":1,"matCardSeqList":[])",
         C::ERROR_CASTLE_TROOP_IN_CARD_INFO},
        {"engineers of another's hero",
         {},
         "bob",
         "GuildCastleEngineerSend",
         R"("castle_gate":1,"matCardSeqList":[71])",
         C::ERROR_CASTLE_TROOP_IN_CARD_INFO},
        {"engineers of a lent hero",
         {},
         "ann",
         "GuildCastleEngineerSend",
         R"("castle_gate":1,"matCardSeqList":[71])",
         C::ERROR_CASTLE_TROOP_IN_CARD_INFO},
        {"engineers again before the cool-down",
         [](GuildWarRulesTest& t) {
             // The first sending must succeed for the cool-down to begin. The row then names gate
             // 2 instead of 1, which shows that the wait is not counted separately for each gate.
             ASSERT_EQ(
                 Code(t.Ask("bob", "GuildCastleEngineerSend", R"("castle_gate":1,"matCardSeqList":[72])")),
                 C::OK);
         },
         "bob", "GuildCastleEngineerSend", R"("castle_gate":2,"matCardSeqList":[72])",
         C::ERROR_GUILD_WAR_TIME},
        {"placing while the war is matched",
         [](GuildWarRulesTest& t) {
             // An earlier row cut the purse to 10, so it is set to exactly one matching price
             // before ann asks for the war.
             GuildHandlers::FindGuild(t.m_Store.Shared().guilds, t.m_Guild)->info.guild_gold =
                 NConstantsCS::GuildWarDefine::GUILD_WAR_MATCHING_PRICE;
             ASSERT_EQ(Code(t.Ask("ann", "GuildWarMatching", R"("ban_country":2)")), C::OK);
             // From here on the guild is in Ready. No later row moves the clock, so the remaining
             // refusals are all made in that state.
             t.Pass(GuildWarHandlers::WarSchedule().matching);
             ASSERT_EQ(t.WarState(), S::Ready);
         },
         "ann", "GuildTroopOut", R"("card_seq":71)", C::ERROR_CASTLE_TROOP_GUILD_WAR_STARTED},
        {"lending while the war is matched",
         {},
         "bob",
         "GuildCardSend",
         R"("card_seq_list":[72])",
         C::ERROR_CASTLE_TROOP_GUILD_WAR_STARTED},
        {"a second matching",
         {},
         "ann",
         "GuildWarMatching",
         R"("ban_country":2)",
         C::ERROR_GUILD_MATCHING_STATE},
        {"closing the guild while matched",
         {},
         "ann",
         "GuildClosure",
         "",
         C::ERROR_GUILD_CLOSURE_GUILD_WAR_STATE},
        {"an attack before the war",
         {},
         "ann",
         "GuildWarStartGame",
         R"("enemy_guild_seq":501,"gate":1)",
         C::ERROR_GUILD_WAR_GAME_STATE},
    };
    for (const Case& c : cases) {
        // A row written with {} holds an empty std::function, which tests as false and would throw
        // if it were called.
        if (c.prepare) {
            c.prepare(*this);
        }
        // Taken after the preparation, so that what the row itself set up does not count as a
        // change made by the refused request.
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code) << c.what;
        EXPECT_EQ(State(), before) << c.what;
    }
}

}  // namespace guild_war_rules
