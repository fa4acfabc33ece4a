/*
 * Shows one season's hall of fame, driven by two flags that Update reads. Reload sets the first,
 * which sends a request for the season; Set stores the rows and raises the second, which redraws
 * the list. The season itself is static, so an opener can choose it before the panel exists.
 */
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"

#include "client/base/NUtil.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelChallengeSeasonRankGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelChallengeSeasonRankGui>(this);
}

void NPanelChallengeSeasonRankGui::Update() {
    NGuiBase::Update();
    // With season 0 nothing is sent and the flag stays up, so the request goes out as soon as a
    // season is set. Clearing the flag first keeps it to one request per Reload.
    if (m_Dirty && sm_Season != 0) {
        m_Dirty = false;
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_PvpHallOfFameRankSeasonInfo(sm_Season));
        }
    }
    if (m_NeedUpdate) {
        m_NeedUpdate = false;
        UpdateGui();
    }
}

void NPanelChallengeSeasonRankGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelChallengeSeasonRankGui::Reload(std::uint32_t season) {
    sm_Season = season;
    m_Dirty = true;
}

void NPanelChallengeSeasonRankGui::Set(const std::vector<std::optional<NetHallOfFameInfo>>& rows) {
    m_NeedUpdate = true;
    m_SeasonHof.clear();
    std::vector<NetHallOfFameInfo> present;
    for (const auto& row : rows) {
        if (row) {
            present.push_back(*row);
        }
    }
    // A stable sort keeps players of equal rank in the order they came: ranks 3, empty, 1, 3
    // become 1 and then the two 3s as received.
    std::stable_sort(present.begin(), present.end(),
                     [](const NetHallOfFameInfo& a, const NetHallOfFameInfo& b) { return a.rank < b.rank; });
    for (const NetHallOfFameInfo& row : present) {
        m_SeasonHof.push_back(std::make_shared<NPvpHofRankInfo>(row));
    }
}

void NPanelChallengeSeasonRankGui::UpdateGui() {
    NChallengeRowParts::SetText(
        m_lbTitle, eng::TextFormat::Format("{0} {1}", NUtil::Localize("Common_SEASON"), sm_Season));
    // The title is set even when the grid or the row template is missing; only the rows are left
    // out.
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_Child) {
        return;
    }
    // Read once for the whole list and captured by value, so that every row gets the same number
    // to compare with.
    const std::uint64_t mine = NChallengeRankObjGui::MyUserSeq();
    NChallengeRowParts::FillGrid<NChallengeRankObjGui>(
        *grid, *m_Child, m_Scroll.Get(), "Ranker", m_SeasonHof,
        [mine](NChallengeRankObjGui& row, const std::shared_ptr<NPvpHofRankInfo>& entry) {
            row.SetPvpUserRankInfo(entry, mine);
        });
}
