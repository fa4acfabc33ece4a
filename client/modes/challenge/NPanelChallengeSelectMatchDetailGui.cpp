#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"

#include "client/app/NManagerBase.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelChallengeSelectMatchDetailGui::Awake() {
    sm_Instance = eng::Ref<NPanelChallengeSelectMatchDetailGui>(this);
}

void NPanelChallengeSelectMatchDetailGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelChallengeSelectMatchDetailGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelChallengeSelectMatchDetailGui::UpdateGui() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league || !league->m_SelectMatchList) {
        return;
    }
    for (const NChallengeInven::RivalInstance& rival : *league->m_SelectMatchList) {
        if (!rival.net || rival.net->user_seq != sm_SelectRivalSeq) {
            continue;
        }
        if (eng::GuiLabel* label = m_TxNickName.Get()) {
            label->SetText(eng::GuiLabel::EscapeMarkup(rival.net->nick_name));
        }
        NLabelRows::Clear(m_HeroList.Get());
        for (const NetCardInfo& hero : rival.rival_card_list) {
            NLabelRows::Add(m_HeroList.Get(), std::to_string(hero.card_index));
        }
        return;
    }
}

void NPanelChallengeSelectMatchDetailGui::Open() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (sm_Instance.Get() || !manager) {
        return;
    }
    manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
}

void NPanelChallengeSelectMatchDetailGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelChallengeSelectMatchDetailGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 700, 420);
        panel->m_TxNickName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxNickName", 150.0f));
        panel->m_HeroList = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("HeroList", &root));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -170.0f, panel, "OnClick_Close", "Tag_Confirm");
    });
}
