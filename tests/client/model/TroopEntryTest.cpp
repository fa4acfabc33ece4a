/*
 * Checks which heroes may join a troop and which items the collection counts as worn. CheckTroopIn
 * draws on state spread over several stores: the session's stage and action, the tower row, the
 * guild and the hero's own record. It answers twice, with its return value and, for a refused
 * hero, with the text of a message box, so the tests compare both. The box and the hero collection
 * are static, so they are reset between tests, and the box also between checks within a test.
 */
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;

// Heroes 201 (fire), 202 (water) and 203 (water, of a faction that enters every tower); items 5001 (a ring)
// and 5003 (a necklace); the account "Lead", a session and the stores the check reads.
class TroopEntryTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards(3);
        // Gives 201 fire and both 202 and 203 water, so 203 differs from 202 only by the faction
        // set below.
        for (int i = 0; i < 3; ++i) {
            cards[i].m_CardIndex = 201 + i;
            cards[i].m_InitGrade = 3;
            cards[i].m_Attribute = i == 0 ? NAttribute::Fire : NAttribute::Water;
        }
        cards[2].m_Country = NCountry::Nanuki;
        heroes::SetCardRows(*m_Data, cards);
        heroes::SetRingAndNecklaceRows(*m_Data);

        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The same name is used by JoinGuild to tell whether the player is the guild's master.
        m_User->BaseInfo().nick_name = "Lead";
        m_Towers = eng::SceneObject::Create("Towers")->AddComponent<NInfiniteInven>();
        m_Guilds = eng::SceneObject::Create("Guilds")->AddComponent<NGuildInven>();
        m_Session = NSession::sm_Session();
        NCardTroopInven::Clear();
    }
    void TearDown() override {
        // An open box is held in a static, so its text would otherwise still be there for the next
        // test to read.
        NOkMessageBox::CloseMessageBox();
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
    static NCardInstance Hero(std::uint32_t index, std::uint64_t seq = 1) {
        NCardInfo info(index);
        info.card_seq = seq;
        // A rate of 0 means a beaten hero to the road trial check, so heroes start at 100 and a
        // case lowers it when needed.
        info.road_trial_hp_rate = 100;
        return NCardInstance(info);
    }
    // Gives "" when no box is open, so a single comparison shows both that a message came up and
    // which one.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    // Puts the player into a guild with that master and war state. The master's name and the
    // player's own grade are set from the same argument, so the two always agree: "Lead" makes the
    // player the master, any other name, even an empty one, a normal member.
    void JoinGuild(const std::string& master, NGuildWarState war) {
        m_Guilds->m_GuildSeq = 9;
        auto guild = std::make_shared<NGuildInstance>();
        guild->BaseInfo().guild_master_nickname = master;
        m_Guilds->SetGuildGrade(master == "Lead" ? NGuildGrade::Master : NGuildGrade::Normal);
        guild->BaseInfo().guild_war_state = war;
        m_Guilds->SetMyGuildInst(guild);
    }

    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NInfiniteInven* m_Towers = nullptr;
    NGuildInven* m_Guilds = nullptr;
    NSession* m_Session = nullptr;
};

// A hero enters if its attribute is the tower's or if its faction enters every tower. Without a
// tower row, without a hero or without a card row for the hero the answer is no.
TEST_F(TroopEntryTest, TowerAttributeRule) {
    NCardInstance fire = Hero(201);
    EXPECT_FALSE(m_Towers->CheckTowerAttribute(&fire)) << "no tower row";
    NTowerData tower;
    tower.m_Attribute = NAttribute::Water;
    m_Towers->SetTowerData(tower);
    EXPECT_FALSE(m_Towers->CheckTowerAttribute(&fire));
    NCardInstance water = Hero(202);
    NCardInstance faction = Hero(203);
    EXPECT_TRUE(m_Towers->CheckTowerAttribute(&water));
    EXPECT_TRUE(m_Towers->CheckTowerAttribute(&faction));
    // Hero 203 is water and would pass the water tower by attribute alone; only a tower of another
    // attribute shows that the faction is enough.
    tower.m_Attribute = NAttribute::Dark;
    m_Towers->SetTowerData(tower);
    EXPECT_TRUE(m_Towers->CheckTowerAttribute(&faction)) << "its faction enters every tower";
    EXPECT_FALSE(m_Towers->CheckTowerAttribute(nullptr));
    // No card row has index 299, so there is neither an attribute nor a faction to go by.
    NCardInstance rowless = Hero(299);
    EXPECT_FALSE(m_Towers->CheckTowerAttribute(&rowless));
}

