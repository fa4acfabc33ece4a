// The promote stage's own rules: the checks of the promote button, the price by grade, the maintain popup's
// counts, and the presentation's gain texts.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/grade/NPromoteAbility.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NPromotePresentManager.h"
#include "client/heroes/grade/NPromoteTransMaintainPopup.h"
#include "client/heroes/grade/NScenePromotePresentRootGui.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kOwnerRow = 1;
constexpr int kCoreRow = 2;
constexpr int kGrade = 4;
constexpr std::uint32_t kKeepTicket = 5031;

// The promote stage with its manager and root screen, an owner of grade 4 and a Core material chosen.
class PromoteScreenTest : public testsupport::ClientTest {
protected:
    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NPromoteManager* m_Manager = nullptr;
    NScenePromoteRootGui* m_Root = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards(2);
        cards[0].m_CardIndex = kOwnerRow;
        cards[0].m_InitGrade = kGrade;
        cards[1].m_CardIndex = kCoreRow;
        cards[1].m_InitGrade = kGrade;
        cards[1].m_JobType = NJobType::Core;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        testsupport::SetItemRows(*m_Data, {testsupport::ItemRow(kKeepTicket, NItemType::TranscendenceKeep,
                                                                NItemUseType::Count, 999)});
        eng::SceneObject::Create("User")->AddComponent<NUserInstance>()->SetGold(1000000);
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        NPromoteManager::RegisterScene();
        m_Manager = eng::SceneObject::Create("Manager")->AddComponent<NPromoteManager>();
        m_Manager->m_PromoteTransMaintain = NObjectTemplate::Find(NPromoteTransMaintainPopup::kPath);
        m_Root = eng::SceneObject::Create("Root")->AddComponent<NScenePromoteRootGui>();
        eng::testing::RunFrames(2);
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        ClientTest::TearDown();
    }
    std::shared_ptr<NCardInstance> Hero(std::uint64_t seq, int row, int level, int enhance,
                                        int transcendence) {
        NetCardInfo info;
        info.card_seq = seq;
        info.card_index = static_cast<std::uint32_t>(row);
        info.card_exp = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(level, kGrade));
        info.card_enhance_point =
            NCardData::Enhance2EnhancePoint(kGrade, static_cast<std::uint16_t>(enhance));
        info.card_transcendence = static_cast<std::uint8_t>(transcendence);
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(info));
        hero->SetCardData(m_Data->FindCardData(row));
        NCardTroopInven::TroopDic().TroopJoin(hero);
        return hero;
    }
    void Choose(int level, int enhance, int transcendence) {
        m_Root->m_OwnerCard = Hero(77, kOwnerRow, level, enhance, transcendence);
        m_Root->m_MatCard = Hero(81, kCoreRow, 1, 0, 0);
    }
    static std::string Told() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
};

