/*
 * Declares a panel that holds a reference to one unit and refreshes its text from it in each
 * Update, so a unit given through SetPlayer appears at the next update.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
}  // namespace eng

class NPlayer;

// A panel of one unit's figures; only the hero's name is written.
class NPlayerDebugInfoDlg : public eng::Component {
    ENG_CLASS(NPlayerDebugInfoDlg, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_txName, m_txLevel, m_txEnhance, m_txHp, m_txMana, m_txStr, m_txAgi, m_txInt,
        m_txSta, m_txTotalDamage, m_txTotalArmor, m_txArmorPass, m_txDecArmor, m_txResistPass, m_txDecResist,
        m_txSpeed, m_txAttSpeed;

    // Null before a unit is set, so check the result, as the update does.
    NPlayer* Player() const { return m_Player.Get(); }
    void SetPlayer(NPlayer* player) { m_Player = eng::Ref<NPlayer>(player); }

    void Update() override { UpdateNPlayerDebugInfoDlg(); }
    void UpdateNPlayerDebugInfoDlg();
    void OnClick_Close();

private:
    eng::Ref<NPlayer> m_Player;
};

ENG_OPERATIONS(NPlayerDebugInfoDlg, ENG_OP(OnClick_Close))
