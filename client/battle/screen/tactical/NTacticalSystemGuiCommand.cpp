// The tactical screen's side of the battle picker's commands: its mode, the commanded unit and the lines.
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

NTacticalMode NTacticalSystemGui::CurrentTacticalMode() const {
    return m_TacticalMode ? m_SelectMode : NTacticalMode::Select_None;
}

void NTacticalSystemGui::SetTacticalMode(NTacticalMode tacticalMode) {
    m_TacticalMode = tacticalMode != NTacticalMode::Select_None;
    m_SelectMode = m_TacticalMode ? tacticalMode : NTacticalMode::Select_Hero;
}

void NTacticalSystemGui::SetSelectedPlayer(NPlayer* player) {
    m_SelectedPlayer = eng::Ref<NPlayer>(player);
}

void NTacticalSystemGui::SwitchTacticalMode(const eng::Vector3& hitPos) {
    m_LastSwitchPos = hitPos;
}

void NTacticalSystemGui::AddTargetConnect(NPlayer* selectedPlayer, NPlayer* tarPlayer,
                                          std::shared_ptr<const NSkillData> skill, const eng::Vector3& pos) {
    auto link = std::find_if(m_TargetConnectInfoList.rbegin(), m_TargetConnectInfoList.rend(),
                             [selectedPlayer](const NTargetConnectInfo& info) {
                                 return info.m_Player && info.m_Player.Get() == selectedPlayer;
                             });
    NTargetConnectInfo* info = nullptr;
    if (link != m_TargetConnectInfoList.rend()) {
        info = &*link;
    } else {
        info = &m_TargetConnectInfoList.emplace_back();
        info->m_Player = eng::Ref<NPlayer>(selectedPlayer);
    }
    info->m_TarPlayer = eng::Ref<NPlayer>(tarPlayer);
    info->m_Skill = std::move(skill);
    info->m_Pos = pos;
}

void NTacticalSystemGui::ClearTargetConnect(eng::SceneObject* targetConnectObj) {
    if (!targetConnectObj) {
        return;
    }
    std::erase_if(m_TargetConnectInfoList, [targetConnectObj](const NTargetConnectInfo& info) {
        return info.m_EffObj.Get() == targetConnectObj;
    });
    eng::World::Destroy(targetConnectObj);
}

void NTacticalSystemGui::OpenTacticalModeForPlayer(NPlayer* nPlayer) {
    SetSelectedPlayer(nPlayer);
    SetTacticalMode(NTacticalMode::Select_Action);
}

void NTacticalSystemGui::ReserveOpen(const eng::Vector3& /*tPos*/) {
    if (Owner().ActiveInHierarchy()) {
        m_OpenReserved = true;
    }
}
