/*
 * Fills a stat table for a changed unit, with the gain of each row measured against an earlier
 * unit passed in for the redraw. UpdateGui first blanks the table through InitGui, then writes the
 * head, the rows and the main-stat mark with the help of NAbilityRows. BindLabels has to run, or
 * the labels be set otherwise, before any row text can appear.
 */
#include "client/heroes/detail/NAfterAbilityInfo.h"

#include "client/battle/ability/NAbilityBase.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NAfterAbilityInfo::SetAbility(NAbilityBase* ability) {
    m_Ability = eng::Ref<NAbilityBase>(ability);
}

void NAfterAbilityInfo::InitGui() {
    for (eng::GuiLabel* head : {TxName.Get(), TxLevel.Get(), TxEnhance.Get()}) {
        if (head) {
            head->SetText("");
        }
    }
    for (std::size_t i = 0; i < NAbilityRows::kAfterRowCount; ++i) {
        const NAbilityRows::Labels& row = m_RowLabels[i];
        if (eng::GuiLabel* base = row.base.Get()) {
            base->SetText("0");
        }
        for (eng::GuiLabel* cell : {row.add.Get(), row.total.Get()}) {
            if (cell) {
                cell->SetText("");
            }
        }
    }
    if (eng::SceneObject* effect = m_effAbilityPoint.Get()) {
        effect->SetActive(false);
    }
}

void NAfterAbilityInfo::UpdateGui(const NAbilityBase* beforeAbility) {
    // Blanking first means that a missing after unit leaves an empty table instead of the previous
    // unit's numbers, and that gains stay blank when there is no unit to compare with.
    InitGui();
    const NAbilityBase* after = m_Ability.Get();
    if (!after) {
        return;
    }
    NAbilityRows::WriteHead(*after, TxName.Get(), TxLevel.Get(), TxEnhance.Get());
    const auto rows = NAbilityRows::Catalogue().first(NAbilityRows::kAfterRowCount);
    for (const NAbilityRows::RowDef& def : rows) {
        // Labels are looked up by the row's own id, not by its place in the catalogue.
        const NAbilityRows::Labels& labels = m_RowLabels[static_cast<std::size_t>(def.row)];
        // A row without a base function keeps the "0" and the blanks from InitGui.
        if (!def.base) {
            continue;
        }
        if (eng::GuiLabel* base = labels.base.Get()) {
            base->SetText(def.base(*after));
        }
        if (eng::GuiLabel* gain = labels.add.Get(); gain && beforeAbility) {
            gain->SetText(NAbilityRows::GainText(def, *after, *beforeAbility));
        }
        if (eng::GuiLabel* total = labels.total.Get()) {
            total->SetText(def.total(*after, m_IncludeCurrent));
        }
    }
    NAbilityRows::PlaceMainStatMark(*after, m_PointStr.Get(), m_PointInt.Get(), m_PointAgi.Get(),
                                    m_effAbilityPoint.Get());
}

void NAfterAbilityInfo::BindLabels() {
    NAbilityRows::BindLabels(Owner(), m_RowLabels, NAbilityRows::kAfterRowCount);
}
