/*
 * Asks for the league match history and draws the answer into a grid. Showing the page raises a
 * flag, the next Update turns it into a request to the league store, and the overload that takes
 * rows does the drawing. A static reference gives other code access to the live page.
 */
#include "client/modes/challenge/NChallengeHistoryListGui.h"

#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeHistoryObjGui.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

void NChallengeHistoryListGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NChallengeHistoryListGui>(this);
}

void NChallengeHistoryListGui::OnEnable() {
    NGuiBase::OnEnable();
    m_Update = true;
}

void NChallengeHistoryListGui::Update() {
    NGuiBase::Update();
    if (m_Update) {
        // Lowered before the request, so one showing of the page asks once and not on each frame.
        m_Update = false;
        UpdateGuiByPvpHistoryList();
    }
}

void NChallengeHistoryListGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NChallengeHistoryListGui::UpdateGuiByPvpHistoryList() {
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        league->Request_PvpHistoryInfo();
    }
}

void NChallengeHistoryListGui::UpdateGuiByPvpHistoryList(
    const std::vector<std::optional<NetPvpHistoryInfo>>& rows) {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !m_Child) {
        return;
    }
    // Entries without a value do not count, so a list holding nothing but empty entries still
    // shows the mark.
    bool any = false;
    for (const auto& row : rows) {
        any = any || row.has_value();
    }
    if (eng::SceneObject* none = m_NoneRankObj.Get()) {
        none->SetActive(!any);
    }
    NChallengeRowParts::FillGrid<NChallengeHistoryObjGui>(
        *grid, *m_Child, m_Scroll.Get(), "History", rows,
        [](NChallengeHistoryObjGui& row, const std::optional<NetPvpHistoryInfo>& entry) {
            row.SetPvpHistoryInfo(entry);
        });
}
