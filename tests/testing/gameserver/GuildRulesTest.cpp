// The stand-in's guilds: founding for its price, membership by request or public join under the guild's
// conditions, grades and permissions enforced by result code, the support gold once per cool-down and to
// members only, and the seeded applicant of every new guild. A refused request changes nothing.
#include "client/battle/NLobbyGate.h"
#include "client/data/NAdvStageDepth.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/guild/WebPacketGuildMembership.h"
#include "client/net/packets/guild/WebPacketGuildResearch.h"
#include "client/net/packets/guild/WebPacketGuildRewards.h"
#include "client/wire/PlatformCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/GuildSkillRules.h"
#include "testing/gameserver/RewardGrants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::GuildHandlers;
using C = WebResultCode;

constexpr std::uint32_t kPrice = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;
// A frame and a symbol of the emblem table.
constexpr const char* kMark = R"(,"guild_mark_layer1":4,"guild_mark_layer2":7)";

// One request of a table of cases and the code it gets.
struct RuleCase {
    // The account's social id. Ask turns it into the session key "key-" plus this name, so the
    // account must have been given that key.
    const char* who;
    const char* packet;
    // The JSON members that follow the session key, without braces or a leading comma. Empty means
    // a body of the session key alone.
    std::string members;
    C code;
};

// The members are public because the second fixture holds an object of a class derived from this
// one, calls SetUp on it and uses its helpers from outside.
class GuildRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* name : {"ann", "bob", "cid"}) {
            // Makes the account as well as giving it no heroes; the lookup by name in the next
            // step relies on its existence.
            m_Store.SetHeroes(name, {});
            AccountStore::Account& account = Of(name);
            account.sessionKey = std::string("key-") + name;
            account.nickName = std::string("Nick ") + name;
            // A founding leaves exactly 500, which makes the price easy to check and leaves too
            // little for a second founding unless a test adds gold.
            account.userInfo.gold = kPrice + 500;
        }
    }
    // Goes from the name to the user number and from there to the account that can be changed.
    // Both lookups are dereferenced unchecked, so the name must already have been given to
    // SetHeroes.
    AccountStore::Account& Of(const char* name) {
        return *m_Store.FindByUserNo(m_Store.FindBySocialId(name)->userNo);
    }
    std::string No(const char* name) { return std::to_string(Of(name).userNo); }
    // With who "bob" and members "guild_seq":7 the body becomes
    // {"session_key":"key-bob","guild_seq":7}. A packet the guild handlers do not answer gives an
    // empty string, which then fails to decode in Code.
    std::string Ask(const char* who, const std::string& packet, const std::string& members = "") {
        const std::string json = "{\"session_key\":\"key-" + std::string(who) + "\"" +
                                 (members.empty() ? "" : "," + members) + "}";
        return GuildHandlers::Answer(m_Store, packet, json).value_or("");
    }
    // Decodes the common header, so it works on the reply of any packet. A body that does not
    // decode fails the test and is printed with the failure.
    static C Code(const std::string& body) {
        ResponsePacketHeader reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(body, reply)) << body;
        return reply.ret_code;
    }
    // Expects success and returns the new guild's number. With open set the guild admits members
    // by public join; otherwise they have to ask. The checks are EXPECT, since a gtest ASSERT
    // cannot be used in a function that returns a value.
    std::uint64_t Found(const char* who, const std::string& name, bool open = false) {
        WebPacket::GuildCreateRecords::Response reply;
        const std::string body =
            Ask(who, "GuildCreate",
                "\"guild_name\":\"" + name + "\"" + kMark + (open ? ",\"guild_autoreg\":1" : ""));
        EXPECT_TRUE(eng::JsonCodec::Decode(body, reply)) << body;
        EXPECT_EQ(reply.ret_code, C::OK) << body;
        return reply.guild_seq;
    }
    // Covers the accounts together with the shared guild data, so that a change on either side
    // shows. Values written directly by a test are part of it too; take it after such
    // preparations.
    std::string State() {
        return testing_gameserver::AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared());
    }
    // Sends a table of cases in order: each gets its code, and a refusal leaves the saved state as it was.
    template <typename Cases>
    void Play(const Cases& cases) {
        for (const RuleCase& c : cases) {
            SCOPED_TRACE(std::string(c.who) + " " + c.packet + " " + c.members);
            // Encoded anew for each case, because an accepted case before it will have moved the
            // state.
            const std::string before = State();
            EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code);
            if (c.code != C::OK) {
                EXPECT_EQ(State(), before);
            }
        }
    }
    // The stand-in's own record of the guild, or none.
    testing_gameserver::GuildRecord* RecordOf(std::uint64_t guild) {
        auto& guilds = m_Store.Shared().guilds.guilds;
        // Searches by guild number through a projection. The result points into the vector of
        // guilds, so a later founding can leave it dangling; fetch it again after one.
        auto found = std::ranges::find(guilds, guild, [](const auto& g) { return g.info.guild_seq; });
        return found == guilds.end() ? nullptr : &*found;
    }
    // Gives NGuildGrade::None for an account that is not in that guild.
    NGuildGrade Grade(const char* who, std::uint64_t guild) {
        return GuildHandlers::GradeOf(m_Store, Of(who).userNo, guild);
    }

    AccountStore m_Store;
};

TEST_F(GuildRulesTest, FoundingTakesThePriceOnceAndRefusesTakenNamesAndSecondGuilds) {
    // One gold short of the price, so the refusal further down tests the exact boundary.
    Of("cid").userInfo.gold = kPrice - 1;
    // A free name passes the check even for an account that cannot pay. As the first guild request
    // it also brings the guild world into being, which has to happen before the state is encoded
    // for comparison.
    ASSERT_EQ(Code(Ask("cid", "GuildNameCheck", R"("guild_name":"Alpha")")), C::OK);
    const std::string before = State();
    EXPECT_EQ(Code(Ask("cid", "GuildCreate", R"("guild_name":"Alpha")" + std::string(kMark))),
              C::ERROR_NOT_ENOUGH_GOLD);
    EXPECT_EQ(Code(Ask("ann", "GuildCreate", R"("guild_name":"A")" + std::string(kMark))),
              C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH);
    EXPECT_EQ(State(), before) << "a refused founding changes nothing";

    const std::uint64_t alpha = Found("ann", "Alpha");
    EXPECT_NE(alpha, 0u);
    // kPrice + 500 less kPrice.
    EXPECT_EQ(Of("ann").userInfo.gold, 500u);
    EXPECT_EQ(Grade("ann", alpha), NGuildGrade::Master);

    const std::string founded = State();
    EXPECT_EQ(Code(Ask("bob", "GuildNameCheck", R"("guild_name":"Alpha")")),
              C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME);
    EXPECT_EQ(Code(Ask("bob", "GuildCreate", R"("guild_name":"Alpha")" + std::string(kMark))),
              C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME);
    // Gives ann the price again. Otherwise a shortage of gold could also explain why her second
    // founding is refused.
    Of("ann").userInfo.gold = kPrice;
    const std::string rich = State();
    EXPECT_EQ(Code(Ask("ann", "GuildCreate", R"("guild_name":"Beta")" + std::string(kMark))),
              C::ERROR_GUILD_CREATE_ALREADY_GUILD);
    EXPECT_EQ(State(), rich);
    EXPECT_EQ(Of("bob").userInfo.gold, kPrice + 500) << "no gold taken for a refused name";
    (void)founded;
}

// A founding refused for any rule broken changes nothing; its mark is a frame and a symbol of the emblem
// table (the lobby draws whatever index it is given, "GuildSymbol99").
TEST_F(GuildRulesTest, AFoundingRefusedForAnyBrokenRuleChangesNothing) {
    // Builds the two emblem members with a leading comma, to be appended after the guild's name.
    // The frame comes first, the symbol second.
    const auto mark = [](int frame, int symbol) {
        return ",\"guild_mark_layer1\":" + std::to_string(frame) +
               ",\"guild_mark_layer2\":" + std::to_string(symbol);
    };
    const std::string alpha = R"("guild_name":"Alpha")";
    struct Case {
        const char* what;
        const char* who;
        std::string members;
        C code;
    };
    // Order counts at the end of the table. The founding with mark 18 and 18 succeeds and creates
    // Alpha, which the taken name and ann's second guild then run into. Every case before it has
    // to be refused, or ann would already be in a guild. By the last case ann has 500 gold left
    // and is still told of her guild, so membership is judged before the price.
    const Case cases[] = {
        {"a symbol of 99", "ann", alpha + mark(4, 99), C::ERROR_WRONG_COMMAND},
        {"a frame of 99", "ann", alpha + mark(99, 7), C::ERROR_WRONG_COMMAND},
        {"a frame past the table", "ann", alpha + mark(19, 7), C::ERROR_WRONG_COMMAND},
        {"a symbol past the table", "ann", alpha + mark(4, 19), C::ERROR_WRONG_COMMAND},
        {"no frame", "ann", alpha + mark(0, 7), C::ERROR_WRONG_COMMAND},
        {"no symbol", "ann", alpha + mark(4, 0), C::ERROR_WRONG_COMMAND},
        {"no mark", "ann", alpha, C::ERROR_WRONG_COMMAND},
        {"a name too short", "ann", R"("guild_name":"A")" + mark(4, 7),
         C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH},
        {"an introduction too long", "ann",
         alpha + mark(4, 7) + ",\"guild_intro\":\"" + std::string(51, 'x') + "\"",
         C::ERROR_GUILD_INTRO_LENGTH},
        {"short of the price", "cid", alpha + mark(4, 7), C::ERROR_NOT_ENOUGH_GOLD},
        // The join conditions are the pickers' values.
        {"a level condition of 4294967295", "ann", alpha + mark(4, 7) + R"(,"conditionUserLevel":4294967295)",
         C::ERROR_WRONG_COMMAND},
        {"a battle point condition of 4294967295", "ann",
         alpha + mark(4, 7) + R"(,"conditionBattlePoint":4294967295)", C::ERROR_WRONG_COMMAND},
        {"a level condition between the offered", "ann", alpha + mark(4, 7) + R"(,"conditionUserLevel":25)",
         C::ERROR_WRONG_COMMAND},
        {"the table's last frame and symbol", "ann", alpha + mark(18, 18), C::OK},
        {"a name taken", "bob", alpha + mark(4, 7), C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME},
        {"a second guild", "ann", R"("guild_name":"Beta")" + mark(4, 7), C::ERROR_GUILD_CREATE_ALREADY_GUILD},
    };
    // Leaves cid one gold short, while the name and the mark he sends are valid, so that his case
    // can fail for the price alone.
    Of("cid").userInfo.gold = kPrice - 1;
    // The guild world is made on its first use; the cases compare against the made one.
    ASSERT_EQ(Code(Ask("ann", "GuildRecommendList")), C::OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, "GuildCreate", c.members)), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
    // Looks the guild up through ann's membership, which shows that the one accepted founding also
    // made her a member.
    const testing_gameserver::GuildRecord* founded =
        RecordOf(GuildHandlers::GuildOf(m_Store, Of("ann").userNo));
    ASSERT_NE(founded, nullptr);
    // 18 is the last index accepted for either part; the cases with 19 were refused.
    EXPECT_EQ(founded->info.guild_mark_layer1, 18u);
    EXPECT_EQ(founded->info.guild_mark_layer2, 18u);
}

