// The skill widgets: a slot's level text, costs, covers and flags by the skill's level, the hero's level and
// the stones held; the empty and potential slots; the before and after descriptions with their spend
// texts; and the skill information panel's way to the skill enhance screen.
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NPanelSkillInfoGui.h"
#include "client/heroes/growth/NSkillEnhanceDesc.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSkillEnhanceManager.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Drives the skill enhance widgets without the whole screen around them. The fixture loads one
// hero row and two item rows, starts the manager that says which stone type counts, and files a
// hero. Each test then builds a bare widget, hands it a hero or a made-up skill, and reads the
// labels and flags it leaves behind. Stones are found through the shared inventory, so the slot
// test fills that before it gives a slot its skill.
constexpr std::uint32_t kWidgetStone = 601;
constexpr std::uint32_t kWidgetCrystal = 701;

// Row 401: a grade-4 hero. The skill enhance manager counts fire stones.
class SkillEnhanceWidgetsTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        SetRows({{401, 4, 4}});
        NItemData crystal =
            testsupport::ItemRow(kWidgetCrystal, NItemType::DevilCrystal, NItemUseType::Permanent);
        // The price of a devil skill is worked from this grade: 3 gives 1000 × (3 × 2 + 1) = 7000.
        crystal.m_ItemGrade = 3;
        testsupport::SetItemRows(
            *m_Data,
            {testsupport::ItemRow(kWidgetStone, NItemType::MatSkillFire, NItemUseType::Count, 99), crystal});
        eng::testing::LogCapture quiet;
        m_Manager = eng::SceneObject::Create("Manager")->AddComponent<NSkillEnhanceManager>();
        eng::testing::RunFrames(1);
        // Set once a frame has run, so that anything the component does on starting comes first
        // and cannot replace the type.
        m_Manager->m_SkillStoneType = NItemType::MatSkillFire;
        m_Hero = File(1, 401);
    }
    void TearDown() override {
        // The inventory and the message box are reached through statics, so stones or an open box
        // would otherwise carry over into the next test.
        NItemInven::Instance().Clear();
        NOkMessageBox::CloseMessageBox();
        GrowthScreenTest::TearDown();
    }
    // Leaves exactly this many stones held, in one stack. Clearing first drops the stack of the
    // case before, which has the same sequence number.
    void HoldStones(std::uint32_t count) {
        NItemInven::Instance().Clear();
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = 600;
        record->item_index = kWidgetStone;
        record->item_count = count;
        NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(record));
    }
    // Makes a skill on a row of its own, so a test can alter the row without touching another
    // skill. The tests reach the row through a const_pointer_cast, which is valid because the row
    // is created non-const here. Index 3001 is what the panel test expects to find selected.
    static std::shared_ptr<NSkillInstance> Skill(int level,
                                                 NSKillInstType type = NSKillInstType::Skill_Active1) {
        auto row = std::make_shared<NSkillData>();
        row->m_SkillIndex = 3001;
        auto skill = std::make_shared<NSkillInstance>(row);
        skill->m_SkillType = type;
        skill->SetSkillLevel(level);
        return skill;
    }
    // Gives each slot a new holder, so two slots in one test have no common parent. The slot comes
    // back with neither hero nor skill set.
    static NSkillEnhanceInfo* Slot(NSKillInstType type) {
        auto* holder = eng::SceneObject::Create("Holder");
        return NSkillEnhanceInfo::AddSlot(*holder, "Slot", type, 0.0f, 0.0f);
    }

    NSkillEnhanceManager* m_Manager = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
};

