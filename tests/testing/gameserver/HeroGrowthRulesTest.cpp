// The stand-in's hero enhance and level-up follow the table rules the client's screens preview: points or
// experience by the materials' rows, gold by their grades, experience capped at the top level; a refused
// step changes nothing and names its reason.
#include "client/data/NDataManager.h"
#include "client/net/packets/heroes/WebPacketCardEnhance.h"
#include "client/net/packets/heroes/WebPacketCardLevelUp.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GrowthHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CardGroups;
using testing_gameserver::GrowthHandlers;
using C = WebResultCode;
using Seqs = std::vector<std::uint64_t>;

// Large enough for the dearest accepted case, 1450 gold, so the unsigned subtraction
// kGrowthRulesGold - c.gold does not wrap. A case about too little gold lowers the account's gold
// itself.
constexpr std::uint32_t kGrowthRulesGold = 10000;
constexpr std::uint64_t kGrowthRulesTarget = 1;
constexpr std::uint64_t kGrowthRulesLeader = 9;

// Sets only the number and the row; lock, troop, training, points and experience stay as
// NetCardInfo's constructor leaves them, so a case changes just the state it is about.
NetCardInfo GrowthRulesHero(std::uint64_t seq, std::uint32_t index) {
    NetCardInfo hero(index);
    hero.card_seq = seq;
    return hero;
}

// Rows: 101 grade 1 (family 10), 201 grade 2 (family 20), 202 grade 2 (family 21), 301 grade 3 (family 30),
// 601 grade 6 with enhance multiplier 1.5 (family 60), 211 grade 2 of family 20 with experience multiplier
// 1.5. The target 1 is of row 301 (or as a case sets it); 11-23 are spare materials of row 201; 5 is of
// 101, 6 of 601, 9 is the title hero.
class HeroGrowthRulesTest : public ::testing::Test {
public:
    // Runs before each test through gtest and again by hand inside the case loops, because a
    // successful step uses up materials and gold. It resets the heroes, the title hero, gold and
    // rubies, so a case that touches another account field has to restore it itself.
    void SetUp() override {
        CardGroups rows;
        rows.Add(101, 10, 1);
        rows.Add(201, 20, 2);
        rows.Add(202, 21, 2);
        rows.Add(301, 30, 3);
        rows.Add(601, 60, 6, 1.5f);
        // The experience multiplier is the last argument, so the enhance multiplier before it is
        // written out as 1.0 to reach it.
        rows.Add(211, 20, 2, 1.0f, 1.5f);
        m_Store.SetCardGroups(rows);
        // Assigning the whole list brings back heroes an earlier case consumed. The target must
        // stay first, since the case of a missing target erases the first element.
        m_Account.heroes = {GrowthRulesHero(kGrowthRulesTarget, 301), GrowthRulesHero(5, 101),
                            GrowthRulesHero(6, 601), GrowthRulesHero(kGrowthRulesLeader, 201)};
        // Thirteen spares, exactly as many as the case with too many materials names, so that case
        // is refused for its count and not for a hero the account lacks.
        for (std::uint64_t seq = 11; seq <= 23; ++seq) {
            m_Account.heroes.push_back(GrowthRulesHero(seq, 201));
        }
        m_Account.masterCardSeq = kGrowthRulesLeader;
        m_Account.userInfo.gold = kGrowthRulesGold;
        m_Account.userInfo.ruby = 50;
    }
    // Returns a reference into the account's hero list, so it is good only until the list is
    // rebuilt or a step removes heroes. A missing number throws, which fails the test instead of
    // handing back some other hero.
    NetCardInfo& Hero(std::uint64_t seq) {
        for (NetCardInfo& hero : m_Account.heroes) {
            if (hero.card_seq == seq) {
                return hero;
            }
        }
        throw std::out_of_range("no hero");
    }
    bool Has(std::uint64_t seq) const {
        return std::any_of(m_Account.heroes.begin(), m_Account.heroes.end(),
                           [seq](const NetCardInfo& hero) { return hero.card_seq == seq; });
    }
    // Calls the handler straight from the table, with the account it changes in place. An unknown
    // packet name makes at() throw.
    std::string Post(const char* packet, const std::string& body) {
        return GrowthHandlers::HeroTable().at(packet)(m_Store, m_Account, body);
    }
    // Sends the request through the JSON codec both ways, so the field names are tested along with
    // the rule. The checks are EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    WebPacket::CardEnhanceRecords::Response Enhance(const Seqs& mats, C expected = C::OK) {
        WebPacket::CardEnhanceRecords::Request request;
        request.enhance_card_seq = kGrowthRulesTarget;
        request.mat_card_seq_list = mats;
        WebPacket::CardEnhanceRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(Post("CardEnhance", eng::JsonCodec::Encode(request)), reply));
        EXPECT_EQ(reply.ret_code, expected);
        return reply;
    }
    WebPacket::CardLevelUpRecords::Response LevelUp(const Seqs& mats, C expected = C::OK) {
        WebPacket::CardLevelUpRecords::Request request;
        request.levelup_card_seq = kGrowthRulesTarget;
        request.mat_card_seq_list = mats;
        WebPacket::CardLevelUpRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(Post("CardLevelUp", eng::JsonCodec::Encode(request)), reply));
        EXPECT_EQ(reply.ret_code, expected);
        return reply;
    }
    // Everything a refusal must leave as it was.
    std::string Picture() const {
        // Heroes are written in list order after the gold, so a hero removed, moved or altered by
        // a refused step changes the text.
        std::string text = std::to_string(m_Account.userInfo.gold) + ";";
        for (const NetCardInfo& hero : m_Account.heroes) {
            text += eng::JsonCodec::Encode(hero);
        }
        return text;
    }

    AccountStore m_Store;
    AccountStore::Account m_Account;
};

