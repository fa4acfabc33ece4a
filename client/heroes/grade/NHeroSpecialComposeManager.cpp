#include "client/heroes/grade/NHeroSpecialComposeManager.h"

#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"

void NHeroSpecialComposeManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroSpecialComposeManager>(this);
}

void NHeroSpecialComposeManager::Start() {
    NManagerBase::Start();
    NSession* session = NSession::sm_Session();
    if (session && NItemInven::Instance().Dirty) {
        session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
    }
}

void NHeroSpecialComposeManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroSpecialComposeManager::StartDirection() {
    StartTask(DirectionCo(), "DirectionCo");
}

eng::Task NHeroSpecialComposeManager::DirectionCo() {
    SetIsScenePresentation(true);
    if (eng::CutScene* presentation = m_DirectionCutScene.Get()) {
        presentation->Play();
        co_await eng::Until([this] {
            const eng::CutScene* playing = m_DirectionCutScene.Get();
            return !playing || playing->State() != eng::CutSceneState::Playing;
        });
    }
    SetIsScenePresentation(false);
    if (NHeroSpecialComposeInvenGui* list = NHeroSpecialComposeInvenGui::sm_Instance.Get()) {
        list->UpdateHeroDeckInvenBySession(false);
    }
    if (NSceneHeroSpecialComposeGui* root = NSceneHeroSpecialComposeGui::sm_Instance.Get()) {
        root->UpdateComposeBtn();
    }
}
