#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetTroopCardChange.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/model/TroopAccountFixture.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;
using testing_gameserver::Fault;

constexpr const char* kTroopFamiliesUser = "decks";

// The account's heroes: base troop 1 holds 101 (family 40) in slot 1 and 102 (family 41) in slot 2; 103
// (family 42) stands in no troop; 104 (family 43) stands in base troop 2, slot 1.
std::vector<NetCardInfo> AccountHeroes() {
    return {heroes::Record(101, 1001, {{Base, T1, 1}}), heroes::Record(102, 1002, {{Base, T1, 2}}),
            heroes::Record(103, 1003), heroes::Record(104, 1004, {{Base, T2, 1}})};
}

// A logged-in player whose collection holds the account's heroes (each opening with skill 7001), with a
// skill macro step for each hero of base troop 1.
class TroopFamiliesTest : public heroes::TroopAccountTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LogInTroops(kTroopFamiliesUser, AccountHeroes(), 4, 7001));
        m_User->LoadSkillMacro({{Base, T1, {{1, 40, 7001, 0}, {2, 41, 7002, 0}}}});
    }
    // Each hero's slots in base troops 1 and 2, on the client and on the stand-in.
    using Slots = std::map<std::uint64_t, std::pair<int, int>>;
    static Slots ClientSlots() {
        Slots slots;
        for (std::uint64_t seq : {101, 102, 103, 104}) {
            slots[seq] = {Hero(seq)->GetDeckSlotPos(Base, T1), Hero(seq)->GetDeckSlotPos(Base, T2)};
        }
        return slots;
    }
    Slots ServerSlots() const {
        Slots slots;
        const std::optional<testing_gameserver::AccountStore::Account> account =
            m_Server->FindAccount(kTroopFamiliesUser);
        for (const NetCardInfo& hero : account->heroes) {
            slots[hero.card_seq] = {hero.GetDeckSlotPos(Base, T1), hero.GetDeckSlotPos(Base, T2)};
        }
        return slots;
    }
    std::vector<int> MacroGroups() const {
        std::vector<int> groups;
        if (auto* list = m_User->GetSkillMacro(Base, T1)) {
            for (const NetSkillMacroInfo& step : *list) {
                groups.push_back(step.card_group);
            }
        }
        return groups;
    }
    static std::string Notice() {
        return NNotice::sm_Instance ? NNotice::sm_Instance->NOTICE() : std::string();
    }
};

TEST_F(TroopFamiliesTest, ACardChangeMovesTheHeroAndTheDisplacedOneAsTheServerDoes) {
    struct Case {
        const char* name;
        std::uint64_t hero;
        int slot;
        const char* notice;
        Slots after;  // (troop 1 slot, troop 2 slot) per hero
        std::vector<int> macros;
    };
    const Case cases[] = {
        {"into an empty slot from outside",
         103,
         3,
         "The hero has joined the troop.",
         {{101, {1, 0}}, {102, {2, 0}}, {103, {3, 0}}, {104, {0, 1}}},
         {40, 41}},
        {"to an empty slot of its own troop",
         101,
         3,
         "The heroes have swapped places.",
         {{101, {3, 0}}, {102, {2, 0}}, {103, {0, 0}}, {104, {0, 1}}},
         {40, 41}},
        {"onto a troop mate: they trade",
         101,
         2,
         "The heroes have swapped places.",
         {{101, {2, 0}}, {102, {1, 0}}, {103, {0, 0}}, {104, {0, 1}}},
         {40, 41}},
        {"from outside onto a hero: it leaves",
         103,
         2,
         "The hero has joined the troop.",
         {{101, {1, 0}}, {102, {0, 0}}, {103, {2, 0}}, {104, {0, 1}}},
         {40, 41}},
        {"from another troop number",
         104,
         3,
         "The hero has joined the troop.",
         {{101, {1, 0}}, {102, {2, 0}}, {103, {0, 0}}, {104, {3, 1}}},
         {40, 41}},
        {"taken out",
         101,
         0,
         "The hero has left the troop.",
         {{101, {0, 0}}, {102, {2, 0}}, {103, {0, 0}}, {104, {0, 1}}},
         {41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m_Session->StartTask(m_Session->Process_TroopsCardChange(Hero(c.hero), Base, T1, c.slot, true));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(ClientSlots(), c.after);
        EXPECT_EQ(ServerSlots(), c.after) << "the stand-in agrees";
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(MacroGroups(), c.macros);
        // Every hero stands in the list of each troop number it holds, and spare heroes in list 0.
        for (std::uint64_t seq : {101, 102, 103, 104}) {
            const auto [one, two] = c.after.at(seq);
            EXPECT_EQ(NCardTroopInven::TroopDic().FindCardInst(T1, seq) != nullptr, one != 0) << seq;
            EXPECT_EQ(NCardTroopInven::TroopDic().FindCardInst(T0, seq) != nullptr, one == 0 && two == 0)
                << seq;
        }
        TearDown();
    }
}

TEST_F(TroopFamiliesTest, AChangeAllSendsAndAppliesTheListAsItWasWhenStarted) {
    std::vector<NetTroopCardChange> list{{103, 1}, {101, 3}};
    m_Session->StartTask(m_Session->Process_TroopsCardChangeAll(Base, T1, &list));
    // The caller reuses its list at once.
    list = {{104, 2}};
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(
        m_Server->Requests().back().json.find(
            R"("netTroopCardChangeList":[{"src_card_seq":103,"dest_troop_pos":1},{"src_card_seq":101,"dest_troop_pos":3}])"),
        std::string::npos)
        << m_Server->Requests().back().json;
    // 103 took slot 1 from 101, which had left for slot 3 by its own entry.
    const Slots after{{101, {3, 0}}, {102, {2, 0}}, {103, {1, 0}}, {104, {0, 1}}};
    EXPECT_EQ(ClientSlots(), after);
    EXPECT_EQ(ServerSlots(), after);
}

TEST_F(TroopFamiliesTest, AChangeAllFindsOnlyTheTroopsOwnHeroesAsDisplaced) {
    // Both entries name slot 2: 103 comes from outside, so 104 does not find it there and both stand in
    // slot 2 until the next troop list; 102, a troop member, leaves on the first entry.
    std::vector<NetTroopCardChange> list{{103, 2}, {104, 2}};
    m_Session->StartTask(m_Session->Process_TroopsCardChangeAll(Base, T1, &list));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Hero(102)->GetDeckSlotPos(Base, T1), 0);
    EXPECT_EQ(Hero(103)->GetDeckSlotPos(Base, T1), 2);
    EXPECT_EQ(Hero(104)->GetDeckSlotPos(Base, T1), 2);
}

TEST_F(TroopFamiliesTest, NothingIsSentForNoHeroOrAnEmptyList) {
    const std::size_t posted = m_Server->Requests().size();
    std::vector<NetTroopCardChange> empty;
    m_Session->StartTask(m_Session->Process_TroopsCardChange(nullptr, Base, T1, 1, true));
    m_Session->StartTask(m_Session->Process_TroopsCardChangeAll(Base, T1, &empty));
    m_Session->StartTask(m_Session->Process_TroopsCardChangeAll(Base, T1, nullptr));
    EXPECT_FALSE(NSession::IsWait2S());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->Requests().size(), posted);
}

