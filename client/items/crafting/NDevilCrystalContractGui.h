#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NItemInstance;
class NPlayer;
class NUpdateSkillInfo;
namespace eng {
class GuiLabel;
}  // namespace eng

// A contract panel for one crystal: its skill as the hero would have it and the contract's gold; its button
// asks the devil crystal manager for the contract.
class NDevilCrystalContractGui : public NGuiBase {
    ENG_CLASS(NDevilCrystalContractGui, NGuiBase)
public:
    eng::Ref<NUpdateSkillInfo> m_UpdateSkillInfo;
    eng::Ref<eng::GuiLabel> m_NeedGold;

    NPlayer* Player() const { return m_Player.Get(); }
    void SetPlayer(NPlayer* player);
    const std::shared_ptr<NItemInstance>& ItemInst() const { return m_ItemInst; }
    void SetItemInst(std::shared_ptr<NItemInstance> item);

    void UpdateDevilCrystalContractGui();
    void OnClick_DevilCrystalContract();

private:
    eng::Ref<NPlayer> m_Player;
    std::shared_ptr<NItemInstance> m_ItemInst;
};

ENG_OPERATIONS(NDevilCrystalContractGui, ENG_OP(OnClick_DevilCrystalContract))
