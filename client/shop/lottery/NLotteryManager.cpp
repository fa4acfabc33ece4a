/*
 * Runs the five summon presentation scenes with one manager class, told apart by the stage and the
 * screen path that each scene's builder writes into it. The screen raises and lowers the
 * presenting flag, which decides whether the back key skips or leaves. Leaving pops the earlier
 * stage from the session and loads it at normal game speed.
 */
#include "client/shop/lottery/NLotteryManager.h"

#include "client/base/NClientPaths.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/lottery/NSceneLotteryRootGui.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void NLotteryManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NLotteryManager>(this);
}

void NLotteryManager::Start() {
    NManagerBase::Start();
    if (NSession::sm_Session()) {
        // The scene's builder assigns m_Stage after AddComponent has returned, so it is read here
        // and not in Awake.
        SetCurrentStage(m_Stage);
    }
}

void NLotteryManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // A hurried presentation must not leave the next scene hurried.
    eng::Time::SetTimeScale(1.0f);
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NLotteryManager::ChangeToPreSceneStage() {
    // A second request during the fade would pop another stage and lead one step too far back.
    if (IsScreenFadePresent()) {
        return;
    }
    eng::Time::SetTimeScale(1.0f);
    if (NSession* session = NSession::sm_Session()) {
        // The popped stage becomes the target, so this has to come before LoadToSceneStage.
        session->SetToSceneStage(session->PopSceneStage());
    }
    LoadToSceneStage();
}

void NLotteryManager::OnBackKey() {
    if (!m_IsPresentCut) {
        ChangeToPreSceneStage();
        return;
    }
    if (NSceneLotteryRootGui* screen = NSceneLotteryRootGui::sm_Instance.Get()) {
        // The call is virtual, so a ten-draw screen applies its own condition to the skip.
        screen->OnClick_Skip();
    }
}

void NLotteryManager::RegisterScenes() {
    NSceneLotteryRootGui::RegisterTemplate();
    NSceneLottery10RootGui::RegisterTemplate();
    struct SceneOf {
        const char* path;
        NSceneStage stage;
        const char* gui;
    };
    using S = NSceneStage;
    static constexpr SceneOf kScenes[] = {
        {"bundle/scene/inlobby/sceneLottery", S::SceneStage_Lottery, NSceneLotteryRootGui::kPath},
        {"bundle/scene/inlobby/sceneLotterySelect", S::SceneStage_LotterySelect, NSceneLotteryRootGui::kPath},
        {"bundle/scene/inlobby/sceneLotteryItem", S::SceneStage_ItemLottery, NSceneLotteryRootGui::kPath},
        {"bundle/scene/inlobby/sceneLotteryCard_10", S::SceneStage_LotteryCard_10, NSceneLottery10RootGui::kPath},
        {"bundle/scene/inlobby/sceneLotteryItem_10", S::SceneStage_LotteryItem_10, NSceneLottery10RootGui::kPath},
    };
    for (const SceneOf& scene : kScenes) {
        // The entry is captured by value because the builder runs after this loop has ended; its
        // path pointers refer to string constants and stay valid.
        eng::SceneManager::Register(scene.path, [scene](eng::Scene&) {
            NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
            auto* manager = eng::SceneObject::Create("NLotteryManager")->AddComponent<NLotteryManager>();
            manager->m_Stage = scene.stage;
            manager->m_SessionPath = NClientPaths::kSessionPath;
            manager->m_MainGuiPath = scene.gui;
            manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_None;
        });
    }
}
