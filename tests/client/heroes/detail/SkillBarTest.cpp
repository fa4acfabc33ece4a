// The skill bar: its entries take the unit's hero and its buttons' long-press the skill; a tap leads to the
// growth screen of the skill on the deck and hero stages, opens the tooltip elsewhere, and answers an empty
// slot or a core hero with its message.
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NTooltip.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiAtlas.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = NSceneStage;
// Both rows use these two skills, so the heroes differ in their job and not in what the bar has to
// show.
constexpr int kBarActiveSkill = 3001;
constexpr int kBarUltimateSkill = 3002;

// Hero 1 of row 401 (grade 4) with an active skill and an ultimate; hero 2 of row 402, the same of job Core.
class SkillBarTest : public growthtest::GrowthScreenTest {
protected:
    // The tables are filled before the bar and the unit are made, and a frame runs last, so their
    // start-up is over when a test shows a hero.
    void SetUp() override {
        GrowthScreenTest::SetUp();
        std::vector<NSkillData> skills(2);
        skills[0].m_SkillIndex = kBarActiveSkill;
        skills[1].m_SkillIndex = kBarUltimateSkill;
        // The table is keyed by m_SkillIndex, so the indices are set before the rows are moved
        // into it.
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, std::move(skills),
                                  &NSkillData::m_SkillIndex);
        std::vector<NCardData> rows(2);
        for (int i = 0; i < 2; ++i) {
            rows[i].m_CardIndex = 401 + i;
            rows[i].m_InitGrade = 4;
            // Only these two skill fields are set. The bar's other slots, such as leader and
            // devil, stay empty, and the tap cases rely on that.
            rows[i].m_ActiveSkillDataId0 = kBarActiveSkill;
            rows[i].m_UltimateSkillDataId = kBarUltimateSkill;
        }
        rows[1].m_JobType = NJobType::Core;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(rows),
                                  &NCardData::m_CardIndex);
        // This bar hangs on an object of its own outside the UI camera, so tests call its handlers
        // directly. The test with a real tap makes another bar.
        m_Bar = NSkillInvenGui::AddTo(*eng::SceneObject::Create("SkillInven"));
        eng::SceneObject* unit = eng::SceneObject::Create("Unit");
        unit->AddComponent<NAbilityBase>();
        m_Unit = unit->AddComponent<NPlayer>();
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        // Both are reached through static members, so one left open could show up in the next
        // test.
        NOkMessageBox::CloseMessageBox();
        NTooltip::CloseToolTip();
        GrowthScreenTest::TearDown();
    }
    // Files the hero and puts it on the bar. The row gives the hero's number: 401 files hero 1 and
    // 402 hero 2. A row must be above 400, as the subtraction is unsigned.
    void Show(std::uint32_t row) {
        auto hero = File(row - 400, row);
        hero->SetLevel(20);
        // Skill instances are built once the level is set and before the unit takes the hero,
        // since the bar gets its skills through the unit.
        hero->BuildSkillInstance();
        m_Unit->BuildPlayerNoModel(hero);
        m_Bar->SetPlayer(m_Unit);
    }
    // An empty string stands for no open box.
    static std::string OkText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : "";
    }

    NSkillInvenGui* m_Bar = nullptr;
    NPlayer* m_Unit = nullptr;
};

TEST_F(SkillBarTest, TheEntriesTakeTheHerosSkillsAndTheButtonsTheirIndex) {
    Show(401);
    // This list counts from 0, whereas OnClick_Skill counts its slots from 1: the first active
    // skill is m_skillList[0] here and slot 1 in the tap cases.
    ASSERT_EQ(m_Bar->m_skillList.size(), 7u);
    const NSkillEnhanceInfo* active = m_Bar->m_skillList[0].Get();
    EXPECT_EQ(active->m_SkillType, NSKillInstType::Skill_Active1);
    ASSERT_TRUE(active->m_SkillData);
    EXPECT_EQ(active->m_SkillData->m_SkillIndex, kBarActiveSkill);
    // The button's long-press component has an index of its own, so it is checked apart from the
    // entry.
    EXPECT_EQ(m_Bar->m_BtnActiveSkill_1->GetComponent<NOnPressSkillGui>()->m_SkillIndex, kBarActiveSkill);
    EXPECT_EQ(m_Bar->m_BtnUltimateSkill->GetComponent<NOnPressSkillGui>()->m_SkillIndex, kBarUltimateSkill);
    EXPECT_EQ(m_Bar->m_BtnLeaderSkill->GetComponent<NOnPressSkillGui>()->m_SkillIndex, 0)
        << "no leader skill";
    // An entry without a skill stays in the list and simply has no instance.
    EXPECT_FALSE(m_Bar->m_skillList[4]->SkillInst());
}

