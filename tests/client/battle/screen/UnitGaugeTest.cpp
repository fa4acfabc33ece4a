/*
 * Checks what a unit's gauge, its buff icons, the damage numbers and an account buff timer display
 * for a given state. The fixture builds the buff rows, one unit and a gauge bound to it; tests
 * then change the unit through its ability, call the gauge's update methods or run frames, and
 * read the sprites, labels and grid children back. Several tests run frames of zero length, so
 * that a change on screen comes from changed state and not from time passing. Buffs can only be
 * applied once the rows are in, because they are looked up by row number.
 */
#include "client/battle/NGameDamageGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NBuffIcon.h"
#include "client/battle/screen/NBuffTimeViewGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NFillSpring.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The override returns a plain field whatever buff list is passed, so the mana total stays 100
// until a test writes m_ManaMax, and a total of zero can be set directly.
class ManaAbility : public NAbilityBase {
    ENG_CLASS(ManaAbility, NAbilityBase)
public:
    int GetTotalManaMax(const BuffList* /*except*/) const override { return m_ManaMax; }
    int m_ManaMax = 100;
};

}  // namespace

// The macro stands at global scope, between the two halves of the unnamed namespace; ManaAbility
// can still be named here because the names of an unnamed namespace are visible in the rest of its
// file.
ENG_OPERATIONS(ManaAbility)

namespace {

// A unit with HP 1000 and mana 100 under a gauge with both bars, their trails and a buff grid. Buff rows
// 3001 to 3003 are of the uses Duration, Permanent and Instance (type rows 3501 to 3503).
class UnitGaugeTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Registration comes first, as the icon's template is looked up by path further down and
        // handed to the gauge as its prefab.
        NBuffIcon::RegisterTemplates();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NBuffTypeData> types(3);
        std::vector<NBuffData> rows(3);
        const NBuffUse uses[] = {NBuffUse::Duration, NBuffUse::Permanent, NBuffUse::Instance};
        const NBuffType kinds[] = {NBuffType::AD, NBuffType::AP, NBuffType::Armor};
        // The arrays are read with one index: row 3001 is AD with Duration, 3002 AP with
        // Permanent, 3003 Armor with Instance. Each row has a kind of its own, so buffs of
        // different rows never share an icon, while two buffs of one row do.
        for (int i = 0; i < 3; ++i) {
            types[i].m_BuffTypeIndex = 3501 + i;
            types[i].m_BuffType = kinds[i];
            types[i].m_BuffUse = uses[i];
            types[i].m_BuffOverlapCount = 0;
            rows[i].m_BuffIndex = 3001 + i;
            rows[i].m_BuffTypeDataId = 3501 + i;
        }
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, types,
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, rows,
                                  &NBuffData::m_BuffIndex);

        eng::SceneObject* unitObject = eng::SceneObject::Create("Unit");
        m_Unit = unitObject->AddComponent<NPlayer>();
        m_Ability = unitObject->AddComponent<ManaAbility>();
        m_Unit->m_Ability = eng::Ref<NAbilityBase>(m_Ability);
        m_Ability->SetForceHpMax(1000);
        m_Ability->SetHp(1000);

        eng::SceneObject* gaugeObject = eng::SceneObject::Create("Gauge");
        m_Gauge = gaugeObject->AddComponent<NVitalGauge>();
        m_Gauge->m_SpHp = eng::Ref<eng::GuiSprite>(Bar(gaugeObject, "Hp"));
        m_Gauge->m_SpMana = eng::Ref<eng::GuiSprite>(Bar(gaugeObject, "Mana"));
        auto* trail = eng::SceneObject::Create("HpTrail", gaugeObject)->AddComponent<NFillSpring>();
        // The trail draws on a sprite of its own, apart from m_SpHp, so a test can tell the HP
        // bar, which takes the new share at once, from the trail that follows it.
        trail->m_SelfdBar = eng::Ref<eng::GuiSprite>(Bar(&trail->Owner(), "Self"));
        m_Gauge->m_HpBar = eng::Ref<NFillSpring>(trail);
        m_Gauge->m_BuffGrid = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("Grid", gaugeObject)->AddComponent<eng::GuiGrid>());
        m_Gauge->m_Buffprefab = NObjectTemplate::Find(NBuffIcon::kTemplatePath);
        // Binding comes last, when the bars, trail, grid and prefab are in place. A test that adds
        // another part, such as the element sprite, binds the gauge again afterwards.
        m_Gauge->SetAttachPlayer(m_Unit);
    }
    static eng::GuiSprite* Bar(eng::SceneObject* parent, const char* name) {
        auto* bar = eng::SceneObject::Create(name, parent)->AddComponent<eng::GuiSprite>();
        bar->SetSpriteType(eng::GuiSprite::Type::Filled);
        return bar;
    }
    // Adds a buff of the given row to the unit; the row must be one of those set in SetUp. Without
    // bySkill the buff belongs to no skill, which matters for the stack count on its icon. The
    // result is a shared pointer that callers check before they use it.
    std::shared_ptr<NBuffInstance> Apply(int row, bool active,
                                         std::shared_ptr<NSkillInstance> bySkill = nullptr) {
        return m_Ability->AddBuffInstance(nullptr, nullptr, m_Data->FindBuffData(row), std::move(bySkill),
                                          nullptr, eng::Vector3{0.0f}, active, false);
    }
    // Reads the grid afresh on every call and skips children that are not buff icons. The returned
    // pointers are plain ones, so they hold only as long as the gauge keeps those icons; take a
    // new list after a frame that may have changed them.
    std::vector<NBuffIcon*> Icons() const {
        std::vector<NBuffIcon*> icons;
        const eng::SceneObject& grid = m_Gauge->m_BuffGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            if (auto* icon = grid.GetChild(i)->GetComponent<NBuffIcon>()) {
                icons.push_back(icon);
            }
        }
        return icons;
    }

    NDataManager* m_Data = nullptr;
    NPlayer* m_Unit = nullptr;
    ManaAbility* m_Ability = nullptr;
    NVitalGauge* m_Gauge = nullptr;
};

