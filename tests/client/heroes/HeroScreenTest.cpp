// The live hero screen's parts: the slot widgets over the formation positions, the automatic troop button
// and the deck-slot drop targets shown again after a refusal.
#include "client/base/NSceneStage.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NPanelAutoDeckDlg.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the live deck screen through its manager, deck panel and troop inventory, and checks what
// the slot widgets, drop target and refusal box then show. The fixture builds a bare scene by
// hand: layouts in the manager's camp list, a deck with one card container, and an empty troop
// selected as current. Tests change the inventory first and then call the deck's update method,
// since the widgets are read straight after that call without running a frame. The inventory and
// the message box are reached through statics, so the fixture clears them between tests.
constexpr const char* kHeroScreenTroopInPath = "bundle/gui/test/NHeroTroopInGui.prefab";

// A live deck scene whose 3-2 formation has five position objects and whose 4-1 formation has none.
class HeroScreenTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NCardTroopInven::Clear();
        // The template has to be registered before the Find below, which looks it up by the same
        // path to give the deck its slot widget.
        NObjectTemplate::Register(kHeroScreenTroopInPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NHeroTroopInGui>(); });
        m_Manager = MakeScreen<NRtHeroManager>();
        for (int formation = 1; formation <= 3; ++formation) {
            eng::SceneObject* layout = eng::SceneObject::Create("Camp" + std::to_string(formation));
            auto* stands = layout->AddComponent<NGameObjList>();
            // Only the first layout gets positions. The other two still carry an NGameObjList, but
            // an empty one, so a formation without positions is an empty list and not an absent
            // component.
            for (int i = 0; formation == 1 && i < 5; ++i) {
                m_Positions.push_back(eng::SceneObject::Create("Position" + std::to_string(i)));
                // The same object goes into the layout and into m_Positions, which lets a test
                // compare a widget's attach object by identity.
                stands->m_GameObjs.emplace_back(m_Positions.back());
            }
            m_Manager->m_CampTypeList.emplace_back(layout);
        }
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NHeroDeckInfoGui>();
        m_Deck->m_CampDeckList.emplace_back(eng::SceneObject::Create("Cards", &m_Deck->Owner()));
        m_Deck->m_HeroTroopInGui = NObjectTemplate::Find(kHeroScreenTroopInPath);
        NCardTroopInven::SetSelectedTroopsNo(1);
        NCardTroopInven::Organized(NetTroopsDisposition{});
        NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Hero);
    }
    void TearDown() override {
        // The box is held in static members, so one left open by a failed assertion would still be
        // there for the next test.
        NOkMessageBox::CloseMessageBox();
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
    // Returns the text of the open box, or an empty string when there is no content label, so a
    // box that never opened fails the comparison instead of dereferencing null.
    static std::string ShownBox() {
        const eng::GuiLabel* content = NOkMessageBox::sm_ContentText.Get();
        return content ? content->Text() : "";
    }

    NRtHeroManager* m_Manager = nullptr;
    NHeroDeckInfoGui* m_Deck = nullptr;
    std::vector<eng::SceneObject*> m_Positions;
};

TEST_F(HeroScreenTest, TheSlotWidgetsStandOverTheFormationPositionsInSlotOrder) {
    struct Case {
        const char* name;
        NFormationType formation;
        std::size_t widgets;
    };
    // The order matters: the second case must again end with five widgets and not ten, and the
    // third must drop the five left by the case before it.
    const Case cases[] = {
        {"no formation counts as 3-2", NFormationType::FormationType_None, 5},
        {"3-2", NFormationType::FormationType_32, 5},
        {"a formation whose positions the scene lacks", NFormationType::FormationType_41, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NCardTroopInven::SetCampFormation(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, c.formation);
        m_Deck->UpdateTroopIn();
        // Stops the test on a wrong count, because the loop below uses the expected count to index
        // both the slots and m_Positions.
        ASSERT_EQ(m_Deck->TroopInGuiList().size(), c.widgets);
        for (std::size_t i = 0; i < c.widgets; ++i) {
            // Deck slots count from 1 and positions from 0, so slot 1 stands over m_Positions[0]
            // and slot 5 over m_Positions[4].
            const NHeroTroopInGui* slot = m_Deck->FindHeroTroopInGui(static_cast<int>(i) + 1);
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->m_AttachObj.Get(), m_Positions[i]);
            EXPECT_EQ(slot->TroopsNo(), NTroopsNo::TroopsNo_None);
        }
        // Six is one past the largest formation here, and the lookup must answer with null for it.
        EXPECT_FALSE(m_Deck->FindHeroTroopInGui(6));
    }
    // Switching the deck edit toggle off leaves the mode and takes them away.
    m_Deck->m_tgTroopEdit = eng::Ref<eng::GuiToggle>(
        eng::SceneObject::Create("TroopEdit", &m_Deck->Owner())->AddComponent<eng::GuiToggle>());
    // The handler takes no argument, so the toggle's state has to be set before it is called.
    m_Deck->m_tgTroopEdit->Set(true);
    m_Deck->OnToggle_TroopEdit();
    EXPECT_TRUE(m_Manager->DeckEditMode());
    m_Deck->m_tgTroopEdit->Set(false);
    m_Deck->OnToggle_TroopEdit();
    EXPECT_FALSE(m_Manager->DeckEditMode());
    EXPECT_TRUE(m_Deck->TroopInGuiList().empty());
}

