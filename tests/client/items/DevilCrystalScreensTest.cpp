// The devil crystal screens: the enhance screen's texts, material choice and checks, the contract panel, the
// root screen's presentation, the presentation scene's timed return and the way back to the hero's detail.
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/crafting/NDevilCrystalContractGui.h"
#include "client/items/crafting/NDevilCrystalEnhanceManager.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/crafting/NDevilCrystalPresentManager.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/items/crafting/NSceneDevilCrystalRootGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionAction.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

// Drives the devil crystal screens against a test server that holds three crystals and a filed
// hero who wears a fourth. The fixture fills the data rows, the inventory and the selected hero;
// each test then builds a small scene by hand or loads the sample one, and runs frames so that the
// components can start and their timers pass. Results are read back from labels, message boxes,
// the server's post counts and the session's target stage. Screens, boxes and the hero dictionary
// are reached through statics, so leftovers must be cleared between cases and tests.
constexpr std::uint32_t kSkilled = 811;  // a grade-3 crystal with a skill
constexpr std::uint32_t kOther = 812;    // another kind of crystal
// Links the two tables: the crystal's m_SkillDataId and the skill row's m_SkillIndex must both
// hold it, or the enhance screen has no skill name to show.
constexpr int kCrystalSkill = 2811;
constexpr std::uint64_t kHero = 77;
// Exists only on the hero and is not in the server's item list, so a screen showing 500 must have
// read it from the hero.
constexpr std::uint64_t kWorn = 500;

// Crystals 501 and 502 of one kind, 503 of another; hero 77 wears 500 of the first kind.
class DevilCrystalScreensTest : public modestest::ItemServerTest {
public:
    void SetUp() override {
        ItemServerTest::SetUp();
        NItemData skilled =
            testsupport::ItemRow(kSkilled, NItemType::DevilCrystal, NItemUseType::Permanent, 1);
        // The grade sets the contract price: 3 x 40,000 gives the 120,000 the contract test
        // expects.
        skilled.m_ItemGrade = 3;
        skilled.m_SkillDataId = kCrystalSkill;
        NItemData other = testsupport::ItemRow(kOther, NItemType::DevilCrystal, NItemUseType::Permanent, 1);
        other.m_ItemGrade = 3;
        testsupport::SetItemRows(*m_Data, {skilled, other});
        NSkillData skill;
        skill.m_SkillIndex = kCrystalSkill;
        skill.m_SkillNSID = "Skill_DevilFlame";
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, {skill},
                                  &NSkillData::m_SkillIndex);
        m_Server->SetItems(
            "mode", {testsupport::ItemRecord(501, kSkilled, 1), testsupport::ItemRecord(502, kSkilled, 1),
                     testsupport::ItemRecord(503, kOther, 1)});
        // A fatal failure here leaves SetUp at once, and the test body is then not run on an empty
        // inventory.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        testsupport::FileHero(testsupport::HeroWearing(kHero, testsupport::ItemRecord(kWorn, kSkilled, 1)));
        // The session keeps the hero's id as text; the managers find their card by it, so it must
        // name the hero filed just above.
        m_Session->SetSelectCardGuid(std::to_string(kHero));
    }
    // The message box and the hero dictionary are static and would outlive the test, so both are
    // emptied before the base fixture goes down.
    void TearDown() override {
        NOkMessageBox::CloseMessageBox();
        NCardTroopInven::TroopDic().Clear();
        ItemServerTest::TearDown();
    }
    // Stands in for a tapped inventory cell. The object has no parent, so destroying a screen's
    // scene does not remove it.
    static NUpdateItemInfo* Slot(std::uint64_t seq) {
        auto* slot = eng::SceneObject::Create("Slot")->AddComponent<NUpdateItemInfo>();
        slot->SetItem_Inst(Held(seq));
        return slot;
    }
    // Gives an empty string when no box label exists, which lets a case expect "" for no message.
    static std::string BoxText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
    // The enhance scene on the owned crystal 501, with its labels.
    NSceneDevilCrystalEnhanceRootGui* OpenEnhance() {
        // Set before the screen exists, because the screen takes its owner item from this
        // selection as it starts.
        m_Session->m_SelectItemGuid = "501";
        eng::SceneObject* scene = eng::SceneObject::Create("DevilEnhance");
        scene->AddComponent<NDevilCrystalEnhanceManager>();
        auto* screen =
            eng::SceneObject::Create("Root", scene)->AddComponent<NSceneDevilCrystalEnhanceRootGui>();
        // Labels hang under the scene object, so destroying that one object removes them with the
        // screen.
        const auto label = [scene](const char* name) {
            return eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create(name, scene)->AddComponent<eng::GuiLabel>());
        };
        screen->m_SelectedSkillName = label("SkillName");
        screen->m_CurrentSkillLevel = label("Level");
        screen->m_NextSkillLevel = label("NextLevel");
        screen->m_NeedGoldLabel = label("Gold");
        screen->m_ResultPannel = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Result", scene));
        // The fields above are assigned after the component is added but before any frame runs;
        // these frames let the screen fill its labels, which callers read straight away.
        eng::testing::RunFrames(2);
        return screen;
    }
};

