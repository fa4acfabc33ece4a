/*
 * Brings the debug scene to life once the game data is loaded. Start launches a coroutine that
 * waits for the data manager, loads the data, builds each unit's ability from card 1, then sets up
 * the camera and the teams. The screen is refreshed last, so it sees finished units.
 */
#include "client/devtools/debug/NSyncManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/devtools/debug/NSceneDebugSyncGui.h"
#include "client/model/NCardInstance.h"
#include "client/gui/NLoadingBlockGui.h"
#include "engine/core/SceneObject.h"

#include <memory>

void NSyncManager::Start() {
    NGameManager::Start();
    NLoadingBlockGui::CloseLoadingBlockGui();
    StartTask(BuildDataManagerCo());
}

eng::Task NSyncManager::BuildDataManagerCo() {
    // Checks again at the end of each frame, without a time limit, until a data manager exists.
    while (!NDataManager::sm_Instance.Get()) {
        co_await eng::EndOfFrame();
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    co_await data->StartTask(data->LoadDataCo());
    // Read again because the instance may have changed or gone during the wait. Without it or card
    // 1, abilities are skipped, but the steps below still run.
    data = NDataManager::sm_Instance.Get();
    if (NRowRef<NCardData> hero = data ? data->FindCardData(1) : NRowRef<NCardData>()) {
        const std::shared_ptr<const NCardData> row = data->DATA_CARD_MAP().Share(1);
        for (const eng::Ref<NPlayer>& unit : m_PlayerList) {
            NPlayer* player = unit.Get();
            NAbilityBase* ability = player ? player->m_Ability.Get() : nullptr;
            if (ability) {
                // Each unit its own instance.
                const NCardInstance card(row);
                // The card is a local, so the pointer is valid only until this iteration ends.
                ability->BuildAbility(&card);
            }
        }
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        // An empty entry of the scene's list is passed over: the chase list holds units only.
        std::vector<eng::Ref<eng::SceneObject>> chase;
        for (const eng::Ref<NPlayer>& unit : m_PlayerList) {
            if (NPlayer* player = unit.Get()) {
                chase.emplace_back(&player->Owner());
            }
        }
        camera->SetChaseList(chase);
    }
    // Teams follow the position in m_PlayerList, not in the chase list: with entry 0 empty, entry
    // 1 leads the chase list yet still becomes the enemy.
    if (!m_PlayerList.empty() && m_PlayerList[0].Get()) {
        m_PlayerList[0]->SetTeamFlag(NTeamFlag::User);
    }
    if (m_PlayerList.size() > 1 && m_PlayerList[1].Get()) {
        m_PlayerList[1]->SetTeamFlag(NTeamFlag::Enemy);
    }
    if (NSceneDebugSyncGui* screen = NSceneDebugSyncGui::sm_Instance.Get()) {
        screen->UpdateGui();
    }
}
