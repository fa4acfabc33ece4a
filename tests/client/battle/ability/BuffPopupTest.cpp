// The floating texts that name the buffs a unit got: one per text and unit, stacked upward, and none while
// the battle GUI is hidden or the battle is finishing.
#include "tests/client/battle/ability/BuffFixture.h"

#include "client/battle/NGameManager.h"
#include "client/battle/screen/NBuffPresentGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using buffs::BuffRow;

// Provides a running battle, a camera object for the popups to hang under, and two units, so that
// matching by text can be told apart from matching by text and unit. Popups are opened through the
// static NBuffInstance::OnApplyBuff calls and read back with Popups().
class BuffPopupTest : public buffs::BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        // Popups are instantiated from a registered template, so this has to come before the first
        // one is asked for.
        NBuffPresentGui::RegisterTemplates();
        m_Camera = eng::SceneObject::Create("UI Camera");
        // A battle has to exist for popups to open; the last part of the hidden GUI test destroys
        // it and gets none.
        m_Battle = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
        // Row hands back a reference, and the texts are filled in before Commit. The two texts
        // differ so that a popup shows which of them was chosen.
        NBuffTypeData& type = Row({.id = 1, .type = NBuffType::Poison});
        type.m_BuffDescNs = "Buff_Poison";
        type.m_DeBuffDescNs = "DeBuff_Poison";
        Commit();
        m_Unit = MakeUnit();
        m_Other = MakeUnit();
        m_Poison = Give(m_Unit, 1);
    }
    // The popups under the GUI camera object, in order.
    std::vector<NBuffPresentGui*> Popups() const {
        // Collected anew on each call, in child order, which in these tests is the order of
        // opening. Children without the popup component are skipped.
        std::vector<NBuffPresentGui*> popups;
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            if (auto* popup = m_Camera->GetChild(i)->GetComponent<NBuffPresentGui>()) {
                popups.push_back(popup);
            }
        }
        return popups;
    }

    eng::SceneObject* m_Camera = nullptr;
    NGameManager* m_Battle = nullptr;
    NPlayer* m_Unit = nullptr;
    NPlayer* m_Other = nullptr;
    std::shared_ptr<NBuffInstance> m_Poison;
};

TEST_F(BuffPopupTest, TextPopupsStackOverTheirUnitAndTheSameTextTakesTheValue) {
    eng::SceneObject* unit = &m_Unit->Owner();
    NBuffInstance::OnApplyBuff("Burn", unit, nullptr, 10, "");
    NBuffInstance::OnApplyBuff("Freeze", unit, nullptr, 0, "");
    NBuffInstance::OnApplyBuff("Burn", &m_Other->Owner(), nullptr, 4, "");
    NBuffInstance::OnApplyBuff("Shock", unit, nullptr, 0, "");
    // The fifth call opens nothing. Its text and unit match the first popup, so its 5 is added to
    // the 10 there.
    NBuffInstance::OnApplyBuff("Burn", unit, nullptr, 5, "");
    const std::vector<NBuffPresentGui*> popups = Popups();
    ASSERT_EQ(popups.size(), 4u);
    // The other unit has a single popup, so its offset is the height of an unstacked one.
    const float base = popups[2]->m_Offset.y;
    EXPECT_EQ(popups[0]->m_BuffString, "Burn");
    EXPECT_EQ(popups[0]->m_BuffPresentValue, 15) << "the second burn on the unit adds to the first";
    EXPECT_EQ(popups[0]->m_BuffLabel->Text(), "Burn(15)");
    EXPECT_FLOAT_EQ(popups[0]->m_Offset.y, base);
    EXPECT_FLOAT_EQ(popups[1]->m_Offset.y, base + 0.2f);
    // Shock is the fourth popup overall but the third on its unit, hence two steps of 0.2. The
    // other unit's burn does not push it up.
    EXPECT_FLOAT_EQ(popups[3]->m_Offset.y, base + 0.4f);
    EXPECT_EQ(popups[2]->m_AttachObj.Get(), &m_Other->Owner());
    EXPECT_EQ(popups[2]->m_BuffPresentValue, 4) << "another unit's burn is its own popup";
    // A prefix is localised and put before the text.
    NBuffInstance::OnApplyBuff("Heal", unit, nullptr, 3, "Ready_");
    EXPECT_EQ(Popups().back()->m_BuffString, "Ready_Heal");
}

