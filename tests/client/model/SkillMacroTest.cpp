/*
 * Checks how the user model keeps a list of skill macro steps per troop. A server reply, decoded
 * from JSON or built by Macro, goes in through LoadSkillMacro; MatchSkillMacro and
 * RemoveSkillMacro then drop steps from the stored lists, and GetSkillMacro hands back a pointer
 * to the stored list itself. Groups turns such a list into text, so one string comparison covers
 * content, order and whether a list exists. The steps name a hero by card group and the decks hold
 * cards, so matching needs the card rows that SetUp loads.
 */
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The hero groups of a macro's steps, in order; "null" for a troop without a list.
std::string Groups(const NSkillMacroInven::MacroList* list) {
    // An empty list gives "", which keeps a troop whose list has no steps apart from a troop that
    // has no list.
    if (!list) {
        return "null";
    }
    std::string text;
    for (const NetSkillMacroInfo& step : *list) {
        text += (text.empty() ? "" : ",") + std::to_string(step.card_group);
    }
    return text;
}

// Builds one troop's entry of a reply with a step per group, in the given order. The skill index
// is ten times the group, so group 40 gets 400; the other step fields keep their defaults.
NetSkillMacroData Macro(TroopType type, NTroopsNo no, std::vector<int> groups) {
    NetSkillMacroData data;
    data.troopType = type;
    data.troopsNo = no;
    for (int group : groups) {
        NetSkillMacroInfo step;
        step.card_group = group;
        step.skill_index = group * 10;
        data.skillmacro_info_list.push_back(step);
    }
    return data;
}

class SkillMacroTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The user and the data manager are made anew for each test, so lists loaded by one test
        // are not seen by the next.
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // Heroes 1001 and 1003 are of one group; 1077 is of a group of its own.
        std::vector<NCardData> rows = heroes::GroupedRows();
        rows.emplace_back();
        rows.back().m_CardIndex = 1077;
        rows.back().m_CardGroup = 77;
        heroes::SetCardRows(*data, std::move(rows));
    }
    static NTroopDic::CardPtr Hero(std::uint32_t cardIndex) {
        return heroes::Card(cardIndex + 5000, cardIndex);
    }
    NUserInstance* m_User = nullptr;
};

// Entries of one troop are appended to one list in reply order. Outside the base type the troop
// number is ignored: the type 2 entries with numbers 1 and 0 bring groups 7 and 6, and both end up
// in the Pvp list. Type 3 and base troop 4 have no list, so their entries are passed over without
// stopping the load.
TEST_F(SkillMacroTest, TheReplyFillsEachTroopsListInReplyOrderAndSkipsTroopsWithoutOne) {
    std::vector<NetSkillMacroData> reply;
    ASSERT_TRUE(eng::JsonCodec::Decode(
        R"([{"troopType":2,"troopsNo":1,"skillmacro_info_list":[{"macro_order":1,"card_group":7}]},)"
        R"({"troopType":1,"troopsNo":2,"skillmacro_info_list":[{"card_group":8},{"card_group":9}]},)"
        R"({"troopType":2,"troopsNo":0,"skillmacro_info_list":[{"card_group":6}]},)"
        R"({"troopType":3,"troopsNo":1,"skillmacro_info_list":[{"card_group":5}]},)"
        R"({"troopType":1,"troopsNo":4,"skillmacro_info_list":[{"card_group":4}]},)"
        R"({"troopType":10,"troopsNo":0,"skillmacro_info_list":[]}])",
        reply));
    // Values no troop has, as a faulty reply could carry them.
    reply.push_back(Macro(static_cast<TroopType>(99), NTroopsNo::TroopsNo_1, {3}));
    // Neither the type 99 nor the base number -1 may be used to pick a list; groups 3 and 2 must
    // not show up in the lists read below.
    reply.push_back(Macro(TroopType::Troop_Base, static_cast<NTroopsNo>(-1), {2}));
    // The flag is set before the first load, and a load clears it.
    EXPECT_TRUE(m_User->DirtySkillMacro());
    m_User->LoadSkillMacro(reply);
    EXPECT_FALSE(m_User->DirtySkillMacro());

    EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_3)), "7,6");
    EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_Base, NTroopsNo::TroopsNo_2)), "8,9");
    // Base troop 1 is not in the reply but is a troop with a list, so the result is empty and not
    // "null".
    EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_Base, NTroopsNo::TroopsNo_1)), "");
    EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_Arena, NTroopsNo::TroopsNo_None)), "");
    // The JSON step gave no skill_index, so the decoded field stays 0.
    EXPECT_EQ(m_User->GetSkillMacro(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1)->front().skill_index, 0);
}

