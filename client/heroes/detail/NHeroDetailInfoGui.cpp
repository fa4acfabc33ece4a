#include "client/heroes/detail/NHeroDetailInfoGui.h"

#include "client/battle/units/NPlayer.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/model/NCardInstance.h"

#include <utility>

void NHeroDetailInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDetailInfoGui>(this);
}

void NHeroDetailInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroDetailInfoGui::Init(std::shared_ptr<NCardInstance> hero, NPlayer* model) {
    m_Hero = std::move(hero);
    m_Model = eng::Ref<NPlayer>(model);
    UpdateDetailAbility();
}

void NHeroDetailInfoGui::UpdateDetailAbility() {
    if (NPlayer* model = m_Model.Get()) {
        model->BuildPlayerAbility();
    }
    ++m_AbilityRedraws;
}

void NHeroDetailInfoGui::ShowOnDetailFigure(const std::shared_ptr<NCardInstance>& hero) {
    NHeroDetailInfoGui* pane = sm_Instance.Get();
    if (!pane) {
        return;
    }
    const NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get();
    NPlayer* detailPlayer = deckScene ? deckScene->PlayerDetail() : nullptr;
    if (detailPlayer) {
        detailPlayer->BuildPlayerNoModel(hero);
    }
    pane->Init(hero, detailPlayer);
}