TEST_F(DevilCrystalScreensTest, TheEnhanceScreenShowsTheLevelsAndGoldAndRefusesAtTheTopLevel) {
    struct Case {
        int enhance;
        const char* next;
        const char* gold;
        bool refusedAtTop;
    };
    // The shown level is the enhance value plus one and the price is 10,000 times that level:
    // value 3 shows Lv.4, next Lv.5, for 40,000. Refusal is expected from value 3, while the
    // labels change to the top-level text only at 4.
    const Case cases[] = {
        {0, "Lv.2", "10000", false},
        {3, "Lv.5", "40000", true},
        {4, "최대레벨", "최대레벨", true},
    };
    // More than either listed price, so a missing request cannot be down to gold.
    m_User->SetGold(100000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enhance);
        Held(501)->SetEnchancePoint(c.enhance);
        // Owner and material must share a level, or SetMat would refuse before the top-level check
        // is reached.
        Held(502)->SetEnchancePoint(c.enhance);
        NSceneDevilCrystalEnhanceRootGui* screen = OpenEnhance();
        ASSERT_EQ(screen->GetOwnerItem(), Held(501));
        EXPECT_EQ(screen->m_SelectedSkillName->Text(), "Skill_DevilFlame");
        EXPECT_EQ(screen->m_CurrentSkillLevel->Text(), "Lv." + std::to_string(c.enhance + 1));
        EXPECT_EQ(screen->m_NextSkillLevel->Text(), NUtil::Localize(c.next));
        EXPECT_EQ(screen->m_NeedGoldLabel->Text(), NUtil::Localize(c.gold));
        ASSERT_TRUE(screen->SetMat(Slot(502)));
        // The server's count runs on through the loop, so each case compares with its own starting
        // value.
        const std::size_t sent = m_Server->PostCount("ItemDevilEnhance");
        screen->OnClick_Enhance();
        ASSERT_TRUE(RunQueue());
        // Compares two truths: the box must hold the top-level message in the refused cases and
        // must not hold it in the other.
        EXPECT_EQ(BoxText() == NUtil::Localize("Message_HeroRf_MaxRfErr"), c.refusedAtTop) << BoxText();
        EXPECT_EQ(m_Server->PostCount("ItemDevilEnhance"), sent + (c.refusedAtTop ? 0u : 1u));
        NOkMessageBox::CloseMessageBox();
        // The manager sits on the scene object, so this removes the whole screen at once, before
        // the next pass builds another and takes over the static instance.
        eng::World::DestroyImmediate(&NDevilCrystalEnhanceManager::sm_Instance->Owner());
    }
}