// The points add up from the value before. For the first case 100 + 3 x 52 = 256 points and 3 x
// 150 = 450 gold; for the second 13 + 913 = 926 points and 100 + 1350 = 1450 gold. The last starts
// below the grade-3 top of 585 and ends at 560 + 52 = 612, so the surplus is kept and not cut.
TEST_F(HeroGrowthRulesTest, AnEnhanceAddsTheMaterialsPointsByTheirRowsAndTakesTheirGold) {
    struct Case {
        const char* name;
        std::uint32_t before;
        Seqs mats;
        std::uint32_t after;
        std::uint32_t gold;
    };
    const Case cases[] = {
        {"three grade-2 materials: 52 points and 150 gold each", 100, {11, 12, 13}, 256, 450},
        {"a grade-1 and a grade-6 of multiplier 1.5: 13 and 913 points, 100 and 1350 gold",
         0,
         {5, 6},
         926,
         1450},
        {"the material that crosses +5 is taken whole", 560, {11}, 612, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Hero(kGrowthRulesTarget).card_enhance_point = c.before;
        const auto reply = Enhance(c.mats);
        // The new total is checked in the reply and in the account, since the handler fills both
        // and either could be wrong alone.
        EXPECT_EQ(reply.enhance_point, c.after);
        EXPECT_EQ(Hero(kGrowthRulesTarget).card_enhance_point, c.after);
        EXPECT_EQ(reply.after_gold, kGrowthRulesGold - c.gold);
        EXPECT_EQ(m_Account.userInfo.gold, kGrowthRulesGold - c.gold);
        EXPECT_EQ(reply.after_ruby, 50u);
        for (std::uint64_t seq : c.mats) {
            EXPECT_FALSE(Has(seq)) << seq;
        }
    }
}

TEST_F(HeroGrowthRulesTest, ALevelUpAddsTheMaterialsExperienceUpToTheTopLevel) {
    struct Case {
        const char* name;
        std::uint32_t targetRow;
        std::uint32_t before;
        std::vector<std::uint32_t> matRows;
        std::uint32_t after;
        std::uint32_t gold;
    };
    // The arguments are level, then grade: the total for level 30 on the curve of grade 2, the
    // grade of row 201 that the capped case gives its target.
    const auto cap = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 2));
    // One grade-2 material is worth 2 x 2 x 2 x 60 = 480, times 5 for the same family (2400) or
    // times its own multiplier of 1.5 (720). A grade-1 material is worth 60, so three give 180.
    // The last case would reach cap + 2300 and stops at cap, while its gold is paid in full.
    const Case cases[] = {
        {"a grade-2 material of the target's family: 2 x 2 x 2 x 60 x 5", 201, 0, {201}, 2400, 150},
        {"of another family: x 1", 201, 0, {202}, 480, 150},
        {"a family material of multiplier 1.5 takes 1.5, not 5", 201, 0, {211}, 720, 150},
        {"three grade-1 materials", 301, 0, {101, 101, 101}, 180, 300},
        {"past the top level's total the experience stops there", 201, cap - 100, {201}, cap, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Hero(kGrowthRulesTarget).card_index = c.targetRow;
        Hero(kGrowthRulesTarget).card_exp = c.before;
        Seqs mats;
        for (std::size_t i = 0; i < c.matRows.size(); ++i) {
            // The spares are turned into the rows the case wants instead of adding heroes;
            // material i is number 11 + i, so a case can name at most thirteen.
            Hero(11 + i).card_index = c.matRows[i];
            mats.push_back(11 + i);
        }
        const auto reply = LevelUp(mats);
        EXPECT_EQ(reply.after_exp, c.after);
        EXPECT_EQ(Hero(kGrowthRulesTarget).card_exp, c.after);
        EXPECT_EQ(reply.after_gold, kGrowthRulesGold - c.gold);
        EXPECT_FALSE(Has(11));
    }
}

