// The costume screen's list: the own look first, then the group's costumes in table order, the look the
// stage's hero copy has selected; a selection previews on the copy only, and the apply reads the list.
#include "client/base/NUtil.h"
#include "client/base/NSceneStage.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/costumes/NCostumeListGui.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NSceneCostumeRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/CostumeRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace costumelist {

using Looks = std::vector<std::string>;

// Hero 7 (row 1, group 3) wearing costume 6; costumes 5 and 6 of group 3, 8 of group 4. The account owns 6.
class CostumeListTest : public testsupport::ClientTest {
protected:
    // Builds the costume screen by hand: tables first, then the owned costumes and the hero, and
    // last the root with its list. The tests start the detail themselves.
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen<NCostumeManager>();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> cards(1);
        cards[0].m_CardIndex = 1;
        cards[0].m_CardGroup = 3;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        // Costume 8 of the other group stands between 5 and 6, so a list of "5, 6" shows both that
        // the group is filtered and that table order is kept.
        testsupport::SetCostumeRows(*m_Data, {{5, 3}, {8, 4}, {6, 3}});
        m_Costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
        // Of group 3 only costume 6 is owned. Costume 5 can be previewed but not applied.
        m_Costumes->SetCostumeData(std::vector<std::uint32_t>{3}, std::vector<std::uint32_t>{6});
        NetCardInfo record;
        record.card_seq = 7;
        record.card_index = 1;
        record.costume_index = 6;
        m_Hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        NCardTroopInven::TroopDic().TroopJoin(m_Hero);
        // The session names the hero by its sequence number as text, so "7" must match the
        // card_seq of the record that joined the troop above.
        NSession::sm_Session()->SetSelectCardGuid("7");
        eng::SceneObject* rootObject = eng::SceneObject::Create("CostumeRoot");
        m_Root = rootObject->AddComponent<NSceneCostumeRootGui>();
        eng::SceneObject* listObject = eng::SceneObject::Create("List", rootObject);
        auto* list = listObject->AddComponent<NCostumeListGui>();
        // The list gets its scroll view, grid and slot template here, before the root refers to it
        // and before any test fills it.
        list->mScrollView = eng::Ref<eng::GuiScrollView>(listObject->AddComponent<eng::GuiScrollView>());
        list->mGrid = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("Grid", listObject)->AddComponent<eng::GuiGrid>());
        list->mChildPrefab = NObjectTemplate::Find(NCostumeObjGui::kPath);
        m_Root->m_CostumeListGui = eng::Ref<NCostumeListGui>(list);
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }

    // The slots' looks ("own" or the costume index), a selected one starred.
    Looks Slots() const {
        Looks out;
        eng::SceneObject& grid = m_Root->m_CostumeListGui->mGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            // A slot without costume data is the hero's own look. With costume 6 worn, the first
            // drawing reads "own", "5", "6*".
            const auto* slot = grid.GetChild(i)->GetComponent<NCostumeObjGui>();
            std::string look = slot->CostumeData() ? std::to_string(slot->CostumeData()->m_CostumeIndex) : "own";
            out.push_back(look + (slot->IsSelected() ? "*" : ""));
        }
        return out;
    }
    // Position 0 is the own look, 1 costume 5 and 2 costume 6. The slot is looked up on each call,
    // so a redraw between two calls does not matter.
    NCostumeObjGui* Slot(int at) const {
        return m_Root->m_CostumeListGui->mGrid->Owner().GetChild(at)->GetComponent<NCostumeObjGui>();
    }
    // Gives an empty string while no box is open, so a test that expects a notice fails on the
    // comparison and not on a null reference.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }

    NCostumeManager* m_Manager = nullptr;
    NDataManager* m_Data = nullptr;
    NCostumeInven* m_Costumes = nullptr;
    NSceneCostumeRootGui* m_Root = nullptr;
    // The hero as the troop holds it, kept to check that previews leave its record at costume 6.
    std::shared_ptr<NCardInstance> m_Hero;
};

