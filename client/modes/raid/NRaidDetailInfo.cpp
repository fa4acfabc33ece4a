#include "client/modes/raid/NRaidDetailInfo.h"

#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NRaidDetailInfo::Awake() {
    sm_Instance = eng::Ref<NRaidDetailInfo>(this);
}

void NRaidDetailInfo::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidDetailInfo::InitRaidDetailInfo(const std::shared_ptr<NUpdateRaidBossInfo>& bossinfo,
                                         const NetRaidDetailInfo& info) {
    m_BossInfo = bossinfo;
    m_Info = info;
    UpdateGui();
}

void NRaidDetailInfo::UpdateGui() {
    if (m_BossInfo && m_BossInfo->RaidInfo()) {
        m_HpBar = NUpdateRaidBossInfo::HpRatio(*m_BossInfo->RaidInfo());
    }
    if (eng::GuiLabel* label = m_TxRank.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0} / {1:#,0}", m_Info.Rank, m_Info.TotalUser));
    }
    if (eng::GuiLabel* label = m_TxDamage.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", m_Info.Damage));
    }
    if (eng::GuiLabel* label = m_TxAttackCount.Get()) {
        label->SetText(eng::TextFormat::Format("{0}", m_Info.TotalAttackCount));
    }
}

void NRaidDetailInfo::OnClick_Reward() {
    NSession* session = NSession::sm_Session();
    if (!session || !m_BossInfo || !m_BossInfo->RaidInfo() || m_Info.IsRecvReward) {
        return;
    }
    session->StartTask(session->Process_RaidReward(m_BossInfo->RaidInfo()->RaidSeq));
}

std::int64_t NRaidDetailInfo::GetSelectBossMaxHP() const {
    return m_BossInfo && m_BossInfo->RaidInfo() ? m_BossInfo->RaidInfo()->MaxHP : 0;
}