TEST_F(UnitGaugeTest, TheBarsFillAndTakeTheirColourFromTheShareLeft) {
    struct Case {
        // HP is 64 bits wide here because the last case uses 4,000,000,000,000, far more than a
        // 32-bit integer can hold.
        std::int64_t hp;
        std::int64_t hpMax;
        int mana;
        int manaMax;
        float hpFill;
        eng::Color hpColour;
        eng::Color manaColour;
    };
    const eng::Color green{0.0f, 1.0f, 0.3f, 1.0f}, yellow{0.8f, 0.8f, 0.0f, 1.0f},
        red{0.9f, 0.1f, 0.0f, 1.0f};
    // The shares 0.3 and 0.299 pin the lower edge of yellow: 300 of 1000 is still yellow, 299 of
    // 1000 is red. Mana changes at the same edge, 30 of 100 giving the middle blue and 29 the dark
    // one. In the last case the share would be 4 / 2 = 2, and the fill is held at 1.
    const Case cases[] = {
        {500, 1000, 50, 100, 0.5f, green, {0.0f, 0.3f, 1.0f, 1.0f}},
        {300, 1000, 30, 100, 0.3f, yellow, {0.0f, 0.2f, 0.8f, 1.0f}},
        {299, 1000, 29, 100, 0.299f, red, {0.0f, 0.0f, 0.6f, 1.0f}},
        // No total: empty bars, the HP one red.
        {0, 0, 10, 0, 0.0f, red, {0.0f, 0.0f, 0.6f, 1.0f}},
        // Beyond the total (a shield, a fresh cap): full.
        {4'000'000'000'000, 2'000'000'000'000, 100, 100, 1.0f, green, {0.0f, 0.3f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        m_Ability->SetForceHpMax(c.hpMax);
        m_Ability->SetHp(c.hp);
        m_Ability->m_ManaMax = c.manaMax;
        m_Ability->SetMana(c.mana);
        // Both updates are called directly and no frame runs, so the values below come from these
        // calls alone.
        m_Gauge->UpdateHpBar();
        m_Gauge->UpdateManaBar();
        EXPECT_NEAR(m_Gauge->m_SpHp->FillAmount(), c.hpFill, 1e-6f);
        EXPECT_EQ(m_Gauge->m_SpHp->GetColor(), c.hpColour);
        EXPECT_EQ(m_Gauge->m_SpMana->GetColor(), c.manaColour);
        // Only the trail's target is compared, since its visible fill needs frames to get there.
        EXPECT_NEAR(m_Gauge->m_HpBar->m_TarAmount, c.hpFill, 1e-6f);
    }
}

TEST_F(UnitGaugeTest, ABuffKindShowsOneIconWhileItsBuffsShowAndLosesItWhenTheyGo) {
    const std::shared_ptr<NBuffInstance> duration = Apply(3001, true);
    ASSERT_NE(duration, nullptr);
    // This buff stays in the unit's list while the grid is counted, so the single icon below shows
    // that the gauge filters buffs and does not simply draw one for each.
    Apply(3003, false);
    eng::testing::RunFrames(1);
    ASSERT_EQ(Icons().size(), 1u) << "an inactive Instance buff shows no icon";
    EXPECT_EQ(Icons()[0]->BuffInst(), duration.get());

    // A second active buff of the kind shares the icon; an inactive Permanent one shows only with stacks.
    Apply(3001, true);
    const std::shared_ptr<NBuffInstance> permanent = Apply(3002, false);
    // Four buffs have been applied by now, yet one icon is expected: the two of row 3001 share it,
    // and the inactive Instance and the inactive Permanent without stacks add none.
    eng::testing::RunFrames(1);
    EXPECT_EQ(Icons().size(), 1u);
    permanent->SetOverlapCount(2);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Icons().size(), 2u);

    // Clearing by type index takes away one kind's icon but leaves the buff on the unit, so the
    // next frame has to build the icon again.
    m_Gauge->ClearBuffGrid(permanent->GetBuffTypeIndex());
    eng::testing::RunFrames(1);
    EXPECT_EQ(Icons().size(), 2u) << "the permanent buff is still there: its icon comes back";
    m_Gauge->ClearBuffGrid(0);
    EXPECT_TRUE(Icons().empty()) << "0 empties the grid at once";

    m_Ability->SetBuffInstList({});
    eng::testing::RunFrames(2);
    EXPECT_TRUE(Icons().empty()) << "buffs that left lose their icons";
}

// Frames of no time leave the gauge steady; a buff that ages or an HP change shows on the next frame.
TEST_F(UnitGaugeTest, ASteadyGaugeRedrawsWhatChangedOnTheNextFrame) {
    const std::shared_ptr<NBuffInstance> buff = Apply(3001, true);
    ASSERT_NE(buff, nullptr);
    buff->SetActDuration(4.0f);
    // Three frames without time let the gauge settle: the icon is built, the buff has not aged,
    // and its fill is still 0.
    eng::testing::RunFrames(3, 0.0f);
    const std::vector<NBuffIcon*> icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    // This pointer is read again after the buff's clock is moved, so the test also needs the gauge
    // to update the icon in place; a rebuilt icon would leave it pointing at a sprite that is
    // gone.
    const eng::GuiSprite* fill = icons[0]->m_spBuffActive.Get();
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->FillAmount(), 0.0f, 1e-6f);
    EXPECT_NEAR(m_Gauge->m_SpHp->FillAmount(), 1.0f, 1e-6f);

    // The fill grows with age: 1 s of a 4 s duration gives 0.25. The expected value divides by
    // ActDuration(), so it follows whatever duration the buff reports.
    buff->SetProcTime(1.0f);
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_NEAR(fill->FillAmount(), 1.0f / buff->ActDuration(), 1e-6f) << "the aged buff's fill";
    EXPECT_EQ(Icons().size(), 1u);

    m_Ability->SetHp(400);
    m_Ability->SetMana(20);
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_NEAR(m_Gauge->m_SpHp->FillAmount(), 0.4f, 1e-6f);
    EXPECT_NEAR(m_Gauge->m_HpBar->m_TarAmount, 0.4f, 1e-6f);
    EXPECT_NEAR(m_Gauge->m_SpMana->FillAmount(), 0.2f, 1e-6f);

    // Bars written from elsewhere are drawn again once the gauge is bound anew.
    m_Gauge->m_SpHp->SetFillAmount(0.9f);
    // HP is still 400 of 1000, so nothing on the unit calls for a redraw; binding again is what
    // brings the bar from 0.9 back to 0.4.
    m_Gauge->SetAttachPlayer(m_Unit);
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_NEAR(m_Gauge->m_SpHp->FillAmount(), 0.4f, 1e-6f);
}

