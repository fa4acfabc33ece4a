#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
}

// The two pickers of a guild's join conditions (lowest player level, lowest battle point): each cell offers
// a value; a click hands it to the open creation dialog and to the management dialog, then closes.
class NPanelGuildJoinConditionDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildJoinConditionDlg, NGuiBase)
public:
    struct Cell {
        eng::Ref<eng::GuiLabel> label;
        int m_ParamA = 0;
    };
    std::vector<Cell> m_ConditionList;

    // The values the two pickers' cells offer (the only join conditions a founding or an edit can name; the
    // server holds a guild to them too).
    static const std::vector<int>& OfferedUserLevels();
    static const std::vector<int>& OfferedBattlePoints();
    // Whether both conditions are values the pickers offer.
    static bool IsOfferedCondition(std::int64_t userLevel, std::int64_t battlePoint);

    void Start() override;
    // Fills each cell's label from its value ("Label_None" below 1).
    void UpdateGuildJoinBattleConditionGui();

protected:
    virtual const char* Format() const = 0;
    // Builds a picker's cells with their values.
    static void AddCells(eng::SceneObject& root, NPanelGuildJoinConditionDlg& picker,
                         const std::vector<int>& values, void (*click)(NPanelGuildJoinConditionDlg&, int));
};

class NPanelGuildJoinLevelConditionDlg : public NPanelGuildJoinConditionDlg {
    ENG_CLASS(NPanelGuildJoinLevelConditionDlg, NPanelGuildJoinConditionDlg)
public:
    // The management dialog takes a picked value too.
    static inline eng::Hooks<int> sm_OnPicked;
    static void RegisterTemplate();
    void OnClick_UserLevel(int userLevel);

protected:
    const char* Format() const override { return "Format_Guild_LevelCondition"; }
};

class NPanelGuildJoinBattleConditionDlg : public NPanelGuildJoinConditionDlg {
    ENG_CLASS(NPanelGuildJoinBattleConditionDlg, NPanelGuildJoinConditionDlg)
public:
    static inline eng::Hooks<int> sm_OnPicked;
    static void RegisterTemplate();
    void OnClick_TroopBattle(int battlePoint);

protected:
    const char* Format() const override { return "Format_Guild_TroopCondition"; }
};

ENG_OPERATIONS(NPanelGuildJoinConditionDlg)
ENG_OPERATIONS(NPanelGuildJoinLevelConditionDlg)
ENG_OPERATIONS(NPanelGuildJoinBattleConditionDlg)