TEST_F(TroopFamiliesTest, AFormationEnhancePaysItsPriceAndIsRefusedPastTheTopLevelOrShortOfGold) {
    const auto fmt = NFormationType::FormationType_23;
    struct Step {
        std::uint32_t count;
        int level;
        std::int64_t gold;
    };
    // From 100,000 gold: levels 1 -> 9 cost 36,000, 9 -> 11 cost 24,700; 70 more would pass 80 and 60
    // more cost more than is left: both are refused and change nothing.
    const Step steps[] = {{8, 9, 64'000}, {2, 11, 39'300}, {70, 11, 39'300}, {60, 11, 39'300}};
    NetUserInfo wealth;
    wealth.gold = 100'000;
    m_Server->SetUserInfo(kTroopFamiliesUser, wealth);
    m_User->SetGold(100'000);
    m_User->SetCampTypeLevel(fmt, 1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.count);
        m_Session->StartTask(m_Session->Process_CampTypeEnhance(fmt, step.count));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_User->GetCampTypeLevel(fmt), step.level);
        EXPECT_EQ(m_User->Gold(), step.gold);
        EXPECT_EQ(m_Server->FindAccount(kTroopFamiliesUser)->userInfo.gold, step.gold);
        EXPECT_FALSE(NSession::IsWait2S());
    }
}

