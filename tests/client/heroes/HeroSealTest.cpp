// Hero seal: the batch screen's limit, its question and the confirmation that tells the player no seal
// is carried; the result sentence's layout; the reward panel's reveal.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/grade/NHeroSealInfoGui.h"
#include "client/heroes/grade/NHeroSealRewardGui.h"
#include "client/heroes/grade/NSceneHeroSealPresentRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises hero sealing from choosing heroes to revealing rewards, with each screen assembled by
// hand from bare objects and labels. The fixture supplies two hero rows of different grades and
// one rune item row, and its helpers turn them into collection heroes, list slots and a wired
// batch screen. Heroes pass from the collection through a list slot into the batch screen, which
// keeps their ids and updates its counters. The collection and item store are shared singletons,
// so they are emptied before and after each test. Message boxes are read back through their static
// handles, which is why a test closes one before expecting the next.
constexpr const char* kSealRowPath = "test/seal/Row";
// Serves both as the row's key in the item table and as the item_index of the store items built
// from it.
constexpr std::uint32_t kSealRuneRow = 950;

class HeroSealTest : public testsupport::ClientTest {
protected:
    NDataManager* m_Data = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards(2);
        // Index 1 is a grade-3 hero and index 2 a grade-5 one, so the index given to ListedHero
        // decides which question the seal screen asks.
        cards[0].m_CardIndex = 1;
        cards[0].m_InitGrade = 3;
        cards[1].m_CardIndex = 2;
        cards[1].m_InitGrade = 5;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        testsupport::SetItemRows(
            *m_Data, {testsupport::ItemRow(kSealRuneRow, NItemType::RuneAd, NItemUseType::Permanent)});
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        // SealScreen fetches this template by path for its grid rows, so it must be registered
        // before that helper is called.
        NObjectTemplate::Register(kSealRowPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NUpdateCardInstInfo>(); });
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        ClientTest::TearDown();
    }
    // A hero of the collection and the hero-list slot showing it.
    NUpdateCardInstInfo* ListedHero(std::uint64_t seq, int index) {
        NetCardInfo info;
        info.card_seq = seq;
        info.card_index = index;
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(info));
        // The record carries only the index; the grade comes from the table row attached here.
        hero->SetCardData(m_Data->FindCardData(index));
        NCardTroopInven::TroopDic().TroopJoin(hero);
        auto* slot = eng::SceneObject::Create("ListSlot")->AddComponent<NUpdateCardInstInfo>();
        slot->SetCard_Inst(hero);
        return slot;
    }
    // Wires the grid, the row template and both counter labels before any frame has run. Callers
    // then run one frame before using the screen.
    NHeroSealInfoGui* SealScreen() {
        eng::SceneObject* object = eng::SceneObject::Create("Seal");
        auto* screen = object->AddComponent<NHeroSealInfoGui>();
        screen->mGrid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", object)->AddComponent<eng::GuiGrid>());
        screen->mChildPrefab = NObjectTemplate::Find(kSealRowPath);
        screen->m_seal_count =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Seal", object)->AddComponent<eng::GuiLabel>());
        screen->m_rune_count =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Rune", object)->AddComponent<eng::GuiLabel>());
        return screen;
    }
    static std::string Content(const eng::Ref<eng::SceneObject>& box) {
        eng::SceneObject* object = box ? box->FindChild("spContentText") : nullptr;
        eng::GuiLabel* label = object ? object->GetComponent<eng::GuiLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
};

