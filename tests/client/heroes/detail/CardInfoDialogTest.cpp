// The card info dialog (a table row previewed at level 30: figure, card, effect, skill bar and stats; the open
// dialog refilled; a row that does not exist or a model that does not resolve) and the small hero frame.
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/heroes/detail/NCardInfoDlg.h"
#include "client/heroes/detail/NCardInfoSetGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiViewport.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"

#include <string>
#include <vector>

namespace {

using namespace detailtest;

constexpr std::uint64_t kCardInfoOwned = 51;

// A detail stage as the current manager, the dialog's template and a card effect to spawn.
class CardInfoDialogTest : public DetailStageTest {
public:
    void SetUp() override {
        DetailStageTest::SetUp();
        File({DetailRecord(kCardInfoOwned, kWarrior, 10)});
        MakeStage(kCardInfoOwned);
        NCardInfoDlg::RegisterTemplate();
        NObjectTemplate::Register(NConstants::InGame_RewardCardPath, "",
                                  [](eng::SceneObject& root) { eng::SceneObject::Create("CardGlow", &root); });
        m_Listener = eng::Log::AddListener([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Warning) {
                m_Warnings.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(m_Listener);
        if (NCardInfoDlg* dialog = NCardInfoDlg::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&dialog->Owner());
        }
        DestroyStage();
        DetailStageTest::TearDown();
    }
    // Runs until the figure stands for the row (or a while, when it cannot).
    static void RunUntilShown(NCardInfoDlg& dialog, int row) {
        eng::testing::RunUntil(
            [&dialog, row] {
                const NPlayer* figure = dialog.m_RewardPlayer.Get();
                return figure && figure->CardInst() && static_cast<int>(figure->CardInst()->CardIndex()) == row &&
                       dialog.m_Ability->Ability() != nullptr;
            },
            60);
        eng::testing::RunFrames(2);
    }
    static int CountDialogs() {
        return static_cast<int>(eng::World::Get().FindObjectsOfType<NCardInfoDlg>(true).size());
    }
    bool Warned(std::string_view text) const {
        for (const std::string& warning : m_Warnings) {
            if (warning == text) {
                return true;
            }
        }
        return false;
    }

    int m_Listener = 0;
    std::vector<std::string> m_Warnings;
};

TEST_F(CardInfoDialogTest, ARowIsPreviewedAtLevelThirtyWithoutARecord) {
    NCardInfoDlg* dialog = NCardInfoDlg::Open(kMage);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(NCardInfoDlg::sm_Instance.Get(), dialog);
    ASSERT_NE(dialog->m_CardData, nullptr);
    EXPECT_EQ(dialog->m_CardData->m_CardIndex, kMage);
    RunUntilShown(*dialog, kMage);

    const NPlayer* figure = dialog->m_RewardPlayer.Get();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->CardInst(), nullptr);
    EXPECT_EQ(figure->CardInst()->Level(), NCardInfoDlg::kPreviewLevel) << "whatever the row's grade";
    EXPECT_EQ(figure->CardInst()->Card_Seq(), 0u) << "no server record";
    EXPECT_TRUE(figure->ExistModel());
    const NAbilityBase* ability = figure->m_Ability.Get();
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->Hp(), ability->GetTotalLifeMax());
    EXPECT_EQ(ability->Mana(), ability->GetTotalManaMax());
    // The card, the skill bar and the stat list show the preview.
    EXPECT_EQ(dialog->m_RewardCardInfo->Card_Data(), dialog->m_CardData);
    EXPECT_EQ(dialog->m_SkillInven->Player(), figure);
    EXPECT_EQ(dialog->m_Ability->Ability(), ability);
    // The effect stands at the anchor and the view is shown again; the viewport sees through the GUI camera.
    ASSERT_EQ(dialog->m_PlayerEffSpawn->ChildCount(), 1);
    EXPECT_EQ(dialog->m_PlayerEffSpawn->GetChild(0)->LocalPosition(), eng::Vector3{0.0f});
    EXPECT_TRUE(dialog->m_ViewPortCam->Owner().ActiveSelf());
    EXPECT_EQ(dialog->m_ViewPortCam->SourceCamera(), NUtil::GetUICamera());
    EXPECT_FALSE(Warned("BuildPlayer model null"));
    // Nothing reached the collection.
    EXPECT_EQ(NCardTroopInven::TroopDic().FindCardInst(0), nullptr);
}

TEST_F(CardInfoDialogTest, ASecondHeroRefillsTheOpenDialog) {
    NCardInfoDlg* dialog = NCardInfoDlg::Open(kMage);
    ASSERT_NE(dialog, nullptr);
    RunUntilShown(*dialog, kMage);
    EXPECT_EQ(NCardInfoDlg::Open(kWarrior), dialog);
    EXPECT_EQ(CountDialogs(), 1);
    EXPECT_EQ(dialog->m_CardData->m_CardIndex, kWarrior);
    RunUntilShown(*dialog, kWarrior);
    EXPECT_EQ(dialog->m_RewardPlayer->CardInst()->Level(), NCardInfoDlg::kPreviewLevel);
    EXPECT_EQ(dialog->m_RewardCardInfo->Card_Data(), dialog->m_CardData);
    // Closing forgets the dialog; the next opening makes a new one.
    eng::World::DestroyImmediate(&dialog->Owner());
    EXPECT_EQ(NCardInfoDlg::sm_Instance.Get(), nullptr);
    NCardInfoDlg* again = NCardInfoDlg::Open(kCore);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CountDialogs(), 1);
}

