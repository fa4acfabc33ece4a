#include "client/modes/raid/NRaidBossInvenGui.h"

#include "client/model/modes/NRaidInven.h"
#include "client/net/session/NSession.h"
#include "client/net/wire/RaidProgress.h"
#include "engine/gui/GuiButton.h"

void NRaidBossInvenGui::Awake() {
    sm_Instance = eng::Ref<NRaidBossInvenGui>(this);
}

void NRaidBossInvenGui::Start() {
    SetAttackButton(false);
    UpdateRaidInfoGui(RaidToggleType::RT_PROGRESS);
}

void NRaidBossInvenGui::UpdateRaidInfoGui(RaidToggleType type) {
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    if (m_ReflashCheck) {
        UpdateSortInven(type);
        return;
    }
    session->StartTask(session->Process_RaidInfoList(static_cast<int>(type)));
    m_ReflashCheck = true;
    StartTask(ReflashTime());
}

eng::Task NRaidBossInvenGui::ReflashTime() {
    // The window runs on unscaled time, as the rows' windows do: a paused or sped-up screen asks as often.
    co_await eng::RealSeconds(static_cast<float>(NUpdateRaidBossInfo::kReflashSeconds));
    m_ReflashCheck = false;
}

void NRaidBossInvenGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidBossInvenGui::Update() {
    for (const std::shared_ptr<NUpdateRaidBossInfo>& row : m_RaidInfoList) {
        row->Update();
    }
}

void NRaidBossInvenGui::UpdateRaidInven(const std::vector<NetRaidInfo>& raidList, RaidToggleType type) {
    if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
        raids->AddRaidData(raidList);
    }
    UpdateSortInven(type);
}

void NRaidBossInvenGui::UpdateSortInven(RaidToggleType type) {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    if (!raids) {
        return;
    }
    UpdateRaidInfo(raids->SortRaidInfo(static_cast<int>(type)), type);
}

void NRaidBossInvenGui::UpdateRaidInfo(const std::vector<NRaidInstance*>& list, RaidToggleType type) {
    m_ToggleType = type;
    m_RaidInfoList.clear();
    for (const std::shared_ptr<NUpdateRaidBossInfo>& row : m_Rows) {
        row->m_Active = false;
        row->m_Selected = false;
    }
    std::size_t pooled = 0;
    m_EndCount = 0;
    m_ProgressCount = 0;
    m_RewardWaiting = false;
    for (NRaidInstance* instance : list) {
        if (!instance || !instance->RaidData()) {
            continue;
        }
        const std::shared_ptr<NetRaidInfo>& record = instance->RaidData();
        const bool ended = record->IsProgress == RaidProgress::End;
        if (ended) {
            ++m_EndCount;
            m_RewardWaiting = m_RewardWaiting || record->CanRecvReward;
        } else {
            ++m_ProgressCount;
        }
        if (ended != (type == RaidToggleType::RT_END)) {
            continue;
        }
        if (record->CanRecvReward) {
            instance->m_bNew = true;
        }
        if (pooled == m_Rows.size()) {
            m_Rows.push_back(std::make_shared<NUpdateRaidBossInfo>());
        }
        std::shared_ptr<NUpdateRaidBossInfo> row = m_Rows[pooled++];
        row->m_Active = true;
        row->SetRaidInfo(record);
        m_RaidInfoList.push_back(std::move(row));
    }
    // A selection whose boss left the tab is no selection on screen.
    if (m_Select && (!m_Select->m_Active || !m_Select->RaidInfo())) {
        m_Select.reset();
    }
    if (m_Select) {
        m_Select->m_Selected = true;
    }
}

void NRaidBossInvenGui::UpdateSelect(const std::shared_ptr<NUpdateRaidBossInfo>& select) {
    m_Select = select;
    for (const std::shared_ptr<NUpdateRaidBossInfo>& row : m_RaidInfoList) {
        row->m_Selected = row == select;
    }
    if (NRaidInven* raids = NRaidInven::sm_Instance.Get(); raids && select && select->RaidInfo()) {
        raids->m_SelectRaidSeq = select->RaidInfo()->RaidSeq;
    }
}

void NRaidBossInvenGui::SetAttackButton(bool isAct) {
    if (eng::GuiButton* button = m_btnAttak.Get()) {
        button->SetIsEnabled(isAct);
    }
}

std::shared_ptr<NUpdateRaidBossInfo> NRaidBossInvenGui::FindEntry(std::uint64_t raidSeq) const {
    for (const std::shared_ptr<NUpdateRaidBossInfo>& entry : m_RaidInfoList) {
        if (entry->RaidInfo() && entry->RaidInfo()->RaidSeq == raidSeq) {
            return entry;
        }
    }
    return nullptr;
}
