#pragma once

#include "client/data/NRewardData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NRoadTrialInven;
class NDataManager;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The road trial's reward list: the run's gates passed, each gate's items scaled by the difficulty chosen
// for it, heroes as they are. A dialog of its own with the take button (forced open for an earlier day's
// untaken reward), or embedded in the road-trial screen (the whole run) and the start dialog (one gate).
class NPanelRoadTrialRewardDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelRoadTrialRewardDlg, NAddScrollViewItem)
public:
    static inline eng::Ref<NPanelRoadTrialRewardDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/roadTrial/NPanelRoadTrialRewardDlg.prefab";

    bool m_ForGui = false;
    eng::Ref<eng::GuiSprite> m_SpBtnReward;
    eng::Ref<eng::SceneObject> m_BtnClose;
    eng::Ref<eng::SceneObject> m_BtnLobby;
    eng::Ref<eng::GuiLabel> m_TxHelp;
    std::optional<NObjectTemplate> m_ItemInfoPrefab;
    std::vector<NRewardWay> m_RewardWayTags;
    std::vector<NRewardReposit> m_RewardRepositTags;
    bool m_Accumulate = true;
    bool m_IsReward = false;
    std::vector<NRewardData::RewardInfo> m_RewardList;

    bool Accumulate() const { return m_Accumulate; }
    void SetAccumulate(bool value) { m_Accumulate = value; }
    void SetIsReward(bool value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateRoadTrialRewardDlg();
    // Empties the list (a taken reward).
    void ClearRoadTrialRewardDlg();
    bool GetRewardAble() const;
    // The post-box room test over the entries listed.
    void UpdateReward();
    void OnClick_GetReward();
    void OnClick_Lobby();
    void OnClick_Close() override;

    // The list: in accumulate mode the gates passed, each with its own difficulty; otherwise the gate of
    // the opponent held, with that gate's difficulty. Heroes first.
    static std::vector<NRewardData::RewardInfo> CollectRewards(const NRoadTrialInven& store,
                                                               NDataManager& data, bool accumulate,
                                                               const std::vector<NRewardWay>& ways,
                                                               const std::vector<NRewardReposit>& reposits);
    // One gate's rewards into the list: heroes one entry each, items scaled by difficulty / 10 and merged.
    static void AddGateRewards(std::vector<NRewardData::RewardInfo>& list,
                               const std::vector<NRewardData::RewardInfo>& rewards, int difficulty);
    // Heroes before everything else, otherwise in the order met.
    static void SortHeroesFirst(std::vector<NRewardData::RewardInfo>& list);
    // The entries as rows of a list: a hero whose row exists on a row of the list's template, an item whose
    // row exists on one of the item template with its count; then the list back to its start.
    static void ShowEntries(NAddScrollViewItem& list, const std::vector<NRewardData::RewardInfo>& entries,
                            const std::optional<NObjectTemplate>& itemPrefab);
};

ENG_OPERATIONS(NPanelRoadTrialRewardDlg, ENG_OP(OnClick_GetReward), ENG_OP(OnClick_Lobby),
               ENG_OP(UpdateRoadTrialRewardDlg))