// Before a hero is shown (a dialog's first frame) every slot, a button, shows the empty skill frame of the
// common atlas, which holds it.
TEST_F(SkillBarTest, EverySlotShowsTheEmptyFrameBeforeAHeroIsShown) {
    ASSERT_EQ(m_Bar->m_skillList.size(), 7u);
    const std::shared_ptr<const NObjectTemplate> atlas = NSkillEnhanceInfo::GetCommonAtlas();
    ASSERT_TRUE(atlas);
    // The atlas is instantiated to look into its sprite list. Checking the slots' sprite names
    // alone would pass even if the atlas had no such frame.
    eng::SceneObject* atlasObject = atlas->Instantiate();
    ASSERT_TRUE(atlasObject->GetComponent<eng::GuiAtlas>());
    EXPECT_TRUE(atlasObject->GetComponent<eng::GuiAtlas>()->Sprites().Has("spInGameSkillFrame6"));
    for (const auto& slot : m_Bar->m_skillList) {
        SCOPED_TRACE(slot->Owner().Name());
        ASSERT_TRUE(slot->m_spIcon);
        EXPECT_EQ(slot->m_spIcon->AtlasName(), atlas->path);
        EXPECT_EQ(slot->m_spIcon->SpriteName(), "spInGameSkillFrame6");
        EXPECT_TRUE(slot->m_spIcon->Owner().ActiveSelf());
    }
}

TEST_F(SkillBarTest, ATapLeadsToGrowthOnDeckStagesAndOpensTheTooltipElsewhere) {
    struct Case {
        const char* name;
        NSceneStage stage;
        std::uint32_t row;
        int slot;
        NSceneStage goesTo;  // SceneStage_None: stays
        const char* message;
        bool tooltip;
    };
    // Slot 1 is tapped on five stages: hero and challenge deck lead to growth, the other three
    // open the tooltip. The empty leader slot gives its message on the hero stage and in the
    // summon, yet opens the tooltip on the detail stage. The core message wins over the devil
    // slot's own screen: slot 7 leads there for row 401 but not for row 402.
    const Case cases[] = {
        {"active skill on the hero stage", S::SceneStage_Hero, 401, 1, S::SceneStage_SkillEnhance, nullptr,
         false},
        {"active skill on the challenge deck", S::SceneStage_ChallengeDeck, 401, 1,
         S::SceneStage_SkillEnhance, nullptr, false},
        {"active skill on the challenge itself", S::SceneStage_Challenge, 401, 1, S::SceneStage_None, nullptr,
         true},
        {"active skill on the detail stage", S::SceneStage_Detail, 401, 1, S::SceneStage_None, nullptr, true},
        {"active skill on the hero detail stage", S::SceneStage_HeroDetail, 401, 1, S::SceneStage_None,
         nullptr, true},
        {"empty active slot 2 on the detail stage", S::SceneStage_Detail, 401, 2, S::SceneStage_None, nullptr,
         false},
        {"empty leader slot on the hero stage", S::SceneStage_Hero, 401, 8, S::SceneStage_None,
         "Skill_Enhance_NoneLeader", false},
        {"empty devil slot on the hero stage", S::SceneStage_Hero, 401, 7, S::SceneStage_DevilCrystal,
         nullptr, false},
        {"empty slot 3 on the hero stage", S::SceneStage_Hero, 401, 3, S::SceneStage_None, nullptr, false},
        {"successor slot of a row without one", S::SceneStage_Hero, 401, 9, S::SceneStage_None,
         "Message_Hero_Cant_Successor", false},
        {"empty leader slot in the summon", S::SceneStage_Lottery, 401, 8, S::SceneStage_None,
         "Skill_Enhance_NoneLeader", false},
        {"empty potential slot in the summon", S::SceneStage_Lottery, 401, 10, S::SceneStage_None,
         "Skill_Enhance_NonePotential", false},
        {"empty leader slot on the detail stage", S::SceneStage_Detail, 401, 8, S::SceneStage_None, nullptr,
         true},
        {"a core hero's active skill", S::SceneStage_Hero, 402, 1, S::SceneStage_None,
         "Message_Core_SkillEnhance_Not", false},
        {"a core hero's empty devil slot", S::SceneStage_Hero, 402, 7, S::SceneStage_None,
         "Message_Core_SkillEnhance_Not", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NOkMessageBox::CloseMessageBox();
        NTooltip::CloseToolTip();
        // The frame follows the two closes, so work they put off until a frame runs is done before
        // the next tap.
        eng::testing::RunFrames(1);
        Show(c.row);
        m_Session->SetCurrentStage(c.stage);
        // Cleared for each case together with the selected skill, as a value left from an earlier
        // tap would look like the answer to this one.
        m_Session->SetToSceneStage(S::SceneStage_None);
        m_Session->m_SelectSkillIndex = 0;
        m_Bar->OnClick_Skill(c.slot);
        EXPECT_EQ(m_Session->ToSceneStage(), c.goesTo);
        // Only taps on slot 1 lead to this stage, so the skill expected is the active one.
        if (c.goesTo == S::SceneStage_SkillEnhance) {
            EXPECT_EQ(m_Session->m_SelectSkillIndex, kBarActiveSkill);
        }
        // A null message means no box, which OkText gives as an empty string. The test for null
        // also keeps it from reaching Localize.
        EXPECT_EQ(OkText(), c.message ? NUtil::Localize(c.message) : std::string());
        EXPECT_EQ(static_cast<bool>(NTooltip::sm_ToolTip), c.tooltip);
    }
}

// A tap reaches the slot's handler through the GUI camera, which hits only colliders: the slots' parts are
// bare sprites that come and go with the skill.
TEST_F(SkillBarTest, ATapOnASlotOfTheBarOnScreenReachesItsGrowthScreen) {
    eng::SceneObject* camera = eng::World::Get().Find("UI Root/UI Camera");
    ASSERT_NE(camera, nullptr);
    // The parent puts the bar under the camera that looks for the hit, and the name ShownBar is
    // part of the path tapped below.
    NSkillInvenGui* bar = NSkillInvenGui::AddTo(*eng::SceneObject::Create("ShownBar", camera));
    // These are the steps of Show(401), written out because Show gives the hero to m_Bar and not
    // to this bar.
    auto hero = File(1, 401);
    hero->SetLevel(20);
    hero->BuildSkillInstance();
    m_Unit->BuildPlayerNoModel(hero);
    bar->SetPlayer(m_Unit);
    m_Session->SetCurrentStage(S::SceneStage_Hero);
    m_Session->SetToSceneStage(S::SceneStage_None);
    eng::testing::RunFrames(1);
    // One tap a test: the change of stage it starts keeps touches off the screen.
    ASSERT_TRUE(eng::testing::TapWidget("UI Root/UI Camera/ShownBar/BtnActiveSkill_1"));
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_SkillEnhance);
    EXPECT_EQ(m_Session->m_SelectSkillIndex, kBarActiveSkill);
}