// The management screen sends only what changed: an edit that names nothing changes nothing, and writes no
// history line, whoever sends it.
TEST_F(GuildRulesTest, AnEditOfNothingWritesNothing) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    // Makes bob a plain member, so that the same empty edit is tried once without any right to
    // edit and once as the master.
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    for (const char* who : {"bob", "ann"}) {
        SCOPED_TRACE(who);
        const std::string before = State();
        // The notice and the ratio are sent, but neither isNotice nor isGold is, and those flags
        // are what marks a field as edited. The answer is OK even for bob, who would be refused if
        // a flag were set.
        EXPECT_EQ(Code(Ask(who, "GuildInfoEdit", R"("guild_notice":"ignored","guild_taxratio":10)")), C::OK);
        EXPECT_EQ(State(), before);
    }
}

TEST_F(GuildRulesTest, GradesAndPermissionsAreEnforcedAndRefusalsChangeNothing) {
    // Founded without open, so bob's public join in the first case is refused and he has to go
    // through a request.
    const std::uint64_t guild = Found("ann", "Alpha");
    // The seeded applicant is turned away first, so that only bob asks.
    WebPacket::GuildJoinReqRecvListRecords::Response waiting;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildJoinReqRecvList"), waiting));
    ASSERT_EQ(waiting.user_list.size(), 1u);
    // The applicant's number is not fixed, so it is read from the list just received.
    ASSERT_EQ(Code(Ask("ann", "GuildJoinReqReject",
                       "\"reject_user_seq\":" + std::to_string(waiting.user_list[0].user_seq))),
              C::OK);
    const std::string seq = std::to_string(guild);
    struct Case {
        const char* who;
        const char* packet;
        std::string members;
        C code;
    };
    // One story, to be kept in order. Ann tries conditions until bob fits: level 10 shuts him out,
    // then 0 with 5000 battle points refuses 4999 and takes 5000. He is accepted, is refused the
    // master's actions as a member, becomes sub-master (grade 2), and may read the requests once
    // the join right is given. Ann cannot leave or close the guild while he is in it; after his
    // removal the closure succeeds.
    const Case cases[] = {
        {"bob", "GuildJoinPublic", "\"guild_seq\":" + seq, C::ERROR_GUILD_JOIN_PUBLIC_NOT_PUBLIC},
        {"ann", "GuildInfoEdit",
         R"("conditionUserLevel":10,"conditionBattlePoint":5000,"isJoinCondition":true)", C::OK},
        {"bob", "GuildJoinReq", "\"guild_seq\":" + seq + ",\"battle_point\":5000",
         C::ERROR_GUILD_JOIN_REQ_CONDITION_LEVEL},
        {"ann", "GuildInfoEdit",
         R"("conditionUserLevel":0,"conditionBattlePoint":5000,"isJoinCondition":true)", C::OK},
        // Conditions the pickers do not offer, and an edit of nothing, which writes no history line.
        {"ann", "GuildInfoEdit",
         R"("conditionUserLevel":4294967295,"conditionBattlePoint":5000,"isJoinCondition":true)",
         C::ERROR_WRONG_COMMAND},
        {"ann", "GuildInfoEdit",
         R"("conditionUserLevel":0,"conditionBattlePoint":4294967295,"isJoinCondition":true)",
         C::ERROR_WRONG_COMMAND},
        {"ann", "GuildInfoEdit", R"("conditionUserLevel":15,"isJoinCondition":true)", C::ERROR_WRONG_COMMAND},
        {"bob", "GuildJoinReq", "\"guild_seq\":" + seq + ",\"battle_point\":4999",
         C::ERROR_GUILD_JOIN_REQ_CONDITION_BATTLEPOINT},
        {"bob", "GuildJoinReq", "\"guild_seq\":" + seq + ",\"battle_point\":5000", C::OK},
        {"bob", "GuildJoinReq", "\"guild_seq\":" + seq, C::ERROR_GUILD_JOIN_REQ_ALREADY_REQ},
        {"bob", "GuildJoinReq", "\"guild_seq\":501", C::ERROR_GUILD_JOIN_REQ_PUBLIC},
        {"bob", "GuildJoinReq", "\"guild_seq\":9999", C::ERROR_GUILD_SEQ},
        {"cid", "GuildInfoEdit", R"("guild_notice":"mine","isNotice":true)",
         C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ},
        {"ann", "GuildInfoEdit", R"("guild_taxratio":51,"isGold":true)", C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO},
        // Every edit carries the ratio (the guild's own when the tax is not edited), and the client keeps it.
        {"ann", "GuildInfoEdit", R"("guild_taxratio":255,"guild_notice":"mine","isNotice":true)",
         C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO},
        {"ann", "GuildInfoEdit", "\"guild_intro\":\"" + std::string(51, 'x') + "\",\"isNotice\":true",
         C::ERROR_GUILD_INTRO_LENGTH},
        {"cid", "GuildSupportGold", "", C::ERROR_GUILD_SEQ},
        {"cid", "GuildAttendenceReward", "", C::ERROR_GUILD_SEQ},
        {"ann", "GuildContributivenessReward", "", C::ERROR_GUILD_CONTRIBUTIVENESS_REWARD_NO_REWARD},
        {"ann", "GuildTaxReward", "", C::ERROR_GUILD_TAX_REWARD_NO_REWARD},
        {"cid", "GuildJoinReqAccept", "\"approve_user_seq\":" + No("bob"), C::ERROR_GUILD_SEQ},
        {"ann", "GuildJoinReqAccept", "\"approve_user_seq\":" + No("cid"),
         C::ERROR_GUILD_JOIN_REQ_ACCEPT_USER_CANCEL},
        {"ann", "GuildJoinReqAccept", "\"approve_user_seq\":" + No("bob"), C::OK},
        {"bob", "GuildJoinReq", "\"guild_seq\":" + seq, C::ERROR_GUILD_JOIN_REQ_ALREADY_GUILD_SEQ},
        {"bob", "GuildClosure", "", C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildMemberGradeChange", "\"user_seq\":" + No("ann") + ",\"grade\":5",
         C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildMemberDeportation", "\"deportation_user_seq\":" + No("ann"), C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildJoinReqRecvList", "", C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildSubMasterPermissionEdit", R"("permission":{"join":true})", C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildInfoEdit", R"("guild_notice":"mine","isNotice":true)", C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildGoldSend", "\"to_user_seq\":" + No("ann") + ",\"gold\":10", C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildMemberGradeChange", "\"user_seq\":" + No("bob") + ",\"grade\":2", C::OK},
        {"bob", "GuildJoinReqRecvList", "", C::ERROR_GUILD_PERMISSION},
        // The master's own actions stay the master's for a sub-master.
        {"bob", "GuildClosure", "", C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildMemberGradeChange", "\"user_seq\":" + No("bob") + ",\"grade\":1",
         C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildSubMasterPermissionEdit", R"("permission":{"join":true})", C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildSubMasterPermissionEdit", R"("permission":{"join":true})", C::OK},
        {"bob", "GuildJoinReqRecvList", "", C::OK},
        {"bob", "GuildMemberDeportation", "\"deportation_user_seq\":" + No("ann"), C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildGoldSend", "\"to_user_seq\":" + No("bob") + ",\"gold\":10",
         C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD},
        {"ann", "GuildSecede", "", C::ERROR_GUILD_SECEDE_GUILD_GRADE},
        {"ann", "GuildClosure", "", C::ERROR_GUILD_CLOSURE_GUILD_MEMBER_NOT_ONE},
        {"cid", "GuildSecede", "", C::ERROR_GUILD_SECEDE_GUILD_SEQ},
        {"ann", "GuildMemberDeportation", "\"deportation_user_seq\":" + No("cid"),
         C::ERROR_GUILD_TARGET_NOT_MEMBER},
        {"ann", "GuildMemberDeportation", "\"deportation_user_seq\":" + No("bob"), C::OK},
        {"bob", "GuildSecede", "", C::ERROR_GUILD_SECEDE_GUILD_SEQ},
        {"ann", "GuildClosure", "", C::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + c.packet + " " + c.members);
        // Taken inside the loop: the accepted cases change the state on purpose, and a refusal has
        // to be compared with what it actually met.
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
    // 0 stands for no guild. The closure has released the master as well as the guild.
    EXPECT_EQ(GuildHandlers::GuildOf(m_Store, Of("ann").userNo), 0u);
}

// The gold send holds to the dialog's rule (1,000 to 50,000, five a day, never to the sender) and the
// guild's purse; the sub-master grade to its cap. A refusal changes nothing.
TEST_F(GuildRulesTest, GoldSendsAndSubMastersKeepTheirLimits) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    for (const char* who : {"bob", "cid"}) {
        ASSERT_EQ(Code(Ask(who, "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    }
    // SetUp makes three accounts and this test needs a fourth: bob and cid fill the two sub-master
    // places and dan is the one too many. His key follows the pattern Ask expects.
    m_Store.SetHeroes("dan", {});
    Of("dan").sessionKey = "key-dan";
    ASSERT_EQ(Code(Ask("dan", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    testing_gameserver::GuildRecord* record = RecordOf(guild);
    ASSERT_NE(record, nullptr);
    // Exactly what the five accepted sends add up to: 50000 + 1000 + 1000 + 1000 + 47000 = 100000.
    // Changing one of the amounts breaks the checks of the empty purse.
    record->info.guild_gold = 100'000;
    const auto send = [&](const char* to, int gold) {
        return "\"to_user_seq\":" + No(to) + ",\"gold\":" + std::to_string(gold);
    };
    const auto grade = [&](const char* who, int value) {
        return "\"user_seq\":" + No(who) + ",\"grade\":" + std::to_string(value);
    };
    // Ann's sixth send meets an empty purse too, yet is refused for the count, so the day's count
    // is judged first. Bob's send with the gold right is refused for the purse and not for the
    // count, so ann's five sends are not held against him. Setting cid back to grade 5 frees the
    // place that dan then takes.
    const RuleCase cases[] = {
        {"ann", "GuildGoldSend", send("bob", 999), C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD},
        {"ann", "GuildGoldSend", send("bob", 50001), C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD},
        {"ann", "GuildGoldSend", send("bob", 100000), C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD},
        {"ann", "GuildGoldSend", send("ann", 1000), C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildGoldSend", send("bob", 50000), C::OK},
        {"ann", "GuildGoldSend", send("bob", 1000), C::OK},
        {"ann", "GuildGoldSend", send("cid", 1000), C::OK},
        {"ann", "GuildGoldSend", send("cid", 1000), C::OK},
        {"ann", "GuildGoldSend", send("cid", 47000), C::OK},
        {"ann", "GuildGoldSend", send("cid", 1000), C::ERROR_GUILD_GOLD_SEND_CNT},
        // Two sub-masters at most; a sub-master named again is no third.
        {"ann", "GuildMemberGradeChange", grade("bob", 2), C::OK},
        {"ann", "GuildMemberGradeChange", grade("cid", 2), C::OK},
        {"ann", "GuildMemberGradeChange", grade("dan", 2), C::ERROR_GUILD_SUB_MASTER_MAX},
        {"ann", "GuildMemberGradeChange", grade("cid", 2), C::OK},
        {"ann", "GuildMemberGradeChange", grade("cid", 5), C::OK},
        {"ann", "GuildMemberGradeChange", grade("dan", 2), C::OK},
        // A sub-master sends only with the gold right, and the guild's purse is empty by now.
        {"bob", "GuildGoldSend", send("dan", 1000), C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildSubMasterPermissionEdit", R"("permission":{"gold":true})", C::OK},
        {"bob", "GuildGoldSend", send("bob", 1000), C::ERROR_GUILD_PERMISSION},
        {"bob", "GuildGoldSend", send("dan", 1000), C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + c.packet + " " + c.members);
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
    // The pointer is still good here, because no guild was founded after it was fetched.
    EXPECT_EQ(record->info.guild_gold, 0u);
    // Two sends reached bob, 50000 and 1000.
    EXPECT_EQ(Of("bob").userInfo.gold, kPrice + 500 + 51'000);
    // Three sends reached cid: 1000, 1000 and 47000.
    EXPECT_EQ(Of("cid").userInfo.gold, kPrice + 500 + 49'000);
}

// Gold sent from the guild's purse goes whole into the member's gold store or not at all: a store 10 short
// of its cap refuses 1,000 and the purse keeps it; a send that fits fills the store to its cap.
TEST_F(GuildRulesTest, GoldSentStopsAtTheGoldCap) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    // Far more than either send needs, so the room in bob's store is what decides.
    RecordOf(guild)->info.guild_gold = 10'000;
    Of("bob").userInfo.gold = NConstantsCS::WealthDefine::GOLD_CNT_MAX - 10;
    EXPECT_EQ(Code(Ask("ann", "GuildGoldSend", "\"to_user_seq\":" + No("bob") + ",\"gold\":1000")),
              C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY);
    EXPECT_EQ(Of("bob").userInfo.gold, NConstantsCS::WealthDefine::GOLD_CNT_MAX - 10);
    EXPECT_EQ(RecordOf(guild)->info.guild_gold, 10'000u);
    // Room for exactly the amount sent: the store ends on its cap and the purse goes from 10000 to
    // 9000.
    Of("bob").userInfo.gold = NConstantsCS::WealthDefine::GOLD_CNT_MAX - 1000;
    EXPECT_EQ(Code(Ask("ann", "GuildGoldSend", "\"to_user_seq\":" + No("bob") + ",\"gold\":1000")), C::OK);
    EXPECT_EQ(Of("bob").userInfo.gold, NConstantsCS::WealthDefine::GOLD_CNT_MAX);
    EXPECT_EQ(RecordOf(guild)->info.guild_gold, 9'000u);
}

// A training needs a member, the account's own hero, the Training laboratory, a free hero below its cap
// and the laboratory's flags; only a hero in training comes back. A refusal changes nothing.
TEST_F(GuildRulesTest, ATrainingRefusedForAnyBrokenRuleChangesNothing) {
    std::vector<NetCardInfo> heroes;
    // Heroes 1 and 2 are free and without experience, hero 3 has the largest 32-bit experience and
    // so stands at any cap, and heroes 4 and 5 get their obstacles below.
    for (const auto& [seq, exp] : {std::pair{std::uint64_t{1}, 0u}, std::pair{std::uint64_t{2}, 0u},
                                   std::pair{std::uint64_t{3}, 0xffffffffu}, std::pair{std::uint64_t{4}, 0u},
                                   std::pair{std::uint64_t{5}, 0u}}) {
        NetCardInfo& hero = heroes.emplace_back(std::uint32_t{1001});
        hero.card_seq = seq;
        hero.card_exp = exp;
    }
    // What the training picker hides besides heroes at their cap: hero 4 is lent to the guild's troops, hero
    // 5 a rental.
    heroes[3].card_guild_troop = 1;
    heroes[4].expire_type = NItemExpireType::AttendenceEnable;
    // Has to come after both marks are set. The session key and gold that SetUp gave ann must
    // survive this, since the founding that follows uses them.
    m_Store.SetHeroes("ann", heroes);
    const std::uint64_t guild = Found("ann", "Alpha");
    const std::uint32_t flags = NGuildInven::GetLabAbility_Training_NeedFlag(4);
    // The flags of exactly one training in a level-4 laboratory. Hero 1 uses them up, so hero 2
    // can be refused for want of flags.
    Of("ann").userInfo.flag = flags;
    // Type 1 sends the hero to train and type 0 brings it back.
    const auto send = [](int seq, int type) {
        return "\"cardSeq\":" + std::to_string(seq) + ",\"sendType\":" + std::to_string(type);
    };
    // Played before the laboratory exists: cid is stopped for having no guild, ann for having no
    // laboratory.
    const RuleCase before_lab[] = {
        {"cid", "GuildCardSendTraining", send(1, 1), C::ERROR_GUILD_SEQ},
        {"ann", "GuildCardSendTraining", send(1, 1), C::ERROR_GUILD_TRAINING_LEVEL_ZERO},
    };
    // Hero 1 is refused type 0 while not in training, goes in, and sent again is refused as full,
    // although the flags are gone by then as well. Hero 2 passes that check and fails on the
    // flags. The return succeeds once; a second return finds no training.
    const RuleCase with_lab[] = {
        {"ann", "GuildCardSendTraining", send(99, 1), C::ERROR_GUILD_TRAINING_LEVEL_ZERO},
        {"ann", "GuildCardSendTraining", send(1, 0), C::ERROR_GUILD_TRAINING_LEVEL_ZERO},
        {"ann", "GuildCardSendTraining", send(3, 1), C::ERROR_GUILD_TRAINING_CARD_MAX_LEVEL},
        {"ann", "GuildCardSendTraining", send(4, 1), C::ERROR_CARD_IS_TROOP},
        {"ann", "GuildCardSendTraining", send(5, 1), C::ERROR_CARD_IS_PERIOD},
        {"ann", "GuildCardSendTraining", send(1, 1), C::OK},
        {"ann", "GuildCardSendTraining", send(1, 1), C::ERROR_GUILD_TRAINING_IS_FULL},
        {"ann", "GuildCardSendTraining", send(2, 1), C::ERROR_NOT_ENOUGH_FLAG},
        {"ann", "GuildCardSendTraining", send(1, 0), C::OK},
        {"ann", "GuildCardSendTraining", send(1, 0), C::ERROR_GUILD_TRAINING_LEVEL_ZERO},
    };
    Play(before_lab);
    // Placed in the record directly between the two tables, at the level the flags above were
    // reckoned for. Researching it would cost gold and time that have nothing to do with this
    // test.
    RecordOf(guild)->labs.push_back({NGuildLaboratory::Training, 4, NGuildLabState::Normal, {}});
    Play(with_lab);
    // Still 0 after the hero came back, so calling it back does not refund the flags.
    EXPECT_EQ(Of("ann").userInfo.flag, 0u) << "the one training's flags";
}

// The stop dialog's rule: a training in its last minutes before the hero's cap is not stopped.
TEST_F(GuildRulesTest, ATrainingInItsLastMinutesIsNotStopped) {
    constexpr std::uint16_t kLab = 4;
    // The experience one training step gives at this laboratory level. The distances in the table
    // are multiples of it, so the cases hold if the rate changes.
    const float rate = NGuildInven::GetLabAbility_Training_ExpPerTime(kLab);
    const std::uint32_t cap = testing_gameserver::RewardGrants::HeroExpCap(m_Store.Groups().GradeOf(1001), 0);
    struct Case {
        const char* who;  // a founder of a guild of its own
        // A hero one step or less from the cap must stay; two steps away it may be called back.
        float stepsLeft;  // the hero's experience short of the cap, in training steps
        C code;
    };
    const Case cases[] = {
        {"ann", 1.0f, C::ERROR_GUILD_TRAINING_CARD_MAX_LEVEL},
        {"bob", 0.5f, C::ERROR_GUILD_TRAINING_CARD_MAX_LEVEL},
        {"cid", 2.0f, C::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stepsLeft) + " steps left");
        NetCardInfo hero(std::uint32_t{1001});
        hero.card_seq = 1;
        m_Store.SetHeroes(c.who, {hero});
        // A fresh founding on each round, since every account brings its own guild. The record is
        // looked up after it, as an earlier pointer might have moved.
        const std::uint64_t guild = Found(c.who, std::string("Guild") + c.who);
        RecordOf(guild)->labs.push_back({NGuildLaboratory::Training, kLab, NGuildLabState::Normal, {}});
        Of(c.who).userInfo.flag = NGuildInven::GetLabAbility_Training_NeedFlag(kLab);
        // Sent while the hero has no experience, so that the sending passes the cap check whatever
        // the case. The hero is moved close to the cap only afterwards.
        ASSERT_EQ(Code(Ask(c.who, "GuildCardSendTraining", R"("cardSeq":1,"sendType":1)")), C::OK);
        // Keeps the subtraction below from wrapping: the largest distance in the table is 2 steps,
        // and the experience is unsigned.
        ASSERT_GT(cap, 2 * rate);
        // With 0.5 steps left the hero stands half a step's experience under the cap. The cast
        // drops the fraction, so the distance is at most what the case names.
        Of(c.who).heroes.front().card_exp = cap - static_cast<std::uint32_t>(c.stepsLeft * rate);
        EXPECT_EQ(NGuildInven::MayStopTraining(NGuildInven::TrainingMinutesLeft(c.stepsLeft * rate, rate)),
                  c.code == C::OK)
            << "the stop dialog's own judgement";
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, "GuildCardSendTraining", R"("cardSeq":1,"sendType":0)")), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
}

TEST_F(GuildRulesTest, HandingTheMastershipOverSwapsBothGrades) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    // Grade 1 is the master. One request changes two members: bob rises and ann falls back to a
    // normal member, so the guild keeps exactly one master.
    ASSERT_EQ(Code(Ask("ann", "GuildMemberGradeChange", "\"user_seq\":" + No("bob") + ",\"grade\":1")),
              C::OK);
    EXPECT_EQ(Grade("ann", guild), NGuildGrade::Normal);
    EXPECT_EQ(Grade("bob", guild), NGuildGrade::Master);
    // Asked by cid, who is in no guild and names the guild by number. The master's name in the
    // guild's information is stored apart from the member rows, so it has to follow the change of
    // grade too.
    WebPacket::GuildInfoRecords::Response info;
    ASSERT_TRUE(
        eng::JsonCodec::Decode(Ask("cid", "GuildInfo", "\"guild_seq\":" + std::to_string(guild)), info));
    ASSERT_TRUE(info.guild_info);
    EXPECT_EQ(info.guild_info->guild_master_nickname, "Nick bob");
    // A master is refused this request, as the table of permissions shows, so the success confirms
    // the grade ann lost.
    EXPECT_EQ(Code(Ask("ann", "GuildSecede")), C::OK) << "the former master may now leave";
}

TEST_F(GuildRulesTest, PublicJoinChecksTheGuildsConditionsAndRoom) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    const std::string seq = std::to_string(guild);
    // Sets the condition on battle points and leaves the level at 0, so the battle points sent
    // with the join are what decides.
    ASSERT_EQ(
        Code(Ask(
            "ann", "GuildInfoEdit",
            R"("guild_autoreg":1,"conditionBattlePoint":5000,"conditionUserLevel":0,"isJoinCondition":true)")),
        C::OK);
    const std::string before = State();
    EXPECT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + seq + ",\"battle_point\":4999")),
              C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_BATTLEPOINT);
    EXPECT_EQ(State(), before);
    // The condition is a minimum that counts as met when equalled: 4999 was refused, 5000 gets in.
    EXPECT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + seq + ",\"battle_point\":5000")), C::OK);
    // The same body again. Bob meets the condition and there is room, so his membership is the
    // reason for the refusal.
    EXPECT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + seq + ",\"battle_point\":5000")),
              C::ERROR_GUILD_JOIN_PUBLIC_GUILD_SEQ_NOT_ZERO);
    // Fill the guild to its room, then one more is refused.
    for (int i = 0; i < NConstantsCS::GuildDefine::GUILD_DEFAULT_MEMBER_COUNT - 2; ++i) {
        // The loop runs two times fewer than the default room because ann and bob are already in.
        // The last filler takes the last place and has to be accepted.
        const std::string name = "filler" + std::to_string(i);
        m_Store.SetHeroes(name, {});
        AccountStore::Account& filler = *m_Store.FindByUserNo(m_Store.FindBySocialId(name)->userNo);
        filler.sessionKey = "key-" + name;
        ASSERT_EQ(
            Code(Ask(name.c_str(), "GuildJoinPublic", "\"guild_seq\":" + seq + ",\"battle_point\":5000")),
            C::OK);
    }
    // Cid is in no guild and brings enough battle points, which leaves the room as the only rule
    // broken.
    EXPECT_EQ(Code(Ask("cid", "GuildJoinPublic", "\"guild_seq\":" + seq + ",\"battle_point\":5000")),
              C::ERROR_GUILD_JOIN_PUBLIC_MEMBER_CNT);
}

