/*
 * Shows one kind of death temple ranking and asks for it again whenever the page is enabled. A
 * request that was sent leaves the drawing to a later SurvivalInfoSet; when none was sent,
 * OnEnable draws the stored rows at once. The tier page also keeps the group it shows in
 * m_LastGroup, which the up and down buttons move by one before asking again.
 */
#include "client/modes/survival/NSurvivalRankerListGui.h"

#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/survival/NSurvivalRankObjGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"

void NSurvivalRankerListGui::OnEnable() {
    // A page whose kind was never set is logged and treated as a tier page.
    if (m_RankingsType == RankingsType::None) {
        eng::Log::Error("NServivalRankerListGui m_RankingsType is None");
        m_RankingsType = RankingsType::Tier;
    }
    NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    // Stays false without a store or for a kind not listed below, which leads to the direct redraw
    // at the end.
    bool sent = false;
    if (survival) {
        switch (m_RankingsType) {
            case RankingsType::Tier:
                // The tier kind goes through its own method because its request needs a group as
                // well.
                sent = Send_SurvivalTierRank();
                break;
            case RankingsType::High:
                sent = survival->RequestSurvivalHighRanking();
                break;
            case RankingsType::Friend:
                sent = survival->RequestSurvivalFriendRanking();
                break;
            case RankingsType::HOF:
                sent = survival->RequestSurvivalHOFRanking();
                break;
            default:
                break;
        }
    }
    eng::Log::Info(std::string("request ranking type = ") + eng::EnumToString(m_RankingsType));
    if (!sent) {
        UpdateGuiBySurvivalRankingLists();
    }
}

bool NSurvivalRankerListGui::Send_SurvivalTierRank() {
    NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    if (!survival) {
        return false;
    }
    // The player's own group is taken just once. After that m_LastGroup keeps the group stepped
    // to, so reopening the page returns to it.
    if (m_LastGroup == TierGroup::None) {
        m_LastGroup = survival->m_DeathTempleInfo.SurvivalTierGroup();
        if (m_LastGroup == TierGroup::None) {
            m_LastGroup = TierGroup::Brons;
        }
    }
    eng::Log::Info(std::string("Send Survival Tier Group = ") + eng::EnumToString(m_LastGroup));
    return survival->RequestSurvivalTierRanking(m_LastGroup);
}

void NSurvivalRankerListGui::OnClick_UpTierRankings() {
    if (m_LastGroup == TierGroup::Champion) {
        NOkMessageBox::OpenNotice("Message_Challenge_0005");
        return;
    }
    // Stepping relies on the tier groups being consecutive values that rise from Brons to
    // Champion. The check above stops at Champion, so the cast does not pass the top group.
    m_LastGroup = static_cast<TierGroup>(static_cast<int>(m_LastGroup) + 1);
    Send_SurvivalTierRank();
}

void NSurvivalRankerListGui::OnClick_DownTierRankings() {
    if (m_LastGroup == TierGroup::Brons) {
        NOkMessageBox::OpenNotice("Message_Challenge_0005");
        return;
    }
    m_LastGroup = static_cast<TierGroup>(static_cast<int>(m_LastGroup) - 1);
    Send_SurvivalTierRank();
}

void NSurvivalRankerListGui::SurvivalInfoSet() {
    // A hidden page skips the redraw; OnEnable asks or draws when it is shown again.
    if (Owner().ActiveInHierarchy()) {
        UpdateGuiBySurvivalRankingLists();
    }
}

void NSurvivalRankerListGui::UpdateGuiBySurvivalRankingLists() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_Child) {
        return;
    }
    const NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    if (!survival) {
        return;
    }
    const NSurvivalRankRows& rows = survival->RankingList(m_RankingsType);
    // m_LastGroup is still None on pages that never asked for a tier, so a value outside Brons to
    // Champion is passed on as None.
    const int group = static_cast<int>(m_LastGroup);
    NChallengeRowParts::SetText(
        m_TierGroup, NChallengeRowParts::TierGroupName(group >= static_cast<int>(TierGroup::Brons) &&
                                                               group <= static_cast<int>(TierGroup::Champion)
                                                           ? m_LastGroup
                                                           : TierGroup::None));
    // Each grid row receives its store entry as a shared pointer, so the row can keep the record
    // for its visit button.
    NChallengeRowParts::FillGrid<NSurvivalRankObjGui>(
        *grid, *m_Child, m_Scroll.Get(), "Ranker", rows,
        [](NSurvivalRankObjGui& row, const std::shared_ptr<const NSurvivalUserRankInfo>& entry) {
            row.SetSurvivalUserRankInfo(entry);
        });
}
