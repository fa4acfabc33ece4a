#include "client/tutorial/NTutorialManagerGui.h"

#include "client/battle/NGameOption.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void NTutorialManagerGui::Awake() {
    sm_Instance = eng::Ref<NTutorialManagerGui>(this);
}

void NTutorialManagerGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTutorialManagerGui::Update() {
    if (IsTutoPlaying()) {
        m_fTutoPlayTime += eng::Time::UnscaledDeltaTime();
    }
}

void NTutorialManagerGui::FinishTutorial(bool force) {
    m_TutorialIndex = 0;
    m_fTutoPlayTime = 0.0f;
    const NGameOption* option = NGameOption::sm_Instance.Get();
    NSession::SetTimeScale(option ? option->GameAcceleration() : 1.0f);
    // The end lets the offers without conditions show.
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::None);
    if (force || !m_bRemainOverlay) {
        eng::World::Destroy(&Owner());
    }
}
