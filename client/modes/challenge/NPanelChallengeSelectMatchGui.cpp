#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"

#include "client/gui/NLabelRows.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeSelectMatchObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPanelChallengeSelectMatchGui::Awake() {
    sm_Instance = eng::Ref<NPanelChallengeSelectMatchGui>(this);
}

void NPanelChallengeSelectMatchGui::Start() {
    NGuiBase::Start();
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (league && !league->Request_PvpSelectMatch()) {
        UpdateMathObjs();
    }
}

void NPanelChallengeSelectMatchGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelChallengeSelectMatchGui::UpdateMathObjs() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    eng::SceneObject* list = m_MatchList.Get();
    if (!league || !list) {
        return;
    }
    NLabelRows::Clear(list);
    if (!league->m_SelectMatchList) {
        return;
    }
    for (const NChallengeInven::RivalInstance& rival : *league->m_SelectMatchList) {
        eng::SceneObject* row = NLabelRows::Add(
            list, eng::TextFormat::Format("{0} {1:#,0}", eng::GuiLabel::EscapeMarkup(rival.net->nick_name),
                                          rival.net->battle_point));
        row->AddComponent<NChallengeSelectMatchObjGui>()->m_UserSeq = rival.net->user_seq;
    }
}

void NPanelChallengeSelectMatchGui::CloseMatchGui() {
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        league->ClearSelectMatchList();
    }
    OnClick_Close();
}