// The element sprite shows the unit's element when bound and again when asked to redraw it (a mode giving
// the side its day's element); frames alone leave the sprite as drawn.
TEST_F(UnitGaugeTest, TheElementShowsTheUnitsElementAndIsRedrawnWhenAsked) {
    // The fixture's gauge has no element sprite, so the test adds one and must bind again before a
    // name is drawn.
    auto* element = eng::SceneObject::Create("spElement", &m_Gauge->Owner())->AddComponent<eng::GuiSprite>();
    m_Gauge->m_Element = eng::Ref<eng::GuiSprite>(element);
    m_Unit->SetAttribute(NAttribute::Fire);
    m_Gauge->SetAttachPlayer(m_Unit);
    EXPECT_EQ(element->SpriteName(), "elemental_Fire");

    m_Unit->SetAttribute(NAttribute::Water);
    // A marker name makes any redraw visible. The unit is already Water here, so a frame that
    // redrew the element would replace the marker at once.
    element->SetSpriteName("drawn");
    eng::testing::RunFrames(2, 0.0f);
    EXPECT_EQ(element->SpriteName(), "drawn") << "a frame redraws no element";
    m_Gauge->UpdateElement();
    EXPECT_EQ(element->SpriteName(), "elemental_Water");
}

// After frames of no time, each kind of buff change shows on the very next frame, and so does a trail that
// has come to rest and is given a lower share. The gauge skips its buff list while no buff's shown state
// moved: a change that went uncounted would fail here.
TEST_F(UnitGaugeTest, ASteadyGaugeShowsEachBuffChangeOnTheNextFrame) {
    struct Case {
        const char* name;
        // Each change receives both buffs of the case: kept, which shows an icon beforehand, and
        // other, which does not.
        std::function<void(NBuffInstance& kept, NBuffInstance& other)> change;
        std::size_t icons;
        bool keptShown;
        const char* keptStacks;
        // The kept buff's time fill after the change (it stands at half its 4 s beforehand).
        float keptFill = 0.5f;
    };
    // Expected values follow from that start. Removing kept leaves only other, which shows
    // nothing, hence 0 icons; adding or activating a buff of another kind makes 2. Two stacks on
    // an active skill buff read "3", one more than the count. With a 4 s duration, a clock set to
    // 1 s gives 0.25 and a reset clock gives 0.
    const Case cases[] = {
        {"a buff added", [this](NBuffInstance&, NBuffInstance&) { Apply(3002, true); }, 2u, true, ""},
        {"a buff removed",
         [this](NBuffInstance&, NBuffInstance& other) { m_Ability->SetBuffInstList({other.shared_from_this()}); },
         0u, false, ""},
        {"a buff taken off by its row",
         [this](NBuffInstance&, NBuffInstance&) {
             m_Ability->RemoveBuffInstance(m_Data->FindBuffData(3001).get(), true);
         },
         0u, false, ""},
        {"every buff cleared and ended",
         [this](NBuffInstance&, NBuffInstance&) {
             m_Ability->ClearBuffInstALL();
             m_Ability->FlushBuffInst();
         },
         0u, false, ""},
        {"a buff turned active", [](NBuffInstance&, NBuffInstance& other) { other.SetBuffActivate(true); }, 2u,
         true, ""},
        {"a buff's stacks", [](NBuffInstance& kept, NBuffInstance&) { kept.SetOverlapCount(2); }, 1u, true, "3"},
        {"a buff's clock set", [](NBuffInstance& kept, NBuffInstance&) { kept.SetProcTime(1.0f); }, 1u,
         true, "", 0.25f},
        {"a refreshed buff's clock", [](NBuffInstance& kept, NBuffInstance&) { kept.ResetProcTime(); }, 1u,
         true, "", 0.0f},
    };
    // The stack case depends on this skill: a buff applied without one shows no number at all.
    const auto bySkill = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Buffs of the previous case are dropped, and one frame lets the grid lose their icons
        // before the new pair is applied.
        m_Ability->SetBuffInstList({});
        eng::testing::RunFrames(1, 0.0f);
        // A skill's active Duration buff (it counts stacks) and an inactive Permanent buff without stacks,
        // which shows no icon.
        const std::shared_ptr<NBuffInstance> kept = Apply(3001, true, bySkill);
        const std::shared_ptr<NBuffInstance> other = Apply(3002, false);
        ASSERT_TRUE(kept && other);
        kept->SetActDuration(4.0f);
        kept->SetProcTime(2.0f);
        // The gauge must be steady before the change. If it were still drawing the new buffs, the
        // frame after the change could show the right result even when the change itself went
        // unnoticed.
        eng::testing::RunFrames(3, 0.0f);
        ASSERT_EQ(Icons().size(), 1u);

        c.change(*kept, *other);
        eng::testing::RunFrames(1, 0.0f);
        const std::vector<NBuffIcon*> icons = Icons();
        EXPECT_EQ(icons.size(), c.icons);
        // The icon is found by the buff it holds and not by its place, so the test does not depend
        // on the order of the grid.
        const auto shown = std::find_if(icons.begin(), icons.end(),
                                        [&](NBuffIcon* icon) { return icon->BuffInst() == kept.get(); });
        // This has to stop the test on a mismatch, because the block below dereferences the
        // iterator.
        ASSERT_EQ(shown != icons.end(), c.keptShown);
        if (c.keptShown) {
            EXPECT_EQ((*shown)->m_txBuffStack->Text(), c.keptStacks);
            EXPECT_NEAR((*shown)->m_spBuffActive->FillAmount(), c.keptFill, 1e-6f);
        }
    }

    // The trail came to rest at full HP; a lower share drains it again.
    const eng::GuiSprite* trail = m_Gauge->m_HpBar->m_SelfdBar.Get();
    EXPECT_NEAR(trail->FillAmount(), 1.0f, 1e-6f);
    m_Ability->SetHp(500);
    eng::testing::RunFrames(1, 0.25f);
    // The target is now 0.5, but a quarter of a second moves the trail only from 1.0 to 0.975: it
    // drains gradually and does not jump.
    EXPECT_NEAR(trail->FillAmount(), 0.975f, 1e-5f);
}

