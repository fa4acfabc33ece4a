/*
 * Drives hero drops on a deck slot, taps on a drop target and the deck panel, then reads the
 * result from the notice box, the yes/no question and the session's queued packet. The fixture
 * fills the static troop inventory with seven heroes, and a drop goes through one NPlayerSelectGui
 * that is told its slot first. The boxes, the packet flag, the scene stage and the inventory are
 * shared static state, so loops that drop repeatedly have to clean up between turns. The panel
 * tests build their own widgets and check which hero lands in which card, and where the slide and
 * fade begin and end.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/PlacementRows.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace heroes::troops;
using F = NFormationType;

// A deck slot over the stage with the heroes of the tests: base troop 1 holds 1 (family 40) in slot 1 and 2
// in slot 2; 3 (family 40), 4, 5 and 6 stand in no troop; 7 (family 40) stands in invasion troop 2.
class DeckDropTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        auto source = std::make_shared<eng::TermSource>("test");
        // Only this key gets a text. The tests expect the other messages as their bare keys, such
        // as "Message_Hero_Troop_Error_001", while this one proves that the troop number is filled
        // in: "Troop {0}" becomes "Troop 2" for a family member in troop 2.
        source->AddTerm("English", "Message_Hero_Troop_Error_003", "Troop {0}");
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // The data rows go in before any card is made, because a card finds its row when it is
        // created.
        placement::SetRows(*data);
        m_Session = NSession::sm_Session();
        NCardTroopInven::Clear();
        NCardTroopInven::Organized(NetTroopsDisposition{});
        // The drop rows count on troop 1 being the selected one, since that is where heroes 1 and
        // 2 stand.
        NConfigManager::SetLastDeck(1);
        File(1, 1001, {{Base, T1, 1}});
        File(2, 1002, {{Base, T1, 2}});
        for (std::uint64_t seq : {3, 4, 5, 6}) {
            File(seq, static_cast<std::uint32_t>(1000 + seq));
        }
        // Shares index 1003 with hero 3 but stands in an invasion troop, so it must not disturb
        // the base troop rows and only matters once the stage is an invasion.
        File(7, 1003, {{Invade, T2, 1}});
        // Starts with nothing queued, so that a waiting packet after a drop can only come from
        // that drop.
        NSession::ClearPacket();
        m_Target = eng::SceneObject::Create("Target")->AddComponent<NPlayerSelectGui>();
    }
    void TearDown() override {
        // These statics do not belong to the test object, so a box, packet, stage or text source
        // left here would be seen by the next test.
        NOkMessageBox::CloseMessageBox();
        NSession::ClearPacket();
        NCardTroopInven::Clear();
        m_Session->ClearSceneStage();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        ClientTest::TearDown();
    }
    // Makes a card and joins it to the dictionary. With no troops given the hero stands nowhere,
    // yet Hero() still finds it by its number.
    void File(std::uint64_t seq, std::uint32_t index, std::vector<NetCardTroopInfo> troops = {}) {
        NCardTroopInven::TroopDic().TroopJoin(heroes::Card(seq, index, std::move(troops)));
    }
    // Returns the inventory's own instance, so comparing its result with a widget's card compares
    // identity and not just equal contents.
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    // An empty string stands for "no box". Both the box and its label are checked before the text
    // is read.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    // Reads whichever question is currently up, so one left from an earlier drop would be reported
    // as the new result.
    static std::string Question() {
        return NMessageBoxYesNo::sm_Instance ? NMessageBoxYesNo::sm_Instance->MESSAGE() : std::string();
    }
    // Drops the hero on the target's slot; what the player sees and whether a change was queued.
    struct Outcome {
        std::string box;
        std::string question;
        bool sent = false;
    };
    // The slot is set first because the release acts on it. The outcome is read in the same call
    // with no frame run, so a box or packet has to appear during the release itself.
    Outcome Drop(std::shared_ptr<NCardInstance> hero, int slot) {
        m_Target->SetDeckSlot(slot);
        m_Target->OnDragDropRelease(std::move(hero));
        return {OkText(), Question(), NSession::IsWait2S()};
    }

    NSession* m_Session = nullptr;
    NPlayerSelectGui* m_Target = nullptr;
};

// In these names the second digit is the number of front slots, counted from slot 1: type 32 has
// slots 1 and 2 in front, type 14 has slots 1 to 4. An invasion troop loses the last of them, so
// 32 keeps only slot 1 and 41 keeps none.
TEST_F(DeckDropTest, FrontSlotsFollowTheFormationAndAreOneFewerInAnInvasionTroop) {
    struct Case {
        F formation;
        std::vector<int> front, invadeFront;
    };
    const Case cases[] = {{F::FormationType_32, {1, 2}, {1}}, {F::FormationType_23, {1, 2, 3}, {1, 2}},
                          {F::FormationType_41, {1}, {}},     {F::FormationType_14, {1, 2, 3, 4}, {1, 2, 3}},
                          {F::FormationType_None, {}, {}},    {F::FormationType_Max, {}, {}}};
    for (const Case& c : cases) {
        // Slots 0 and 6 lie just outside the five deck slots and must not count as front in any
        // formation.
        for (int slot = 0; slot <= 6; ++slot) {
            const bool front = std::find(c.front.begin(), c.front.end(), slot) != c.front.end();
            const bool invade =
                std::find(c.invadeFront.begin(), c.invadeFront.end(), slot) != c.invadeFront.end();
            EXPECT_EQ(NPlayerSelectGui::IsFrontSlot(c.formation, Base, slot), front)
                << static_cast<int>(c.formation) << " slot " << slot;
            EXPECT_EQ(NPlayerSelectGui::IsFrontSlot(c.formation, Pvp, slot), front);
            EXPECT_EQ(NPlayerSelectGui::IsFrontSlot(c.formation, Invade, slot), invade)
                << static_cast<int>(c.formation) << " invasion slot " << slot;
        }
    }
}

TEST_F(DeckDropTest, DropsAreRefusedOrWarnedOrSentByTheRulesInOrder) {
    struct Case {
        const char* name;
        NSceneStage stage;
        std::uint64_t hero;
        int slot;
        F formation;
        // Both hold what the player reads, empty when no such box opens. In every row exactly one
        // thing happens: a refusal box, a question, or a sent packet.
        std::string box, question;
        bool sent;
    };
    const NSceneStage lobby = NSceneStage::SceneStage_None;
    const std::string melee = "Label_Troop_WaringMeele", ranged = "Label_Troop_WaringProj";
    // Hero 3 shares family 40 with hero 1 in slot 1. Dropped on slot 3 it would put the family in
    // the troop twice, so it is refused; dropped on slot 1 it takes hero 1's place, so the family
    // still appears once and the change is sent. For formation 41 in an invasion no slot is in
    // front, which is why melee hero 6 is warned even on slot 1 and ranged hero 5 is not.
    const Case cases[] = {
        {"a second hero of a family", lobby, 3, 3, F::FormationType_32, "Message_Hero_Troop_Error_001", "",
         false},
        {"the family's slot holder is replaced", lobby, 3, 1, F::FormationType_32, "", "", true},
        {"the slot the hero holds", lobby, 1, 1, F::FormationType_32, "Message_Hero_Troop_Error_004", "",
         false},
        {"no skill row: no warning", lobby, 4, 5, F::FormationType_32, "", "", true},
        {"melee behind the front", lobby, 6, 3, F::FormationType_32, "", melee, false},
        {"melee in front", lobby, 6, 2, F::FormationType_32, "", "", true},
        {"melee on 41's one front slot", lobby, 6, 1, F::FormationType_41, "", "", true},
        {"melee on 41's second slot", lobby, 6, 2, F::FormationType_41, "", melee, false},
        {"ranged in front", lobby, 5, 1, F::FormationType_32, "", ranged, false},
        {"ranged behind", lobby, 5, 3, F::FormationType_32, "", "", true},
        {"invasion: family in troop 2", NSceneStage::SceneStage_Invade, 3, 1, F::FormationType_32, "Troop 2",
         "", false},
        {"invasion 41: melee always warned", NSceneStage::SceneStage_Invade, 6, 1, F::FormationType_41, "",
         melee, false},
        {"invasion 41: ranged never", NSceneStage::SceneStage_Invade, 5, 1, F::FormationType_41, "", "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the push so that stages do not pile up from row to row.
        m_Session->ClearSceneStage();
        m_Session->PushSceneStage(c.stage);
        const TroopType type = m_Session->GetPreStageTroopType(0);
        // Written for each row, for the troop type the stage gives, so a row does not inherit the
        // formation of the one before.
        NCardTroopInven::SetCampFormation(type, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()),
                                          c.formation);
        const Outcome got = Drop(Hero(c.hero), c.slot);
        EXPECT_EQ(got.box, c.box);
        EXPECT_EQ(got.question, c.question);
        EXPECT_EQ(got.sent, c.sent);
        // The target remembers the hero and the troop type even when the drop is refused or only
        // warned about.
        EXPECT_EQ(m_Target->SendCardInst(), Hero(c.hero));
        EXPECT_EQ(m_Target->SendTroopType(), type);
        NOkMessageBox::CloseMessageBox();
        if (NMessageBoxYesNo::sm_Instance) {
            // No frame runs between rows, so the question is destroyed at once; otherwise the next
            // Question() would still read it.
            eng::World::DestroyImmediate(&NMessageBoxYesNo::sm_Instance->Owner());
        }
        NSession::ClearPacket();
    }
}

TEST_F(DeckDropTest, ALeagueTroopRefusesASecondHeroOfAFamilyWithItsOwnText) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_ChallengeDeck);
    const NTroopDic::CardPtr leader = Hero(1);
    // Hero 1 is taken out of the dictionary before its position changes and joined again
    // afterwards, so that it is filed under its new place. The local pointer keeps the card alive
    // in between.
    NCardTroopInven::TroopDic().Withdraw(leader.get());
    leader->SetDeckSlotPos(Pvp, T1, 1);
    NCardTroopInven::TroopDic().TroopJoin(leader);
    // Hero 1 now holds slot 1 of the league troop, so hero 3 on slot 2 would be a second of family
    // 40. The same clash gives Error_001 in a base troop.
    const Outcome got = Drop(Hero(3), 2);
    EXPECT_EQ(got.box, "Message_Hero_Troop_Error_002");
    EXPECT_FALSE(got.sent);
}

TEST_F(DeckDropTest, AHeroWithoutADataRowIsRefused) {
    // This card is never joined to the dictionary; it is handed straight to the target.
    const Outcome got = Drop(heroes::Card(99, 9999), 3);
    EXPECT_EQ(got.box, "NotExistCard");
    EXPECT_FALSE(got.sent);
}

TEST_F(DeckDropTest, TheWarningSendsOnYesAndNothingOnNo) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // No formation is chosen here. Slot 4 is in front only for formation 14, so melee hero 6
        // is warned.
        const Outcome got = Drop(Hero(6), 4);
        // Asserted and not just expected, because without a question the box pointer below would
        // be null when clicked.
        ASSERT_EQ(got.question, "Label_Troop_WaringMeele");
        ASSERT_FALSE(got.sent);
        NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get();
        if (yes) {
            box->OnClick_Yes();
        } else {
            box->OnClick_No();
        }
        EXPECT_EQ(NSession::IsWait2S(), yes);
        // Yes only queues the request. The hero stood in no troop before, and its position stays 0
        // until an answer arrives.
        EXPECT_EQ(Hero(6)->GetDeckSlotPos(Base, T1), 0) << "the server's answer decides the placement";
        eng::testing::RunFrames(1);
        NSession::ClearPacket();
    }
}

// A tap on a target opens the hero standing there in the detail, on the deck screen only: not while the
// screen shows a detail, not on an empty slot, not without the screen.
TEST_F(DeckDropTest, ATapOnATargetOpensItsHeroInTheDetailFromTheDeckScreen) {
    auto* heroes = eng::SceneObject::Create("Heroes")->AddComponent<NHeroManager>();
    auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroRootGui>();
    struct Case {
        const char* name;
        bool hero;
        bool screen;
        NHeroDetailMode mode;
        bool opens;
    };
    const Case cases[] = {
        {"deck screen", true, true, NHeroDetailMode::Deck, true},
        {"detail shown", true, true, NHeroDetailMode::Detail, false},
        {"empty slot", false, true, NHeroDetailMode::Deck, false},
        {"no screen", true, false, NHeroDetailMode::Deck, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that a row that opens nothing can be told by the guid staying
        // empty.
        m_Session->SetSelectCardGuid("");
        root->m_HeroDetailMode = c.mode;
        if (c.screen) {
            NSceneHeroRootGui::sm_Instance = eng::Ref<NSceneHeroRootGui>(root);
        } else {
            NSceneHeroRootGui::sm_Instance.Reset();
        }
        m_Target->SetSendCardInst(c.hero ? Hero(2) : nullptr);
        // The request counter keeps growing over the rows, so each row compares the difference: 1
        // when the detail opens, 0 otherwise.
        const int before = heroes->DetailRequests();
        m_Target->OnClick_SelectPlayer();
        EXPECT_EQ(m_Session->SelectCardGuid(), c.opens ? Hero(2)->CardGuid() : std::string());
        EXPECT_EQ(heroes->DetailRequests() - before, c.opens ? 1 : 0);
    }
    // The last row leaves the instance empty, so it is pointed back at the root, which is still
    // alive.
    NSceneHeroRootGui::sm_Instance = eng::Ref<NSceneHeroRootGui>(root);
}

TEST_F(DeckDropTest, TheDeckPanelShowsTheTroopsHeroesBySlotAndRefusesTroopsAboveThree) {
    eng::SceneObject::Create("Heroes")->AddComponent<NHeroManager>();
    eng::SceneObject* cards = eng::SceneObject::Create("Cards");
    std::vector<NUpdateCardInstInfo*> widgets;
    for (int i = 0; i < 5; ++i) {
        widgets.push_back(eng::SceneObject::Create("Card", cards)->AddComponent<NUpdateCardInstInfo>());
    }
    // Filled beforehand with a hero that is not in troop 1, so that the check below proves stale
    // cards are emptied. Widget 0 stands for slot 1, widget 1 for slot 2.
    widgets[4]->SetCard_Inst(Hero(5));
    auto* panel = eng::SceneObject::Create("Deck")->AddComponent<NHeroDeckInfoGui>();
    panel->m_CampDeckList = {eng::Ref<eng::SceneObject>(cards)};
    panel->UpdateChangeTroopNo(T1);
    EXPECT_EQ(widgets[0]->Card_Inst(), Hero(1));
    EXPECT_EQ(widgets[1]->Card_Inst(), Hero(2));
    EXPECT_EQ(widgets[4]->Card_Inst(), nullptr) << "every card is reset first";

    // Capturing starts after the valid update, so the messages come from the two refused calls.
    eng::testing::LogCapture log;
    panel->SetDeckInfoGui(NTroopsNo::TroopsNo_4, 0);
    EXPECT_TRUE(log.Contains("SetDeckInfoGui::troopIdxs(TroopsNo_4) over limit."));
    panel->m_CampDeckList.clear();
    panel->SetDeckInfoGui(T1, 0);
    EXPECT_TRUE(log.Contains("SetDeckInfoGui::troopIdxs() - m_CampDeckList is null"));
}

TEST_F(DeckDropTest, TheDeckPanelSlidesInFromItsOffsetAndOutPastItsPlace) {
    eng::SceneObject* object = eng::SceneObject::Create("Deck");
    // This is the panel's resting place, set before the panel is added; the slide is measured from
    // it.
    object->SetLocalPosition({10.0f, 20.0f, 0.0f});
    auto* panel = object->AddComponent<NHeroDeckInfoGui>();
    panel->m_twAlpha = eng::Ref<eng::GuiTweenAlpha>(object->AddComponent<eng::GuiTweenAlpha>());
    panel->m_twPos = eng::Ref<eng::GuiTweenPosition>(object->AddComponent<eng::GuiTweenPosition>());
    panel->m_MoveVec = {0.0f, -100.0f, 0.0f};
    eng::testing::RunFrames(1);
    panel->OpneHeroDeckInfoGui(true);
    // Opening starts at the place plus the offset, 20 - 100 = -80, and ends at the place itself.
    EXPECT_EQ(panel->m_twPos->From(), eng::Vector3(10.0f, -80.0f, 0.0f));
    EXPECT_EQ(panel->m_twPos->To(), eng::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_FLOAT_EQ(panel->m_twAlpha->From(), 0.0f) << "no sprite: a fade in starts from nothing";
    EXPECT_FLOAT_EQ(panel->m_twAlpha->To(), 1.0f);
    panel->OpneHeroDeckInfoGui(false);
    EXPECT_EQ(panel->m_twPos->From(), eng::Vector3(10.0f, 20.0f, 0.0f));
    // Closing moves on in the same direction, to the place minus the offset: 20 + 100 = 120. It
    // starts from the resting place, even though the opening slide has not had a frame to play.
    EXPECT_EQ(panel->m_twPos->To(), eng::Vector3(10.0f, 120.0f, 0.0f));
    EXPECT_FLOAT_EQ(panel->m_twAlpha->From(), 1.0f);
    EXPECT_FLOAT_EQ(panel->m_twAlpha->To(), 0.0f);
    EXPECT_TRUE(panel->m_twPos->Enabled());
}

}  // namespace