// The join card's limits on the request side: a guild takes GUILD_JOIN_RECV_USER_MAX requests, an accept
// needs the guild's room, and an asker who is in a guild by the time of the accept is refused (his requests
// lapse as he joins, so the test leaves one standing in the record). A refusal changes nothing.
TEST_F(GuildRulesTest, RequestsStopAtTheCapAndAnAcceptNeedsRoomAndAnAskerInNoGuild) {
    // Makes a request row by hand, which can stand for an asker without an account or for a
    // request that normal play would have removed.
    const auto request = [](std::uint64_t userNo, const std::string& nick) {
        NetGuildJoinReqRecvInfo entry;
        entry.user_seq = userNo;
        entry.nick_name = nick;
        return entry;
    };
    const std::uint64_t beta = Found("cid", "Beta");
    testing_gameserver::GuildRecord* closed = RecordOf(beta);
    ASSERT_NE(closed, nullptr);
    ASSERT_EQ(closed->requests.size(), 1u) << "the seeded applicant";
    // The seeded applicant already takes one place, so the loop runs by the size of the list and
    // not by a count. The numbers from 700001 on keep the invented askers distinct.
    for (std::uint64_t i = 1; closed->requests.size() < NConstantsCS::GuildDefine::GUILD_JOIN_RECV_USER_MAX;
         ++i) {
        closed->requests.push_back(request(700000 + i, "Asker " + std::to_string(i)));
    }
    const std::string toBeta = "\"guild_seq\":" + std::to_string(beta);
    const RuleCase capped[] = {
        {"bob", "GuildJoinReq", toBeta, C::ERROR_GUILD_JOIN_REQ_GUILD_REQ_MAX},
    };
    Play(capped);
    // Frees exactly one place, so that bob's same request is now accepted. The pair of tables pins
    // the limit from both sides.
    closed->requests.pop_back();
    const RuleCase under_cap[] = {
        {"bob", "GuildJoinReq", toBeta, C::OK},
    };
    Play(under_cap);

    // Bob joins an open guild: his request to Beta lapses; one left standing meets the accept's check.
    const std::uint64_t alpha = Found("ann", "Alpha", true);
    const std::string toAlpha = "\"guild_seq\":" + std::to_string(alpha);
    // Bob has a request waiting at Beta when he joins here, and joining one guild has to clear
    // what he asked of others.
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", toAlpha)), C::OK);
    closed = RecordOf(beta);  // a founding may move the guild records
    ASSERT_EQ(std::ranges::count(closed->requests, Of("bob").userNo, &NetGuildJoinReqRecvInfo::user_seq), 0);
    // Puts back by hand what the join has just removed. Without it the accept would be answered as
    // a cancelled request and the check of the asker's guild would not be reached.
    closed->requests.push_back(request(Of("bob").userNo, "Nick bob"));
    const RuleCase joined[] = {
        {"cid", "GuildJoinReqAccept", "\"approve_user_seq\":" + No("bob"),
         C::ERROR_GUILD_JOIN_REQ_ACCEPT_EXISTS},
    };
    Play(joined);
    // The refused accept must not move bob either; he stays where he joined.
    EXPECT_EQ(GuildHandlers::GuildOf(m_Store, Of("bob").userNo), alpha) << "bob stays in one guild";

    // Alpha filled to its room by public joins; its seeded applicant's request still stands.
    testing_gameserver::GuildRecord* open = RecordOf(alpha);
    ASSERT_NE(open, nullptr);
    // Counts by the members present, so it does not matter that ann and bob are already in. No
    // guild is founded inside the loop, so the pointer stays valid while members are added.
    for (int i = 0; open->members.size() < NConstantsCS::GuildDefine::GUILD_DEFAULT_MEMBER_COUNT; ++i) {
        const std::string name = "filler" + std::to_string(i);
        m_Store.SetHeroes(name, {});
        Of(name.c_str()).sessionKey = "key-" + name;
        ASSERT_EQ(Code(Ask(name.c_str(), "GuildJoinPublic", toAlpha)), C::OK);
    }
    // Confirms there is a request left to accept; the next table reads its user number.
    ASSERT_EQ(open->requests.size(), 1u);
    const RuleCase full[] = {
        {"ann", "GuildJoinReqAccept", "\"approve_user_seq\":" + std::to_string(open->requests[0].user_seq),
         C::ERROR_GUILD_JOIN_REQ_ACCEPT_MAX_COUNT},
    };
    Play(full);
}

