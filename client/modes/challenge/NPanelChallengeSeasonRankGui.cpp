#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"

#include "client/gui/NLabelRows.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelChallengeSeasonRankGui::Awake() {
    sm_Instance = eng::Ref<NPanelChallengeSeasonRankGui>(this);
    if (sm_Season != 0) {
        Reload(sm_Season);
    }
}

void NPanelChallengeSeasonRankGui::Update() {
    if (m_Reload && m_SelectSeason != 0) {
        m_Reload = false;
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_PvpHallOfFameRankSeasonInfo(m_SelectSeason));
        }
    }
    if (m_Redraw) {
        m_Redraw = false;
        Redraw();
    }
}

void NPanelChallengeSeasonRankGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelChallengeSeasonRankGui::Reload(std::uint32_t season) {
    m_SelectSeason = season;
    m_Reload = true;
}

void NPanelChallengeSeasonRankGui::Set(const std::vector<std::optional<NetHallOfFameInfo>>& rows) {
    m_RankInfos.clear();
    for (const auto& row : rows) {
        if (row) {
            m_RankInfos.push_back(*row);
        }
    }
    std::stable_sort(m_RankInfos.begin(), m_RankInfos.end(),
                     [](const NetHallOfFameInfo& a, const NetHallOfFameInfo& b) { return a.rank < b.rank; });
    m_Redraw = true;
}

void NPanelChallengeSeasonRankGui::Redraw() {
    eng::SceneObject* list = m_RankList.Get();
    NLabelRows::Clear(list);
    for (const NetHallOfFameInfo& info : m_RankInfos) {
        NLabelRows::Add(list,
                        eng::TextFormat::Format("{0}. {1} {2:#,0}", info.rank,
                                                eng::GuiLabel::EscapeMarkup(info.nick_name), info.lp_point));
    }
}
