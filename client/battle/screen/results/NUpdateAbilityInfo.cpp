/*
 * Fills a column of stat labels from one unit by wiping every label to its empty value and then
 * writing the unit's figures over it. SetAbility and the timer in Update both end in Refresh,
 * which does that wipe and write in one go. SetAbility and StartUpdateGuiCo skip the redraw while
 * the widget's object is inactive, whereas UpdateGuiCo redraws regardless.
 */
#include "client/battle/screen/results/NUpdateAbilityInfo.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/platform/NWebPage.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NUpdateAbilityInfo::SetAbility(NAbilityBase* ability) {
    m_Ability = eng::Ref<NAbilityBase>(ability);
    if (Owner().ActiveInHierarchy()) {
        m_ProcTime = 0.0f;
        Refresh();
    }
}

void NUpdateAbilityInfo::StartUpdateGuiCo() {
    if (Owner().ActiveInHierarchy()) {
        Refresh();
    }
}

eng::Task NUpdateAbilityInfo::UpdateGuiCo() {
    Refresh();
    co_return;
}

void NUpdateAbilityInfo::Update() {
    if (!m_Ability) {
        return;
    }
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime >= kRefreshSeconds) {
        // The timer restarts from zero instead of keeping the remainder: 0.98 plus a 0.05 frame
        // gives 1.03, and the 0.03 is dropped. A long stall therefore causes one redraw, not
        // several.
        m_ProcTime = 0.0f;
        StartUpdateGuiCo();
    }
}

void NUpdateAbilityInfo::InitGui() {
    for (eng::GuiLabel* head : {TxName.Get(), TxLevel.Get(), TxEnhance.Get()}) {
        if (head) {
            head->SetText("");
        }
    }
    for (const NAbilityRows::Labels& row : m_RowLabels) {
        if (eng::GuiLabel* base = row.base.Get()) {
            base->SetText("0");
        }
        if (eng::GuiLabel* add = row.add.Get()) {
            add->SetText("");
        }
        if (eng::GuiLabel* total = row.total.Get()) {
            total->SetText("0");
        }
    }
    if (eng::SceneObject* effect = m_effAbilityPoint.Get()) {
        effect->SetActive(false);
    }
}

void NUpdateAbilityInfo::Refresh() {
    // The wipe comes before the null test, so taking the unit away leaves no old figures behind.
    InitGui();
    const NAbilityBase* ability = m_Ability.Get();
    if (!ability) {
        return;
    }
    NAbilityRows::WriteHead(*ability, TxName.Get(), TxLevel.Get(), TxEnhance.Get());
    for (const NAbilityRows::RowDef& def : NAbilityRows::Catalogue()) {
        const NAbilityRows::Labels& labels = m_RowLabels[static_cast<std::size_t>(def.row)];
        // A row without a base reader keeps the values from InitGui. The bonus and total readers
        // are called untested, so a row that defines base must define those two as well.
        if (!def.base) {
            continue;
        }
        if (eng::GuiLabel* base = labels.base.Get()) {
            base->SetText(def.base(*ability));
        }
        if (eng::GuiLabel* add = labels.add.Get()) {
            add->SetText(def.bonus(*ability));
        }
        if (eng::GuiLabel* total = labels.total.Get()) {
            total->SetText(def.total(*ability, m_IncludeCurrent));
        }
    }
    NAbilityRows::PlaceMainStatMark(*ability, m_PointStr.Get(), m_PointInt.Get(), m_PointAgi.Get(),
                                    m_effAbilityPoint.Get());
}

void NUpdateAbilityInfo::OnClick_OepnAbilityHelp() {
    NWebPage::OpenHelpPage(kHelpPage);
}

void NUpdateAbilityInfo::BindLabels() {
    NAbilityRows::BindLabels(Owner(), m_RowLabels);
}

NUpdateAbilityInfo* NUpdateAbilityInfo::AddEveryRow(eng::SceneObject& object) {
    auto* stats = object.AddComponent<NUpdateAbilityInfo>();
    // TxEnhance and the main-stat marks are left unset here, and Refresh passes them on as null.
    stats->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "TxName", 360.0f));
    stats->TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(object, "TxLevel", 330.0f));
    NAbilityRows::AddLabels(object, stats->m_RowLabels);
    // The stats help page, beside the name.
    NMessageBoxSlots::AddButton(object, "Btn_Help", 130.0f, 330.0f, stats, "OnClick_OepnAbilityHelp", "Label",
                                "Label_Help");
    return stats;
}
