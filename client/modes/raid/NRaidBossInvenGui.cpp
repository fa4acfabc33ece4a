#include "client/modes/raid/NRaidBossInvenGui.h"

#include "client/model/modes/NRaidInven.h"
#include "client/net/wire/RaidProgress.h"

void NRaidBossInvenGui::Awake() {
    sm_Instance = eng::Ref<NRaidBossInvenGui>(this);
}

void NRaidBossInvenGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidBossInvenGui::UpdateRaidInven(const std::vector<NetRaidInfo>& raidList, RaidToggleType type) {
    m_ToggleType = type;
    std::vector<std::shared_ptr<NUpdateRaidBossInfo>> entries;
    for (const NetRaidInfo& raid : raidList) {
        const bool ended = raid.IsProgress == RaidProgress::End;
        if (ended != (type == RaidToggleType::RT_END)) {
            continue;
        }
        std::shared_ptr<NUpdateRaidBossInfo> entry = FindEntry(raid.RaidSeq);
        if (!entry) {
            entry = std::make_shared<NUpdateRaidBossInfo>();
        }
        entry->RaidInfo = raid;
        entries.push_back(std::move(entry));
    }
    m_RaidInfoList = std::move(entries);
    // A selection whose boss left the tab is no selection on screen.
    if (m_Select && (!m_Select->RaidInfo || !FindEntry(m_Select->RaidInfo->RaidSeq))) {
        m_Select.reset();
    }
}

void NRaidBossInvenGui::UpdateSelect(const std::shared_ptr<NUpdateRaidBossInfo>& select) {
    m_Select = select;
    if (NRaidInven* raids = NRaidInven::sm_Instance.Get(); raids && select && select->RaidInfo) {
        raids->m_SelectRaidSeq = select->RaidInfo->RaidSeq;
    }
}

std::shared_ptr<NUpdateRaidBossInfo> NRaidBossInvenGui::FindEntry(std::uint64_t raidSeq) const {
    for (const std::shared_ptr<NUpdateRaidBossInfo>& entry : m_RaidInfoList) {
        if (entry->RaidInfo && entry->RaidInfo->RaidSeq == raidSeq) {
            return entry;
        }
    }
    return nullptr;
}