TEST_F(BuffPopupTest, BuffPopupsNameTheKindAndAreNotRepeated) {
    eng::SceneObject* unit = &m_Unit->Owner();
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 7, NVitalDealType::DeBuff, "");
    // Unlike the plain text popups, a repeat is dropped here and the amounts are not added: it
    // stays 7, not 14.
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 7, NVitalDealType::DeBuff, "");
    ASSERT_EQ(Popups().size(), 1u) << "the same text and value is shown once";
    EXPECT_EQ(Popups()[0]->m_BuffString, "DeBuff_Poison");
    EXPECT_EQ(Popups()[0]->BuffData(), m_Poison->BuffData());
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 8, NVitalDealType::DeBuff, "");
    EXPECT_EQ(Popups().size(), 2u) << "another value opens another popup";
    // The amount 7 was already shown, but this deal type picks the other text, so nothing matches
    // and a third popup opens.
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 7, NVitalDealType::AdDamage, "");
    ASSERT_EQ(Popups().size(), 3u);
    EXPECT_EQ(Popups()[2]->m_BuffString, "Buff_Poison") << "every other deal names the buff";
    // With a prefix, the same text is the same popup whatever its value.
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 1, NVitalDealType::Buff, "Up_");
    // The amount differs from the call before, and without a prefix that would open another popup.
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 2, NVitalDealType::Buff, "Up_");
    ASSERT_EQ(Popups().size(), 4u);
    EXPECT_EQ(Popups()[3]->m_BuffString, "Up_Buff_Poison");
    // Three popups lie below the fourth on this unit, so it sits 3 x 0.2 = 0.6 above the first.
    EXPECT_FLOAT_EQ(Popups()[3]->m_Offset.y, Popups()[0]->m_Offset.y + 0.6f);
}

// A buff popup shows its text as soon as it is given its row, before its first frame; a hidden popup keeps
// its text until it is given a row while shown.
TEST_F(BuffPopupTest, GivingTheRowShowsTheTextWhileThePopupIsActive) {
    NBuffInstance::OnApplyBuff(*m_Poison, &m_Unit->Owner(), nullptr, 7, NVitalDealType::DeBuff, "");
    ASSERT_EQ(Popups().size(), 1u);
    NBuffPresentGui& popup = *Popups()[0];
    // No frame has run since the popup was opened.
    EXPECT_EQ(popup.m_BuffLabel->Text(), "DeBuff_Poison(7)");

    // Setting the field does not redraw the label, so the text checks below tell whether
    // SetBuffData did.
    popup.m_BuffPresentValue = 9;
    popup.Owner().SetActive(false);
    popup.SetBuffData(m_Poison->BuffData());
    EXPECT_EQ(popup.m_BuffLabel->Text(), "DeBuff_Poison(7)") << "hidden: the text is not refreshed";
    popup.Owner().SetActive(true);
    popup.SetBuffData(m_Poison->BuffData());
    EXPECT_EQ(popup.m_BuffLabel->Text(), "DeBuff_Poison(9)");
    EXPECT_EQ(popup.BuffData(), m_Poison->BuffData());

    popup.SetTextColor(eng::Color::Red());
    EXPECT_EQ(popup.m_BuffLabel->GetColor().r, 1.0f);
    EXPECT_EQ(popup.m_BuffLabel->GetColor().g, 0.0f);
}

