// The hero detail dialog (its unit built for the hero a frame later, the panes filled, the viewport given the
// GUI camera, the fade on close) and the six-stat ability pane.
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/heroes/detail/NHeroAbilityGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NPanelHeroDetailDlg.h"
#include "engine/gui/GuiViewport.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"

#include <string>

namespace {

using namespace detailtest;

// The two sequence numbers tell the heroes apart in the checks on which one the unit and the panes
// show.
constexpr std::uint64_t kDlgFirst = 41;
constexpr std::uint64_t kDlgSecond = 42;

// A detail stage as the current manager over two heroes, and the dialog pushed on it from its template.
class HeroDetailDialogTest : public DetailStageTest {
public:
    void SetUp() override {
        DetailStageTest::SetUp();
        // The heroes have to be filed first, since the stage is made for one of them by its
        // number. The template must in turn be registered before a test pushes the dialog.
        File({DetailRecord(kDlgFirst, kWarrior, 10), DetailRecord(kDlgSecond, kMage, 20)});
        MakeStage(kDlgFirst);
        NPanelHeroDetailDlg::RegisterTemplate();
    }
    void TearDown() override {
        // A test may already have closed its dialog, so the instance can be null. One still open
        // is destroyed at once, so that it is gone before the stage it was pushed on, and the base
        // fixture comes down last.
        if (NPanelHeroDetailDlg* dialog = NPanelHeroDetailDlg::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&dialog->Owner());
        }
        DestroyStage();
        DetailStageTest::TearDown();
    }
    // Pushes the bare dialog without a hero, so that a test decides when SetCardInst is called.
    // Null means that nothing was pushed or that the object lacks the component.
    NPanelHeroDetailDlg* Push() {
        eng::SceneObject* shown = m_Stage->PushDialog(NConstants::NPanelHeroDetailDlg_Path,
                                                      GameLoad::CachingType::Mortality_LoadStep);
        return shown ? shown->GetComponent<NPanelHeroDetailDlg>() : nullptr;
    }
};

TEST_F(HeroDetailDialogTest, TwoHeroesSetInOneFrameRedrawOnceForTheLast) {
    NPanelHeroDetailDlg* dialog = Push();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(NPanelHeroDetailDlg::sm_Instance.Get(), dialog);
    // Setting a hero only stores it and asks for a redraw. The second call replaces the first
    // before any frame runs, so the first hero is never drawn.
    dialog->SetCardInst(Hero(kDlgFirst));
    dialog->SetCardInst(Hero(kDlgSecond));
    EXPECT_EQ(dialog->Redraws(), 0) << "not before the next frame";
    eng::testing::RunFrames(2);
    // Two frames have passed and the count is 1, so a request is used up once it is served and not
    // repeated every frame.
    EXPECT_EQ(dialog->Redraws(), 1);
    NPlayer* unit = dialog->m_Player.Get();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->CardInst(), nullptr);
    EXPECT_EQ(unit->CardInst()->CardSeq(), kDlgSecond);
    const NAbilityBase* ability = unit->m_Ability.Get();
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->Hp(), ability->GetTotalLifeMax()) << "it stands at full life";
    EXPECT_EQ(dialog->CurHeroDetailInfoGui()->Hero(), Hero(kDlgSecond));
    EXPECT_EQ(dialog->CurHeroDetailInfoGui()->Model(), unit);
    EXPECT_FALSE(dialog->CurHeroDetailInfoGui()->m_BtnFrameObj->ActiveSelf()) << "no shortcut buttons";
    EXPECT_TRUE(dialog->CurHeroDetailInfoGui()->m_DetailInfoObj->ActiveSelf());
    EXPECT_EQ(dialog->CurHeroDetailMenuGui()->CardInst(), Hero(kDlgSecond));
    // Item is the tab the menu normally opens on; the ten-draw summon is tested separately because
    // it opens on Skill.
    EXPECT_TRUE(dialog->CurHeroDetailMenuGui()->IsActiveMenu(NHeroDetailMenuGui::eMenu::Item));
    // The viewport sees through the GUI camera.
    EXPECT_EQ(dialog->m_ViewPortCam->SourceCamera(), NUtil::GetUICamera());
    // A new hero while open redraws for it on the next frame.
    dialog->SetCardInst(Hero(kDlgFirst));
    eng::testing::RunFrames(1);
    EXPECT_EQ(dialog->Redraws(), 2);
    // The pointer was taken before the second hero was set, so this also shows that the same unit
    // is given the new hero instead of being replaced.
    EXPECT_EQ(unit->CardInst()->CardSeq(), kDlgFirst);
}