// A second hero asked for while the first still loads: the first fill stops, and one effect stands under the
// anchor however many heroes were shown.
TEST_F(CardInfoDialogTest, ASecondOpenStopsTheFirstFillAndItsEffect) {
    NCardInfoDlg* dialog = NCardInfoDlg::Open(kMage);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(NCardInfoDlg::Open(kWarrior), dialog);
    RunUntilShown(*dialog, kWarrior);
    eng::testing::RunFrames(10);
    EXPECT_EQ(static_cast<int>(dialog->m_RewardPlayer->CardInst()->CardIndex()), kWarrior);
    EXPECT_EQ(dialog->m_PlayerEffSpawn->ChildCount(), 1);

    EXPECT_EQ(NCardInfoDlg::Open(kCore), dialog);
    RunUntilShown(*dialog, kCore);
    EXPECT_EQ(dialog->m_PlayerEffSpawn->ChildCount(), 1);
}

TEST_F(CardInfoDialogTest, ARowThatDoesNotExistOpensNothing) {
    EXPECT_EQ(NCardInfoDlg::Open(9999), nullptr);
    EXPECT_EQ(NCardInfoDlg::sm_Instance.Get(), nullptr);
    EXPECT_EQ(CountDialogs(), 0);
    // With a dialog open it stays on what it shows.
    NCardInfoDlg* dialog = NCardInfoDlg::Open(kMage);
    ASSERT_NE(dialog, nullptr);
    RunUntilShown(*dialog, kMage);
    EXPECT_EQ(NCardInfoDlg::Open(9999), nullptr);
    eng::testing::RunFrames(3);
    EXPECT_EQ(dialog->m_CardData->m_CardIndex, kMage);
    EXPECT_EQ(static_cast<int>(dialog->m_RewardPlayer->CardInst()->CardIndex()), kMage);
}

TEST_F(CardInfoDialogTest, AModelThatDoesNotResolveLeavesTheViewHidden) {
    NCardInfoDlg* dialog = NCardInfoDlg::Open(kMage);
    ASSERT_NE(dialog, nullptr);
    RunUntilShown(*dialog, kMage);
    auto unknown = std::make_shared<NCardData>(*dialog->m_CardData);
    unknown->m_CardIndex = 699;
    unknown->m_ModelPath = 8;  // no text of that key: no model path
    dialog->StartTask(dialog->UpdateGuiCo(unknown), "UpdateGuiCo");
    eng::testing::RunFrames(5);
    EXPECT_TRUE(Warned("BuildPlayer model null"));
    EXPECT_FALSE(dialog->m_ViewPortCam->Owner().ActiveSelf());
    EXPECT_EQ(dialog->m_RewardCardInfo->Card_Data(), unknown) << "the card still shows the row";
    EXPECT_EQ(dialog->m_PlayerEffSpawn->ChildCount(), 2) << "and the effect still spawns";
    // The lists are handed the figure, which keeps its previous build.
    EXPECT_EQ(static_cast<int>(dialog->m_RewardPlayer->CardInst()->CardIndex()), kMage);
    EXPECT_EQ(dialog->m_SkillInven->Player(), dialog->m_RewardPlayer.Get());
}

TEST_F(CardInfoDialogTest, TheHeroFrameShowsNameIconAndOneStarPerGrade) {
    eng::SceneObject* object = eng::SceneObject::Create("CardInfoSet");
    auto* frame = object->AddComponent<NCardInfoSetGui>();
    frame->mLACardName = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("Name", object)->AddComponent<eng::GuiLabel>());
    frame->mSPCardIcon = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("Icon", object)->AddComponent<eng::GuiSprite>());
    eng::SceneObject* grid = eng::SceneObject::Create("Grade", object);
    frame->mGRGrade = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
    for (int star = 0; star < 6; ++star) {
        eng::SceneObject::Create("Star" + std::to_string(star), grid);
    }
    const auto shownStars = [grid] {
        int shown = 0;
        for (int i = 0; i < grid->ChildCount(); ++i) {
            shown += grid->GetChild(i)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    const NTroopDic::CardPtr hero = Hero(kCardInfoOwned);
    frame->SetCHARD_INST(hero);
    EXPECT_EQ(frame->mLACardName->Text(), hero->GetCardName());
    EXPECT_EQ(frame->mSPCardIcon->SpriteName(), hero->GetCardSpriteName());
    EXPECT_EQ(shownStars(), GradeOfRow(kWarrior));
    // No hero: blank name and portrait, no stars.
    frame->SetCHARD_INST(nullptr);
    EXPECT_EQ(frame->mLACardName->Text(), "");
    EXPECT_EQ(frame->mSPCardIcon->SpriteName(), "");
    EXPECT_EQ(shownStars(), 0);
    // An inactive frame keeps the hero and draws when asked.
    object->SetActive(false);
    frame->SetCHARD_INST(hero);
    EXPECT_EQ(frame->CardInstance(), hero);
    EXPECT_EQ(frame->mLACardName->Text(), "");
    frame->Load_Gui();
    EXPECT_EQ(frame->mLACardName->Text(), hero->GetCardName());
    eng::World::DestroyImmediate(object);
}

}  // namespace
