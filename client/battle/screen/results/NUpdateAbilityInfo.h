#pragma once

#include "client/battle/screen/results/NAbilityRows.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class NAbilityBase;
namespace eng {
class GuiLabel;
}  // namespace eng

// The stat list of one unit: its hero's name, level and enhance step, and for each of the thirty stat rows
// (NAbilityRows) the base value, the bonus the unit's buffs add and the total. Every label is optional: the
// template decides which rows a screen shows. It only reads the unit, redraws on demand and once a second of
// real time, so that buffs that come and go show whatever the game speed or pause.
class NUpdateAbilityInfo : public NGuiBase {
    ENG_CLASS(NUpdateAbilityInfo, NGuiBase)
public:
    eng::Ref<eng::SceneObject> m_AbilityHelp;
    // The life and mana totals also show the current value ("{0}/{1}").
    bool m_IncludeCurrent = false;
    eng::Ref<eng::GuiLabel> TxName;
    eng::Ref<eng::GuiLabel> TxLevel;
    eng::Ref<eng::GuiLabel> TxEnhance;
    // Base, bonus and total of each row, in the catalogue's order (life first, ultimate order last).
    NAbilityRows::LabelTable m_RowLabels;
    eng::Ref<eng::SceneObject> m_PointStr;
    eng::Ref<eng::SceneObject> m_PointInt;
    eng::Ref<eng::SceneObject> m_PointAgi;
    eng::Ref<eng::SceneObject> m_effAbilityPoint;

    NAbilityBase* Ability() const { return m_Ability.Get(); }
    // Stores the unit; an active widget restarts its second and redraws at once.
    void SetAbility(NAbilityBase* ability);
    // Redraws when the widget is active. The refresh ends in its first step, so it runs at once rather than
    // as a task of its own: the battle's lists ask every frame.
    void StartUpdateGuiCo();
    // The refresh as a task, for callers that await it.
    eng::Task UpdateGuiCo();
    // Every row back to "0" and an empty bonus, the head empty, the main-stat effect hidden.
    void InitGui();
    void OnClick_OepnAbilityHelp();
    // Binds the labels named as the catalogue names them under the widget's object.
    void BindLabels();
    const NAbilityRows::Labels& Labels(NAbilityRows::Row row) const {
        return m_RowLabels[static_cast<std::size_t>(row)];
    }

    void Update() override;

    // The widget on the object with its head (name and level) over every row's labels: the full stat list the
    // hero screens show.
    static NUpdateAbilityInfo* AddEveryRow(eng::SceneObject& object);

    // The help page of the stats, under the help site's address.
    static constexpr const char* kHelpPage = "help002";
    // Seconds of real time between timed refreshes.
    static constexpr float kRefreshSeconds = 1.0f;

private:
    void Refresh();

    eng::Ref<NAbilityBase> m_Ability;
    float m_ProcTime = 0.0f;
};

ENG_OPERATIONS(NUpdateAbilityInfo, ENG_OP(StartUpdateGuiCo), ENG_OP(InitGui), ENG_OP(OnClick_OepnAbilityHelp))
