#include "client/modes/challenge/NSceneChallengeRootGui.h"

#include "client/gui/NLabelRows.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NSceneChallengeRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneChallengeRootGui>(this);
}

void NSceneChallengeRootGui::Start() {
    NGuiBase::Start();
    UpdateGuiByPvpInfo();
    UpdateGuiByPvpRankingLists();
}

void NSceneChallengeRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneChallengeRootGui::UpdateGuiByPvpInfo() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        return;
    }
    const NPvpInfo& info = league->m_PvpInfo;
    if (eng::GuiLabel* label = m_TxPvpPoint.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", info.PvpPoint()));
    }
    if (eng::GuiLabel* label = m_TxRank.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", info.m_PvpOverallRank));
    }
    if (eng::GuiLabel* label = m_TxRecord.Get()) {
        label->SetText(eng::TextFormat::Format("{0}/{1}", info.m_WinCount, info.m_LoseCount));
    }
}

void NSceneChallengeRootGui::UpdateGuiByPvpRankingLists() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    eng::SceneObject* list = m_RankList.Get();
    if (!league || !list) {
        return;
    }
    NLabelRows::Clear(list);
    for (const auto& rank : league->GetRankers(m_RankingType)) {
        // Nicknames are other players' text: shown as written, never read as markup.
        eng::SceneObject* row = NLabelRows::Add(
            list, eng::TextFormat::Format("{0}. {1} {2:#,0}", rank->rank(),
                                          eng::GuiLabel::EscapeMarkup(rank->nick_name()), rank->lp_point()));
        row->AddComponent<NChallengeRankObjGui>()->m_RankInfo = rank;
    }
}
