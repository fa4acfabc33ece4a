/*
 * Puts the player's title hero on the reward screen's unit display. Start hides the battle
 * controls and launches a coroutine that loads the hero's model, builds it and fixes its detail
 * level. The coroutine ends early if the hero, its card data or the display is missing, and the
 * buttons work without it.
 */
#include "client/modes/challenge/NPanelChallengeRewardGui.h"

#include "client/battle/NGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/LodGroup.h"

#include <functional>
#include <memory>

void NPanelChallengeRewardGui::Start() {
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ShowGameGuiGroup(false);
    }
    StartTask(UpdateModelCo());
}

eng::Task NPanelChallengeRewardGui::UpdateModelCo() {
    // Gives the session and the league data one frame to appear, then goes on either way.
    if (!NSession::Existing() || !NChallengeInven::sm_Instance.Get()) {
        co_await eng::NextFrame{};
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The hero and its card are held by shared pointers, so they outlast the load even if the user
    // picks another title hero.
    const std::shared_ptr<NCardInstance> hero = user ? user->MasterCardInst : nullptr;
    const std::shared_ptr<const NCardData> card = hero ? hero->CardData() : nullptr;
    if (!m_ResultPlayer || !card) {
        co_return;
    }
    std::shared_ptr<const NObjectTemplate> model;
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        // The loaded template is handed over through this callback, into a local that lives as
        // long as the coroutine.
        std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
            [&model](std::shared_ptr<const NObjectTemplate> loaded) { model = std::move(loaded); };
        co_await loader->Load_Asset<NObjectTemplate>(card->GetModelPath(hero->IsSuccessor()), keep, false,
                                                     true, GameLoad::CachingType::Mortality_LoadStep);
    }
    // The display may have been destroyed during the load, so it is checked again.
    NPlayer* unit = m_ResultPlayer.Get();
    if (!unit) {
        co_return;
    }
    unit->BuildModel(model, 0, false);
    unit->SetRimColor({0.0f, 0.0f, 0.0f, 0.0f}, false);
    for (const eng::Ref<eng::SceneObject>& part : unit->ModelObjList()) {
        if (eng::SceneObject* object = part.Get()) {
            object->SetLocalScale({1.0f, 1.0f, 1.0f});
            for (eng::LodGroup* lod : object->GetComponentsInChildren<eng::LodGroup>(true)) {
                // Level 0 is forced before the group is disabled, which keeps the group from
                // choosing another level afterwards.
                lod->ForceLod(0);
                lod->SetEnabled(false);
            }
        }
    }
}

void NPanelChallengeRewardGui::OnClick_ToPvp() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->ChangePreStage();
    }
}

void NPanelChallengeRewardGui::OnClick_ToLobby() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->ChangeToLobby();
    }
}