TEST_F(HeroDetailDialogTest, ADialogWithoutAUnitStillFillsBothPanes) {
    NPanelHeroDetailDlg* dialog = Push();
    ASSERT_NE(dialog, nullptr);
    // The unit goes before any hero is set, so the first redraw already finds m_Player empty.
    eng::World::DestroyImmediate(&dialog->m_Player->Owner());
    dialog->SetCardInst(Hero(kDlgFirst));
    eng::testing::RunFrames(2);
    EXPECT_EQ(dialog->Redraws(), 1);
    EXPECT_EQ(dialog->CurHeroDetailInfoGui()->Hero(), Hero(kDlgFirst));
    // The info pane still gets the hero and is handed a null model, so it has to cope with one.
    EXPECT_EQ(dialog->CurHeroDetailInfoGui()->Model(), nullptr);
    EXPECT_EQ(dialog->CurHeroDetailMenuGui()->CardInst(), Hero(kDlgFirst));
}

TEST_F(HeroDetailDialogTest, InTheTenDrawSummonTheMenuOpensOnItsSkillTab) {
    // Set before the dialog is pushed, so the stage is already the ten-draw summon when the menu
    // picks its opening tab.
    m_Session->SetCurrentStage(S::SceneStage_LotteryCard_10);
    NPanelHeroDetailDlg* dialog = Push();
    ASSERT_NE(dialog, nullptr);
    dialog->SetCardInst(Hero(kDlgFirst));
    eng::testing::RunFrames(2);
    EXPECT_TRUE(dialog->CurHeroDetailMenuGui()->IsActiveMenu(NHeroDetailMenuGui::eMenu::Skill));
    EXPECT_FALSE(dialog->CurHeroDetailMenuGui()->IsActiveMenu(NHeroDetailMenuGui::eMenu::Item));
}

TEST_F(HeroDetailDialogTest, ClosingFadesTheUnitOutAndClosesWithoutWaitingForTheFade) {
    NPanelHeroDetailDlg* dialog = Push();
    ASSERT_NE(dialog, nullptr);
    dialog->SetCardInst(Hero(kDlgFirst));
    eng::testing::RunFrames(2);
    NPlayer* unit = dialog->m_Player.Get();
    // The step is noted while the unit is fading in or standing. The test then asks only that
    // closing changes it, not which value it takes.
    const float fadeIn = unit->FadeModelStep;
    dialog->OnClick_Close();
    // Checked before another frame runs. The dialog is gone one frame later, and the unit is not
    // touched after that.
    EXPECT_NE(unit->FadeModelStep, fadeIn) << "the fade-out started";
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NPanelHeroDetailDlg::sm_Instance) << "closed within the frame";
}

