#pragma once

#include "client/battle/screen/results/NAbilityRows.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"

class NAbilityBase;
namespace eng {
class GuiLabel;
}  // namespace eng

// A unit's stats after a change against a "before" unit of the same hero: each row of the stat list's
// catalogue but the ultimate order, as base, gain since before and total. The caller owns both units, sets
// the after unit and asks for each redraw with the before unit; nothing is drawn by itself.
class NAfterAbilityInfo : public NGuiBase {
    ENG_CLASS(NAfterAbilityInfo, NGuiBase)
public:
    // The life and mana totals also show the current value ("{0}/{1}").
    bool m_IncludeCurrent = false;
    eng::Ref<eng::GuiLabel> TxName;
    eng::Ref<eng::GuiLabel> TxLevel;
    eng::Ref<eng::GuiLabel> TxEnhance;
    // Base, gain and total of each row; the last entry (the ultimate order) is never bound.
    NAbilityRows::LabelTable m_RowLabels;
    eng::Ref<eng::SceneObject> m_PointStr;
    eng::Ref<eng::SceneObject> m_PointInt;
    eng::Ref<eng::SceneObject> m_PointAgi;
    eng::Ref<eng::SceneObject> m_effAbilityPoint;

    NAbilityBase* Ability() const { return m_Ability.Get(); }
    // Stores the after unit; draws nothing.
    void SetAbility(NAbilityBase* ability);
    // Bases to "0", gains and totals empty, the head empty, the main-stat effect hidden.
    void InitGui();
    // Redraws the table for the after unit against beforeAbility; the gains stay empty without it.
    void UpdateGui(const NAbilityBase* beforeAbility);
    // Binds the labels named as the catalogue names them under the widget's object.
    void BindLabels();
    const NAbilityRows::Labels& Labels(NAbilityRows::Row row) const {
        return m_RowLabels[static_cast<std::size_t>(row)];
    }

private:
    eng::Ref<NAbilityBase> m_Ability;
};

ENG_OPERATIONS(NAfterAbilityInfo, ENG_OP(InitGui))