// The cover and the flags follow separate rules. An enhance is possible when the hero has four
// times the skill's level: level 2 needs 8, so 7 fails and 8 passes. The cover compares the stones
// held with 2 × level + 1: at level 1 two stones are covered and three are not, while the enhance
// stays possible in both. Level 4 is the maximum: costs and needed level drop to 0, and the cover
// shows although ten stones are held.
TEST_F(SkillEnhanceWidgetsTest, ASlotShowsItsLevelCostsCoverAndFlags) {
    struct Case {
        const char* name;
        int skillLevel;
        int heroLevel;
        std::uint32_t stones;
        const char* levelText;
        const char* stoneCost;
        int gold;
        bool cover;
        bool max;
        bool possible;
        int needed;
    };
    const Case cases[] = {
        {"level 2 on a hero of level 7", 2, 7, 10, "Lv.2", "5", 2200, false, false, false, 8},
        {"level 2 on a hero of level 8", 2, 8, 10, "Lv.2", "5", 2200, false, false, true, 8},
        {"level 4", 4, 40, 10, "Lv.Max", "0", 0, true, true, false, 0},
        {"level 1 with two stones", 1, 40, 2, "Lv.1", "3", 2000, true, false, true, 4},
        {"level 1 with three stones", 1, 40, 3, "Lv.1", "3", 2000, false, false, true, 4},
        {"level 3 with seven stones", 3, 40, 7, "Lv.3", "7", 3600, false, false, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldStones(c.stones);
        NSkillEnhanceInfo* slot = Slot(NSKillInstType::Skill_Active1);
        // One hero serves all the cases, so its level has to be set again before the slot reads
        // it.
        m_Hero->SetLevel(c.heroLevel);
        slot->SetCardInst(m_Hero);
        slot->SetSkillInst(Skill(c.skillLevel));
        EXPECT_EQ(slot->m_lbSkillLevel->Text(), c.levelText);
        EXPECT_EQ(slot->m_lbStonCost->Text(), c.stoneCost);
        EXPECT_EQ(slot->m_GoldCost, c.gold);
        EXPECT_EQ(slot->m_objCostCover->ActiveSelf(), c.cover);
        EXPECT_EQ(slot->m_bEnhanceMax, c.max);
        EXPECT_EQ(slot->m_bEnhancePossibility, c.possible);
        EXPECT_EQ(slot->m_possibleLevel, c.needed);
        // These slots have a skill, so the notice that the empty potential slot shows must stay
        // hidden.
        EXPECT_FALSE(slot->m_objNoticeFrame->ActiveSelf());
    }
}

// The potential and ultimate slots get no skill, so what they show comes from the hero alone. The
// devil slot is checked before and after its skill arrives, to see one backing replace the other.
TEST_F(SkillEnhanceWidgetsTest, EmptyDevilAndPotentialSlotsShowTheirBackings) {
    NSkillEnhanceInfo* potential = Slot(NSKillInstType::Skill_Potential);
    potential->SetCardInst(m_Hero);
    EXPECT_TRUE(potential->m_spNotPotentialBack->Owner().ActiveSelf()) << "no potential, no row";
    EXPECT_FALSE(potential->m_spPotentialBack->Owner().ActiveSelf());
    EXPECT_FALSE(potential->m_spIcon->Owner().ActiveSelf());
    EXPECT_TRUE(potential->m_objNoticeFrame->ActiveSelf());
    EXPECT_TRUE(potential->m_objCostCover->ActiveSelf());
    EXPECT_EQ(potential->m_lbSkillName->Text(), NUtil::Localize("Label_Skill"));
    // The icon object is inactive here, yet its sprite name is still expected to be set.
    EXPECT_EQ(potential->m_spIcon->SpriteName(), "spInGameSkillFrame6");

    NSkillEnhanceInfo* ultimate = Slot(NSKillInstType::Skill_Ultimate);
    ultimate->SetCardInst(m_Hero);
    EXPECT_EQ(ultimate->m_lbSkillName->Text(), NUtil::Localize("Skill_Ultimate"));

    NSkillEnhanceInfo* devil = Slot(NSKillInstType::Skill_Devil);
    devil->SetCardInst(m_Hero);
    EXPECT_TRUE(devil->m_spNotCrystalBack->Owner().ActiveSelf());
    devil->SetSkillInst(Skill(2, NSKillInstType::Skill_Devil));
    EXPECT_FALSE(devil->m_spNotCrystalBack->Owner().ActiveSelf());
    EXPECT_TRUE(devil->m_spCrystalBack->Owner().ActiveSelf());
    // Grade 0 gives 1000 × (0 × -1 + 1) = 1000. An active skill of level 2 costs 2200, so the
    // level plays no part.
    EXPECT_EQ(devil->m_GoldCost, 1000) << "no crystal worn: grade 0";
}

// A devil-crystal skill pays 1000 × (g × (g − 1) + 1) for the worn crystal's grade g, whatever its level.
TEST_F(SkillEnhanceWidgetsTest, ADevilSkillPaysByTheWornCrystalsGrade) {
    const std::shared_ptr<NCardInstance> wearer = File(2, 401);
    auto crystal = std::make_shared<NItemInfo>();
    crystal->item_seq = 900;
    crystal->item_index = kWidgetCrystal;
    crystal->item_count = 1;
    // Both steps are asserted because a crystal that is not found is priced as grade 0, and the
    // 1000 would then look like a wrong formula.
    ASSERT_TRUE(wearer->EquipItem(crystal));
    ASSERT_TRUE(NItemInven::FindItemByEquipType(wearer->CardGuid(), NItemType::DevilCrystal));
    NSkillEnhanceInfo* devil = Slot(NSKillInstType::Skill_Devil);
    devil->SetCardInst(wearer);
    // As active skills, levels 1 and 3 cost 2000 and 3600; here both must give the same price.
    for (int level : {1, 3}) {
        devil->SetSkillInst(Skill(level, NSKillInstType::Skill_Devil));
        EXPECT_EQ(devil->m_GoldCost, 7000) << level;
    }
}

// Both cases end up with the maximum text in the name, so the name cannot tell a skill about to
// reach the maximum from one already there. The level it started from does: from 3 the level-4
// description is shown, from 4 the maximum text.
TEST_F(SkillEnhanceWidgetsTest, TheAfterDescriptionShowsTheNextLevelOrTheMaximumText) {
    auto* player = eng::SceneObject::Create("Player")->AddComponent<NPlayer>();
    auto* desc = eng::SceneObject::Create("After")->AddComponent<NSkillEnhanceDesc>();
    desc->m_SkillDescType = NSkillEnhanceDesc::SkillDescType::SDT_AFTER;
    desc->m_SkillDesc =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Desc")->AddComponent<eng::GuiLabel>());
    desc->m_SkillName =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Name")->AddComponent<eng::GuiLabel>());
    desc->m_Player = eng::Ref<NPlayer>(player);
    struct Case {
        int level;
        bool maxText;
    };
    for (const Case& c : {Case{4, true}, Case{3, false}}) {
        SCOPED_TRACE(c.level);
        std::shared_ptr<NSkillInstance> skill = Skill(c.level);
        auto row = std::const_pointer_cast<NSkillData>(skill->m_SkillData);
        row->m_SkillDesc = "Skill_Desc_3001";
        skill->SetSkillLevel(c.level + 1);
        // The skill handed over is already one level up, and orgLevel keeps where it started. Both
        // are set before SetSkillInst, since no later call refreshes the texts.
        desc->orgLevel = c.level;
        desc->SetSkillInst(skill);
        // Level 4 names itself by the maximum text either way.
        EXPECT_EQ(desc->m_SkillName->Text().rfind("Lv." + NUtil::Localize("LevelMax") + " ", 0), 0u);
        // The expected description is asked of the row itself, so the check is on which level is
        // described and not on the wording.
        EXPECT_EQ(desc->m_SkillDesc->Text(),
                  c.maxText ? NUtil::Localize("Label_SkillEnhance_MaxLevel") : row->GetSkillDesc(nullptr, 4));
    }
}

TEST_F(SkillEnhanceWidgetsTest, TheNameLineNamesWhatTheSkillSpends) {
    // Plain terms let the costs be read off the end of the line. The combined term takes HP first
    // and MP second, which pins the order of its two arguments.
    testsupport::TestTerms terms({{"Label_Skill_SpendMp", "MP {0}"},
                                  {"Label_Skill_SpendHp", "HP {0}"},
                                  {"Label_Skill_SpendHpMp", "HP {0} MP {1}"}});
    eng::SceneObject* unit = eng::SceneObject::Create("Player");
    auto* ability = unit->AddComponent<NAbilityBase>();
    auto* player = unit->AddComponent<NPlayer>();
    player->m_Ability = eng::Ref<NAbilityBase>(ability);
    auto* desc = eng::SceneObject::Create("Before")->AddComponent<NSkillEnhanceDesc>();
    desc->m_SkillName =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Name")->AddComponent<eng::GuiLabel>());
    desc->m_Player = eng::Ref<NPlayer>(player);
    struct Case {
        int hp;
        int mp;
        std::string spend;  // built below from the figure's own costs
    };
    // The four pairs are MP alone, HP alone, both, and neither; for neither no spend text is
    // expected.
    for (auto [hp, mp] : {std::pair{0, 30}, std::pair{20, 0}, std::pair{20, 30}, std::pair{0, 0}}) {
        SCOPED_TRACE(hp * 100 + mp);
        std::shared_ptr<NSkillInstance> skill = Skill(1);
        auto row = std::const_pointer_cast<NSkillData>(skill->m_SkillData);
        row->m_SpendHp = hp;
        row->m_SpendMp = mp;
        // The figures are asked of the player's ability and not taken from hp and mp, so the
        // expectation follows whatever the ability makes of the row's costs.
        const std::string hpText = std::to_string(ability->GetSpendHp(row.get()));
        const std::string mpText = std::to_string(ability->GetSpendMana(row.get()));
        const std::string spend = hp == 0 && mp > 0   ? "MP " + mpText
                                  : hp > 0 && mp == 0 ? "HP " + hpText
                                  : hp > 0            ? "HP " + hpText + " MP " + mpText
                                                      : "";
        desc->SetSkillInst(skill);
        const std::string& line = desc->m_SkillName->Text();
        // Only the end and the start of the line are compared; the skill's name between them is
        // left free.
        EXPECT_EQ(line.substr(line.size() - spend.size()), spend) << line;
        EXPECT_EQ(line.rfind("Lv.1 ", 0), 0u) << line;
    }
}

// Clicks with no skill, with a skill at the maximum, and with one that can still rise. Only the
// last may leave for the skill enhance screen, and it must also leave the skill's index in the
// session.
TEST_F(SkillEnhanceWidgetsTest, ThePanelLeadsToTheSkillScreenBelowTheTop) {
    auto* panel = eng::SceneObject::Create("Panel")->AddComponent<NPanelSkillInfoGui>();
    panel->OnClick_SkillUpgrade();
    EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox) << "without a skill nothing happens";

    panel->SetSkillInst(Skill(4));
    panel->OnClick_SkillUpgrade();
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("Message_SkillEnhance_MaxLevel"));
    EXPECT_NE(m_Session->ToSceneStage(), NSceneStage::SceneStage_SkillEnhance);
    NOkMessageBox::CloseMessageBox();

    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    auto* open = eng::SceneObject::Create("Panel")->AddComponent<NPanelSkillInfoGui>();
    open->SetSkillInst(Skill(2));
    // Zeroed so that the 3001 found afterwards can only have come from this click.
    m_Session->m_SelectSkillIndex = 0;
    open->OnClick_SkillUpgrade();
    EXPECT_EQ(m_Session->m_SelectSkillIndex, 3001);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_SkillEnhance);
}

}  // namespace
