#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The mine study: the gold mine at its level and at a chosen higher one, the gold that costs, and the
// enhance request for the chosen number of levels.
class NPanelInvadeGatheEnhanceDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeGatheEnhanceDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/invade/NPanelInvadeGatheEnhanceDlg.prefab";
    static inline eng::Ref<NPanelInvadeGatheEnhanceDlg> sm_Instance;

    int m_AfterEnchantLevel = 0;
    eng::Ref<eng::GuiLabel> m_TxCurMiningLevel, m_TxCurMiningTime, m_TxCurMiningCount, m_TxCurGoldOreLevel,
        m_TxCurGoldOreCount;
    eng::Ref<eng::GuiLabel> m_TxNextMiningLevel, m_TxNextMiningTime, m_TxNextMiningCount, m_TxNextGoldOreLevel,
        m_TxNextGoldOreCount;
    eng::Ref<eng::GuiLabel> m_TxMiningEnhanceGold, m_TxEnchantLevel, m_TxEnchantMax;
    eng::Ref<eng::SceneObject> m_BtnEnchant, m_BtnEnchantMax;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateInvadeGatheEnhanceDlg();
    int GetEnchantNum() const;
    // The gold of every level from the current one's next up to the target.
    std::int32_t GetMiningEnhanceGold() const;
    void SetEnchantLevel(int level);
    void SetStateButton(bool stateNormal);

    void OnClick_EnchantMinus();
    void OnClick_EnchantPlus();
    void OnClick_EnchantMax();
    void OnClick_MiningEnhance();
    void SendPacketMiningEnhance();

    static void RegisterTemplate();

private:
    static int CurrentLevel();
};

ENG_OPERATIONS(NPanelInvadeGatheEnhanceDlg, ENG_OP(OnClick_EnchantMinus), ENG_OP(OnClick_EnchantPlus),
               ENG_OP(OnClick_EnchantMax), ENG_OP(OnClick_MiningEnhance), ENG_OP(SendPacketMiningEnhance))