// Each case sets up the whole state and expects either no refusal or exactly one message. The case
// with an ended rental and a beaten hero on the road trial deck meets two reasons at once, and the
// rental message wins.
TEST_F(TroopEntryTest, TroopInRefusalsInOrder) {
    // The water tower stays set for all cases, yet it matters only on the infinity deck when the
    // tower is not an angel tower: there fire hero 201 is refused and water hero 202 is let in.
    NTowerData waterTower;
    waterTower.m_Attribute = NAttribute::Water;
    m_Towers->SetTowerData(waterTower);
    using S = NSceneStage;
    using A = NSessionAction;
    struct Case {
        const char* name;
        S stage;
        A action;
        std::uint32_t hero;
        bool ended;
        std::uint8_t hp;
        bool angel;
        const char* master;
        // Counts only under the castle actions. A master is refused during War and let in during
        // Rest, and outside the castle a war stops nobody.
        NGuildWarState war;
        const char* refusal;  // empty: the hero may join
    };
    const Case cases[] = {
        {"free deck", S::SceneStage_Lobby, A::SessionAction_None, 201, false, 100, true, "",
         NGuildWarState::None, ""},
        {"rental ended", S::SceneStage_Lobby, A::SessionAction_None, 201, true, 100, true, "",
         NGuildWarState::None, "Period_MSG_CantParticipate"},
        {"ended comes first", S::SceneStage_RoadTrialDeck, A::SessionAction_None, 201, true, 0, true, "",
         NGuildWarState::None, "Period_MSG_CantParticipate"},
        {"road trial, beaten hero", S::SceneStage_RoadTrialDeck, A::SessionAction_None, 201, false, 0, true,
         "", NGuildWarState::None, "Message_RoadTrial_DeathHero_NextDay"},
        {"beaten hero elsewhere", S::SceneStage_Lobby, A::SessionAction_None, 201, false, 0, true, "",
         NGuildWarState::None, ""},
        {"dragon tower, other attribute", S::SceneStage_InfinityDeck, A::SessionAction_None, 201, false, 100,
         false, "", NGuildWarState::None, "Message_Dragon_NotMatchAtt"},
        {"dragon tower, its attribute", S::SceneStage_InfinityDeck, A::SessionAction_None, 202, false, 100,
         false, "", NGuildWarState::None, ""},
        {"angel tower takes any attribute", S::SceneStage_InfinityDeck, A::SessionAction_None, 201, false,
         100, true, "", NGuildWarState::None, ""},
        {"castle edit, not master", S::SceneStage_Lobby, A::SessionAction_GuildCastleEdit, 201, false, 100,
         true, "Other", NGuildWarState::None, "Guild_Troop_Auth_Master"},
        {"castle watch, not master", S::SceneStage_Lobby, A::SessionAction_GuildWatch, 201, false, 100, true,
         "Other", NGuildWarState::None, "Guild_Troop_Auth_Master"},
        {"castle edit, master at war", S::SceneStage_Lobby, A::SessionAction_GuildCastleEdit, 201, false, 100,
         true, "Lead", NGuildWarState::War, "Guild_Troop_Impossible_GuildWar"},
        {"castle edit, master at rest", S::SceneStage_Lobby, A::SessionAction_GuildCastleEdit, 201, false,
         100, true, "Lead", NGuildWarState::Rest, ""},
        {"war does not matter outside the castle", S::SceneStage_Lobby, A::SessionAction_None, 201, false,
         100, true, "Other", NGuildWarState::War, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A box left open by the case before would be read as this case's message, which would
        // break the cases that expect none.
        NOkMessageBox::CloseMessageBox();
        m_Session->SetCurrentStage(c.stage);
        m_Session->SetSessionAction(c.action);
        m_Towers->IsAngelTower = c.angel;
        JoinGuild(c.master, c.war);
        NCardInstance hero = Hero(c.hero);
        hero.m_NetCardInfo.road_trial_hp_rate = c.hp;
        if (c.ended) {
            // A default DateTime serves as the end of the rental, which the check takes as already
            // passed.
            hero.SetPeriodTime(NItemExpireType::AttendenceDisable, eng::DateTime());
        }
        const std::string refusal = c.refusal;
        EXPECT_EQ(NCardTroopInven::CheckTroopIn(&hero), refusal.empty());
        // The expected text goes through the same localisation as the message, so the case names
        // the key and does not depend on the wording.
        EXPECT_EQ(OkText(), refusal.empty() ? std::string() : NUtil::Localize(refusal));
    }
}

// JoinGuild is not called here, so the castle action finds no guild at all.
TEST_F(TroopEntryTest, TroopInWithoutGuildOrHero) {
    m_Session->SetSessionAction(NSessionAction::SessionAction_GuildCastleEdit);
    NCardInstance hero = Hero(201);
    EXPECT_FALSE(NCardTroopInven::CheckTroopIn(&hero)) << "without a guild the player is no master";
    // Closed first so that the empty text below belongs to the null hero, which is refused without
    // a message.
    NOkMessageBox::CloseMessageBox();
    EXPECT_FALSE(NCardTroopInven::CheckTroopIn(nullptr));
    EXPECT_EQ(OkText(), "");
}

// Both heroes wear one item, but only the first stands in a troop. Items 11 and 21 are both found,
// so a search covers the whole collection and not just the placed heroes.
TEST_F(TroopEntryTest, WornItemsOfTheCollection) {
    NetCardInfo placed(std::uint32_t{201});
    placed.card_seq = 1;
    placed.card_troop_info = std::vector<NetCardTroopInfo>{{Base, T1, 2}};
    placed.equip_items = std::vector<NetItemInfo>{heroes::WornItem(11, 5001)};
    NetCardInfo free(std::uint32_t{202});
    free.card_seq = 2;
    free.equip_items = std::vector<NetItemInfo>{heroes::WornItem(21, 5003)};
    NCardTroopInven::TroopDic().PlacementCard(std::vector<NetCardInfo>{placed, free});

    // An assertion, since the next line dereferences the result.
    ASSERT_NE(NCardTroopInven::FindItemInst("21"), nullptr);
    EXPECT_EQ(NCardTroopInven::FindItemInst("21")->ItemSeq(), 21u);
    EXPECT_EQ(NCardTroopInven::FindItemInst(std::uint64_t{11})->ItemIndex(), 5001);
    EXPECT_EQ(NCardTroopInven::FindItemInst("99"), nullptr);
    // The text has to be the number and nothing else; a trailing space is enough to find no item,
    // although item 11 exists.
    EXPECT_EQ(NCardTroopInven::FindItemInst("11 "), nullptr);
    EXPECT_EQ(NCardTroopInven::FindItemInst(std::uint64_t{99}), nullptr);

    struct Case {
        std::uint64_t seq;
        std::uint32_t index;
        bool worn;
    };
    // An item counts as worn only if its sequence number and its index belong to the same worn
    // item. 11 with 5003 fails although each value occurs in the collection, because item 11 is of
    // index 5001.
    for (const Case& c : {Case{11, 5001, true}, Case{21, 5003, true}, Case{11, 5003, false},
                          Case{12, 5001, false}, Case{0, 5001, false}}) {
        SCOPED_TRACE(std::to_string(c.seq) + " " + std::to_string(c.index));
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = c.seq;
        record->item_index = c.index;
        NItemInstance item(record);
        EXPECT_EQ(NCardTroopInven::IsEquipItem(item), c.worn);
    }
    // The only placed hero stands in T1, so a troop that was never filled counts 0.
    EXPECT_EQ(NCardTroopInven::TroopDic().TroopCount(T4), 0u);
}

}  // namespace
