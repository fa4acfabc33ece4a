#include "client/battle/ability/NBuffInstance.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroDeckAbilityGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NPanelLeaderDlg.h"
#include "client/heroes/NPanelPlayerAbilityGuiDlg.h"
#include "client/items/NItemInfo.h"
#include "client/items/NItemInstance.h"
#include "client/model/NUserInstance.h"
#include "engine/gui/GuiButton.h"
#include "tests/client/heroes/HeroListFixture.h"

#include <gtest/gtest.h>

namespace {

using herotest::Record;
using Seqs = std::vector<std::uint64_t>;

class HeroDialogsTest : public herotest::HeroListTest {
protected:
    static std::string BoxText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
};

TEST_F(HeroDialogsTest, LeaderChangeRefusesTheLeaderItselfAndSendsOtherwise) {
    SetRows({{1, "A", 5, 10}, {2, "B", 5, 11}});
    m_Server->SetHeroes("leader", {Record(71, 1), Record(72, 2)});
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
    m_Session->StartTask(m_Session->Process_UserLogin("leader"));
    ASSERT_TRUE(RunQueue());
    NCardTroopInven::Clear();
    File({Record(71, 1), Record(72, 2)});
    auto* dialog = eng::SceneObject::Create("Leader")->AddComponent<NPanelLeaderDlg>();

    dialog->UpdateLeaderDlg(Hero(72));
    dialog->OnClick_SetLeader();  // no leader yet
    EXPECT_EQ(BoxText(), "Incorrect_Information");
    NOkMessageBox::CloseMessageBox();

    user->MasterCardInst = Hero(71);
    dialog->UpdateLeaderDlg(Hero(71));
    dialog->OnClick_SetLeader();
    EXPECT_EQ(BoxText(), "Already_Leader");
    EXPECT_EQ(m_Server->PostCount("CardMasterChange"), 0u);
    NOkMessageBox::CloseMessageBox();

    dialog->UpdateLeaderDlg(Hero(72));
    dialog->OnClick_SetLeader();
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(LastPosted("CardMasterChange").find("\"old_card_seq\":71,\"new_card_seq\":72"),
              std::string::npos)
        << LastPosted("CardMasterChange");
    EXPECT_EQ(user->MasterCardInst, Hero(72));
}

TEST_F(HeroDialogsTest, TroopWithoutHeroesShowsAbilityZero) {
    auto* ability = eng::SceneObject::Create("Ability")->AddComponent<NHeroDeckAbilityGui>();
    ability->m_DeckTotalPower = eng::SceneObject::Create("Power")->AddComponent<eng::GuiLabel>();
    ability->m_DeckTotalPower->SetText("123");
    ability->UpdateHeroDeckAbilityGui(TroopType::Troop_Base, false);
    EXPECT_EQ(ability->m_DeckTotalPower->Text(), "0");
}

TEST_F(HeroDialogsTest, DuplicateDialogListsTheFamilyThroughTheListsFilters) {
    SetRows({{1, "A", 3, 20}, {2, "B", 5, 20}, {3, "C", 5, 21}});
    NetCardInfo locked = Record(83, 2);
    locked.is_lock = 1;
    File({Record(81, 1), Record(82, 2), locked, Record(84, 3)});
    m_List->SetExceptLockCard(true);
    eng::SceneObject* dialogObject = eng::SceneObject::Create("Overlap");
    eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", dialogObject);
    auto* dialog = dialogObject->AddComponent<NPanelHeroOverlapDlg>();
    dialog->mGrid = gridObject->AddComponent<eng::GuiGrid>();
    dialog->mChildPrefab = NObjectTemplate::Find(herotest::kCardRow);
    dialog->SetCardGroup(20);
    dialog->UpdateGui();
    Seqs shown;
    for (int i = 0;; ++i) {
        auto* card = dialog->GetItemAt<NUpdateCardInstInfo>(i);
        if (!card) {
            break;
        }
        shown.push_back(card->Card_Inst()->Card_Seq());
        EXPECT_TRUE(card->m_bFromCardSelector);
    }
    EXPECT_EQ(shown, (Seqs{82, 81}));  // grade 5 first; the locked copy filtered out
}

TEST_F(HeroDialogsTest, UnitAbilityDialogPausesTheBattleAndHidesItemEffectsUntilAsked) {
    NSession::SetTimeScale(1.0f);
    eng::SceneObject* dialogObject = eng::SceneObject::Create("Ability");
    dialogObject->AddComponent<NPanelPlayerAbilityGuiDlg>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NSession::TimeScale(), 0.0f);
    eng::World::DestroyImmediate(dialogObject);
    EXPECT_GT(NSession::TimeScale(), 0.0f);

