#pragma once

#include "client/data/NRewardData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NDataManager;

// The preview of a skip: the rewards of the gates between those cleared and the gate tapped.
class NPanelRoadTrialSkipRewardDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelRoadTrialSkipRewardDlg, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/roadTrial/NPanelRoadTrialSkipRewardDlg.prefab";

    std::optional<NObjectTemplate> m_ItemInfoPrefab;
    std::vector<NRewardWay> m_RewardWayTags;
    std::vector<NRewardReposit> m_RewardRepositTags;

    void Start() override;
    void UpdateRoadTrialRewardDlg();

    // The rewards of gates cleared + 1 to gate, heroes one entry each and first, equal items summed. A gate
    // without a row or without rewards that pass the filters adds nothing; the other gates still count.
    static std::vector<NRewardData::RewardInfo> CollectSkipRewards(
        NDataManager& data, int cleared, int gate, const std::vector<NRewardWay>& ways,
        const std::vector<NRewardReposit>& reposits);
};

ENG_OPERATIONS(NPanelRoadTrialSkipRewardDlg, ENG_OP(UpdateRoadTrialRewardDlg))