// A tap on a summoned hero's card opens the detail dialog on that hero, one dialog at a time, on each summon
// result's stage; the same tap elsewhere opens nothing of the kind.
TEST_F(HeroDetailDialogTest, ASummonCardOpensTheDetailOfItsHeroOnce) {
    // The cards stand alone, outside any summon screen, so the session's current stage is the only
    // thing that differs between the cases.
    auto* first = eng::SceneObject::Create("Card1")->AddComponent<NUpdateCardInstInfo>();
    auto* second = eng::SceneObject::Create("Card2")->AddComponent<NUpdateCardInstInfo>();
    first->SetCard_Inst(Hero(kDlgFirst));
    second->SetCard_Inst(Hero(kDlgSecond));
    struct Case {
        S stage;
        bool opens;
    };
    const Case cases[] = {{S::SceneStage_Lottery, true},
                          {S::SceneStage_LotterySelect, true},
                          {S::SceneStage_LotteryCard_10, true},
                          {S::SceneStage_ItemLottery, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        m_Session->SetCurrentStage(c.stage);
        first->OnClick_Pic();
        NPanelHeroDetailDlg* dialog = NPanelHeroDetailDlg::sm_Instance.Get();
        if (!c.opens) {
            EXPECT_EQ(dialog, nullptr);
            continue;
        }
        ASSERT_NE(dialog, nullptr);
        // The dialog holds the hero as soon as it opens, but its panes get it only with the
        // redraw, which is why frames are run before the pane is checked.
        EXPECT_EQ(dialog->CardInst(), Hero(kDlgFirst));
        second->OnClick_Pic();
        EXPECT_EQ(NPanelHeroDetailDlg::sm_Instance.Get(), dialog) << "no second dialog";
        EXPECT_EQ(dialog->CardInst(), Hero(kDlgFirst));
        eng::testing::RunFrames(2);
        EXPECT_EQ(dialog->CurHeroDetailInfoGui()->Hero(), Hero(kDlgFirst));
        // Removed at once so that the next case starts with no dialog open. Left in place, it
        // would also make the last case fail, which expects none at all.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
    EXPECT_EQ(NPanelHeroDetailDlg::Open(nullptr), nullptr) << "no hero, no dialog";
}

// ---- the ability pane ----

class HeroAbilityGuiTest : public DetailStageTest {};

TEST_F(HeroAbilityGuiTest, TheSixStatsAreEachBaseMaximumPlusBuffs) {
    File({DetailRecord(kDlgFirst, kWarrior, 10)});
    MakeStage(kDlgFirst);
    eng::SceneObject* object = eng::SceneObject::Create("HeroAbility");
    auto* pane = object->AddComponent<NHeroAbilityGui>();
    eng::GuiLabel* labels[6];
    // The order of these fields is the order of the expected texts below: life, mana, physical
    // attack, magic attack, armour, resistance. The two arrays have to be kept in step.
    eng::Ref<eng::GuiLabel>* fields[6] = {&pane->m_HP, &pane->m_MP,  &pane->m_AD,
                                          &pane->m_AP, &pane->m_Def, &pane->m_Reg};
    for (int i = 0; i < 6; ++i) {
        labels[i] =
            eng::SceneObject::Create("Label" + std::to_string(i), object)->AddComponent<eng::GuiLabel>();
        // The marker text differs from anything the pane would write, so a label that still shows
        // it was not touched.
        labels[i]->SetText("untouched");
        *fields[i] = eng::Ref<eng::GuiLabel>(labels[i]);
    }
    // Enabled without an ability: nothing is written.
    pane->SetEnabled(false);
    // The pane was added before its labels existed. Switching it off and on gives it an enable
    // with the labels in place but still no ability.
    pane->SetEnabled(true);
    for (const eng::GuiLabel* label : labels) {
        EXPECT_EQ(label->Text(), "untouched");
    }
    // Written while hidden: nothing until it is shown again.
    object->SetActive(false);
    NAbilityBase* ability = m_Unit->m_Ability.Get();
    ASSERT_NE(ability, nullptr);
    // The object is inactive here, so the ability is only stored.
    pane->SetAbility(ability);
    EXPECT_EQ(labels[0]->Text(), "untouched");
    // Becoming active is what writes the labels. No frame is run before they are read, so the
    // write has to happen within this call.
    object->SetActive(true);
    // Each text is one sum of maximum and addition: 1000 with 50 added would read "1050". The
    // digits are plain, without the thousands separators of the growth dialog.
    const std::string expected[6] = {
        std::to_string(ability->GetLifeMax() + ability->GetLifeAdd(nullptr, 0)),
        std::to_string(ability->GetManaMax() + ability->GetManaAdd(nullptr, 0)),
        std::to_string(ability->GetAdMax() + ability->GetAdAdd(nullptr, 0)),
        std::to_string(ability->GetApMax() + ability->GetApAdd(nullptr, 0)),
        std::to_string(ability->GetArmorMax() + ability->GetArmorAdd(nullptr, 0)),
        std::to_string(ability->GetResistMax() + ability->GetResistAdd(nullptr, 0)),
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(labels[i]->Text(), expected[i]) << i;
    }
    // Without this check, a unit whose stats were all zero could match the labels and prove
    // nothing.
    EXPECT_NE(expected[0], "0") << "the unit has life to show";
    // The pane was handed the unit's ability, so it goes before the stage is taken down. This
    // fixture adds no TearDown of its own, so the test destroys the stage itself.
    eng::World::DestroyImmediate(object);
    DestroyStage();
}

}  // namespace