// Level 30 and enhance step 5 are asked in that order; then a hero with transcendence steps is asked about
// them in the maintain popup, and any other confirms the gold road.
TEST_F(PromoteScreenTest, ThePromoteButtonAsksForLevelThirtyThenEnhanceFiveThenTheRoad) {
    struct Case {
        const char* name;
        int level;
        int enhance;
        int transcendence;
        const char* told;  // the one-button box's text key, or none
        bool question;     // the Yes/No box of the gold road
        bool popup;        // the maintain popup
    };
    const Case cases[] = {
        {"level 29, +5", 29, 5, 0, "Message_Hero_Err_Level_30", false, false},
        {"level 30, +4", 30, 4, 0, "Message_Hero_Err_Enhant_5", false, false},
        {"level 29, +4: the level first", 29, 4, 0, "Message_Hero_Err_Level_30", false, false},
        {"level 30, +5, no steps", 30, 5, 0, nullptr, true, false},
        {"level 30, +5, two steps", 30, 5, 2, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Choose(c.level, c.enhance, c.transcendence);
        m_Manager->Promote();
        eng::testing::RunFrames(2);
        EXPECT_EQ(Told(), c.told ? NUtil::Localize(c.told) : std::string());
        EXPECT_EQ(static_cast<bool>(NMessageBoxYesNo::sm_Instance), c.question);
        EXPECT_EQ(static_cast<bool>(NPromoteTransMaintainPopup::sm_Instance), c.popup);
        EXPECT_TRUE(m_Session->m_SelectCardInstList.empty()) << "nothing is sent before a confirmation";
    }
}

TEST_F(PromoteScreenTest, ThePriceIsAThousandAndGToTheGMinusTwoTimesElevenHundred) {
    const std::pair<int, int> cases[] = {{1, 2100},  {2, 2100},   {3, 4300},
                                         {4, 18600}, {5, 138500}, {6, 1426600}};
    for (const auto& [grade, gold] : cases) {
        EXPECT_EQ(NDataManager::GetPriceHeroPromoteGold(grade), gold) << "grade " << grade;
    }
}

// Choosing a material enables the button; a second choice unmarks the first; dropping the chosen one
// disables it again, and a drop of another hero changes nothing.
TEST_F(PromoteScreenTest, TheButtonFollowsTheChosenMaterial) {
    Choose(30, 5, 0);
    m_Root->m_MatCard.reset();
    m_Root->m_EvolutionBtn =
        eng::Ref<eng::GuiButton>(eng::SceneObject::Create("Btn")->AddComponent<eng::GuiButton>());
    const auto card = [](const std::shared_ptr<NCardInstance>& hero) {
        auto* info = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
        info->SetCard_Inst(hero);
        return info;
    };
    NUpdateCardInstInfo* first = card(Hero(81, kCoreRow, 1, 0, 0));
    NUpdateCardInstInfo* second = card(Hero(82, kCoreRow, 1, 0, 0));
    m_Root->UpdateEvolutionBtn();
    EXPECT_FALSE(m_Root->m_EvolutionBtn->IsEnabled());
    NCardTroopInven::SetSelected(81, true);
    m_Root->SetMaterialCard(first, true);
    EXPECT_TRUE(m_Root->m_EvolutionBtn->IsEnabled());
    EXPECT_TRUE(m_Root->IsSameMaterialCard(first));
    NCardTroopInven::SetSelected(82, true);
    m_Root->SetMaterialCard(second, true);
    EXPECT_TRUE(m_Root->IsSameMaterialCard(second));
    EXPECT_FALSE(NCardTroopInven::IsSelectedCard(81)) << "the first is unmarked";
    m_Root->SetMaterialCard(first, false);
    EXPECT_TRUE(m_Root->IsSameMaterialCard(second)) << "dropping another hero changes nothing";
    m_Root->SetMaterialCard(second, false);
    EXPECT_FALSE(m_Root->m_MatCard);
    EXPECT_FALSE(m_Root->m_EvolutionBtn->IsEnabled());
    NCardTroopInven::ClearSelectionCardList();
}

// The material is a Core hero of the owner's element or of Super: their groups above 0, each once, in the
// table's order.
TEST_F(PromoteScreenTest, TheMaterialGroupsAreTheCoreRowsOfTheOwnersElementOrSuper) {
    struct Row {
        int index;
        NJobType job;
        NAttribute attribute;
        int group;
    };
    const Row rows[] = {
        {kOwnerRow, NJobType::Mage, NAttribute::Water, 1}, {10, NJobType::Core, NAttribute::Super, 41},
        {11, NJobType::Core, NAttribute::Water, 40},       {12, NJobType::Core, NAttribute::Fire, 42},
        {13, NJobType::Mage, NAttribute::Water, 43},       {14, NJobType::Core, NAttribute::Water, 0},
        {15, NJobType::Core, NAttribute::Water, 40},
    };
    std::vector<NCardData> cards;
    for (const Row& row : rows) {
        NCardData& card = cards.emplace_back();
        card.m_CardIndex = row.index;
        card.m_InitGrade = kGrade;
        card.m_JobType = row.job;
        card.m_Attribute = row.attribute;
        card.m_CardGroup = row.group;
    }
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    const auto owner = Hero(77, kOwnerRow, 30, 5, 0);
    EXPECT_EQ(NScenePromoteRootGui::PromoteMaterialGroups(*owner), (std::vector<int>{41, 40}));
}

// Two steps and one owned ticket: one owned, two to use, and the ticket button tells of the shortfall; only
// the row of the first owned keep ticket is counted.
TEST_F(PromoteScreenTest, TheMaintainPopupCountsTheFirstTicketRowAndTellsOfAShortfall) {
    Choose(30, 5, 2);
    auto ticket = std::make_shared<NItemInstance>(m_Data->FindItemData(static_cast<int>(kKeepTicket)));
    ticket->BaseInfo().item_seq = 900;
    ticket->BaseInfo().item_index = kKeepTicket;
    ticket->SetItemCount(1);
    NItemInven::Instance().AddItemInst(ticket);
    m_Manager->Promote();
    eng::testing::RunFrames(2);
    NPromoteTransMaintainPopup* popup = NPromoteTransMaintainPopup::sm_Instance.Get();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_MyTicketCount, 1);
    ASSERT_TRUE(popup->m_lbUseTicket);
    EXPECT_EQ(popup->m_lbUseTicket->Text(), "2");
    popup->OnClick_UseTicket();
    EXPECT_EQ(Told(), NUtil::Localize("Message_HeroEvo_TranscendMaintain_NeedTicket"));
    EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
}