TEST_F(SkillBarTest, TheCoversAnswerByTheHerosSkillsAndTheStage) {
    Show(401);
    // The two taps use the same hero and differ in the stage alone: the visit stays silent and the
    // hero stage answers.
    m_Session->SetCurrentStage(S::SceneStage_VisitHero);
    m_Bar->OnClick_NoUltiMate();
    EXPECT_EQ(OkText(), "") << "ignored on the visit";
    m_Session->SetCurrentStage(S::SceneStage_Hero);
    m_Bar->OnClick_NoUltiMate();
    EXPECT_EQ(OkText(), NUtil::Localize("SKill_Enhance_NoUltimate"));
    // Closed here because the last check of this test expects that no box is open.
    NOkMessageBox::CloseMessageBox();

    m_Session->SetToSceneStage(S::SceneStage_None);
    m_Session->SetCurrentStage(S::SceneStage_Detail);
    m_Bar->OnClick_NoneDevilCrystal();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_None) << "not a growth stage";
    m_Session->SetCurrentStage(S::SceneStage_Hero);
    m_Bar->OnClick_NoneDevilCrystal();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_DevilCrystal);
    // Cleared so that the target set by hero 1's tap cannot pass for the answer to hero 2's.
    m_Session->SetToSceneStage(S::SceneStage_None);
    Show(402);
    // The cover leads a core hero to the crystal screen without a message, whereas
    // OnClick_Skill(7) answers the same hero with the core message. The two handlers must not be
    // merged without keeping this difference.
    m_Bar->OnClick_NoneDevilCrystal();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_DevilCrystal) << "a core hero without a devil skill";
    EXPECT_EQ(OkText(), "");
}

}  // namespace