TEST_F(UnitGaugeTest, ABuffIconCountsStacksOnlyForSkillBuffs) {
    auto passiveRow = std::make_shared<NSkillData>();
    passiveRow->m_SkillType = NSkillType::Passive;
    const auto passive = std::make_shared<NSkillInstance>(passiveRow);
    const auto active = std::make_shared<NSkillInstance>(std::make_shared<NSkillData>());
    struct Case {
        const char* name;
        std::shared_ptr<NSkillInstance> bySkill;
        bool buffActive;
        int stacks;
        const char* shown;
    };
    // An active skill buff shows its stacks plus one, 3 giving "4", while the passive skill's
    // inactive buff shows the plain 3. With no stacks, or with no skill behind the buff, the label
    // stays empty.
    const Case cases[] = {
        {"three stacks show four", active, true, 3, "4"},
        {"a passive skill's resting buff shows its count", passive, false, 3, "3"},
        {"no stacks", active, true, 0, ""},
        {"an item's buff never counts", nullptr, true, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<NBuffInstance> buff = Apply(3001, c.buffActive, c.bySkill);
        ASSERT_NE(buff, nullptr);
        buff->SetOverlapCount(c.stacks);
        // The icon is made straight from its template and never enters the gauge's grid, so the
        // test gives it its buff and redraws it by hand, in that order.
        auto* icon =
            NObjectTemplate::Find(NBuffIcon::kTemplatePath)->Instantiate()->GetComponent<NBuffIcon>();
        icon->UpdateBuffIcon(buff);
        icon->UpdateBuffIconFrame();
        EXPECT_EQ(icon->m_txBuffStack->Text(), c.shown);
        m_Ability->SetBuffInstList({});
    }
}

TEST_F(UnitGaugeTest, ADamageNumberShowsHealsWithAPlusAndTheElementOnlyForAnAdvantage) {
    NGameDamageGui::RegisterTemplate();
    struct Case {
        int damage;
        bool synastry;
        const char* shown;
    };
    // Zero counts as a heal and gets the plus sign. The smallest int has no positive counterpart
    // in its own type, 2147483648 being one above the maximum, so the sign must be turned in a
    // wider type for this text to come out.
    const Case cases[] = {{-250, false, "+250"},
                          {0, false, "+0"},
                          {120, true, "120"},
                          {1, false, "1"},
                          {std::numeric_limits<int>::min(), false, "+2147483648"}};
    for (const Case& c : cases) {
        auto* number =
            NObjectTemplate::Find(NGameDamageGui::kNormalPath)->Instantiate()->GetComponent<NGameDamageGui>();
        number->m_Damage = c.damage;
        number->m_Synastry = c.synastry;
        // The element is set in every case, so a hidden sprite follows from the synastry flag and
        // not from a missing element.
        number->m_Attr = NAttribute::Water;
        number->ShowDamage();
        EXPECT_EQ(number->m_TxDamage->Text(), c.shown);
        EXPECT_EQ(number->m_spAttr->Owner().ActiveSelf(), c.synastry) << c.damage;
        if (c.synastry) {
            EXPECT_EQ(number->m_spAttr->SpriteName(), "elemental_Water");
        }
    }
}

// A number has no frame step: it is ended by the numbers' shared clock once it has been enabled for one
// second of real time, game time stopped or not.
TEST_F(UnitGaugeTest, ADamageNumberStaysOneSecondOfRealTimeWhileEnabled) {
    NGameDamageGui::RegisterTemplate();
    eng::Time::SetTimeScale(0.0f);
    auto* number =
        NObjectTemplate::Find(NGameDamageGui::kNormalPath)->Instantiate()->GetComponent<NGameDamageGui>();
    // These references turn false when their number is destroyed, so they can be tested after the
    // plain pointer is no longer valid.
    const eng::Ref<NGameDamageGui> held(number);
    const eng::Ref<NGameDamageGui> other(
        NObjectTemplate::Find(NGameDamageGui::kNormalPath)->Instantiate()->GetComponent<NGameDamageGui>());
    eng::testing::RunFrames(4, 0.2f);
    EXPECT_NEAR(number->ProcTime(), 0.8f, 1e-5f);

    number->SetEnabled(false);
    // Two more steps of 0.2 s would take the disabled number from 0.8 to 1.2 s if it aged. The
    // enabled one beside it does pass its second and is destroyed.
    eng::testing::RunFrames(2, 0.2f);
    EXPECT_NEAR(number->ProcTime(), 0.8f, 1e-5f) << "a disabled number does not age";
    EXPECT_TRUE(held);
    EXPECT_FALSE(other) << "the number beside it went at its second";

    number->SetEnabled(true);
    // The count resumes at 0.8: this frame brings it to 0.9, the next one to the full second.
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_TRUE(held);
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_FALSE(held) << "gone once its second is up";
    // The time scale is static state, so it is put back for whatever runs afterwards.
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(UnitGaugeTest, AnAccountBuffTimerOfAnUnknownKindShowsNoTimeAndIsNotAlive) {
    eng::SceneObject::Create("AccountBuffs")->AddComponent<NNetBuffInven>();
    auto* timer = eng::SceneObject::Create("Timer")->AddComponent<NBuffTimeViewGui>();
    // "ADD" begins with a known name, and "ad " differs from it in case and by a trailing space.
    // Both must be refused, so the name has to match exactly.
    for (const char* name : {"", "ADD", "ad "}) {
        timer->m_BuffTypeString = name;
        EXPECT_EQ(timer->StrToBuffType(), NBuffType::None) << name;
        timer->SetTimeData();
        EXPECT_EQ(timer->Remaind(), NTimeViewGui::kNoTime) << name;
        EXPECT_FALSE(timer->IsAlive()) << name;
        EXPECT_EQ(timer->DetailMessage(), "") << name;
    }
    // The same timer is used again, so an unknown name must not leave it stuck at None.
    timer->m_BuffTypeString = "AD";
    EXPECT_EQ(timer->StrToBuffType(), NBuffType::AD);
}

}  // namespace
