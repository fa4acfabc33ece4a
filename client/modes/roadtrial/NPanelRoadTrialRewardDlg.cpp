/*
 * Works out what a run's cleared gates pay, lists it, and lets the player claim it or leave for
 * the lobby. UpdateRoadTrialRewardDlg drives the display: CollectRewards builds the list,
 * UpdateReward sets the buttons by the room in the post box, and ShowEntries makes the rows. Which
 * buttons are visible then decides what OnClick_Close does, so button state is part of the control
 * flow and not just looks.
 */
#include "client/modes/roadtrial/NPanelRoadTrialRewardDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/social/NPostInven.h"
#include "client/model/social/NPostRules.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <cmath>

namespace {

using Define = NConstantsCS::RoadTrialDefine;
using RewardInfo = NRewardData::RewardInfo;

// Hero entries are treated apart throughout: they are neither scaled nor merged, and their index
// is looked up among cards instead of items.
bool IsHero(const RewardInfo& entry) {
    return entry.reposit == NRewardReposit::CardInven;
}

}  // namespace

void NPanelRoadTrialRewardDlg::Awake() {
    NAddScrollViewItem::Awake();
    // An instance with m_ForGui set does not register, so it cannot displace the dialog others
    // reach through sm_Instance. The flag has to be set before Awake to have this effect.
    if (!m_ForGui) {
        sm_Instance = eng::Ref<NPanelRoadTrialRewardDlg>(this);
    }
}

void NPanelRoadTrialRewardDlg::Start() {
    NAddScrollViewItem::Start();
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    // A run whose reward was already taken gets no list and no button update.
    if (!store || !store->RoadTrialInfo || store->RoadTrialInfo->isReward) {
        return;
    }
    UpdateRoadTrialRewardDlg();
    // The button state rests on the number of posts held, so the post list is asked for when the
    // dialog is there to hand out the reward.
    if (m_IsReward) {
        if (NPostInven* post = NPostInven::sm_Instance.Get()) {
            post->Request_GetPostList(false);
        }
    }
}

void NPanelRoadTrialRewardDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelRoadTrialRewardDlg::SetIsReward(bool value) {
    m_IsReward = value;
    // Only hiding happens here. Setting the value to false does not bring the button back; the
    // next UpdateReward decides that.
    if (m_IsReward && m_BtnClose) {
        m_BtnClose->SetActive(false);
    }
}

void NPanelRoadTrialRewardDlg::AddGateRewards(std::vector<RewardInfo>& list,
                                              const std::vector<RewardInfo>& rewards, int difficulty) {
    // Each difficulty step is worth a tenth, up to the full amount: 5 gives 0.5, and 12 is capped
    // at 1.0. Dividing by 10.0 avoids integer division, which would give 0 for every step below
    // 10.
    const double rate = difficulty == 0 ? 0.0 : std::clamp(difficulty / 10.0, 0.0, 1.0);
    for (const RewardInfo& reward : rewards) {
        // A hero is added whole whatever the difficulty, even at 0, and a second copy stays an
        // entry of its own.
        if (IsHero(reward)) {
            list.push_back(reward);
            continue;
        }
        // Fractions are dropped: difficulty 7 with a minimum of 25 gives 17.5, so 17. The upper
        // bound is kept at 0 or more because std::clamp requires its bounds in order.
        const int amount =
            std::clamp(static_cast<int>(std::trunc(rate * reward.min)), 0, std::max(reward.min, 0));
        // The same item from several gates becomes one entry: 15 from one gate and 17 from the
        // next show as 32.
        auto same = std::ranges::find_if(list, [&](const RewardInfo& entry) {
            return !IsHero(entry) && entry.reposit == reward.reposit && entry.index == reward.index;
        });
        if (same != list.end()) {
            same->min += amount;
            continue;
        }
        RewardInfo entry = reward;
        entry.min = amount;
        list.push_back(entry);
    }
}

void NPanelRoadTrialRewardDlg::SortHeroesFirst(std::vector<RewardInfo>& list) {
    // The stable form keeps the gate order within the heroes and within the items.
    std::ranges::stable_partition(list, IsHero);
}

std::vector<RewardInfo> NPanelRoadTrialRewardDlg::CollectRewards(
    const NRoadTrialInven& store, NDataManager& data, bool accumulate, const std::vector<NRewardWay>& ways,
    const std::vector<NRewardReposit>& reposits) {
    std::vector<RewardInfo> list;
    if (!store.RoadTrialInfo) {
        return list;
    }
    // (gate index from 0, its difficulty)
    std::vector<std::pair<int, int>> gates;
    if (accumulate) {
        // Runs over the cleared gates only: a stageClearIndex of 3 takes gates 0, 1 and 2, and 0
        // takes none.
        for (int k = 0; k < store.RoadTrialInfo->stageClearIndex; ++k) {
            gates.emplace_back(k, store.GetLevelOfDifficulty(k));
        }
    } else {
        const int gate = store.RoadTrialMatchInfo ? store.RoadTrialMatchInfo->m_Gate : 0;
        // m_Gate counts from 1 and the index from 0. No match or a gate of 0 would give -1, which
        // the clamp turns into the first gate.
        const int k = std::clamp(gate - 1, 0, Define::MAX_STAGE_INDEX - 1);
        // The gate's own difficulty: one gate looked at from another must not borrow the next gate's.
        gates.emplace_back(k, store.GetLevelOfDifficulty(k));
    }
    for (const auto& [k, difficulty] : gates) {
        auto row = data.FindStageData(Define::START_STAGE_INDEX + k);
        auto reward = row ? row->RewardData() : nullptr;
        // A gate without a stage row or reward is skipped, and the others still count.
        if (!reward) {
            continue;
        }
        AddGateRewards(list, reward->GetRewards(ways, &reposits), difficulty);
    }
    SortHeroesFirst(list);
    return list;
}