// Without a cut-scene the presentation lasts 3 seconds of game time; a skip runs the rest four times faster
// and the end sets the scale back to 1 and hides the skip button.
TEST_F(PromoteScreenTest, ThePresentationLastsThreeSecondsAndASkipRunsTheRestFourTimesFaster) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped after a second" : "played through");
        TearDown();
        SetUp();
        auto* root = eng::SceneObject::Create("PresentRoot")->AddComponent<NScenePromotePresentRootGui>();
        root->m_SkipButton = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Skip"));
        auto* stage = eng::SceneObject::Create("Present")->AddComponent<NPromotePresentManager>();
        eng::testing::RunFrames(60);  // one second
        EXPECT_TRUE(stage->IsScenePresentation());
        EXPECT_TRUE(root->m_SkipButton->ActiveSelf());
        if (skip) {
            root->OnClick_Skip();
            EXPECT_FLOAT_EQ(NSession::TimeScale(), 4.0f);
            EXPECT_FALSE(root->m_SkipButton->ActiveSelf());
            eng::testing::RunFrames(25);  // 1.67 s of game time
            EXPECT_TRUE(stage->IsScenePresentation());
            eng::testing::RunFrames(10);
        } else {
            eng::testing::RunFrames(110);
            EXPECT_TRUE(stage->IsScenePresentation()) << "2.83 s";
            eng::testing::RunFrames(15);
        }
        EXPECT_FALSE(stage->IsScenePresentation());
        EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.0f);
        EXPECT_FALSE(root->m_SkipButton->ActiveSelf());
    }
}

// A stat that drops shows one sign: a drop of 12 reads "-12", never "+-12".
TEST_F(PromoteScreenTest, TheGainTextCarriesOneSign) {
    const std::pair<std::int64_t, const char*> cases[] = {{628, "+628"}, {0, "+0"}, {-12, "-12"}};
    for (const auto& [gain, text] : cases) {
        EXPECT_EQ(NScenePromotePresentRootGui::GainText(gain), text) << gain;
    }
}

}  // namespace

// The stat table of the promote screen's template lists its 28 stats one under the other, each row with its
// stat's name before the two values, inside a list that clips what runs past the panel.
TEST_F(PromoteScreenTest, TheStatTableListsEachNamedStatDownAClippedList) {
    const std::optional<NObjectTemplate> screen =
        NObjectTemplate::Find("bundle/gui/herograde/NScenePromoteRootGui.prefab");
    ASSERT_TRUE(screen);
    eng::SceneObject* root = screen->Instantiate();
    eng::testing::RunFrames(2);
    NPromoteAbility* ability = root->GetComponentInChildren<NPromoteAbility>(true);
    ASSERT_NE(ability, nullptr);
    ASSERT_TRUE(ability->m_Grid && ability->m_ScrollView);
    eng::GuiGrid& grid = *ability->m_Grid;
    grid.Reposition();
    std::vector<const eng::SceneObject*> rows;
    for (int i = 0; i < grid.Owner().ChildCount(); ++i) {
        rows.push_back(grid.Owner().GetChild(i));
    }
    ASSERT_EQ(rows.size(), NPromoteAbility::StatRows().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->Name());
        const eng::SceneObject* name = rows[i]->FindChild("Name");
        ASSERT_NE(name, nullptr);
        const eng::GuiLabel* label = name->GetComponent<eng::GuiLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->Text().empty());
        if (i > 0) {
            EXPECT_EQ(rows[i]->LocalPosition().x, rows[i - 1]->LocalPosition().x);
            EXPECT_LT(rows[i]->LocalPosition().y, rows[i - 1]->LocalPosition().y);
        }
    }
    const eng::GuiPanel* clip = ability->m_ScrollView->Owner().GetComponent<eng::GuiPanel>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetClipping(), eng::GuiPanel::Clipping::SoftClip);
}