// Each troop family's failures: a refusal code, an error status and a lost connection change neither the
// collection nor the account, and leave nothing waiting.
TEST_F(TroopFamiliesTest, AFailedTroopRequestChangesNothing) {
    struct Family {
        const char* packet;
        std::function<eng::Task(NSession&)> start;
    };
    std::vector<NetTroopCardChange> list{{103, 1}};
    const Family families[] = {
        {"TroopsCardChange",
         [](NSession& s) { return s.Process_TroopsCardChange(Hero(103), Base, T1, 1, true); }},
        {"TroopsCardChangeAll",
         [&list](NSession& s) { return s.Process_TroopsCardChangeAll(Base, T1, &list); }},
        {"FormationEnhance",
         [](NSession& s) { return s.Process_CampTypeEnhance(NFormationType::FormationType_14, 1); }},
        {"TroopsFormationChange",
         [](NSession& s) { return s.Process_TroopsFormationChange(NFormationType::FormationType_41, Base); }},
        {"TroopBattlePointUpdate", [](NSession& s) { return s.Process_TroopBattlePointUpdate(Base, T1); }},
    };
    struct Failure {
        const char* name;
        std::string reply;
        Fault fault;
    };
    const Failure failures[] = {
        {"refused", R"({"ret_code":300704,"formationEnhanceLevel":7,"afterGold":5})", Fault::None},
        {"error status", "", Fault::ErrorStatus},
        {"no ret_code", "", Fault::NoResultCode},
        {"connection lost", "", Fault::CloseConnection}};
    m_User->SetGold(30'000);
    const Slots before = ClientSlots();
    const int level = m_User->GetCampTypeLevel(NFormationType::FormationType_14);
    const NFormationType formation = NCardTroopInven::GetCampFormation(Base, T1, 0);
    for (const Family& family : families) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(family.packet) + ": " + failure.name);
            eng::testing::LogCapture quiet;
            if (failure.fault == Fault::None) {
                m_Server->SetReply(family.packet, failure.reply);
            } else {
                m_Server->SetFault(family.packet, failure.fault);
            }
            m_Session->StartTask(family.start(*m_Session));
            ASSERT_TRUE(RunQueue());
            EXPECT_EQ(ClientSlots(), before);
            EXPECT_EQ(m_User->GetCampTypeLevel(NFormationType::FormationType_14), level);
            EXPECT_EQ(m_User->Gold(), 30'000);
            EXPECT_EQ(NCardTroopInven::GetCampFormation(Base, T1, 0), formation);
            EXPECT_FALSE(NSession::IsWait2S());
            m_Server->ClearReply(family.packet);
            m_Server->SetFault(family.packet, Fault::None);
        }
    }
}

// A troop list carrying a number beyond its field's range is unreadable as a whole: nothing is filed and the
// session goes on; a hero text that is no decimal number names no hero.
TEST_F(TroopFamiliesTest, OutOfRangeTroopValuesAndNonDecimalGuidsGiveNothing) {
    struct Case {
        const char* name;
        std::string reply;
    };
    const Case cases[] = {
        {"troop number above 2^31",
         R"({"ret_code":0,"troop_card_list":[{"card_seq":900,"card_index":1001,"card_troop_info":[)"
         R"({"troop_type":1,"troop_no":2147483648,"troop_slot":1}]}]})"},
        {"seq above 2^64",
         R"({"ret_code":0,"troop_card_list":[{"card_seq":18446744073709551616,"card_index":1001}]})"},
        {"seq as text", R"({"ret_code":0,"troop_card_list":[{"card_seq":"9x","card_index":1001}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::testing::LogCapture quiet;
        m_Server->SetReply("TroopsInfo", c.reply);
        m_Session->StartTask(m_Session->Process_TroopsInfo(Base, T1));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 4u);
        EXPECT_FALSE(NSession::IsWait2S());
    }
    for (const char* guid : {"9x", "-101", "", "18446744073709551616", " 101"}) {
        EXPECT_EQ(NCardTroopInven::TroopDic().FindCardInst(std::string_view(guid)), nullptr) << guid;
    }
    EXPECT_NE(NCardTroopInven::TroopDic().FindCardInst(std::string_view("101")), nullptr);
    // The same list with a known troop number and a seq in range is filed, so the refusals above come from
    // the numbers alone, not from the shape of the list.
    m_Server->SetReply(
        "TroopsInfo",
        R"({"ret_code":0,"troop_card_list":[{"card_seq":900,"card_index":1001,"card_troop_info":[)"
        R"({"troop_type":1,"troop_no":2,"troop_slot":1}]}]})");
    m_Session->StartTask(m_Session->Process_TroopsInfo(Base, T1));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 5u);
    EXPECT_NE(NCardTroopInven::TroopDic().FindCardInst(std::string_view("900")), nullptr);
}

// A melee hero dropped on a back slot of the base troop: the warning's yes sends the change, and the
// collection and the stand-in both place the hero there.
TEST_F(TroopFamiliesTest, AMeleeDropOnABackSlotIsPlacedWhenTheWarningIsAnsweredYes) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NSkillData melee;
    melee.m_SkillIndex = 7001;
    melee.m_TargetingType = NTargetingType::Melee;
    testsupport::SetTableRows(data->m_SkillDataLoad, data->m_SkillDataMap, {melee},
                              &NSkillData::m_SkillIndex);
    auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NPlayerSelectGui>();
    slot->SetDeckSlot(5);
    slot->OnDragDropRelease(Hero(103));
    NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MESSAGE(), "A melee hero fights best in the front line.");
    EXPECT_FALSE(NSession::IsWait2S());
    box->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    const Slots after{{101, {1, 0}}, {102, {2, 0}}, {103, {5, 0}}, {104, {0, 1}}};
    EXPECT_EQ(ClientSlots(), after);
    EXPECT_EQ(ServerSlots(), after);
    EXPECT_EQ(Notice(), "The hero has joined the troop.");
}

}  // namespace