// The attendance reward is due once a day after the day's attendance and goes by post: a full box refuses it
// and keeps it due. A refusal changes nothing.
TEST_F(GuildRulesTest, TheAttendanceRewardIsPostedOnceADayIntoABoxWithRoom) {
    Found("ann", "Alpha");
    // The reward asked for before attending gets the same code as one asked for twice: both times
    // nothing is due. The attendance at the end makes it due.
    const RuleCase before_attending[] = {
        {"cid", "GuildAttendenceReward", "", C::ERROR_GUILD_SEQ},
        {"ann", "GuildAttendenceReward", "", C::ERROR_GUILD_ATTENDENCE_REWARD_POST},
        {"ann", "GuildAttendence", "", C::OK},
    };
    const RuleCase full_box[] = {
        {"ann", "GuildAttendenceReward", "", C::ERROR_POST_MAX},
    };
    const RuleCase with_room[] = {
        {"ann", "GuildAttendenceReward", "", C::OK},
        {"ann", "GuildAttendenceReward", "", C::ERROR_GUILD_ATTENDENCE_REWARD_POST},
    };
    Play(before_attending);
    // One post under PostMaxCnt already counts as full here. The posts are empty ones, since their
    // number is all that matters.
    Of("ann").social.posts.assign(NConstantsCS::Restriction::PostMaxCnt - 1, NetPostInfo{});
    Play(full_box);
    // Emptied without attending again. That the reward is then granted shows the refusal did not
    // use it up.
    Of("ann").social.posts.clear();
    Play(with_room);
    EXPECT_EQ(Of("ann").social.posts.size(), 1u) << "the one reward's post";
}

