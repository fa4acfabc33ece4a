#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/model/guild/NGuildGate.h"
#include "client/net/packets/guild/WebPacketGuildCastle.h"
#include "client/wire/NFormationType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng
class NCardInstance;
class NGuildSendTroopListGui;
class NUpdateCardInstInfo;

// One gate of the own castle: its defending troop laid out in the gate's formation with its battle power,
// the formation and its level, the gate's hit points and level, the engineer section whose material heroes
// raise the gate's experience, and the guild's pool of sent heroes from which heroes are placed: a pool
// hero's troop-in puts one slot marker on each slot of the shown formation.
class NPanelGuildGateManagementDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildGateManagementDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildGateManagementDlg_Path;
    static inline eng::Ref<NPanelGuildGateManagementDlg> sm_Instance;
    // The gate management help page under the help host.
    static inline std::string sm_HelpPage = "guild/gatemanagement";

    NGuildGate GuildGate() const { return m_GuildGate; }
    void SetGuildGate(NGuildGate gate) { m_GuildGate = gate; }

    std::string m_GuildCampTemplate;
    eng::Ref<eng::GuiLabel> m_TxGateName;
    eng::Ref<eng::GuiLabel> m_TxGateArrange;
    // One layout per formation (32, 23, 41, 14); each child a slot position holding its hero card widget.
    std::vector<eng::Ref<eng::SceneObject>> m_TroopList;
    eng::Ref<eng::GuiLabel> m_TxBattlePower;
    eng::Ref<eng::GuiLabel> m_TxFormationLevel;
    eng::Ref<eng::GuiLabel> m_TxFormation;
    eng::Ref<eng::GuiLabel> m_lbFormationLevelName;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInstInfoList;
    eng::Ref<eng::GuiLabel> m_TxGateHp;
    eng::Ref<eng::GuiLabel> m_TxGateLevel;
    eng::Ref<eng::GuiLabel> m_TxGateAddPointPer;
    eng::Ref<eng::GuiLabel> m_TxGateCurPointPer;
    eng::Ref<eng::GuiSlider> m_Slider_GatePoint;
    eng::Ref<eng::GuiSlider> m_Slider_GateEnhance;
    eng::Ref<NGuildSendTroopListGui> m_SendTroopList;
    // The slot markers UpdateGuildTroopIn made.
    std::vector<eng::Ref<eng::SceneObject>> m_GuildTroopInList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildGateManagementDlg();
    void ShowFormation(NFormationType formation);
    void UpdateGateEnhance();
    bool AddSelectCardEnhance(const std::shared_ptr<NCardInstance>& hero);
    bool RemoveSelectCardEnhance(const NCardInstance& hero);
    void OnClick_GuildCastleEngineerSend();
    void SendGuildCastleEngineerSend();
    // The answer's figures are not drawn: its reply fetches the heroes and the castle again instead.
    void OnGuildCastleEngineerSend(NGuildGate /*guildGate*/,
                                   const WebPacket::GuildCastleEngineerSendRecords::Response& /*recvData*/) {}
    // Puts one slot marker on each slot of the shown formation, for the hero the session selected; markers
    // already standing are removed first, so a second call leaves one marker per slot.
    void UpdateGuildTroopIn();
    void ClearGuildTroopIn();
    void OnClick_OpenCampSelectDlg();
    void OnClick_Help();

    // The card numbers of the heroes in the material widgets, in widget order.
    std::vector<std::uint64_t> EngineerMaterials() const;

    static void RegisterTemplate();

private:
    NGuildGate m_GuildGate = NGuildGate::GateNone;
};

ENG_OPERATIONS(NPanelGuildGateManagementDlg, ENG_OP(OnClick_GuildCastleEngineerSend),
               ENG_OP(SendGuildCastleEngineerSend), ENG_OP(ClearGuildTroopIn),
               ENG_OP(OnClick_OpenCampSelectDlg), ENG_OP(OnClick_Help))