TEST_F(DevilCrystalScreensTest, TheEnhanceTakesOnlyACrystalOfTheSameKindAndLevelAndChecksTheGoldItShows) {
    NSceneDevilCrystalEnhanceRootGui* screen = OpenEnhance();
    struct Case {
        const char* name;
        std::uint64_t material;
        int materialLevel;
        bool chosen;
        const char* box;
    };
    // The accepted case comes last on purpose: the refused ones must find no material kept, and
    // the gold checks below need the chosen one. It also puts 502 back to level 0 after the case
    // that raised it.
    const Case cases[] = {
        {"another kind", 503, 0, false, "같은 종류의 악마의 수정만 사용할 수 있습니다."},
        {"another level", 502, 1, false, "같은 레벨의 악마의 수정만 사용할 수 있습니다."},
        {"the same kind and level", 502, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Held(c.material)->SetEnchancePoint(c.materialLevel);
        EXPECT_EQ(screen->SetMat(Slot(c.material)), c.chosen);
        EXPECT_EQ(static_cast<bool>(screen->GetMatItem()), c.chosen) << "a refused choice keeps nothing";
        EXPECT_EQ(BoxText(), c.box);
        NOkMessageBox::CloseMessageBox();
    }
    // Level 1 checks the 10,000 gold it shows.
    m_User->SetGold(9999);
    // 9,999 is one short of the price, so nothing may be posted.
    screen->OnClick_Enhance();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemDevilEnhance"), 0u);
    NOkMessageBox::CloseMessageBox();
    m_User->SetGold(10000);
    // Exactly the price is enough; the total of one also confirms that the earlier click sent
    // nothing.
    screen->OnClick_Enhance();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemDevilEnhance"), 1u);
    // With the material gone the click answers with a box at once, so no queue has to run before
    // the text is read.
    screen->ClearMat();
    screen->OnClick_Enhance();
    EXPECT_EQ(BoxText(), "Choose a material to feed first.");
}

TEST_F(DevilCrystalScreensTest, TheContractPanelShowsTheGoldAndItsButtonAsksForTheContract) {
    auto* manager = eng::SceneObject::Create("DevilManager")->AddComponent<NDevilCrystalManager>();
    auto* panel = eng::SceneObject::Create("Contract")->AddComponent<NDevilCrystalContractGui>();
    panel->m_NeedGold =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Gold")->AddComponent<eng::GuiLabel>());
    panel->SetItemInst(Held(501));
    EXPECT_EQ(panel->m_NeedGold->Text(), "120,000") << "grade 3 x 40,000";
    panel->OnClick_DevilCrystalContract();
    eng::testing::RunFrames(1);
    EXPECT_EQ(manager->TryContractItem, Held(501));
    // Either dialog counts as the question; the test does not fix which one is used.
    EXPECT_TRUE(NYNMessageBox::sm_Instance || NYSPriceDlg::sm_Instance) << "the hero wears one: asked first";
}

TEST_F(DevilCrystalScreensTest, AContractPresentationHidesTheScreenThenTellsAndTheBackGoesToTheHerosDetail) {
    // Gives the way back a stage to land on; ChangeToPrep must return to it at the end.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Hero);
    eng::SceneObject* ui = eng::SceneObject::Create("UI");
    auto* manager = eng::SceneObject::Create("DevilManager")->AddComponent<NDevilCrystalManager>();
    auto* root = eng::SceneObject::Create("Root", ui)->AddComponent<NSceneDevilCrystalRootGui>();
    // Shares the UI parent with the root screen, which is how the presentation comes to hide it.
    eng::SceneObject* sibling = eng::SceneObject::Create("TopMenu", ui);
    root->m_NoneCrystalObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("None", &root->Owner()));
    root->m_EquipItemInfo = eng::Ref<NUpdateItemInfo>(
        eng::SceneObject::Create("Equip", &root->Owner())->AddComponent<NUpdateItemInfo>());
    eng::testing::RunFrames(2);
    EXPECT_FALSE(root->m_NoneCrystalObj->ActiveSelf()) << "the hero wears one";
    EXPECT_EQ(root->m_EquipItemInfo->Item_Inst()->ItemSeq(), kWorn);
    root->StartPresent(true);
    eng::testing::RunFrames(30);
    EXPECT_FALSE(sibling->ActiveSelf()) << "hidden from 0.4 s";
    // 30 + 96 frames are 2.1 s: past 0.4 + 1.5 = 1.9 s, when the screen returns, but short of the
    // notice at 2.4 s.
    eng::testing::RunFrames(96);
    EXPECT_TRUE(sibling->ActiveSelf()) << "shown again after the 1.5 s effect";
    EXPECT_FALSE(NNotice::sm_Instance);
    // Now 158 frames, about 2.63 s, so the notice is due.
    eng::testing::RunFrames(32);
    ASSERT_TRUE(NNotice::sm_Instance) << "told after 0.5 s more";

    eng::testing::RunFrames(60);
    manager->ChangeToPrep();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Hero);
    EXPECT_EQ(m_Session->SessionAction(), NSessionAction::SessionAction_HeroDetail);
}