// The join conditions' level is the account curve's, also without the client's table manager (nstandin).
TEST_F(GuildRulesTest, TheJoinConditionsLevelIsTheAccountsWithoutATableManager) {
    // Takes the client's table manager away before any request, so the level must come from the
    // account's experience alone.
    NDataManager::sm_Instance.Reset();
    // Two guilds, because the two ways of joining need different kinds: ann's is open to public
    // join and cid's takes requests.
    const std::uint64_t open = Found("ann", "Alpha", true);
    const std::uint64_t closed = Found("cid", "Gamma");
    for (const char* master : {"ann", "cid"}) {
        ASSERT_EQ(Code(Ask(master, "GuildInfoEdit",
                           std::string(master == std::string("ann") ? R"("guild_autoreg":1,)" : "") +
                               R"("conditionUserLevel":10,"isJoinCondition":true)")),
                  C::OK);
    }
    struct Case {
        int level;
        const char* packet;
        std::uint64_t guild;
        C code;
    };
    // The order lets one account serve all four cases: both refusals at level 9, then the request,
    // then the public join. Were the join earlier, bob would be in a guild and the request would
    // fail for that instead.
    for (const Case& c :
         {Case{9, "GuildJoinReq", closed, C::ERROR_GUILD_JOIN_REQ_CONDITION_LEVEL},
          Case{9, "GuildJoinPublic", open, C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL},
          Case{10, "GuildJoinReq", closed, C::OK}, Case{10, "GuildJoinPublic", open, C::OK}}) {
        SCOPED_TRACE(std::string(c.packet) + " at level " + std::to_string(c.level));
        // Sets the experience at which the level begins, so level 10 is met exactly and level 9
        // falls one short.
        Of("bob").userInfo.user_exp = static_cast<std::uint64_t>(NDataManager::GetUserLevelExp(c.level));
        const std::string before = State();
        EXPECT_EQ(Code(Ask("bob", c.packet, "\"guild_seq\":" + std::to_string(c.guild))), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
}

TEST_F(GuildRulesTest, SupportGoldPaysMembersOncePerCoolDown) {
    // Asked before any guild is founded here, so the cool-down has not started for anyone.
    EXPECT_EQ(Code(Ask("bob", "GuildSupportGold")), C::ERROR_GUILD_SEQ) << "no guild, no support";
    Found("ann", "Alpha");
    // Read after the founding took its price, so the difference below is the support gold alone.
    const std::uint32_t gold = Of("ann").userInfo.gold;
    WebPacket::GuildSupportGoldRecords::Response reply;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildSupportGold"), reply));
    ASSERT_EQ(reply.ret_code, C::OK);
    EXPECT_EQ(Of("ann").userInfo.gold, gold + NConstantsCS::GuildSetting::SupportGoldPerTime);
    // The reply has to report the balance actually stored, as the client shows the figure it is
    // sent.
    EXPECT_EQ(reply.after_gold, Of("ann").userInfo.gold);
    // Sent right after the first, well inside the cool-down; the balance must stay where it was.
    EXPECT_EQ(Code(Ask("ann", "GuildSupportGold")), C::ERROR_GUILD_SUPPORT_GOLD_SUPPORT_TIME);
    EXPECT_EQ(Of("ann").userInfo.gold, gold + NConstantsCS::GuildSetting::SupportGoldPerTime);
}

TEST_F(GuildRulesTest, EveryNewGuildHasTheSeededApplicantWaiting) {
    Found("ann", "Alpha");
    WebPacket::GuildJoinReqRecvListRecords::Response list;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildJoinReqRecvList"), list));
    ASSERT_EQ(list.user_list.size(), 1u);
    // A copy, because the same list is decoded into again for the second guild while this
    // applicant is still needed.
    const NetGuildJoinReqRecvInfo applicant = list.user_list[0];
    EXPECT_TRUE(applicant.nick_name.starts_with(GuildHandlers::kApplicantName));
    ASSERT_EQ(
        Code(Ask("ann", "GuildJoinReqAccept", "\"approve_user_seq\":" + std::to_string(applicant.user_seq))),
        C::OK);
    WebPacket::GuildMemberListRecords::Response members;
    ASSERT_TRUE(eng::JsonCodec::Decode(
        Ask("ann", "GuildMemberList",
            "\"guild_seq\":" + std::to_string(GuildHandlers::GuildOf(m_Store, Of("ann").userNo))),
        members));
    // The founder and the accepted applicant.
    EXPECT_EQ(members.guild_members.size(), 2u);
    // The next guild meets a new applicant: the first has found its guild.
    Found("bob", "Beta");
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("bob", "GuildJoinReqRecvList"), list));
    ASSERT_EQ(list.user_list.size(), 1u);
    // A different account waits at the second guild, so accepting the first applicant does not
    // leave later guilds with a request that could no longer be accepted.
    EXPECT_NE(list.user_list[0].user_seq, applicant.user_seq);
    EXPECT_EQ(GuildHandlers::GradeOf(m_Store, applicant.user_seq,
                                     GuildHandlers::GuildOf(m_Store, Of("ann").userNo)),
              NGuildGrade::Normal);
}

TEST_F(GuildRulesTest, TheSeededGuildHoldsStoredAccountsAndTheGuildsSurviveTheFile) {
    WebPacket::GuildSearchRecords::Response found;
    // The first guild request of the test, which is enough to make the seeded guild found by its
    // name.
    ASSERT_TRUE(eng::JsonCodec::Decode(
        Ask("ann", "GuildSearch", std::string("\"guild_name\":\"") + GuildHandlers::kSeedGuildName + "\""),
        found));
    ASSERT_TRUE(found.guild_info);
    EXPECT_EQ(found.guild_info->guild_membercnt, 3u) << "the stand-in's own accounts";
    EXPECT_EQ(Grade("ann", GuildHandlers::kSeedGuildSeq), NGuildGrade::None);
    Found("ann", "Alpha");
    testing_gameserver::AccountFile::Contents contents;
    // Encodes and reads back the whole state, so this is a round trip through the file's format
    // without touching the disk.
    ASSERT_TRUE(testing_gameserver::AccountFile::Decode(State(), contents));
    ASSERT_EQ(contents.shared.guilds.guilds.size(), 2u);
    // The seeded guild was made first and stands at index 0; the founded one follows it. It has
    // one member, since its applicant is still a request.
    EXPECT_EQ(contents.shared.guilds.guilds[1].info.guild_name, "Alpha");
    EXPECT_EQ(contents.shared.guilds.guilds[1].members.size(), 1u);
}

// The seeded world is made before the first request (GameServer::SeedGuildWorld at the stand-ins' start):
// the requests of an account in no guild, reads and refusals alike, then write nothing, neither the
// guild world nor any account (the keepers' and the applicant's included).
TEST_F(GuildRulesTest, NoRequestOfAnAccountInNoGuildMakesTheSeededWorld) {
    GuildHandlers::Seed(m_Store);
    // The number of accounts is checked besides the encoded state, so that an account made along
    // the way is reported on its own.
    const std::size_t accounts = m_Store.Count();
    const std::string seeded = State();
    struct Case {
        const char* packet;
        std::string members;
    };
    // Ann is in no guild throughout, and none of these requests may get her into one: the joins
    // name numbers that are not guilds, and the foundings carry an empty name or a mark outside
    // the table.
    for (const Case& c : {
             Case{"GuildInfo", ""},
             Case{"GuildClosure", ""},
             Case{"GuildSupportGold", ""},
             Case{"GuildAttendenceReward", ""},
             Case{"GuildJoinReqCancle", R"("guild_seq":77)"},
             Case{"GuildJoinReqReject", R"("reject_user_seq":77)"},
             Case{"GuildJoinPublic", R"("guild_seq":999999)"},
             Case{"GuildSkillResearchAssist", ""},
             Case{"GuildLabResearchAssist", ""},
             Case{"GuildCastleEngineerSend", R"("gate":1)"},
             Case{"GuildWarCastleTroop", R"("guild_seq":501,"gate":1)"},
             Case{"GuildWarMatchingCancle", ""},
             Case{"GuildCreate", std::string(R"("guild_name":"")") + kMark},
             Case{"GuildCreate", R"("guild_name":"Alpha","guild_mark_layer1":255,"guild_mark_layer2":255)"},
         }) {
        SCOPED_TRACE(std::string(c.packet) + " " + c.members);
        // The answer is deliberately not looked at. Reads and refusals are mixed here, and what
        // they have in common is that nothing is written.
        Ask("ann", c.packet, c.members);
        // Compared inside EXPECT_TRUE, so a failure prints the short note and not two complete
        // encoded states.
        EXPECT_TRUE(State() == seeded) << "the saved state moved";
        EXPECT_EQ(m_Store.Count(), accounts);
    }
    // Seeding has to be repeatable, as it may run on a store that already holds the seeded world.
    GuildHandlers::Seed(m_Store);
    EXPECT_TRUE(State() == seeded) << "a second seeding changes nothing";
}

