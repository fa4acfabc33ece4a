/*
 * Compares a hero's present stats with those it would have after promotion, in two label columns,
 * and then swaps the inventory panel for the stat panel. StatRows drives both the clearing and the
 * filling: each row ties a member's labels to a getter and a number format. StartUpdateGuiCo fills
 * only while m_bDataCheck is false; a finished fill sets the flag, and InitGui and OnClick_Close
 * clear it. The promoted stats are built on a borrowed dummy player, which has to be handed back
 * once they have been read.
 */
#include "client/heroes/grade/NPromoteAbility.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NScenePromoteRootGui.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/text/TextFormat.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The one type value for which SetLableText appends a percent sign.
constexpr int kPercentType = 1;

eng::GuiLabel* ColumnLabel(const NPromoteAbility::Labels& labels, std::size_t column) {
    // A stat with fewer labels than columns gives null here, and the callers then write nothing.
    return column < labels.size() ? labels[column].Get() : nullptr;
}

}  // namespace

const std::vector<NPromoteAbility::StatRow>& NPromoteAbility::StatRows() {
    // Built once, on the first call, and shared by every panel: the rows hold pointers to members,
    // not to labels, so they work with whichever object they are applied to. Each row gives the
    // labels, the getter, whether decimals are shown, the suffix and the matching NAbilityRows
    // row. The getters' results are cast to double so that one signature fits them all. A new stat
    // needs its Labels member and one row here.
    static const std::vector<StatRow> rows = {
        {&NPromoteAbility::m_TxHP, [](const NAbilityBase& a) { return static_cast<double>(a.GetLifeMax()); },
         false, "", NAbilityRows::Row::Life},
        {&NPromoteAbility::m_TxMana,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetManaMax()); }, false, "", NAbilityRows::Row::Mana},
        {&NPromoteAbility::m_TxAD, [](const NAbilityBase& a) { return static_cast<double>(a.GetAdMax()); },
         false, "", NAbilityRows::Row::Attack},
        {&NPromoteAbility::m_TxAP, [](const NAbilityBase& a) { return static_cast<double>(a.GetApMax()); },
         false, "", NAbilityRows::Row::MagicPower},
        {&NPromoteAbility::m_TxArmor,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetArmorMax()); }, false, "", NAbilityRows::Row::Defence},
        {&NPromoteAbility::m_TxRegist,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistMax()); }, false, "", NAbilityRows::Row::MagicReg},
        {&NPromoteAbility::m_TxHpRegen,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetRegenLifeMax()); }, true, "", NAbilityRows::Row::HpRegen},
        {&NPromoteAbility::m_TxManaRegen,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetRegenManaMax()); }, true, "%", NAbilityRows::Row::MpRegen},
        {&NPromoteAbility::m_TxStr, [](const NAbilityBase& a) { return static_cast<double>(a.GetStrMax()); },
         false, "", NAbilityRows::Row::Str},
        {&NPromoteAbility::m_TxAgi, [](const NAbilityBase& a) { return static_cast<double>(a.GetAgiMax()); },
         false, "", NAbilityRows::Row::Agi},
        {&NPromoteAbility::m_TxInt, [](const NAbilityBase& a) { return static_cast<double>(a.GetIntMax()); },
         false, "", NAbilityRows::Row::Int},
        {&NPromoteAbility::m_TxStamina,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetStaMax()); }, false, "", NAbilityRows::Row::Vit},
        {&NPromoteAbility::m_TxArmorPass,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetArmorPassMax()); }, true, "", NAbilityRows::Row::Penetrate},
        {&NPromoteAbility::m_TxMagicPass,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistPassMax()); }, true, "", NAbilityRows::Row::MagicPenetrate},
        {&NPromoteAbility::m_TxAttackSpeed,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetAttSecMax()); }, true, "", NAbilityRows::Row::AttackSpeed},
        {&NPromoteAbility::m_TxSpeed,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetSpeedMax()); }, true, "", NAbilityRows::Row::Speed},
        {&NPromoteAbility::m_TxCritical,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetFatalChanceMax()); }, true, "%", NAbilityRows::Row::Critical},
        {&NPromoteAbility::m_TxCriticalDamage,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetFatalDamagePersentMax()); }, true, "%", NAbilityRows::Row::CriticalDamage},
        {&NPromoteAbility::m_TxADDrain,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetAdSuckingMax()); }, true, "%", NAbilityRows::Row::Drain},
        {&NPromoteAbility::m_TxAPDrain,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetApSuckingMax()); }, true, "%", NAbilityRows::Row::MagicDrain},
        {&NPromoteAbility::m_TxCoolTime,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetCoolingMax()); }, true, "", NAbilityRows::Row::CoolTime},
        {&NPromoteAbility::m_TxStrong,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetStrongMax()); }, true, "", NAbilityRows::Row::Strong},
        {&NPromoteAbility::m_TxRegistFire,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistFireMax()); }, false, "", NAbilityRows::Row::RegistFire},
        {&NPromoteAbility::m_TxRegistWater,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistWaterMax()); }, false, "", NAbilityRows::Row::RegistWater},
        {&NPromoteAbility::m_TxRegistWind,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistWindMax()); }, false, "", NAbilityRows::Row::RegistWind},
        {&NPromoteAbility::m_TxRegistEarth,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistEarthMax()); }, false, "", NAbilityRows::Row::RegistEarth},
        {&NPromoteAbility::m_TxRegistLight,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistLightMax()); }, false, "", NAbilityRows::Row::RegistLight},
        {&NPromoteAbility::m_TxRegistDardk,
         [](const NAbilityBase& a) { return static_cast<double>(a.GetResistDarkMax()); }, false, "", NAbilityRows::Row::RegistDark},
    };
    return rows;
}