// Fifteen heroes at most, the 16th refused quietly; a grade-5 hero changes the question; the yes keeps
// the heroes and says the seal is not there, rather than ending as if they were sealed.
TEST_F(HeroSealTest, TheBatchScreenTakesFifteenAsksByGradeAndSealsNothing) {
    NHeroSealInfoGui* screen = SealScreen();
    eng::testing::RunFrames(1);
    EXPECT_EQ(screen->m_seal_count->Text(), "0 / 15");
    // With nothing chosen, the start button answers with a plain notice and not with the yes/no
    // question.
    screen->OnClick_StartHeroSeal();
    EXPECT_EQ(Content(NOkMessageBox::sm_OkMessageBox), NUtil::Localize("Message_Hero_SellNoneHeroErr"));
    NOkMessageBox::CloseMessageBox();

    std::vector<NUpdateCardInstInfo*> listed;
    for (std::uint64_t seq = 1; seq <= 16; ++seq) {
        listed.push_back(ListedHero(seq, 1));
        // Heroes 1 to 15 return true and hero 16 false. The refused hero is still in the
        // collection and in listed, but not among the chosen.
        EXPECT_EQ(screen->AddSealCardInfo(listed.back()), seq <= 15) << "hero " << seq;
    }
    EXPECT_EQ(screen->GetCardCount(), 15);
    EXPECT_EQ(screen->m_seal_count->Text(), "15 / 15");
    EXPECT_EQ(screen->m_rune_count->Text(), "15");
    EXPECT_TRUE(screen->IsContainCard(listed[3]));
    // listed[3] is hero 4, since the vector counts from 0 and the seqs from 1.
    screen->RemoveSealCardInfo(listed[3]);
    EXPECT_FALSE(screen->IsContainCard(listed[3]));
    EXPECT_EQ(screen->m_seal_count->Text(), "14 / 15");

    screen->OnClick_StartHeroSeal();
    EXPECT_EQ(Content(NYNMessageBox::sm_YNMessageBox), NUtil::Localize("영웅봉인여부"));
    // The next question is read through the same static handle, so the first one is closed before
    // it is asked.
    NYNMessageBox::CloseMessageBox();
    screen->RemoveSealCardInfo(listed[0]);
    // Hero 1 has just gone and hero 40 comes in, so the count goes from 14 to 13 and back to 14.
    // This single grade-5 hero among thirteen of grade 3 is enough to change the question.
    ASSERT_TRUE(screen->AddSealCardInfo(ListedHero(40, 2)));
    screen->OnClick_StartHeroSeal();
    EXPECT_EQ(Content(NYNMessageBox::sm_YNMessageBox), NUtil::Localize("봉인대상영웅5성"));
    // Ends the test if no question is open, because the next line calls through this handle.
    ASSERT_TRUE(NYNMessageBox::sm_Instance);
    NYNMessageBox::sm_Instance->OnClick_Yes();
    EXPECT_EQ(Content(NOkMessageBox::sm_OkMessageBox), NUtil::Localize("Message_Common_ComingSoon"));
    // What remains is 2, 3, 5 to 15 and 40: 2 + 11 + 1 = 14 ids, kept as decimal strings in the
    // order they were chosen. The size is asserted first because front and back need a filled
    // list.
    ASSERT_EQ(screen->m_SealCardGuids.size(), 14u);
    EXPECT_EQ(screen->m_SealCardGuids.front(), "2");
    EXPECT_EQ(screen->m_SealCardGuids.back(), "40");
    EXPECT_EQ(screen->GetCardCount(), 14) << "the heroes stay chosen";
    EXPECT_TRUE(NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{40})) << "and stay in the collection";
}

// A tap on a hero-list slot chooses its hero and marks the slot; a second tap takes the hero back and
// unmarks it; with fifteen chosen a tap leaves the slot unmarked.
TEST_F(HeroSealTest, ATapOnTheHeroListChoosesAndGivesBack) {
    NHeroSealInfoGui* screen = SealScreen();
    eng::testing::RunFrames(1);
    NUpdateCardInstInfo* slot = ListedHero(1, 1);
    screen->ToggleSealChoice(*slot);
    EXPECT_TRUE(screen->IsContainCard(slot));
    EXPECT_TRUE(slot->Selected());
    EXPECT_EQ(screen->m_seal_count->Text(), "1 / 15");
    screen->ToggleSealChoice(*slot);
    EXPECT_FALSE(screen->IsContainCard(slot));
    EXPECT_FALSE(slot->Selected());
    EXPECT_EQ(screen->m_seal_count->Text(), "0 / 15");

    // Seqs 2 to 16 make exactly fifteen heroes, which fills the batch without hero 1, whose slot
    // was unmarked above.
    for (std::uint64_t seq = 2; seq <= 16; ++seq) {
        screen->ToggleSealChoice(*ListedHero(seq, 1));
    }
    // The slot's mark has to follow the result of the add and not the tap itself, or a refused
    // hero would look chosen.
    screen->ToggleSealChoice(*slot);
    EXPECT_FALSE(slot->Selected()) << "the 16th hero is not chosen";
    EXPECT_EQ(screen->GetCardCount(), 15);
}

