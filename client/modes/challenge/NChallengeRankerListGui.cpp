/*
 * Requests one kind of ranking when its page is shown and draws the rows from the league store.
 * OnEnable raises UpdateFlag, the next Update runs Refresh, and Refresh either sends the request,
 * leaving the drawing to a later UpdateGuiByPvpRankingLists call, or draws at once from what the
 * store holds. The tier arrows change m_LastGroup and send again by themselves. Each drawing ends
 * in UpdateCOC, which uses up the visited player's number shared through the league screen's
 * static field.
 */
#include "client/modes/challenge/NChallengeRankerListGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NScrollCenter.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

void NChallengeRankerListGui::OnEnable() {
    NGuiBase::OnEnable();
    UpdateFlag = true;
}

void NChallengeRankerListGui::Update() {
    NGuiBase::Update();
    if (UpdateFlag) {
        UpdateFlag = false;
        Refresh();
    }
}

void NChallengeRankerListGui::Refresh() {
    // A page whose kind was never set is logged once and stays a tier page from then on.
    if (m_RankingsType == RankingsType::None) {
        eng::Log::Error("NChallengeRankerListGui m_RankingsType is None.");
        m_RankingsType = RankingsType::Tier;
    }
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        UpdateGuiByPvpRankingLists();
        return;
    }
    // The tier, weekly and own rankings count as sent without a check. The friends' ranking and
    // the hall of fame report whether a request went out; when none did, no reply will bring a
    // redraw, so the page is drawn below from the stored rows.
    bool sent = true;
    switch (m_RankingsType) {
        case RankingsType::Tier:
            Send_PvpTierRank();
            break;
        case RankingsType::High:
            league->Request_PvpThisWeeklyRank();
            break;
        case RankingsType::Friend:
            sent = league->Request_PvpFriendRank();
            break;
        case RankingsType::HOF:
            sent = league->Request_PvpHallOfFameRank();
            break;
        case RankingsType::MyRnak:
            league->Request_PvpMyRank();
            break;
        default:
            sent = false;
            break;
    }
    if (!sent) {
        UpdateGuiByPvpRankingLists();
    }
}

bool NChallengeRankerListGui::Send_PvpTierRank() {
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        return false;
    }
    // The own group is taken only while none is chosen, so a group reached with the arrows
    // survives hiding and showing the page. Raising a lower value to Brons keeps the group in the
    // range whose ends the arrow handlers test.
    if (m_LastGroup == TierGroup::None) {
        m_LastGroup = league->m_PvpInfo.PvpTierGroup();
        if (static_cast<int>(m_LastGroup) < static_cast<int>(TierGroup::Brons)) {
            m_LastGroup = TierGroup::Brons;
        }
    }
    league->Request_PvpTierRank(m_LastGroup);
    return true;
}

void NChallengeRankerListGui::OnClick_UpTireRankings() {
    // The end is tested before stepping: at Champion the player gets a notice, the group stays and
    // no request is sent.
    if (m_LastGroup == TierGroup::Champion) {
        NOkMessageBox::OpenNotice("Message_Challenge_0005");
        return;
    }
    m_LastGroup = static_cast<TierGroup>(static_cast<int>(m_LastGroup) + 1);
    Send_PvpTierRank();
}

void NChallengeRankerListGui::OnClick_DownTireRankings() {
    if (m_LastGroup == TierGroup::Brons) {
        NOkMessageBox::OpenNotice("Message_Challenge_0005");
        return;
    }
    m_LastGroup = static_cast<TierGroup>(static_cast<int>(m_LastGroup) - 1);
    Send_PvpTierRank();
}