// The lobby's guild gate, by the lobby's own rule (NLobbyGate::CheckGuildEntry): an account of the player
// types reaches the guild once the last Easy stage of chapter 3 of World1 is cleared; a founding, a public
// join before it are refused with ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL, a join request with
// ERROR_GUILD_JOIN_REQ_CONDITION_LEVEL, changing nothing.
TEST_F(GuildRulesTest, TheGuildsGateIsTheLobbysAndHoldsEveryFoundingAndJoin) {
    // The last of the three Easy stages given to chapter 3 below, and therefore the depth that
    // opens the gate.
    constexpr std::uint32_t kLast = 103010;
    // Builds the same chapter for whichever world is asked. The tests can then move it to another
    // world and leave the stages as they are.
    const auto chapters = [](NAdvStageDepth world) {
        testing_gameserver::ChapterRule three;
        three.world = static_cast<std::int32_t>(world);
        three.stages[static_cast<int>(NLevelOfDifficulty::Easy)] = {103001, 103005, kLast};
        return std::map<std::int32_t, testing_gameserver::ChapterRule>{{3, three}};
    };
    // Seeds before the first comparison; otherwise the first refused request would also make the
    // guild world and look like a change.
    GuildHandlers::Seed(m_Store);
    // The other tests set no chapter rules, and their accounts found and join guilds without
    // having cleared a stage. The gate is tested from here on.
    m_Store.SetChapterRules(chapters(NAdvStageDepth::World1));
    const std::string open = R"("guild_seq":)" + std::to_string(GuildHandlers::kSeedGuildSeq);
    const std::string founding = R"("guild_name":"Alpha")" + std::string(kMark);
    struct Case {
        const char* what;
        std::function<void(GuildRulesTest&)> prepare;
        C code;
    };
    // The cases build on each other, as nothing is reset between them: no stage cleared, then one
    // short of the last, then the last one cleared but with the chapter filed under another world.
    const Case cases[] = {
        {"a new player", nullptr, C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL},
        {"one stage short", [](GuildRulesTest& t) { t.Of("ann").modes.adventureDepth = kLast - 1; },
         C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL},
        {"the chapter in another world",
         [&chapters](GuildRulesTest& t) {
             t.m_Store.SetChapterRules(chapters(NAdvStageDepth::World2));
             t.Of("ann").modes.adventureDepth = kLast;
         },
         C::ERROR_GUILD_JOIN_PUBLIC_CONDITION_LEVEL},
    };
    for (const Case& c : cases) {
        if (c.prepare) {
            c.prepare(*this);
        }
        // Each condition is tried on all three ways into a guild, so none of them can bypass the
        // gate.
        for (const auto& [packet, members] :
             {std::pair{"GuildCreate", founding}, std::pair{"GuildJoinPublic", open},
              std::pair{"GuildJoinReq", open}}) {
            SCOPED_TRACE(std::string(c.what) + " " + packet);
            const std::string before = State();
            // A join request is refused with its own family's level code.
            EXPECT_EQ(Code(Ask("ann", packet, members)), packet == std::string("GuildJoinReq")
                                                             ? C::ERROR_GUILD_JOIN_REQ_CONDITION_LEVEL
                                                             : c.code);
            EXPECT_TRUE(State() == before) << "a refusal changes nothing";
        }
    }
    // Undoes the move to the other world. With the last stage cleared, the same public join that
    // was refused three times now succeeds.
    m_Store.SetChapterRules(chapters(NAdvStageDepth::World1));
    Of("ann").modes.adventureDepth = kLast;
    EXPECT_EQ(Code(Ask("ann", "GuildJoinPublic", open)), C::OK) << "the chapter cleared";
    // Bob has cleared nothing, so it is his platform alone that lets him found a guild.
    Of("bob").platform = static_cast<std::int32_t>(PlatformCode::Dev);
    EXPECT_NE(Found("bob", "Beta"), 0u) << "a staff account passes the gate";
    // Tries the client's rule directly: a staff type passes at depth 0, and a normal account is
    // refused at any depth when there is no chapter to clear.
    EXPECT_TRUE(NLobbyGate::CheckGuildEntry(UserTypeCode::QA, 0, 0));
    EXPECT_FALSE(NLobbyGate::CheckGuildEntry(UserTypeCode::Normal, 999999, 0)) << "no such chapter: shut";
}

TEST_F(GuildRulesTest, ResearchCostsGuildGoldByTheRulesAndRefusalsChangeNothing) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    testing_gameserver::GuildRecord* record = RecordOf(guild);
    ASSERT_NE(record, nullptr);
    // The castle's level 2: 2 x 15000 + 2 x 2 x 10000.
    const std::uint32_t price = NGuildInven::GuildLabResearchGold(NGuildLaboratory::Castle, 2);
    ASSERT_EQ(price, 70000u);
    // One gold under the price refuses the research.
    record->info.guild_gold = price - 1;
    EXPECT_EQ(Code(Ask("ann", "GuildLabResearch", R"("labLevel":2)")), C::ERROR_NOT_ENOUGH_GOLD);
    // Leaves a remainder of 30 after the research, which shows at the end that the price was taken
    // once and in full.
    record->info.guild_gold = price + 30;
    // A training laboratory of level 1 may not pass the castle's building level (1).
    record->labs.push_back({NGuildLaboratory::Training, 1, NGuildLabState::Normal, {}});
    // A body without labType means the castle. Level 3 skips a level, and labType 3 has no
    // laboratory yet, so level 2 is too early. An assist names the level already reached, not the
    // one under research, so labLevel 1 is right and 2 is refused. The 10 rubies are more than bob
    // has; his 30000 gold goes through.
    const RuleCase cases[] = {
        {"bob", "GuildLabResearch", R"("labLevel":2)", C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildLabResearch", R"("labLevel":3)", C::ERROR_GUILD_LAB_RESEARCH_STATE_NOT_ZERO},
        {"ann", "GuildLabResearch", R"("labType":3,"labLevel":2)",
         C::ERROR_GUILD_LAB_RESEARCH_STATE_NOT_ZERO},
        {"ann", "GuildLabResearch", R"("labType":1,"labLevel":2)",
         C::ERROR_GUILD_LAB_NOT_ENOUGH_CASTLE_LEVEL},
        {"ann", "GuildLabResearchCancel", "", C::ERROR_GUILD_LAB_RESEARCH_STATE_NOT_ZERO},
        {"ann", "GuildLabResearch", R"("labLevel":2)", C::OK},
        {"ann", "GuildLabResearch", R"("labLevel":2)", C::ERROR_GUILD_LAB_IS_RESEARCHING},
        {"bob", "GuildLabResearchAssist", R"("labLevel":1)", C::ERROR_GUILD_LAB_ASSIST_WEALTH_IS_NONE},
        {"bob", "GuildLabResearchAssist", R"("labLevel":2,"spendGold":30000)",
         C::ERROR_GUILD_LAB_RESEARCH_STATE_NOT_ZERO},
        {"bob", "GuildLabResearchAssist", R"("labLevel":1,"spendRuby":10)", C::ERROR_NOT_ENOUGH_RUBY},
        {"bob", "GuildLabResearchAssist", R"("labLevel":1,"spendGold":30000)", C::OK},
        {"cid", "GuildLabInfo", "", C::ERROR_GUILD_SEQ},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + c.packet + " " + c.members);
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
    // 70030 less 70000. The assist was paid by bob and did not touch the purse.
    EXPECT_EQ(record->info.guild_gold, 30u);
    EXPECT_EQ(Of("bob").userInfo.gold, kPrice + 500 - 30000);
    WebPacket::GuildLabInfoRecords::Response labs;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("bob", "GuildLabInfo"), labs));
    ASSERT_EQ(labs.labInfoList.size(), 2u) << "the castle and the training laboratory";
    auto castle = std::ranges::find(labs.labInfoList, NGuildLaboratory::Castle, &NetGuildLabInfo::labType);
    ASSERT_NE(castle, labs.labInfoList.end());
    EXPECT_EQ(castle->labState, NGuildLabState::Research);
    EXPECT_EQ(castle->labLevel, 1) << "the level under research counts once its time is up";
    // 800 x 2 minutes for level 2, less the assist's 10.
    const double left = (castle->labResearchDate - m_Store.ServerNow()).TotalMinutes();
    EXPECT_NEAR(left, 1590.0, 1.0);
}