TEST_F(HeroScreenTest, ASlotTheTroopNoLongerFillsStopsShowingTheHeroWhoLeft) {
    using namespace heroes::troops;
    std::vector<NUpdateCardInstInfo*> slots;
    for (int i = 1; i <= 3; ++i) {
        eng::SceneObject* slot = eng::SceneObject::Create("Slot" + std::to_string(i), m_Deck->m_CampDeckList[0].Get());
        auto* card = slot->AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("TxName", slot)->AddComponent<eng::GuiLabel>());
        slots.push_back(card);
    }
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // Heroes 1, 2 and 3 stand in deck slots 1, 2 and 3 of troop T1, so slots[1] is expected to
    // show hero 2.
    heroes.PlacementCard({heroes::Record(1, 1001, {{Base, T1, 1}}), heroes::Record(2, 1002, {{Base, T1, 2}}),
                          heroes::Record(3, 1003, {{Base, T1, 3}})});
    m_Deck->SetDeckInfoGui(T1, 0);
    ASSERT_EQ(slots[1]->Card_Inst(), heroes.FindCardInst(std::uint64_t{2}));
    // Written by hand so that there is certainly a name to wipe; a label that was blank all along
    // would satisfy the later check without any clearing.
    slots[1]->TxName->SetText("Mirel");

    // Hero 2 leaves the troop, as the reply of a troop change that takes it out files it.
    const NTroopDic::CardPtr leaving = heroes.FindCardInst(std::uint64_t{2});
    // The slot is set to 0 between Withdraw and TroopJoin, so the hero is filed again as one
    // without a place in T1. It stays in the collection; only its troop place is gone.
    heroes.Withdraw(leaving.get());
    leaving->SetDeckSlotPos(Base, T1, 0);
    heroes.TroopJoin(leaving);
    m_Deck->SetDeckInfoGui(T1, 0);

    EXPECT_EQ(slots[1]->Card_Inst(), nullptr);
    EXPECT_EQ(slots[1]->TxName->Text(), "") << "the emptied slot still named the hero who left";
    // The heroes behind the gap do not move up: hero 3 keeps the third slot.
    EXPECT_EQ(slots[2]->Card_Inst(), heroes.FindCardInst(std::uint64_t{3}));
}

TEST_F(HeroScreenTest, ARefusedDropShowsTheDropTargetsAgain) {
    NPlayerSelectGui* target = m_Manager->CreatePlayerSelectGui(2, nullptr, m_Positions[1]);
    EXPECT_EQ(target->DeckSlot(), 2);
    EXPECT_EQ(target->m_AttachObj.Get(), m_Positions[1]);
    m_Manager->SetActivePlayerSelectGui(false);
    // Confirms the target is really hidden first, as otherwise the last check would hold even if
    // ClearTroopInGuiList did nothing.
    EXPECT_FALSE(target->Owner().ActiveSelf());
    target->ClearTroopInGuiList();  // the OK of a refusal box
    EXPECT_TRUE(target->Owner().ActiveSelf());
}

TEST_F(HeroScreenTest, TheAutomaticTroopWaitsForTheSaleAndDecompositionChoices) {
    auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroV3RootGui>();
    // The button's handler is called on this root, and Live must already return the same one.
    ASSERT_EQ(NSceneHeroV3RootGui::Live(), root);
    struct Case {
        const char* name;
        bool sellOpen;
        bool decompositionOpen;
        const char* refusal;
    };
    const Case cases[] = {
        {"while heroes are chosen for sale", true, false, "A hero in a troop cannot be sold."},
        {"while heroes are chosen for decomposition", false, true,
         "A hero in a troop cannot be broken down."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a panel object of its own carrying just the component it needs, and the
        // differing refusal texts show which panel was noticed.
        eng::SceneObject* panel = eng::SceneObject::Create("Panel");
        if (c.sellOpen) {
            panel->AddComponent<NHeroSellInfoGui>();
        }
        if (c.decompositionOpen) {
            panel->AddComponent<NHeroDecompositionGui>();
        }
        root->OnClick_AutoTroop();
        EXPECT_EQ(ShownBox(), c.refusal);
        // The refusal takes the place of the automatic deck dialog, so no instance of it may
        // exist.
        EXPECT_FALSE(NPanelAutoDeckDlg::sm_Instance);
        NOkMessageBox::CloseMessageBox();
        // Destroyed at once because no frame runs between the cases; a sale panel that lingered
        // would still be open during the decomposition case.
        eng::World::DestroyImmediate(panel);
    }
}

}  // namespace