// The popup's text, and its amount in brackets unless the amount is 0; an empty text leaves the label alone.
TEST_F(BuffPopupTest, ThePopupTextCarriesANonZeroAmount) {
    // The last case expects the placeholder the loop writes into the label beforehand, which
    // proves the label was not touched. A negative amount is shown like any other that is not 0.
    struct Case {
        const char* text;
        int amount;
        const char* shown;
    };
    const Case cases[] = {
        {"Burn", 0, "Burn"},
        {"Burn", 12, "Burn(12)"},
        {"Burn", -3, "Burn(-3)"},
        {"", 5, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Made straight from the template, without OnApplyBuff, so just the text formatting is
        // under test.
        eng::SceneObject* object =
            NObjectTemplate::Find(std::string(NBuffPresentGui::kTemplatePath))->Instantiate();
        auto* popup = object->GetComponent<NBuffPresentGui>();
        popup->m_BuffLabel->SetText("before");
        popup->m_BuffString = c.text;
        popup->m_BuffPresentValue = c.amount;
        popup->UpdateBuffPresentGui();
        EXPECT_EQ(popup->m_BuffLabel->Text(), c.shown);
        // Removed at once so that popups do not pile up from case to case.
        eng::World::DestroyImmediate(object);
    }
}

TEST_F(BuffPopupTest, NothingShowsWhileTheGuiIsHiddenOrTheBattleIsFinishing) {
    eng::SceneObject* unit = &m_Unit->Owner();
    NBuffInstance::OnApplyBuff("", unit, nullptr, 1, "");
    EXPECT_TRUE(Popups().empty()) << "an empty text";

    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    // The GUI flag is read through this static instance, so it is set by hand for the test's own
    // root.
    NSceneGameRootGui::sm_Instance = root;
    root->m_ShowGameGui = false;
    // Both overloads are tried in each blocked state, since a text popup and a buff popup are
    // opened by different calls.
    NBuffInstance::OnApplyBuff("Burn", unit, nullptr, 1, "");
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 1, NVitalDealType::DeBuff, "");
    EXPECT_TRUE(Popups().empty()) << "the battle GUI is hidden";
    // Shown again, so that from here on the state of the battle alone decides.
    root->m_ShowGameGui = true;

    m_Battle->m_GameState = NGameState::NGameState_GameClearWait;
    NBuffInstance::OnApplyBuff("Burn", unit, nullptr, 1, "");
    NBuffInstance::OnApplyBuff(*m_Poison, unit, nullptr, 1, NVitalDealType::DeBuff, "");
    EXPECT_TRUE(Popups().empty()) << "the battle is finishing";
    m_Battle->m_GameState = NGameState::NGameState_GameFail;
    NBuffInstance::OnApplyBuff("Burn", unit, nullptr, 1, "");
    // The first popup of this test, which also confirms that the GUI flag was no longer in the way
    // above.
    EXPECT_EQ(Popups().size(), 1u) << "a lost battle still shows its last popups";

    // Outside a battle there is nowhere to show them.
    eng::World::DestroyImmediate(&m_Battle->Owner());
    NBuffInstance::OnApplyBuff("Freeze", unit, nullptr, 1, "");
    // The count stays at one: Freeze opened nothing, and the popup from before outlives the battle
    // object.
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(BuffPopupTest, InsightAndAStolenYouthMarkTheTargetTheyPierce) {
    Row({.id = 2, .type = NBuffType::Insight}).m_DeBuffDescNs = "DeBuff_Insight";
    // Rows 3 and 4 share a kind but not a text, so the popup shows whether the thief's buff or the
    // victim's named it.
    Row({.id = 3, .type = NBuffType::YouthSteal}).m_DeBuffDescNs = "DeBuff_ThiefsYouth";
    Row({.id = 4, .type = NBuffType::YouthSteal}).m_DeBuffDescNs = "DeBuff_StolenYouth";
    Commit();
    auto baseRow = std::make_shared<NSkillData>();
    baseRow->m_SkillType = NSkillType::Base;
    const NSkillInstance base(baseRow);

    NPlayer* seer = MakeUnit();
    Give(seer, 2);
    // Insight makes the damage static even with no target; the target matters just for the popup.
    EXPECT_EQ(seer->m_Ability->GetSkillDamageType(&base, nullptr), NDamageType::Static);
    EXPECT_TRUE(Popups().empty()) << "no target, nothing to mark";
    // No skill is given this time, and the damage is still static.
    EXPECT_EQ(seer->m_Ability->GetSkillDamageType(nullptr, m_Other), NDamageType::Static);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->m_AttachObj.Get(), &m_Other->Owner());
    EXPECT_EQ(Popups()[0]->m_BuffString, "DeBuff_Insight");

    // The thief's base attack shows the victim's stolen youth, not its own mark.
    Give(m_Unit, 3);
    // The last argument ties the victim's buff to m_Unit, and that link is what makes the thief's
    // attack pierce.
    Give(m_Other, 4, false, nullptr, nullptr, m_Unit);
    EXPECT_EQ(m_Unit->m_Ability->GetSkillDamageType(&base, m_Other), NDamageType::Static);
    ASSERT_EQ(Popups().size(), 2u);
    EXPECT_EQ(Popups()[1]->m_AttachObj.Get(), &m_Other->Owner());
    EXPECT_EQ(Popups()[1]->m_BuffString, "DeBuff_StolenYouth");
    // A youth stolen by another unit shows nothing.
    NPlayer* bystander = MakeUnit();
    // The bystander carries the same row as the thief, but the victim's buff belongs to m_Unit.
    // The kind alone is not enough, so the damage is not static and the count of popups stays at
    // two.
    Give(bystander, 3);
    EXPECT_NE(bystander->m_Ability->GetSkillDamageType(&base, m_Other), NDamageType::Static);
    EXPECT_EQ(Popups().size(), 2u);
}

}  // namespace