void NChallengeRankerListGui::UpdateGuiByPvpRankingLists() {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_Child) {
        return;
    }
    // Without a league store the list is empty, which clears the page and shows the label for no
    // ranks.
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    const auto rows =
        league ? league->GetRankers(m_RankingsType) : std::vector<std::shared_ptr<NPvpUserRankInfo>>();
    // m_LastGroup stays None until a tier request or an arrow sets it, so pages of other kinds
    // normally take the name of TierGroup::None here.
    const int group = static_cast<int>(m_LastGroup);
    const std::string groupName =
        group >= static_cast<int>(TierGroup::Brons) && group <= static_cast<int>(TierGroup::Champion)
            ? NChallengeRowParts::TierGroupName(m_LastGroup)
            : NChallengeRowParts::TierGroupName(TierGroup::None);
    if (eng::GuiLabel* none = m_lbNoneRank.Get()) {
        // The label is visible only for an empty list, but its text is set each time, since the
        // tier wording names the current group.
        none->Owner().SetActive(rows.empty());
        switch (m_RankingsType) {
            case RankingsType::Tier:
                none->SetText(eng::TextFormat::Format(NUtil::Localize("Pvp_TireRank_NoneRank"), groupName));
                break;
            case RankingsType::High:
                none->SetText(NUtil::Localize("Pvp_HighRank_NoneRank"));
                break;
            case RankingsType::HOF:
                none->SetText(NUtil::Localize("Pvp_HOFRank_NoneRank"));
                break;
            case RankingsType::MyRnak:
                none->SetText(NUtil::Localize("Pvp_MyRank_NoneRank"));
                break;
            default:
                none->SetText("");
                break;
        }
    }
    NChallengeRowParts::SetText(m_TierGroup, groupName);
    const std::uint64_t mine = NChallengeRankObjGui::MyUserSeq();
    NChallengeRowParts::FillGrid<NChallengeRankObjGui>(
        *grid, *m_Child, m_Scroll.Get(), "Ranker", rows,
        [mine](NChallengeRankObjGui& row, const std::shared_ptr<NPvpUserRankInfo>& entry) {
            row.SetPvpUserRankInfo(entry, mine);
        });
    // Has to follow FillGrid, because it searches the grid's children for the visited player's
    // row.
    UpdateCOC();
}

void NChallengeRankerListGui::UpdateCOC() {
    eng::GuiGrid* grid = m_Grid.Get();
    eng::GuiScrollView* scroll = m_Scroll.Get();
    eng::GuiPanel* panel = scroll ? scroll->Panel() : nullptr;
    if (!NSceneChallengeRootGui::sm_Instance.Get() || !grid || !panel) {
        return;
    }
    // The number is read only after the checks above, so a page that cannot scroll yet leaves it
    // for a later drawing. Once read it is cleared even if no row matches, and later redraws do
    // not move the list again.
    const std::uint64_t visited = NSceneChallengeRootGui::m_SelectUserSeq;
    if (visited == 0) {
        return;
    }
    NSceneChallengeRootGui::m_SelectUserSeq = 0;
    // Half the number of rows that fit the view. With a view 600 high and cells of 100 this is 3,
    // so rows 0 to 2 are never centred: they already lie in the upper half of the list's first
    // view. A cell height of 0 gives 0 and avoids the division.
    const int skip =
        grid->CellHeight() > 0.0f ? static_cast<int>(panel->ViewSize().y / grid->CellHeight() * 0.5f) : 0;
    // One's own ranking shows one's own row: found by one's user number, as nicknames are not unique.
    const std::uint64_t wanted =
        m_RankingsType == RankingsType::MyRnak ? NChallengeRankObjGui::MyUserSeq() : visited;
    eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        const NChallengeRankObjGui* row = child->GetComponent<NChallengeRankObjGui>();
        // Pooled rows that are not in use are inactive but may still hold an earlier entry, so
        // they must not count as a match.
        if (!child->ActiveSelf() || !row || !row->PvpUserRankInfo()) {
            continue;
        }
        if (row->PvpUserRankInfo()->user_seq() == wanted && i >= skip) {
            NScrollCenterOn(*scroll, *child);
            return;
        }
    }
}
