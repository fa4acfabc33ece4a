/*
 * Leads from a finished battle to the screens where the player can grow stronger. The button
 * handlers end in GoFromBattle, which asks the current manager for the scene change and then
 * records in the session which stage to return to. The summon shop and the adventure map first
 * leave their choice in shared state, the static sale page or the user's last adventure place, for
 * the next screen to open on. RegisterTemplate builds the panel and ties its buttons to the
 * handlers by operation name.
 */
#include "client/lobby/NPanelGrowStrongGui.h"

#include "client/gui/NManagerBase.h"
#include "client/battle/NGameManager.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/lobby/NPanelGrowStrongImgGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NPanelGrowStrongGui::GoFromBattle(NSceneStage target, bool backToLobby) {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    NSession* session = NSession::sm_Session();
    if (!battle || !session) {
        return;
    }
    // For a battle in some mode, the hero screen returns to that mode's stage; the adventure map
    // passes true and returns to the lobby instead.
    const NSceneStage back = backToLobby ? NSceneStage::SceneStage_Lobby : battle->GetSceneStage();
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(target);
    }
    // The return stage is both made current and pushed, after the change to the target has been
    // asked for.
    session->SetCurrentStage(back);
    session->PushSceneStage(back);
}

void NPanelGrowStrongGui::GoSummonShop(NSceneSummonShopRootGui::NSalePage page) {
    // GoFromBattle makes the same test, but it has to come before the static page is written, or a
    // refused call would still change the page the shop opens on next.
    if (!NGameManager::sm_GameManager || !NSession::sm_Session()) {
        return;
    }
    // Set before the scene change, so the page is in place by the time the shop loads.
    NSceneSummonShopRootGui::sm_SelectSalePage = page;
    GoFromBattle(NSceneStage::SceneStage_SummonShop, false);
}

void NPanelGrowStrongGui::OnClick_Adventure() {
    if (!NGameManager::sm_GameManager || !NSession::sm_Session()) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (user && data && NStageInstance::sm_Instance) {
        // An unknown last stage leaves the stored world, chapter and stage as they were, and the
        // map is opened all the same.
        if (auto stage = data->FindStageData(user->LastStageIdx)) {
            // The adventure map opens on the stage played last.
            user->SetLastAdvWorld(static_cast<int>(stage->m_World));
            user->SetLastChapter(stage->m_Chapter);
            user->SetLastAdvStage(stage->m_StageIndex);
        }
    }
    GoFromBattle(NSceneStage::SceneStage_Aventure, true);
}

void NPanelGrowStrongGui::OnClick_OpenImgPanel(int index) {
    NPanelGrowStrongImgGui::Open(index);
}

void NPanelGrowStrongGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGrowStrongGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 720, 520);
        // One road a row, each captioned by the screen it leads to.
        struct Road {
            const char* name;
            const char* operation;
            const char* caption;
        };
        static constexpr Road kRoads[] = {
            {"Btn_Hero", "OnClick_Hero", "Label_Lobby_Hero"},
            {"Btn_ItemInven", "OnClick_ItemInven", "Label_Lobby_Item"},
            {"Btn_ItemCombine", "OnClick_ItemCombine", "Label_Lobby_ItemMake"},
            {"Btn_GoSummonShop", "OnClick_GoSummonShop", "Label_Lobby_SummonShop"},
            {"Btn_GoSummonShop_Potential", "OnClick_GoSummonShop_Potential", "Label_Potential"},
            {"Btn_GoSummonShop_Charm", "OnClick_GoSummonShop_Charm", "Label_Charm"},
            {"Btn_Adventure", "OnClick_Adventure", "Label_Lobby_Adventure"},
        };
        // The seven rows step down from y 190 by 62 to -182; another road would stand at -244,
        // near the lower edge of the 520 high frame.
        float y = 190.0f;
        for (const Road& road : kRoads) {
            NMessageBoxSlots::AddButton(root, road.name, 0.0f, y, panel, road.operation, road.caption);
            y -= 62.0f;
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 230.0f, panel, "OnClick_Close", "Tag_Close");
    });
}