// The result sentence's four labels follow one another from the left edge of their parent.
TEST_F(HeroSealTest, TheResultSentenceLaysItsLabelsOnOneLine) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneHeroSealPresentRootGui>();
    eng::SceneObject* line = eng::SceneObject::Create("Line");
    // The parent is 400 wide and centred on 0, so its left edge, where the sentence starts, lies
    // at -200.
    line->AddComponent<eng::GuiWidget>()->SetDimensions(400, 40);
    // Gives every label a fixed width, so the expected positions rest on these numbers and not on
    // font metrics.
    const auto label = [&](const char* name, int width) {
        auto* made = eng::SceneObject::Create(name, line)->AddComponent<eng::GuiLabel>();
        made->SetDimensions(width, 40);
        return eng::Ref<eng::GuiLabel>(made);
    };
    root->m_txtbeginCardName = label("Name", 100);
    root->m_txtbegin = label("Begin", 80);
    root->m_txtendItemName = label("Item", 120);
    root->m_txtend = label("End", 60);
    root->LayoutSentence();
    // Positions are label centres: the left edge plus half the width. Name spans -200 to -100,
    // centre -150; Begin -100 to -20, centre -60; Item -20 to 100, centre 40; End 100 to 160,
    // centre 130. The 40 units left over stay on the right. All the values are whole numbers, so
    // exact float comparison holds.
    EXPECT_EQ(root->m_txtbeginCardName->Owner().LocalPosition().x, -150.0f);
    EXPECT_EQ(root->m_txtbegin->Owner().LocalPosition().x, -60.0f);
    EXPECT_EQ(root->m_txtendItemName->Owner().LocalPosition().x, 40.0f);
    EXPECT_EQ(root->m_txtend->Owner().LocalPosition().x, 130.0f);
}

// Five records on a grid of four reveal four items; a record whose item the store lacks stays hidden.
TEST_F(HeroSealTest, TheRewardPanelRevealsWhatTheGridAndTheStoreHold) {
    eng::SceneObject* object = eng::SceneObject::Create("Reward");
    auto* panel = object->AddComponent<NHeroSealRewardGui>();
    auto* grid = eng::SceneObject::Create("Grid", object)->AddComponent<eng::GuiGrid>();
    panel->m_GradeGrid = eng::Ref<eng::GuiGrid>(grid);
    // The slots are children of the grid's own object, and their child order is the order in which
    // the result is read below.
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject::Create(("Slot" + std::to_string(i)).c_str(), &grid->Owner())
            ->AddComponent<NUpdateItemInfo>();
    }
    std::vector<NetItemInfo> records(5);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].item_seq = 100 + i;
        if (i == 1) {
            continue;  // not in the store
        }
        auto item = std::make_shared<NItemInstance>(m_Data->FindItemData(static_cast<int>(kSealRuneRow)));
        // The seq ties a stored item to its record. The store ends up with 100, 102, 103 and 104,
        // while 101 is left out.
        item->BaseInfo().item_seq = records[i].item_seq;
        item->BaseInfo().item_index = kSealRuneRow;
        NItemInven::Instance().AddItemInst(item);
    }
    panel->HeroSealRewardOpen();
    panel->UpdateRuneItem(records);
    // The reveal plays over several frames, so the slots are examined only after 200 of them have
    // run.
    eng::testing::RunFrames(200);
    std::vector<bool> shown;
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        // Reads each slot's own flag, independent of whether its parents are active.
        shown.push_back(grid->Owner().GetChild(i)->ActiveSelf());
    }
    // The record without an item leaves a gap at its own index and later ones do not move up.
    // Record 104 is in the store, yet it gets no slot: it is the fifth and does not take over the
    // hidden second place.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true}));
    panel->OnClick_Close();
    // Closing deactivates the panel's object but leaves it in existence, so it can still be
    // queried here.
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