TEST_F(GuildRulesTest, AssistsStopShortOfTheEndAndOneLaboratoryBesidesTheCastleResearches) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    testing_gameserver::GuildRecord* record = RecordOf(guild);
    ASSERT_NE(record, nullptr);
    // Plenty for every research in the table, so that none is refused for its price.
    record->info.guild_gold = 10'000'000;
    Of("bob").userInfo.gold = 1'000'000;
    const eng::DateTime now = m_Store.ServerNow();
    record->labs.push_back({NGuildLaboratory::Castle, 3, NGuildLabState::Normal, {}});
    // Training is under research with 25 minutes left, the figure the assists below are measured
    // against.
    record->labs.push_back({NGuildLaboratory::Training, 1, NGuildLabState::Research, now.AddMinutes(25)});
    record->labs.push_back({NGuildLaboratory::Skill, 1, NGuildLabState::Normal, {}});
    // A skill under research with the same 25 minutes, to hold the skill assist to the same rule.
    record->skills.push_back({1, 0, NGuildSkillState::Research, now.AddMinutes(25)});
    // An assist takes one minute off for 3000 gold. The accepted 30000 brings 25 minutes down to
    // 15, so the 60000 that follows, worth 20, goes too far. The laboratory of labType 4 has to
    // wait for the training one, while the castle may be researched beside it.
    const RuleCase cases[] = {
        // 90,000 gold is 30 minutes: more than the 25 left.
        {"bob", "GuildLabResearchAssist", R"("labType":1,"labLevel":1,"spendGold":90000)",
         C::ERROR_GUILD_LAB_RESEARCH_ABLE_TIME_MIN},
        {"bob", "GuildSkillResearchAssist", R"("skillSeq":1,"skillLevel":0,"spendGold":90000)",
         C::ERROR_GUILD_SKILL_RESEARCH_ABLE_TIME_MIN},
        {"ann", "GuildLabResearch", R"("labType":4,"labLevel":2)", C::ERROR_GUILD_LAB_IS_RESEARCHING},
        {"bob", "GuildLabResearchAssist", R"("labType":1,"labLevel":1,"spendGold":30000)", C::OK},
        // 15 minutes left: 20 more would pass the end.
        {"bob", "GuildLabResearchAssist", R"("labType":1,"labLevel":1,"spendGold":60000)",
         C::ERROR_GUILD_LAB_RESEARCH_ABLE_TIME_MIN},
        {"ann", "GuildLabResearch", R"("labType":0,"labLevel":4)", C::OK},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + c.packet + " " + c.members);
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
    // The two refused laboratory assists and the refused skill assist cost nothing; only the 30000
    // was paid.
    EXPECT_EQ(Of("bob").userInfo.gold, 1'000'000 - 30'000);
}

TEST_F(GuildRulesTest, TheStorageTakesDepositsForGoldAndGivesAMemberTwoItemsADay) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    testing_gameserver::GuildRecord* record = RecordOf(guild);
    ASSERT_NE(record, nullptr);
    std::vector<NetItemInfo> items(4);
    // Gives sequences 11 to 14. Item 11 is a stack of 5 and the others are single; item 14 is the
    // one of row 5002.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].item_seq = 11 + i;
        items[i].item_index = i == 3 ? 5002 : 5001;
        items[i].item_count = i == 0 ? 5 : 1;
    }
    m_Store.SetItems("ann", items);
    // Item 5002 may not change hands; 5001 may.
    testing_gameserver::ItemKinds kinds;
    kinds.Add(5001, {});
    // An ordinary kind apart from the trade flag, so the refusal of item 14 can come from nothing
    // else.
    testing_gameserver::ItemKinds::Kind bound;
    bound.tradable = false;
    kinds.Add(5002, bound);
    m_Store.SetItemKinds(std::move(kinds));
    constexpr std::uint32_t kFee = NConstantsCS::GuildInven::TO_MEMBER_GOLD;
    // The price is per unit: four units go in, three come out.
    Of("ann").userInfo.gold = 4 * kFee;
    // Covers exactly the three units handed out, as the purse pays for withdrawals and the
    // depositor for deposits.
    record->info.guild_gold = 3 * NConstantsCS::GuildInven::TO_GUILD_GOLD;
    // The deposit that mixes items 11 and 14 is refused whole. Five units would cost five fees
    // where ann has four. The accepted deposit of 2 + 1 becomes the stored items 900000 and
    // 900001, which bob receives in one hand-out. A further hand-out the same day is refused: the
    // limit of two counts stacks, since those two already held three units.
    const RuleCase deposits[] = {
        {"ann", "GuildItemAdd", R"("add_item_list":[{"ItemSeq":99,"UseCount":1}])",
         C::ERROR_GUILD_INVEN_NOT_EXIST_ITEM_SEQ},
        {"ann", "GuildItemAdd",
         R"("add_item_list":[{"ItemSeq":11,"UseCount":1},{"ItemSeq":14,"UseCount":1}])",
         C::ERROR_GUILD_INVEN_ITEM_TRADE_ABLE},
        {"ann", "GuildItemAdd", R"("add_item_list":[{"ItemSeq":11,"UseCount":6}])",
         C::ERROR_GUILD_INVEN_ITEM_COUNT},
        {"ann", "GuildItemAdd", R"("add_item_list":[{"ItemSeq":11,"UseCount":5}])", C::ERROR_NOT_ENOUGH_GOLD},
        {"ann", "GuildItemAdd",
         R"("add_item_list":[{"ItemSeq":11,"UseCount":2},{"ItemSeq":12,"UseCount":1}])", C::OK},
        {"bob", "GuildItemAdd", R"("add_item_list":[{"ItemSeq":13,"UseCount":1}])",
         C::ERROR_GUILD_INVEN_NOT_EXIST_ITEM_SEQ},
        {"bob", "GuildItemOut",
         "\"toUserSeq\":" + No("bob") + R"(,"out_item_list":[{"ItemSeq":900000,"UseCount":1}])",
         C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildItemOut",
         "\"toUserSeq\":" + No("cid") + R"(,"out_item_list":[{"ItemSeq":900000,"UseCount":1}])",
         C::ERROR_GUILD_TARGET_NOT_MEMBER},
        {"ann", "GuildItemOut",
         "\"toUserSeq\":" + No("bob") +
             R"(,"out_item_list":[{"ItemSeq":900000,"UseCount":2},{"ItemSeq":900001,"UseCount":1}])",
         C::OK},
        {"ann", "GuildItemAdd", R"("add_item_list":[{"ItemSeq":13,"UseCount":1}])", C::OK},
        {"ann", "GuildItemOut",
         "\"toUserSeq\":" + No("bob") + R"(,"out_item_list":[{"ItemSeq":900000,"UseCount":1}])",
         C::ERROR_GUILD_INVEN_RECV_ITEM_CNT},
    };
    for (const RuleCase& c : deposits) {
        SCOPED_TRACE(std::string(c.who) + " " + c.packet + " " + c.members);
        const std::string before = State();
        EXPECT_EQ(Code(Ask(c.who, c.packet, c.members)), c.code);
        if (c.code != C::OK) {
            EXPECT_EQ(State(), before);
        }
    }
    // Deposits of 3 units and then 1 used up the four fees; a refused deposit that had taken gold
    // would have shown as a shortage earlier.
    EXPECT_EQ(Of("ann").userInfo.gold, 0u);
    EXPECT_EQ(record->info.guild_gold, 0u);
    WebPacket::GuildInvenRecords::Response storage;
    ASSERT_TRUE(
        eng::JsonCodec::Decode(Ask("bob", "GuildInven", "\"guild_seq\":" + std::to_string(guild)), storage));
    ASSERT_EQ(storage.item_list.size(), 1u) << "the two withdrawn stacks left, the third deposit stays";
    EXPECT_EQ(storage.item_list[0].item_count, 1u);
    const auto& bobItems = Of("bob").modes.items;
    // Two rows for three units: the withdrawn stacks of 2 and 1 are not merged in bob's items.
    EXPECT_EQ(std::ranges::count(bobItems, 5001u, &NetItemInfo::item_index), 2);
}

}  // namespace

namespace {

TEST_F(GuildRulesTest, TheCastleLaboratorysLevelGivesTheGuildItsRoom) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    testing_gameserver::GuildRecord* record = RecordOf(guild);
    ASSERT_NE(record, nullptr);
    // A castle of level 2 holds 15 members: the tenth and eleventh joiners still come in.
    record->labs.push_back({NGuildLaboratory::Castle, 2, NGuildLabState::Normal, {}});
    // Asked from the client's own rule and then pinned to 15, so a change of the table shows up
    // here and not as a puzzling refusal in the loop.
    const int room = NGuildInven::GetLabAbility_Castle_MaxGuildMember(2);
    ASSERT_EQ(room, 15);
    // Starts at 1 because ann is the first member: 14 joiners make 15.
    for (int i = 1; i < room; ++i) {
        const std::string name = "joiner" + std::to_string(i);
        m_Store.SetHeroes(name, {});
        Of(name.c_str()).sessionKey = "key-" + name;
        ASSERT_EQ(Code(Ask(name.c_str(), "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK)
            << i;
    }
    const std::string before = State();
    // Bob is the sixteenth. The guild has no conditions set, so the lack of room is what refuses
    // him.
    EXPECT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))),
              C::ERROR_GUILD_JOIN_PUBLIC_MEMBER_CNT);
    EXPECT_EQ(State(), before);
}