TEST_F(DevilCrystalScreensTest, ThePresentationSceneGoesBackWhenItsCutSceneEnds) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_DevilCrystal);
    // Cleared so that the DevilCrystal target seen at the end can only come from the manager's
    // return.
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    eng::SceneObject* scene = eng::SceneObject::Create("DevilPresent");
    auto* cut = eng::SceneObject::Create("Cut", scene)->AddComponent<eng::CutScene>();
    cut->SetDuration(6.5f);
    auto* manager = scene->AddComponent<NDevilCrystalPresentManager>();
    manager->m_CutScene = eng::Ref<eng::CutScene>(cut);
    eng::testing::RunFrames(2);
    EXPECT_EQ(manager->m_CardInstance, NCardTroopInven::TroopDic().FindCardInst(kHero));
    // With the two frames above this makes 387, about 6.45 s, just under the 6.5 s cut scene; the
    // ten after it reach about 6.6 s.
    eng::testing::RunFrames(385);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None) << "still playing at 6.4 s";
    eng::testing::RunFrames(10);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_DevilCrystal);
}

// The sample crystal scene stands the selected hero's model, moves the camera to its place, and its root screen names the three effect templates, the loop's looping and the others once.
TEST_F(DevilCrystalScreensTest, TheSampleCrystalSceneStandsTheHeroAndNamesItsEffects) {
    ASSERT_TRUE(eng::SceneManager::LoadScene(NDevilCrystalManager::kScenePath));
    eng::testing::RunFrames(3);
    NDevilCrystalManager* manager = NDevilCrystalManager::sm_Instance.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->m_Player);
    EXPECT_EQ(manager->m_CardInstance, NCardTroopInven::TroopDic().FindCardInst(kHero));
    EXPECT_TRUE(manager->m_DevilCrystalAttachObj);
    // All three are dereferenced or compared below, so a missing one must stop the test here.
    ASSERT_TRUE(manager->m_MainCamera && manager->m_CamPosObj && manager->m_CamTarPosObj);
    // The camera glides there.
    eng::testing::RunFrames(300);
    const eng::Vector3 gap = manager->m_MainCamera->Owner().Position() - manager->m_CamPosObj->Position();
    // Adds up the distance on all three axes, so offsets in opposite directions cannot cancel out.
    EXPECT_LT(std::abs(gap.x) + std::abs(gap.y) + std::abs(gap.z), 0.05f);
    NSceneDevilCrystalRootGui* root = NSceneDevilCrystalRootGui::sm_Instance.Get();
    ASSERT_NE(root, nullptr);
    for (std::size_t i = 0; i < root->m_EffectPaths.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<NObjectTemplate> effect = NObjectTemplate::Find(root->m_EffectPaths[i]);
        ASSERT_TRUE(effect);
        eng::SceneObject* copy = effect->Instantiate();
        auto* particles = copy->GetComponent<eng::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // Index 0 is the looping effect, so the order of the paths matters as well as their
        // contents.
        EXPECT_EQ(particles->Loop(), i == 0);
    }
}

// The sample scene's crystal slot opens the bound crystal's dialog, whose Unequip is the way to end the
// contract (the slot had no button, so no road led there).
TEST_F(DevilCrystalScreensTest, TheBoundCrystalsSlotOpensItsDialogWithTheWayToEndTheContract) {
    ASSERT_TRUE(eng::SceneManager::LoadScene(NDevilCrystalManager::kScenePath));
    eng::testing::RunFrames(3);
    NSceneDevilCrystalRootGui* root = NSceneDevilCrystalRootGui::sm_Instance.Get();
    ASSERT_NE(root, nullptr);
    NUpdateItemInfo* slot = root->m_EquipItemInfo.Get();
    ASSERT_TRUE(slot && slot->Item_Inst());
    EXPECT_EQ(slot->Item_Inst()->ItemSeq(), kWorn);
    // Looked up on the slot's own object, so a button on a child would not be found.
    auto* button = slot->Owner().GetComponent<eng::GuiButton>();
    ASSERT_NE(button, nullptr) << "the bound crystal's slot takes a tap";
    button->OnClick();
    eng::testing::RunFrames(2);
    NPanelItemInfoDlgGui* dialog = NPanelItemInfoDlgGui::sm_NPanelItemInfoDlgGui.Get();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->m_ItemInst);
    // Checks that the dialog took the worn crystal, not one of the three in the inventory.
    EXPECT_EQ(dialog->m_ItemInst->ItemSeq(), kWorn);
    ASSERT_TRUE(dialog->m_btnUnEquip);
    EXPECT_TRUE(dialog->m_btnUnEquip->Owner().ActiveSelf()) << "a bound crystal offers the end of its contract";
}

}  // namespace
