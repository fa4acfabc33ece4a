/*
 * Builds the two pickers for a guild's join conditions from fixed lists of values, one button per
 * value. Both share the cell building and the labelling, and differ in their values, their text
 * format and the method a click calls. A pick goes to the founding form if one is open, then to
 * the hook's listeners, and the picker closes. The same lists also answer whether a given pair of
 * conditions is on offer.
 */
#include "client/guild/lobby/NPanelGuildJoinConditionDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <string>

void NPanelGuildJoinConditionDlg::Start() {
    NGuiBase::Start();
    UpdateGuildJoinBattleConditionGui();
}

// Labels are filled from the stored values, using the format key of the concrete picker, so one
// loop serves both.
void NPanelGuildJoinConditionDlg::UpdateGuildJoinBattleConditionGui() {
    for (const Cell& cell : m_ConditionList) {
        if (eng::GuiLabel* label = cell.label.Get()) {
            label->SetText(NPanelGuildCreateDlg::ConditionText(cell.m_ParamA, Format()));
        }
    }
}

void NPanelGuildJoinConditionDlg::AddCells(eng::SceneObject& root, NPanelGuildJoinConditionDlg& picker,
                                           const std::vector<int>& values,
                                           void (*click)(NPanelGuildJoinConditionDlg&, int)) {
    // The frame grows by 70 for each cell: six values give 120 + 420 = 540. The cells step down by
    // the same 70, from 160 to -190.
    NMessageBoxSlots::BuildFrame(root, picker, 500, 120 + 70 * static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string name = "Cell" + std::to_string(values[i]);
        eng::GuiButton* button = NMessageBoxSlots::AddButton(
            root, name.c_str(), 0.0f, 160.0f - 70.0f * static_cast<float>(i), nullptr, "", "TxValue");
        // Drops whatever AddButton set up for its null target, leaving the handler below as the
        // one action.
        button->onClick.clear();
        const int value = values[i];
        eng::Ref<NPanelGuildJoinConditionDlg> owner(&picker);
        // The value is captured by copy because the loop variable is gone when the click comes.
        // The picker is held through a Ref and tested at each click.
        button->onClick.emplace_back([owner, value, click] {
            if (NPanelGuildJoinConditionDlg* target = owner.Get()) {
                click(*target, value);
            }
        });
        // The label is found by the same "TxValue" name that was given to AddButton; its final
        // text is set in Start.
        picker.m_ConditionList.push_back(
            {eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(button->Owner(), "TxValue")), value});
    }
}

const std::vector<int>& NPanelGuildJoinConditionDlg::OfferedUserLevels() {
    // A static local, so the returned reference stays valid. The leading 0 is the choice of no
    // condition.
    static const std::vector<int> levels = {0, 10, 20, 30, 40, 50};
    return levels;
}

const std::vector<int>& NPanelGuildJoinConditionDlg::OfferedBattlePoints() {
    static const std::vector<int> points = {0, 5000, 10000, 30000, 50000, 100000};
    return points;
}

// Values are compared at 64 bits: cut down to 32 bits, 4294967306 would become 10 and pass as an
// offered level. Both must match, so (10, 5000) is accepted and (15, 5000) is not.
bool NPanelGuildJoinConditionDlg::IsOfferedCondition(std::int64_t userLevel, std::int64_t battlePoint) {
    const auto offered = [](const std::vector<int>& values, std::int64_t value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    return offered(OfferedUserLevels(), userLevel) && offered(OfferedBattlePoints(), battlePoint);
}

void NPanelGuildJoinLevelConditionDlg::OnClick_UserLevel(int userLevel) {
    if (NPanelGuildCreateDlg* create = NPanelGuildCreateDlg::sm_Instance.Get()) {
        create->SetGuildJoinCondition_UserLevel(userLevel);
    }
    // Runs whether or not a founding form is open, and before the picker closes.
    sm_OnPicked.Run(userLevel);
    OnClick_Close();
}

void NPanelGuildJoinBattleConditionDlg::OnClick_TroopBattle(int battlePoint) {
    // With no founding form open, the pick still reaches the hook below.
    if (NPanelGuildCreateDlg* create = NPanelGuildCreateDlg::sm_Instance.Get()) {
        create->SetGuildJoinCondition_Battle(battlePoint);
    }
    sm_OnPicked.Run(battlePoint);
    OnClick_Close();
}

void NPanelGuildJoinLevelConditionDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kLevelConditionDlg, "GuiPopup", [](eng::SceneObject& root) {
        auto* picker = root.AddComponent<NPanelGuildJoinLevelConditionDlg>();
        AddCells(root, *picker, OfferedUserLevels(), [](NPanelGuildJoinConditionDlg& self, int value) {
            // The cast holds because AddCells passes back the very picker created just above.
            static_cast<NPanelGuildJoinLevelConditionDlg&>(self).OnClick_UserLevel(value);
        });
    });
}

void NPanelGuildJoinBattleConditionDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kBattleConditionDlg, "GuiPopup", [](eng::SceneObject& root) {
        auto* picker = root.AddComponent<NPanelGuildJoinBattleConditionDlg>();
        AddCells(root, *picker, OfferedBattlePoints(), [](NPanelGuildJoinConditionDlg& self, int value) {
            static_cast<NPanelGuildJoinBattleConditionDlg&>(self).OnClick_TroopBattle(value);
        });
    });
}