TEST_F(GuildRulesTest, GoldSendsAreCountedPerDayAndANewDayGivesThemAgain) {
    const std::uint64_t guild = Found("ann", "Alpha", true);
    ASSERT_EQ(Code(Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    testing_gameserver::GuildRecord* record = RecordOf(guild);
    ASSERT_NE(record, nullptr);
    // Far above what the sends need, so the daily count is the only limit they can reach.
    record->info.guild_gold = 1000000;
    const std::string send = "\"to_user_seq\":" + No("bob") + ",\"gold\":1000";
    for (int i = 1; i <= NConstantsCS::GuildDefine::SEND_GOLD_DAILY_MAX_CNT; ++i) {
        WebPacket::GuildGoldSendRecords::Response reply;
        ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildGoldSend", send), reply));
        ASSERT_EQ(reply.ret_code, C::OK);
        // The reply counts the sends of the day including this one, from 1 up to the daily
        // maximum.
        EXPECT_EQ(reply.send_cnt, i);
    }
    const std::string before = State();
    EXPECT_EQ(Code(Ask("ann", "GuildGoldSend", send)), C::ERROR_GUILD_GOLD_SEND_CNT);
    EXPECT_EQ(State(), before);

    // Moves the store to the next day without waiting. Bob and ann, the guild and its purse stay
    // as they are.
    m_Store.SetDayOffset(1);
    WebPacket::GuildMemberListRecords::Response members;
    ASSERT_TRUE(eng::JsonCodec::Decode(
        Ask("ann", "GuildMemberList", "\"guild_seq\":" + std::to_string(guild)), members));
    // Read before any send of the new day, so the old count must already be shown as 0 and not
    // wait for the next send to clear it.
    for (const NetGuildMemberInfo& member : members.guild_members) {
        EXPECT_EQ(member.gold_send_cnt, 0) << "yesterday's sends do not count today";
    }
    WebPacket::GuildGoldSendRecords::Response reply;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildGoldSend", send), reply));
    EXPECT_EQ(reply.ret_code, C::OK);
    // Counts from 1 again, not on from yesterday's total.
    EXPECT_EQ(reply.send_cnt, 1);
}

// The skill research reads the guild skill table (the sample pack's rows) through the stand-in's own reading,
// without the client's table manager, as nstandin runs: skills 1 and 2 need the skill laboratory's first
// level, 3 and 4 its second and skill 1 or 2 at level 5.
class GuildSkillRulesTest : public ::testing::Test {
protected:
    // Takes the table manager away first, so that the rows can come only from the file read here.
    // The path is relative, so the tests have to run from the directory that holds samples.
    void SetUp() override {
        NDataManager::sm_Instance.Reset();
        std::string error;
        std::optional<testing_gameserver::GuildSkillRules> rows =
            testing_gameserver::ReadGuildSkillRules("samples/bundle/xml/GuildSkill.xml", error);
        ASSERT_TRUE(rows) << error;
        // gtest calls SetUp for the running fixture only, so the one held as a member needs its
        // own call before its accounts are used.
        m_Rules.SetUp();
        m_Rules.m_Store.SetGuildSkillRules(std::move(*rows));
    }
    // Turns the guild fixture into a class that can be a plain member: its base class leaves
    // TestBody abstract, and the empty body here is never run as a test.
    struct Rules : GuildRulesTest {
        void TestBody() override {}
    } m_Rules;
};

TEST_F(GuildSkillRulesTest, TheSkillTableReadsItsNeedsAndABrokenFileIsAnError) {
    std::string error;
    const auto rows = testing_gameserver::ReadGuildSkillRules("samples/bundle/xml/GuildSkill.xml", error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->count(3), 1u);
    // Row 3 shows all three needs: a skill laboratory of level 2, and skill 1 brought to level 5.
    EXPECT_EQ(rows->at(3).labEnhance, 2u);
    EXPECT_EQ(rows->at(3).parentId, 1u);
    EXPECT_EQ(rows->at(3).parentEnhance, 5u);
    // 0 means no skill has to come first.
    EXPECT_EQ(rows->at(1).parentId, 0u);
    const std::string broken = (std::filesystem::temp_directory_path() / "GuildSkillTableTest.xml").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // reader finds the text on disk. The row and the root element are left open, which makes the
    // XML malformed.
    std::ofstream(broken) << "<GuildSkillData><row><id>1</id>";
    // Cleared, so that the message checked below can only come from the broken file.
    error.clear();
    EXPECT_FALSE(testing_gameserver::ReadGuildSkillRules(broken, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(broken);
}

TEST_F(GuildSkillRulesTest, ASkillResearchRefusedForAnyBrokenRuleChangesNothing) {
    ASSERT_FALSE(NDataManager::sm_Instance) << "judged without the client's table manager";
    Rules& t = m_Rules;
    const std::uint64_t guild = t.Found("ann", "Alpha", true);
    ASSERT_EQ(t.Code(t.Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    testing_gameserver::GuildRecord* record = t.RecordOf(guild);
    ASSERT_NE(record, nullptr);
    // The price of one research at level 1 and nothing more, so a second one can be refused for
    // gold.
    record->info.guild_gold = NGuildInven::GetResearch_SkillGold(1);
    const auto research = [](int skill, int level) {
        return "\"skillSeq\":" + std::to_string(skill) + ",\"skillLevel\":" + std::to_string(level);
    };
    // Without a laboratory even the first skill is refused for its level. The unknown skill 99
    // gets the code for a missing earlier skill instead, so the skill is looked up before the
    // laboratory is judged.
    const RuleCase without_lab[] = {
        {"cid", "GuildSkillResearch", research(1, 1), C::ERROR_GUILD_SEQ},
        {"bob", "GuildSkillResearch", research(1, 1), C::ERROR_GUILD_PERMISSION},
        {"ann", "GuildSkillResearch", research(99, 1), C::ERROR_GUILD_SKILL_NO_RESEARCH_PRE_SKILL},
        {"ann", "GuildSkillResearch", research(1, 1), C::ERROR_GUILD_SKILL_NOT_ENOUGH_SKILL_LEVEL},
    };
    // Levels go up one at a time, so skill 1 cannot start at 2. Skill 3 is held back by skill 1,
    // which is not at level 5. Skill 4 meets its needs through the finished skill 2 and gets as
    // far as the price, even though skill 1 is under research; the purse is empty by then.
    const RuleCase with_lab[] = {
        {"ann", "GuildSkillResearch", research(1, 2), C::ERROR_GUILD_SKILL_RESEARCH_STATE_NOT_ZERO},
        {"ann", "GuildSkillResearch", research(3, 1), C::ERROR_GUILD_SKILL_NO_RESEARCH_PRE_SKILL},
        {"ann", "GuildSkillResearch", research(2, NConstantsCS::GuildSkill::MAX_SKILL_LEVEL + 1),
         C::ERROR_GUILD_SKILL_MAX_LEVEL},
        {"ann", "GuildSkillResearch", research(1, 1), C::OK},
        {"ann", "GuildSkillResearch", research(1, 1), C::ERROR_GUILD_SKILL_RESEARCH_STATE_NOT_ZERO},
        {"ann", "GuildSkillResearch", research(4, 1), C::ERROR_NOT_ENOUGH_GOLD},
    };
    t.Play(without_lab);
    record->labs.push_back({NGuildLaboratory::Skill, 2, NGuildLabState::Normal, {}});
    // Skill 2 at its maximum serves two cases: it cannot be raised further, and it opens skill 4.
    record->skills.push_back({2, NConstantsCS::GuildSkill::MAX_SKILL_LEVEL, NGuildSkillState::Normal, {}});
    t.Play(with_lab);
    // The price was taken once; the refusals after it left the purse at 0.
    EXPECT_EQ(record->info.guild_gold, 0u) << "the one research's price";
}

// The guild news reads each line's fields by its kind: the founding names the guild; a gold send, a research,
// an assist and a storage hand-out name who did it first, then whom or what, then the figure (an assist's
// minutes taken off).
TEST_F(GuildSkillRulesTest, EachHistoryLineHoldsItsFieldsInTheOrderTheNewsReadsThem) {
    Rules& t = m_Rules;
    const std::uint64_t guild = t.Found("ann", "Alpha", true);
    ASSERT_EQ(t.Code(t.Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(guild))), C::OK);
    testing_gameserver::GuildRecord* record = t.RecordOf(guild);
    ASSERT_NE(record, nullptr);
    record->labs.push_back({NGuildLaboratory::Skill, 1, NGuildLabState::Normal, {}});
    record->info.guild_gold = 1'000'000;
    NetItemInfo item;
    item.item_seq = 11;
    item.item_index = 5001;
    item.item_count = 1;
    t.m_Store.SetItems("ann", {item});
    testing_gameserver::ItemKinds kinds;
    kinds.Add(5001, {});
    t.m_Store.SetItemKinds(std::move(kinds));
    // Pays for storing one unit. It replaces what the founding left over, so it has to come after
    // that.
    t.Of("ann").userInfo.gold = NConstantsCS::GuildInven::TO_MEMBER_GOLD;
    // Exactly the two assists below, 10 for the laboratory and 20 for the skill.
    t.Of("ann").userInfo.ruby = 30;
    // The order is needed: both researches have to be running before they can be assisted, and the
    // item has to be stored before it can be handed out. The assists name level 0, the level
    // reached so far.
    const RuleCase steps[] = {
        {"ann", "GuildGoldSend", "\"to_user_seq\":" + t.No("bob") + ",\"gold\":2000", C::OK},
        {"ann", "GuildLabResearch", R"("labType":1,"labLevel":1)", C::OK},
        {"ann", "GuildSkillResearch", R"("skillSeq":1,"skillLevel":1)", C::OK},
        {"ann", "GuildLabResearchAssist", R"("labType":1,"labLevel":0,"spendRuby":10)", C::OK},
        {"ann", "GuildSkillResearchAssist", R"("skillSeq":1,"skillLevel":0,"spendRuby":20)", C::OK},
        {"ann", "GuildItemAdd", R"("add_item_list":[{"ItemSeq":11,"UseCount":1}])", C::OK},
        {"ann", "GuildItemOut", "\"toUserSeq\":" + t.No("bob") + R"(,"out_item_list":[{"ItemSeq":900000,"UseCount":1}])",
         C::OK},
    };
    t.Play(steps);
    std::map<NGuildHistory, std::string> data;
    // Keyed by kind, so a later line of the same kind would replace an earlier one. The steps
    // produce one line for each kind that is checked.
    for (const NetGuildHistory& line : record->history) {
        data[line.Sub_Cd] = line.History_Data;
    }
    // In the two assist lines the last figure is minutes: 10 and 20 rubies took off 10 and 20
    // minutes. The hand-out has four fields, with the receiver placed between the giver and the
    // item's row and count.
    const std::pair<NGuildHistory, std::string> expected[] = {
        {NGuildHistory::Guild_History_Create, "Alpha"},
        {NGuildHistory::Guild_History_Gold_Send, "Nick ann,Nick bob,2000"},
        {NGuildHistory::Guild_History_Lab_Research, "Nick ann,1,1"},
        {NGuildHistory::Guild_History_Skill_Research, "Nick ann,1,1"},
        {NGuildHistory::Guild_Histroy_Lab_Research_Assist, "Nick ann,1,10"},
        {NGuildHistory::Guild_Histroy_Skill_Research_Assist, "Nick ann,1,20"},
        {NGuildHistory::Guild_History_inven_Add, "Nick ann,5001,1"},
        {NGuildHistory::Guild_History_inven_Out, "Nick ann,Nick bob,5001,1"},
    };
    for (const auto& [kind, fields] : expected) {
        SCOPED_TRACE(eng::EnumToString(kind));
        // Looking up a kind that was not written yields an empty string, so a missing history line
        // fails here like a wrong one.
        EXPECT_EQ(data[kind], fields);
    }
}

}  // namespace
