/*
 * Drives NUpdateSkillInfo, the panel that writes a skill's name, level, cool-down, mana, damage,
 * purpose and icons into its widgets. The fixture makes those widgets by hand along with one skill
 * row, m_Row; a test adjusts the row, makes a skill instance on it and hands unit and skill to the
 * panel through Show. The panel asks the unit for the damage, so SkillInfoDamageUnit answers with
 * numbers the test chose and notes how it was asked. Widgets are written during the setters and
 * not in a later frame, so row and unit must be ready before Show.
 */
#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A unit whose skill damage is whatever the test sets.
class SkillInfoDamageUnit : public NPlayer {
    ENG_CLASS(SkillInfoDamageUnit, NPlayer)
public:
    int m_Ad = 0;
    int m_Ap = 0;
    NVitalDealType m_Deal = NVitalDealType::AdDamage;
    // Holds the verdict on the last call only, as a further call overwrites it.
    bool m_BuffCheckSeen = false;
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* tarPlayer,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* /*exp*/, int forceDamage,
                             bool buffCheck) override {
        // True only if the damage is asked for with the buff check on, against no target and with
        // no forced damage. One deviation makes it false.
        m_BuffCheckSeen = buffCheck && tarPlayer == nullptr && forceDamage == 0;
        // The out parameters carry the test's numbers unchanged, so the choice between them is
        // left to the panel.
        adDamage = m_Ad;
        apDamage = m_Ap;
        vitalDealType = m_Deal;
    }
};

}  // namespace

// Stands at global scope, so the unnamed namespace is closed before it and opened again after. The
// class is still visible here because it belongs to the same source file.
ENG_OPERATIONS(SkillInfoDamageUnit)

namespace {

// A shown panel with every widget, a unit and a fixture skill "Fire Lance": 12.5 s, 40 mana, fire.
class SkillInfoPanelTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Fixed terms keep the expected texts independent of the game's own language tables. {0}
        // takes the number: 12.5 in "{0} sec" gives "12.5 sec".
        m_Terms = std::make_unique<testsupport::TestTerms>(
            std::initializer_list<std::pair<std::string_view, std::string_view>>{
                {"Skill_FireLance", "Fire Lance"},
                {"Time_Value_Second", "{0} sec"},
                {"Cool_Short", "CD {0}s"},
                {"Label_BookDetail_Use_Skill", "Skill"},
                {"Skill_Ultimate", "Ultimate"},
                {"Skill_Devilcrystal", "Devil crystal"},
                {"Skill_Leader", "Leader"},
            });
        eng::SceneObject* object = eng::SceneObject::Create("SkillInfo");
        m_Panel = object->AddComponent<NUpdateSkillInfo>();
        // Each pair holds the address of a panel field and the name of the object made for it. The
        // first element spells out std::pair so that the list's type can be deduced; the plain
        // braces after it convert to that type.
        for (auto [label, name] : {std::pair{&m_Panel->m_txSkillNameLevel, "NameLevel"},
                                   {&m_Panel->m_txSkillName, "Name"},
                                   {&m_Panel->m_txSkillDesc, "Desc"},
                                   {&m_Panel->m_txSkillCool, "Cool"},
                                   {&m_Panel->m_txSkillLevel, "Level"},
                                   {&m_Panel->m_txSkillPurpose, "Purpose"},
                                   {&m_Panel->m_txDamage, "Damage"},
                                   {&m_Panel->m_txMana, "Mana"}}) {
            *label = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create(name, object)->AddComponent<eng::GuiLabel>());
        }
        m_Panel->m_spSkillIcon = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Icon", object)->AddComponent<eng::GuiSprite>());
        m_Panel->m_spAttribute = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Element", object)->AddComponent<eng::GuiSprite>());
        m_Unit = eng::SceneObject::Create("Unit")->AddComponent<SkillInfoDamageUnit>();
        m_Row = std::make_shared<NSkillData>();
        m_Row->m_SkillIndex = 3001;
        m_Row->m_SkillNSID = "Skill_FireLance";
        m_Row->m_CoolTime = 12.5f;
        m_Row->m_SpendMp = 40;
        m_Row->m_DamageType = NDamageType::Fire;
        m_Row->m_IconSpriteName = "sk_firelance";
    }
    void TearDown() override {
        // Released before the base class tears down, in the reverse order of SetUp. Left to the
        // destructor, the terms would outlive TearDown.
        m_Terms.reset();
        ClientTest::TearDown();
    }
    // Makes a new instance on the one shared row. Slot and level belong to the instance; name,
    // cool-down, mana and icon come from the row.
    std::shared_ptr<NSkillInstance> Skill(NSKillInstType type, int level) const {
        auto skill = std::make_shared<NSkillInstance>(m_Row);
        skill->m_SkillType = type;
        skill->SetSkillLevel(level);
        return skill;
    }
    // Gives the panel the unit and the skill, as screens do.
    void Show(std::shared_ptr<NSkillInstance> skill) {
        // The panel clears itself while either unit or skill is missing, so the texts are complete
        // only after the second call.
        m_Panel->SetPlayer(m_Unit);
        m_Panel->SetSkill_Inst(std::move(skill));
    }
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label->Text(); }

    std::unique_ptr<testsupport::TestTerms> m_Terms;
    NUpdateSkillInfo* m_Panel = nullptr;
    SkillInfoDamageUnit* m_Unit = nullptr;
    std::shared_ptr<NSkillData> m_Row;
};

