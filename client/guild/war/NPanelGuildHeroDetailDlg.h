#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <memory>

namespace eng {
class GuiLabel;
class GuiViewport;
}  // namespace eng
class NCardInstance;
class NHeroDetailInfoGui;
class NHeroDetailItemFrameGui;
class NHeroDetailMenuGui;
class NPlayer;

// One hero of the guild's pool: its unit through a viewport, its owner, its battle power and where it
// stands in the gate decks, with the buttons that place it at a gate, take it out or move it within the
// gate last chosen.
class NPanelGuildHeroDetailDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildHeroDetailDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildHeroDetailDlg_Path;
    static inline eng::Ref<NPanelGuildHeroDetailDlg> sm_Instance;

    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    void SetCardInst(std::shared_ptr<NCardInstance> hero) { m_CardInst = std::move(hero); }

    eng::Ref<eng::GuiLabel> m_TxOwnerName;
    eng::Ref<eng::GuiLabel> m_TxBattlePower;
    eng::Ref<eng::GuiLabel> m_TxTroopGate;
    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::GuiViewport> m_ViewPortCam;
    eng::Ref<eng::SceneObject> m_btnTroopInObj;
    eng::Ref<eng::SceneObject> m_btnTroopOutObj;
    eng::Ref<eng::SceneObject> m_btnTroopSwapObj;
    eng::Ref<NHeroDetailInfoGui> m_CurHeroDetailInfoGui;
    eng::Ref<NHeroDetailMenuGui> m_CurHeroDetailMenuGui;
    eng::Ref<NHeroDetailItemFrameGui> m_CurHeroDetailItemFrameGui;
    NHeroDetailInfoGui* CurHeroDetailInfoGui() const { return m_CurHeroDetailInfoGui.Get(); }
    NHeroDetailMenuGui* CurHeroDetailMenuGui() const { return m_CurHeroDetailMenuGui.Get(); }
    NHeroDetailItemFrameGui* CurHeroDetailItemFrameGui() const { return m_CurHeroDetailItemFrameGui.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateGuildHeroDetailDlg();
    void BuildDetailGui();
    void OnClick_TroopIn() { TroopIn(); }
    void OnClick_TroopSwap() { TroopIn(); }
    void OnClick_TroopOut();
    // Fades the unit out, then the ordinary close.
    void OnClick_Close() override;

    static void RegisterTemplate();

private:
    // The refusals the three buttons share: a war phase after matching, then the send-troop authority.
    bool Refused() const;
    void TroopIn();
    std::shared_ptr<NCardInstance> m_CardInst;
};

ENG_OPERATIONS(NPanelGuildHeroDetailDlg, ENG_OP(OnClick_TroopIn), ENG_OP(OnClick_TroopSwap),
               ENG_OP(OnClick_TroopOut), ENG_OP(OnClick_Close))