TEST_F(CostumeListTest, TheListShowsTheOwnLookThenTheGroupsCostumesWithTheWornOneSelected) {
    m_Manager->StartSceneDetail();
    EXPECT_EQ(Slots(), (Looks{"own", "5", "6*"}));
    ASSERT_TRUE(m_Manager->CardInstance());
    EXPECT_NE(m_Manager->CardInstance(), m_Hero) << "the stage dresses a copy";

    // A tap previews on the copy only; the hero in the collection keeps what it wears.
    Slot(1)->OnClick_Select();
    // Just one slot is starred: choosing 5 takes the mark from 6.
    EXPECT_EQ(Slots(), (Looks{"own", "5*", "6"}));
    EXPECT_EQ(m_Manager->CardInstance()->CoustumeIndex(), 5u);
    EXPECT_EQ(m_Hero->CoustumeIndex(), 6u);

    // A redraw (a purchase answer) keeps the last previewed look selected.
    m_Root->UpdateGui();
    EXPECT_EQ(Slots(), (Looks{"own", "5*", "6"}));
}

TEST_F(CostumeListTest, TheApplyReadsTheListAndTheHerosOwnRecord) {
    m_Manager->StartSceneDetail();
    struct Case {
        const char* name;
        int slot;
        const char* notice;
    };
    // Slot 1 is refused because costume 5 is not in the inventory. Slot 2 is refused because 6 is
    // what the hero's own record says, even though the case before had put 5 on the copy.
    const Case cases[] = {
        {"a costume not owned, only previewed", 1, "ERROR_CARD_COSTUME_NOT_EXIST_COSTUME"},
        {"the costume the hero wears", 2, "COSTUME_ALREADY_DRESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the notice of the case before and lets a frame pass, so the text read below comes
        // from this apply.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        Slot(c.slot)->OnClick_Select();
        m_Root->OnClick_ApplyCostume();
        eng::testing::RunFrames(1);
        EXPECT_EQ(OkText(), NUtil::Localize(c.notice));
    }
    // The own look while a costume is worn goes out as a request (no refusal; without a server it fails):
    // the copy was previewed in other looks, but the hero's record still says 6.
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);
    Slot(0)->OnClick_Select();
    m_Root->OnClick_ApplyCostume();
    eng::testing::RunFrames(1);
    EXPECT_NE(OkText(), NUtil::Localize("COSTUME_ALREADY_DRESS"));
    EXPECT_NE(OkText(), NUtil::Localize("ERROR_CARD_COSTUME_NOT_EXIST_COSTUME"));
}

TEST_F(CostumeListTest, ASelectionRebuildsTheStageModelAndBackReturnsToTheHerosDetail) {
    eng::SceneObject* unitObject = eng::SceneObject::Create("DetailPlayer");
    unitObject->AddComponent<NAbilityBase>();
    m_Manager->m_DetailPlayer = eng::Ref<NPlayer>(unitObject->AddComponent<NPlayer>());
    NSession* session = NSession::sm_Session();
    // The hero stage is pushed first so that there is a stage to go back to; the end of the test
    // returns to it.
    session->PushSceneStage(NSceneStage::SceneStage_Hero);
    eng::testing::RunFrames(1);  // the stage's start
    EXPECT_EQ(session->CurrentStage(), NSceneStage::SceneStage_Costume);
    m_Manager->StartSceneDetail();
    // The frames here and after the selection give the stage time to build its model before the
    // unit is read.
    eng::testing::RunFrames(2);
    Slot(1)->OnClick_Select();
    eng::testing::RunFrames(2);
    const NPlayer* unit = m_Manager->m_DetailPlayer.Get();
    ASSERT_TRUE(unit->CardInstPtr());
    // The same object, not an equal one, so the unit sees a preview as soon as the copy changes.
    EXPECT_EQ(unit->CardInstPtr(), m_Manager->CardInstance()) << "the model shows the copy";
    EXPECT_EQ(unit->CardInstPtr()->CoustumeIndex(), 5u);
    EXPECT_EQ(m_Hero->CoustumeIndex(), 6u);

    m_Manager->ChangeToPreSceneStage();
    // Reads the stage the session is heading for. No frame is run after the call, so the change
    // itself need not have happened yet.
    EXPECT_EQ(session->ToSceneStage(), NSceneStage::SceneStage_Hero);
    EXPECT_EQ(session->SessionAction(), NSessionAction::SessionAction_HeroDetail);
}

}  // namespace costumelist