TEST_F(SkillInfoPanelTest, TextsFollowTheSkillRowLevelAndSlot) {
    // A trailing underscore marks the expected text where the plain name is already taken by the
    // input: level 4 goes in and level_ "Lv.4" is expected.
    struct Case {
        NSKillInstType type;
        int level;
        float coolTime;
        int mana;
        std::string coolFormat;
        std::string nameLevel;
        std::string level_;
        std::string cool;
        std::string mana_;
        std::string purpose;
    };
    // The first active skill reads (Skill 5) and the second (Skill 6), while the third and the
    // base skill have no purpose text. Numbers drop trailing zeros, so 10.0 gives "10 sec" and
    // 8.25 stays whole. Mana has no thousands separator: 1250.
    const Case cases[] = {
        {NSKillInstType::Skill_Active1, 1, 12.5f, 40, "", "Fire Lance(Lv1)", "Lv.1", "12.5 sec", "40",
         "(Skill 5)"},
        {NSKillInstType::Skill_Active2, 4, 10.0f, 1250, "", "Fire Lance(Lv4)", "Lv.4", "10 sec", "1250",
         "(Skill 6)"},
        // A template's own format key wins over "Time_Value_Second".
        {NSKillInstType::Skill_Active3, 3, 8.25f, 0, "Cool_Short", "Fire Lance(Lv3)", "Lv.3", "CD 8.25s", "0",
         ""},
        {NSKillInstType::Skill_Ultimate, 2, 30.0f, 100, "", "Fire Lance(Lv2)", "Lv.2", "30 sec", "100",
         "(Ultimate)"},
        {NSKillInstType::Skill_Devil, 2, 0.0f, 15, "", "Fire Lance(Lv2)", "Lv.2", "0 sec", "15",
         "(Devil crystal)"},
        // A leader skill has no cool-down.
        {NSKillInstType::Skill_Leader, 1, 20.0f, 0, "", "Fire Lance(Lv1)", "Lv.1", "", "0", "(Leader)"},
        {NSKillInstType::Skill_Base1, 3, 1.5f, 5, "", "Fire Lance(Lv3)", "Lv.3", "1.5 sec", "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.type)));
        m_Row->m_CoolTime = c.coolTime;
        m_Row->m_SpendMp = c.mana;
        // Set in each pass, also to the empty string, so the key of the Skill_Active3 case does
        // not carry over to the next one.
        m_Panel->m_txSkillCoolFormat = c.coolFormat;
        Show(Skill(c.type, c.level));
        EXPECT_EQ(Text(m_Panel->m_txSkillName), "Fire Lance");
        EXPECT_EQ(Text(m_Panel->m_txSkillNameLevel), c.nameLevel);
        EXPECT_EQ(Text(m_Panel->m_txSkillLevel), c.level_);
        EXPECT_EQ(Text(m_Panel->m_txSkillCool), c.cool);
        EXPECT_EQ(Text(m_Panel->m_txMana), c.mana_);
        EXPECT_EQ(Text(m_Panel->m_txSkillPurpose), c.purpose);
        EXPECT_EQ(m_Panel->m_spSkillIcon->SpriteName(), "sk_firelance");
        // The sprite name is "elemental_" followed by the damage type's name, Fire here.
        EXPECT_EQ(m_Panel->m_spAttribute->SpriteName(), "elemental_Fire");
    }
}

TEST_F(SkillInfoPanelTest, DamageShowsThePhysicalPartOfAPhysicalSkillElseTheSum) {
    struct Case {
        int ad;
        int ap;
        NVitalDealType deal;
        std::string shown;
    };
    // With AdDamage, 120 and 30 show 120: the other part is dropped. If the physical part is 0,
    // the sum is used, 0 + 85 = 85. With ApDamage the sum is shown as well, 40 + 60 = 100.
    const Case cases[] = {
        {120, 30, NVitalDealType::AdDamage, "120"},
        {0, 85, NVitalDealType::AdDamage, "85"},
        {0, 85, NVitalDealType::ApDamage, "85"},
        {40, 60, NVitalDealType::ApDamage, "100"},
        // A unit that computes no damage leaves the label empty.
        {0, 0, NVitalDealType::AdDamage, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The unit's numbers are set before Show, because the damage label is read right after it.
        m_Unit->m_Ad = c.ad;
        m_Unit->m_Ap = c.ap;
        m_Unit->m_Deal = c.deal;
        Show(Skill(NSKillInstType::Skill_Active1, 1));
        EXPECT_EQ(Text(m_Panel->m_txDamage), c.shown);
        EXPECT_TRUE(m_Unit->m_BuffCheckSeen);
    }
}

TEST_F(SkillInfoPanelTest, EmptyIconNameShowsSkEmpty) {
    m_Row->m_IconSpriteName.clear();
    // The icon alone falls back to a default; the element sprite still follows the type.
    m_Row->m_DamageType = NDamageType::Ap;
    Show(Skill(NSKillInstType::Skill_Active1, 1));
    EXPECT_EQ(m_Panel->m_spSkillIcon->SpriteName(), "skEmpty");
    EXPECT_EQ(m_Panel->m_spAttribute->SpriteName(), "elemental_Ap");
}

TEST_F(SkillInfoPanelTest, NoSkillOrNoUnitClearsEveryWidget) {
    Show(Skill(NSKillInstType::Skill_Ultimate, 3));
    // Makes sure the labels were filled, so the empty texts below are the result of clearing.
    ASSERT_EQ(Text(m_Panel->m_txSkillLevel), "Lv.3");
    m_Panel->SetSkill_Inst(nullptr);
    for (const auto* label : {&m_Panel->m_txSkillNameLevel, &m_Panel->m_txSkillName, &m_Panel->m_txSkillCool,
                              &m_Panel->m_txSkillLevel, &m_Panel->m_txSkillPurpose, &m_Panel->m_txMana}) {
        EXPECT_EQ(Text(*label), "");
    }
    EXPECT_EQ(m_Panel->m_spSkillIcon->SpriteName(), "");
    EXPECT_EQ(m_Panel->m_spAttribute->SpriteName(), "");

    // Filled again because the second half keeps the skill and takes away the unit.
    Show(Skill(NSKillInstType::Skill_Ultimate, 3));
    m_Panel->SetPlayer(nullptr);
    EXPECT_EQ(Text(m_Panel->m_txSkillName), "");
    EXPECT_EQ(Text(m_Panel->m_txMana), "");
}

TEST_F(SkillInfoPanelTest, HiddenPanelKeepsItsOldTextsWhenShownAgain) {
    Show(Skill(NSKillInstType::Skill_Active1, 2));
    // While hidden, the panel stores a new skill without writing its texts, and showing it again
    // does not catch up.
    m_Panel->Owner().SetActive(false);
    m_Panel->SetSkill_Inst(Skill(NSKillInstType::Skill_Ultimate, 4));
    m_Panel->Owner().SetActive(true);
    // The two frames give a late refresh the chance to happen. The label stays at level 2 although
    // the panel already holds the skill of level 4.
    eng::testing::RunFrames(2);
    EXPECT_EQ(Text(m_Panel->m_txSkillLevel), "Lv.2");
    EXPECT_EQ(m_Panel->Skill_Inst()->SkillLevel(), 4);
}

TEST_F(SkillInfoPanelTest, CloseDestroysThePanel) {
    // This reference turns false once its component is destroyed, whereas the raw m_Panel would
    // keep pointing at a dead object.
    eng::Ref<NUpdateSkillInfo> panel(m_Panel);
    m_Panel->OnClick_Close();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(panel);
}

}  // namespace
