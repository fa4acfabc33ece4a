#include "client/modes/challenge/NChallengeHistoryListGui.h"

#include "client/gui/NLabelRows.h"
#include "client/model/modes/NChallengeInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

void NChallengeHistoryListGui::Awake() {
    sm_Instance = eng::Ref<NChallengeHistoryListGui>(this);
}

void NChallengeHistoryListGui::Start() {
    NGuiBase::Start();
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        league->Request_PvpHistoryInfo();
    }
}

void NChallengeHistoryListGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NChallengeHistoryListGui::UpdateGuiByPvpHistoryList(
    const std::vector<std::optional<NetPvpHistoryInfo>>& rows) {
    eng::SceneObject* list = m_HistoryList.Get();
    NLabelRows::Clear(list);
    bool any = false;
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        any = true;
        // The side mark: attack (0) or defence (1); the points are signed.
        NLabelRows::Add(
            list, eng::TextFormat::Format("{0} {1} {2} {3:+0;-0;0}", row->type == 0 ? "ATK" : "DEF",
                                          eng::EnumToString(row->gameresult),
                                          eng::GuiLabel::EscapeMarkup(row->t_nick_name), row->get_lp_point));
    }
    if (eng::SceneObject* mark = m_EmptyMark.Get()) {
        mark->SetActive(!any);
    }
}
