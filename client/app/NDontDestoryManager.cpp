/*
 * Loads the logo scene at the end of the manager's first frame, and again on ChangeToLogo, both
 * through the same coroutine.
 */
#include "client/app/NDontDestoryManager.h"

#include "engine/core/SceneManager.h"

void NDontDestoryManager::Awake() {
    sm_Instance = eng::Ref<NDontDestoryManager>(this);
}

void NDontDestoryManager::Start() {
    NManagerBase::Start();
    StartTask(LoadSceneLogo(), "LoadSceneLogo");
}

void NDontDestoryManager::OnDestroy() {
    // A newer instance may hold the reference by now, so it is compared first.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

eng::Task NDontDestoryManager::LoadSceneLogo() {
    co_await eng::EndOfFrame();
    eng::SceneManager::LoadScene("sceneLogo");
}

void NDontDestoryManager::ChangeToLogo() {
    StartTask(LoadSceneLogo(), "LoadSceneLogo");
}