    auto itemInfo = std::make_shared<NItemInfo>();
    itemInfo->item_rand_amp = 25;
    auto item = std::make_shared<NItemInstance>(itemInfo);
    item->SetEnchancePoint(3);
    struct Case {
        NItemBuffType type;
        bool all;
        bool listed;
        int flag;
        int enhance;
    };
    const Case cases[] = {
        {NItemBuffType::Item_Set, false, false, 0, 0},  {NItemBuffType::Item_Set, true, true, 3, 3},
        {NItemBuffType::Item_Charm, true, true, 4, 3},  {NItemBuffType::Item_Amp, true, true, 1, 0},
        {NItemBuffType::Item_Normal, true, true, 0, 3},
    };
    for (const Case& c : cases) {
        auto buff = std::make_shared<NBuffInstance>();
        buff->InitBuffInst(nullptr, nullptr, nullptr, nullptr, nullptr, item, {}, false);
        buff->m_ItemBuffType = c.type;
        buff->m_ItemAmp = 50;
        const auto line = NPanelPlayerAbilityGuiDlg::LineOf(*buff, c.all);
        ASSERT_EQ(line.has_value(), c.listed) << static_cast<int>(c.type);
        if (!line) {
            continue;
        }
        EXPECT_EQ(line->flag, c.flag);
        EXPECT_EQ(line->enhance, c.enhance);
        EXPECT_EQ(line->amplification, 0);
        if (c.type != NItemBuffType::Item_Amp) {
            EXPECT_FLOAT_EQ(line->randAmp, 0.75f);  // 25 % plus the buff's 50 hundredths
        }
    }
    auto plain = std::make_shared<NBuffInstance>();
    const auto line = NPanelPlayerAbilityGuiDlg::LineOf(*plain, false);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->flag, 0);
    EXPECT_EQ(line->skillLevel, 1);
}

}  // namespace

namespace {

std::string YesNoText() {
    eng::SceneObject* box = NYNMessageBox::sm_YNMessageBox.Get();
    if (!box) {
        return {};
    }
    for (auto* label : box->GetComponentsInChildren<eng::GuiLabel>(true)) {
        if (label->Owner().Name() == "spContentText") {
            return label->Text();
        }
    }
    return {};
}

// The confirmation warns when a hero above grade 4 is selected; an empty selection is refused; closing the
// panel unmarks the list's cards.
TEST_F(HeroDialogsTest, DecompositionConfirmationAndClose) {
    SetRows({{1, "A", 4, 10}, {2, "B", 5, 11}});
    File({Record(101, 1), Record(102, 2)});
    m_List->UpdateHeroDeckInvenBySession(false);
    auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
    panel->OnClick_StartHeroDecomposition();
    EXPECT_EQ(BoxText(), "Message_Hero_SellNoneHeroErr");
    NOkMessageBox::CloseMessageBox();

    ASSERT_TRUE(panel->AddDecompositionHeroInfo(Hero(101).get()));
    panel->OnClick_StartHeroDecomposition();
    EXPECT_EQ(YesNoText(), "Message_Hero_DecompositionChk");
    NYNMessageBox::CloseMessageBox();
    ASSERT_TRUE(panel->AddDecompositionHeroInfo(Hero(102).get()));
    panel->OnClick_StartHeroDecomposition();
    EXPECT_EQ(YesNoText(), "Message_Hero_Decomposition_0001");
    NYNMessageBox::CloseMessageBox();

    m_List->FindCharCardGui(std::uint64_t{101})->SetSelected(true, true);
    m_List->FindCharCardGui(std::uint64_t{102})->SetSelected(true, true);
    panel->UnSelectedHeroListAll();
    EXPECT_TRUE(panel->IsEmptySelect());
    EXPECT_FALSE(m_List->FindCharCardGui(std::uint64_t{101})->Selected());
    EXPECT_FALSE(m_List->FindCharCardGui(std::uint64_t{102})->Selected());
    EXPECT_FALSE(panel->AddDecompositionHeroInfo(nullptr));
    EXPECT_EQ(BoxText(), "Message_Troop_Wrong_Info");
}

// A hero whose guid is no decimal number names no hero the server knows: it is refused, not selected.
TEST_F(HeroDialogsTest, DecompositionRefusesAHeroWhoseGuidIsNoNumber) {
    SetRows({{1, "A", 4, 10}});
    File({Record(101, 1)});
    m_List->UpdateHeroDeckInvenBySession(false);
    auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
    for (const char* bad : {"abc", "", "-101", "101x", "18446744073709551616"}) {
        NCardInstance hero(*Hero(101));
        hero.m_CardGuid = bad;
        EXPECT_FALSE(panel->AddDecompositionHeroInfo(&hero)) << bad;
        EXPECT_EQ(BoxText(), "Message_Troop_Wrong_Info") << bad;
        NOkMessageBox::CloseMessageBox();
        EXPECT_TRUE(panel->IsEmptySelect()) << bad;
    }
    ASSERT_TRUE(panel->AddDecompositionHeroInfo(Hero(101).get()));
    EXPECT_EQ(panel->m_SelectedHeroList, (std::vector<std::uint64_t>{101}));
}

TEST_F(HeroDialogsTest, ExtensionAtTheMaximumIsRefusedAndItsButtonDisabled) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->BaseInfo().card_inven_max_count = 200;
    m_List->m_BtnExtend = eng::SceneObject::Create("Extend")->AddComponent<eng::GuiButton>();
    m_List->UpdateHeroCounter();
    EXPECT_FALSE(m_List->m_BtnExtend->IsEnabled());
    m_List->OnClick_TryExtend();
    EXPECT_EQ(BoxText(), "ERROR_BOXEXTEND_MAX_CARD");
    NOkMessageBox::CloseMessageBox();
    user->BaseInfo().card_inven_max_count = 190;
    m_List->UpdateHeroCounter();
    EXPECT_TRUE(m_List->m_BtnExtend->IsEnabled());
}

}  // namespace