TEST_F(SkillMacroTest, OnlyTroopsWithAMacroListHaveOne) {
    struct Case {
        TroopType type;
        NTroopsNo no;
        bool hasList;
    };
    // Base troops 1 and 3 have a list while 4 and TroopsNo_None do not. For the other types the
    // type alone decides, so a raid troop has its list even with TroopsNo_Max, and type values
    // outside the range give null.
    const Case cases[] = {
        {TroopType::Troop_Base, NTroopsNo::TroopsNo_1, true},
        {TroopType::Troop_Base, NTroopsNo::TroopsNo_3, true},
        {TroopType::Troop_Base, NTroopsNo::TroopsNo_4, false},
        {TroopType::Troop_Base, NTroopsNo::TroopsNo_None, false},
        {TroopType::Troop_Invade, NTroopsNo::TroopsNo_1, false},
        {TroopType::Troop_Arena, NTroopsNo::TroopsNo_None, true},  // the number matters only for base troops
        {TroopType::Troop_Raid, NTroopsNo::TroopsNo_Max, true},
        {TroopType::Troop_GuildGate, NTroopsNo::TroopsNo_1, false},
        {TroopType::Troop_Max, NTroopsNo::TroopsNo_1, false},
        {TroopType::None, NTroopsNo::TroopsNo_1, false},
        {static_cast<TroopType>(-3), NTroopsNo::TroopsNo_1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + "/" + std::to_string(static_cast<int>(c.no)));
        EXPECT_EQ(m_User->GetSkillMacro(c.type, c.no) != nullptr, c.hasList);
    }
    // A kept list is the same list on the next call, so an editor's changes stay.
    m_User->GetSkillMacro(TroopType::Troop_Tower, NTroopsNo::TroopsNo_1)->push_back(NetSkillMacroInfo{});
    EXPECT_EQ(m_User->GetSkillMacro(TroopType::Troop_Tower, NTroopsNo::TroopsNo_1)->size(), 1u);
}

// A step stays if some hero of the deck has its card group; the card index itself is not compared.
// Hero 1003 is of group 40 like 1001, so from 40,41,40,77 it keeps both steps of group 40 and
// drops 41 and 77.
TEST_F(SkillMacroTest, MatchingKeepsTheStepsOfHeroesInTheDeck) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> deck;  // 0: an empty slot; 9999: a hero the tables lack
        // Kept apart from an empty deck because the results differ: a null deck leaves the list
        // untouched, an empty one drops every step.
        bool nullDeck;
        std::string left;
    };
    const Case cases[] = {
        {"every hero present", {1002, 1077, 1001}, false, "40,41,40,77"},
        {"an empty slot", {0, 1002}, false, "41"},
        {"a hero of the same group", {1003}, false, "40,40"},
        {"a hero without a row", {9999}, false, ""},
        {"an empty deck", {}, false, ""},
        {"no deck", {}, true, "40,41,40,77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared account, so steps left by the case before cannot count
        // in its result.
        m_User->Clear();
        m_User->LoadSkillMacro({Macro(TroopType::Troop_Raid, NTroopsNo::TroopsNo_1, {40, 41, 40, 77})});
        NTroopDic::CardList deck;
        for (std::uint32_t index : c.deck) {
            // Index 0 becomes a null card, which matching has to skip while it still reads the
            // heroes after it.
            deck.push_back(index == 0 ? nullptr : Hero(index));
        }
        m_User->MatchSkillMacro(c.nullDeck ? nullptr : &deck, TroopType::Troop_Raid, NTroopsNo::TroopsNo_1);
        EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_Raid, NTroopsNo::TroopsNo_1)), c.left);
    }
}

TEST_F(SkillMacroTest, RemovingAHeroDropsItsFirstStepOnly) {
    m_User->LoadSkillMacro({Macro(TroopType::Troop_Base, NTroopsNo::TroopsNo_3, {40, 41, 40})});
    // The last argument is a card group. Of 40,41,40 only the leading 40 goes, and the other steps
    // keep their order.
    m_User->RemoveSkillMacro(TroopType::Troop_Base, NTroopsNo::TroopsNo_3, 40);
    EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_Base, NTroopsNo::TroopsNo_3)), "41,40");
    // A group that no step has, and troops without a list or without steps, leave the base troop's
    // list as it was.
    m_User->RemoveSkillMacro(TroopType::Troop_Base, NTroopsNo::TroopsNo_3, 99);
    m_User->RemoveSkillMacro(TroopType::Troop_Invade, NTroopsNo::TroopsNo_1, 41);
    m_User->RemoveSkillMacro(TroopType::Troop_Dragon, NTroopsNo::TroopsNo_1, 41);  // no list yet
    EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_Base, NTroopsNo::TroopsNo_3)), "41,40");
    // Troops without a list ignore a match as well.
    NTroopDic::CardList deck{Hero(1001)};
    // Nothing is compared here; the call only has to return.
    m_User->MatchSkillMacro(&deck, TroopType::Troop_Invade, NTroopsNo::TroopsNo_1);
}

TEST_F(SkillMacroTest, ClearingTheAccountDropsTheMacrosUntilTheNextLoad) {
    m_User->LoadSkillMacro({Macro(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1, {40})});
    m_User->Clear();
    // Clear sets the flag again, which marks the macros as needing a load. The guild war troop
    // still has a list, only without steps.
    EXPECT_TRUE(m_User->DirtySkillMacro());
    EXPECT_EQ(Groups(m_User->GetSkillMacro(TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1)), "");
}

}  // namespace