void NPromoteAbility::StartUpdateGuiCo() {
    // A filled panel is not filled again until the flag is cleared, so repeated calls cost
    // nothing.
    if (m_bDataCheck) {
        return;
    }
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

eng::Task NPromoteAbility::UpdateGuiCo() {
    // Clearing first matters because the setters refuse some values: a refused stat then shows its
    // starting text and not the number of the hero before.
    InitGui();
    std::vector<const NAbilityBase*> abilities;
    NPlayer* dummy = nullptr;
    const NPromoteManager* manager = NPromoteManager::sm_Instance.Get();
    if (const NPlayer* owner = manager ? manager->m_SelectCharacter.Get() : nullptr) {
        // Pushed even when null, so that the hero stays column 0 and the promoted stats cannot
        // slide into its place. The fill loop skips the null.
        abilities.push_back(owner->m_Ability.Get());
        const NScenePromoteRootGui* root = NScenePromoteRootGui::sm_Instance.Get();
        const std::shared_ptr<const NCardData> promotedRow =
            root && root->m_OwnerCard ? root->m_OwnerCard->GetCardPromoteCardData() : nullptr;
        // A dummy is borrowed only when there is a promotion row. Without one the second column
        // keeps its blank text.
        dummy = promotedRow ? NCardData::GetDummyPlayer() : nullptr;
        if (dummy) {
            auto promoted = std::make_shared<NCardInstance>(promotedRow);
            dummy->SetCardInst(promoted);
            if (NAbilityBase* ability = dummy->m_Ability.Get()) {
                // The dummy's stats are built from the trial instance here, before the loop below
                // reads them through the getters.
                ability->BuildAbility(promoted.get());
                abilities.push_back(ability);
            }
        }
    }
    for (std::size_t column = 0; column < abilities.size(); ++column) {
        const NAbilityBase* ability = abilities[column];
        if (!ability) {
            continue;
        }
        for (const StatRow& row : StatRows()) {
            eng::GuiLabel* label = ColumnLabel(this->*row.labels, column);
            // The suffix only chooses the type; its text is not printed. Any non-empty suffix
            // therefore shows as a percent sign.
            const int type = row.suffix[0] != '\0' ? kPercentType : 0;
            const double value = row.value(*ability);
            if (row.decimal) {
                SetLableText(label, static_cast<float>(value), type);
            } else {
                // The cast drops the fraction, so 99.9 in a whole-number row shows as 99. A stat
                // whose fraction matters needs decimal set in StatRows.
                SetLableText(label, static_cast<std::int64_t>(value), type);
            }
        }
    }
    // Handed back only now, because abilities still pointed at the dummy's stats during the loop.
    // An early return added above would have to hand it back too.
    if (dummy) {
        NCardData::ReturnDummyPlayer(dummy);
    }
    ResetPosition();
    // Set after InitGui has cleared it and the labels are written, so the flag stands for a
    // finished fill.
    m_bDataCheck = true;
    ShowTweenAlpha(m_uiInven.Get(), false);
    ShowTweenAlpha(m_uiAbility.Get(), true);
    co_return;
}

void NPromoteAbility::InitGui() {
    m_bDataCheck = false;
    for (const StatRow& row : StatRows()) {
        InitLabelText(this->*row.labels);
    }
}

void NPromoteAbility::InitLabelText(Labels& labels) {
    if (eng::GuiLabel* current = ColumnLabel(labels, 0)) {
        current->SetText("0");
    }
    // The promoted column starts blank and not at 0, so that a hero with no promotion does not
    // seem to drop to nothing.
    if (eng::GuiLabel* promoted = ColumnLabel(labels, 1)) {
        promoted->SetText("");
    }
}

bool NPromoteAbility::SetLableText(eng::GuiLabel* label, std::int64_t value, int type) {
    // A negative value is refused and the label keeps its present text; the result tells the
    // caller whether anything was written.
    if (!label || value < 0) {
        return false;
    }
    // The sign is added after GetMoneyString, which so receives digits only.
    label->SetText(NUtil::GetMoneyString(std::to_string(value)) + (type == kPercentType ? "%" : ""));
    return true;
}

bool NPromoteAbility::SetLableText(eng::GuiLabel* label, float value, int type) {
    // Written as a negated comparison so that NaN is refused as well: NaN fails value >= 0, while
    // a test for value < 0 would let it through.
    if (!label || !(value >= 0.0f)) {
        return false;
    }
    // N2 asks for two decimals, so 12.5 is shown as 12.50.
    label->SetText(eng::TextFormat::Format("{0:N2}", value) + (type == kPercentType ? "%" : ""));
    return true;
}

void NPromoteAbility::ResetPosition() {
    // The grid places its cells before the scroll view is reset, so the reset works with the final
    // layout.
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_ScrollView.Get()) {
        scroll->ResetPosition();
    }
}

void NPromoteAbility::ShowTweenAlpha(eng::GuiTweenAlpha* alpha, bool show) {
    if (!alpha) {
        return;
    }
    alpha->Owner().SetActive(show);
    // Showing runs the alpha from 0 to 1 and hiding from 1 to 0. The factor goes back to 0 so that
    // a tween that has already run begins again from its start value.
    alpha->SetFrom(show ? 0.0f : 1.0f);
    alpha->SetTo(show ? 1.0f : 0.0f);
    alpha->SetTweenFactor(0.0f);
    alpha->SetEnabled(true);
}

void NPromoteAbility::OnClick_Close() {
    // Clearing the flag makes the next opening read the stats again, which picks up a hero that
    // was changed or promoted in between.
    m_bDataCheck = false;
    ShowTweenAlpha(m_uiInven.Get(), true);
    ShowTweenAlpha(m_uiAbility.Get(), false);
}