// Decides only how bright the claim button is. OnClick_GetReward tests the run again, so the
// answer given here without run data does not allow a claim by itself.
bool NPanelRoadTrialRewardDlg::GetRewardAble() const {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store || !store->RoadTrialInfo) {
        return true;
    }
    return !store->RoadTrialInfo->isReward && store->RoadTrialInfo->stageClearIndex != 0;
}

void NPanelRoadTrialRewardDlg::ClearRoadTrialRewardDlg() {
    ClearScrollView();
    m_RewardList.clear();
}

void NPanelRoadTrialRewardDlg::UpdateRoadTrialRewardDlg() {
    ClearScrollView();
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!store || !store->RoadTrialInfo || !data) {
        return;
    }
    if (m_SpBtnReward) {
        m_SpBtnReward->SetAlpha(GetRewardAble() ? 1.0f : 0.5f);
    }
    m_RewardList = CollectRewards(*store, *data, m_Accumulate, m_RewardWayTags, m_RewardRepositTags);
    // Must follow the collection above, because the room check uses the size of m_RewardList.
    UpdateReward();
    ShowEntries(*this, m_RewardList, m_ItemInfoPrefab);
}

// Heroes use the list's own child template and items the one passed in. An entry whose table row
// or template is missing gets no row, and the rest are still shown.
void NPanelRoadTrialRewardDlg::ShowEntries(NAddScrollViewItem& list, const std::vector<RewardInfo>& entries,
                                           const std::optional<NObjectTemplate>& itemPrefab) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const RewardInfo& entry : entries) {
        if (!data) {
            break;
        }
        if (IsHero(entry)) {
            auto hero = data->FindCardData(entry.index);
            eng::SceneObject* row = hero ? list.AddItem(list.mChildPrefab, false) : nullptr;
            if (auto* card = row ? row->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr) {
                card->SetCard_Data(hero);
            }
            continue;
        }
        auto item = data->FindItemData(entry.index);
        eng::SceneObject* row = item && itemPrefab ? list.AddItem(itemPrefab, false) : nullptr;
        if (auto* widget = row ? row->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr) {
            // The widget takes an item instance, so one is made here just to carry the table row
            // and the computed amount.
            auto instance = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(item));
            instance->SetItemCount(entry.min);
            widget->SetItem_Inst(instance);
        }
    }
    list.ResetPosition();
}

void NPanelRoadTrialRewardDlg::UpdateReward() {
    NPostInven* post = NPostInven::sm_Instance.Get();
    const std::size_t posts = post ? post->PostCount() : 0;
    // The check takes the posts already held and the number of entries to come. Without a post
    // store the held count is 0.
    const bool room = NPostRules::HasRoom(posts, m_RewardList.size());
    if (m_SpBtnReward) {
        m_SpBtnReward->Owner().SetActive(room);
    }
    if (m_BtnClose) {
        // Claim and lobby buttons exclude each other: room shows the first, a full box the second.
        // The close button needs room too, and stays hidden while m_IsReward asks for a claim.
        m_BtnClose->SetActive(room && !m_IsReward);
    }
    if (m_BtnLobby) {
        m_BtnLobby->SetActive(!room);
    }
    if (m_TxHelp) {
        m_TxHelp->SetText(NUtil::Localize(room ? "Label_RoadTrial_Reward_Help_Get"
                                               : "Label_RoadTrial_Reward_Help_FullInven"));
    }
}

void NPanelRoadTrialRewardDlg::OnClick_GetReward() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store) {
        return;
    }
    // The button is only dimmed in these two cases, so a press can still arrive, and each gets its
    // own notice.
    if (store->RoadTrialInfo && store->RoadTrialInfo->isReward) {
        NOkMessageBox::OpenNotice("Label_RoadTrial_Already_Reward");
        return;
    }
    if (store->RoadTrialInfo && store->RoadTrialInfo->stageClearIndex == 0) {
        NOkMessageBox::OpenNotice("Label_RoadTrial_NotContinue");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_RoadTrialReward());
    }
    // The base version is named on purpose: this class's own OnClick_Close can call
    // OnClick_GetReward, and the two would then call each other without end.
    NGuiBase::OnClick_Close();
}

void NPanelRoadTrialRewardDlg::OnClick_Lobby() {
    // Closes through the base for the same reason, since this class's OnClick_Close can lead back
    // here.
    NGuiBase::OnClick_Close();
    if (NRoadTrialManager* manager = NRoadTrialManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void NPanelRoadTrialRewardDlg::OnClick_Close() {
    if (!NRoadTrialInven::sm_Instance) {
        return;
    }
    // A visible close button, or a dialog that has none, means a plain close that claims nothing.
    if (!m_BtnClose || m_BtnClose->ActiveSelf()) {
        NGuiBase::OnClick_Close();
        return;
    }
    // With the post box full the lobby button stands alone: the back key leaves as it does, claiming
    // nothing the box cannot hold.
    if (m_BtnLobby && m_BtnLobby->ActiveSelf()) {
        OnClick_Lobby();
        return;
    }
    // Reached when both the close and the lobby button are out, as when there is room and
    // m_IsReward is set: leaving the dialog then claims the reward.
    OnClick_GetReward();
}
