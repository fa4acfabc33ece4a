#pragma once

#include "client/battle/screen/results/NAbilityRows.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiTweenAlpha;
}  // namespace eng
class NAbilityBase;

// The promote screen's stat preview: on request the hero list gives way to a table of 28 stats, the owner
// as it stands (column 0) beside a fresh hero of the row it would become (column 1). The second column is
// worked out on a fresh hero of the promoted row, not the owner's future self: a promotion keeps the
// owner's level, enhance and equipment, which the preview would otherwise have to guess.
class NPromoteAbility : public eng::Component {
    ENG_CLASS(NPromoteAbility, eng::Component)
public:
    // One stat row's labels: index 0 the current value, index 1 the promoted one.
    using Labels = std::vector<eng::Ref<eng::GuiLabel>>;

    eng::Ref<eng::GuiTweenAlpha> m_uiInven;
    eng::Ref<eng::GuiTweenAlpha> m_uiAbility;
    Labels m_TxHP;
    Labels m_TxMana;
    Labels m_TxAD;
    Labels m_TxAP;
    Labels m_TxArmor;
    Labels m_TxRegist;
    Labels m_TxHpRegen;
    Labels m_TxManaRegen;
    Labels m_TxStr;
    Labels m_TxAgi;
    Labels m_TxInt;
    Labels m_TxStamina;
    Labels m_TxArmorPass;
    Labels m_TxMagicPass;
    Labels m_TxAttackSpeed;
    Labels m_TxSpeed;
    Labels m_TxCritical;
    Labels m_TxCriticalDamage;
    Labels m_TxADDrain;
    Labels m_TxAPDrain;
    Labels m_TxCoolTime;
    Labels m_TxStrong;
    Labels m_TxRegistFire;
    Labels m_TxRegistWater;
    Labels m_TxRegistWind;
    Labels m_TxRegistEarth;
    Labels m_TxRegistLight;
    Labels m_TxRegistDardk;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    bool m_bDataCheck = false;

    // One stat row: its labels, how the ability gives the value, whether it is written with two decimals,
    // and its suffix.
    struct StatRow {
        Labels NPromoteAbility::*labels;
        double (*value)(const NAbilityBase&);
        bool decimal;
        const char* suffix;
        // The stat list's row of the same stat: its name term names the table's row beside the two values.
        NAbilityRows::Row row;
    };
    static const std::vector<StatRow>& StatRows();

    // Starts UpdateGuiCo unless the table shows already.
    void StartUpdateGuiCo();
    eng::Task UpdateGuiCo();
    void InitGui();
    static void InitLabelText(Labels& labels);
    // Writes a value into the label: false (label unchanged) without a label or for a value below 0 (or,
    // for a decimal one, not a number). type 1 adds the percent sign.
    static bool SetLableText(eng::GuiLabel* label, std::int64_t value, int type);
    static bool SetLableText(eng::GuiLabel* label, float value, int type);
    void ResetPosition();
    // Shows (fading in from transparent) or hides (fading out) the panel of the tween.
    static void ShowTweenAlpha(eng::GuiTweenAlpha* alpha, bool show);
    void OnClick_Close();
};

ENG_OPERATIONS(NPromoteAbility, ENG_OP(StartUpdateGuiCo), ENG_OP(InitGui), ENG_OP(ResetPosition),
               ENG_OP(OnClick_Close))