TEST_F(HeroGrowthRulesTest, ARefusedStepNamesItsReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(HeroGrowthRulesTest&)> arrange;
        Seqs mats;
        C code;
    };
    // Most cases list the sound material 11 ahead of the one that breaks the rule, so a step that
    // consumed materials while still checking would show in the picture. The gold case has 299
    // against a price of 2 x 150 = 300.
    const Case cases[] = {
        {"a locked material",
         [](HeroGrowthRulesTest& t) { t.Hero(12).is_lock = 1; },
         {11, 12},
         C::ERROR_CARD_IS_LOCK},
        {"a material in a troop",
         [](HeroGrowthRulesTest& t) {
             t.Hero(12).SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 1);
         },
         {11, 12},
         C::ERROR_CARD_IS_TROOP},
        {"the title hero",
         [](HeroGrowthRulesTest&) {},
         {11, kGrowthRulesLeader},
         C::ERROR_ENHANCE_INVALID_MASTER_CARD},
        {"too little gold",
         [](HeroGrowthRulesTest& t) { t.m_Account.userInfo.gold = 299; },
         {11, 12},
         C::ERROR_NOT_ENOUGH_GOLD},
        {"thirteen materials",
         [](HeroGrowthRulesTest&) {},
         {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         C::ERROR_WRONG_MATERIAL_INFO},
        {"the target among its materials",
         [](HeroGrowthRulesTest&) {},
         {11, kGrowthRulesTarget},
         C::ERROR_WRONG_MATERIAL_INFO},
        {"a hero the account lacks", [](HeroGrowthRulesTest&) {}, {11, 77}, C::ERROR_DB_RS_NULL},
        {"no material", [](HeroGrowthRulesTest&) {}, {}, C::ERROR_WRONG_MATERIAL_INFO},
        {"a material named twice", [](HeroGrowthRulesTest&) {}, {11, 11}, C::ERROR_WRONG_MATERIAL_INFO},
        {"a material in training",
         [](HeroGrowthRulesTest& t) { t.Hero(12).card_guild_training = 1; },
         {11, 12},
         C::ERROR_CARD_IS_TRAINING},
        {"a material in a guild troop",
         [](HeroGrowthRulesTest& t) { t.Hero(12).card_guild_troop = 1; },
         {11, 12},
         C::ERROR_CARD_IS_TROOP},
        {"a target the account lacks",
         [](HeroGrowthRulesTest& t) { t.m_Account.heroes.erase(t.m_Account.heroes.begin()); },
         {11},
         C::ERROR_DB_RS_NULL},
    };
    // One table serves both steps, which must give the same code for the same broken precondition.
    for (const bool levelUp : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(levelUp ? "level-up: " : "enhance: ") + c.name);
            SetUp();
            c.arrange(*this);
            // Taken after the case is arranged, so the comparison sees only what the request
            // changed and not the arrangement.
            const std::string before = Picture();
            if (levelUp) {
                LevelUp(c.mats, c.code);
            } else {
                Enhance(c.mats, c.code);
            }
            EXPECT_EQ(Picture(), before);
        }
    }
    SetUp();
    const std::string before = Picture();
    // The broken body cannot come from encoding a request, so it goes to the handlers directly,
    // past Enhance and LevelUp. Only the reply's header is read, as the code is all that matters
    // here.
    for (const char* packet : {"CardEnhance", "CardLevelUp"}) {
        ResponsePacketHeader header;
        ASSERT_TRUE(
            eng::JsonCodec::Decode(GrowthHandlers::HeroTable().at(packet)(m_Store, m_Account, "[1"), header));
        EXPECT_EQ(header.ret_code, C::ERROR_WRONG_MATERIAL_INFO) << packet << ": a body that does not read";
    }
    EXPECT_EQ(Picture(), before);
}

TEST_F(HeroGrowthRulesTest, ATargetAtItsTopIsRefusedBeforeAnythingIsPaid) {
    Hero(kGrowthRulesTarget).card_enhance_point = 585;  // +5 at grade 3
    std::string before = Picture();
    Enhance({11}, C::ERROR_ENHANCE_INVALID_ENHANCE);
    EXPECT_EQ(Picture(), before);

    // The reset clears the enhance points, so the second refusal can come only from the
    // experience. The picture is then taken anew, since the account differs.
    SetUp();
    Hero(kGrowthRulesTarget).card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 3));
    before = Picture();
    LevelUp({11}, C::ERROR_ENHANCE_INVALID_ENHANCE);
    EXPECT_EQ(Picture(), before);
}

}  // namespace
